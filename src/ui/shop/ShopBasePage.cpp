/*
 * Delays a section's first fill until it is seen: OnOpen sets delayInit, the first OnShow clears
 * it and fills, and until then UpdateStates does nothing.
 */
#include "ui/shop/ShopBasePage.h"

#include "engine/core/Time.h"
#include "theme/PageKit.h"
#include "ui/shop/ShopPage.h"

namespace Railway {

void ShopBasePage::OnOpen() {
    UIBasePage::OnOpen();
    shopPage = UIManager::GetPage<ShopPage>(UIConfig::Instance().ShopPage);
    delayInit = true;
}

void ShopBasePage::OnClose() {
    UIBasePage::OnClose();
    delayInit = false;
}

void ShopBasePage::OnShow() {
    if (std::exchange(delayInit, false))
        UpdateStates();
    else
        FillCaption();
}

void ShopBasePage::UpdateStates() {
    if (!IsShopOpen() || delayInit) return;
    Fill();
    FillCaption();
}

// The timer is shared, so a section should call this from one place per frame.
bool ShopBasePage::IsTickDue(float period) {
    timer += Time::kFixedStep;
    if (timer <= period) return false;
    timer = 0;
    return true;
}

bool ShopBasePage::IsShopOpen() const {
    return shopPage && shopPage->IsOpen();
}

}  // namespace Railway
