/*
 * Answers the button by closing this pop-up and the shop before it opens the season pass page.
 */
#include "ui/common/SeasonPassBuyPop.h"

#include "theme/PageKit.h"

namespace Railway {

void SeasonPassBuyPop::OnCreate() {
    btnOk->onClick.Add(*this, &SeasonPassBuyPop::OnOkClick);
}

void SeasonPassBuyPop::OnOkClick() {
    PlayCloseSound();
    OnClose();
    UIManager::Close(UIConfig::Instance().ShopPage);
    UIManager::Open(UIConfig::Instance().SeasonPassPage);
}

}  // namespace Railway
