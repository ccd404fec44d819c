/*
 * Runs the cash bubble over a building: a frame count makes it grow, and a tap pays out, hides it
 * and sends cash flying. A scale of zero is what marks it as hidden, so no separate flag is kept.
 */
#include "ui/shop/SpectialBuildingShop.h"

#include "data/record/RecordManager.h"
#include "engine/core/Log.h"
#include "framework/tween/TweenManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "theme/PageKit.h"
#include "trains/TrainsManager.h"
#include "ui/common/FlyItemManager.h"

namespace Railway {

void SpectialBuildingShop::OnStart() {
    cashClaim->onClick.Add(*this, &SpectialBuildingShop::OnClaimClick);
    cashClaim->Object().SetLocalScale(0);
    cashAnim->SetActive(false);
}

void SpectialBuildingShop::OnUpdate() {
    // 2400 frames, or 40 seconds at 60 a second. The count also runs while a bubble is showing;
    // that round then passes without a new one.
    if (++framesElapsed < kFramesBetweenBubbles) return;
    framesElapsed = 0;
    if (IsBubbleHidden()) growing = TweenExtensions::MDOScale(cashClaim->Object(), {2, 2, 1}, 0.6f);
}

bool SpectialBuildingShop::IsBubbleHidden() const {
    return cashClaim->Object().LocalScale() == Vector3(0);
}

void SpectialBuildingShop::OnClaimClick() {
    if (IsBubbleHidden()) return;
    const int amount = TrainsManager::Instance().SpBuildingMoney();
    Log::Info("sp cash get {}", amount);
    PlayClickSound();
    RecordManager::Data().AddCash(amount);

    // Measured before the scale drops to 0: the bubble shrinks toward its bottom pivot, which
    // would move the centre.
    const Vector2 source = cashClaim->GetRect().ScreenRect().Center();
    if (growing) growing->Kill();
    cashClaim->Object().SetLocalScale(0);
    cashCount->SetText(UIManager::GetGoldStr(amount));
    cashAnim->SetActive(true);
    FlyItemManager::Instance().FlyFromScreenPoint(FlyItemType::Cash, source, 8,
                                                  WhileAlive(*this, &SpectialBuildingShop::OnCashFlyDone));
    AnalyticsUtil::VynResourceGet("obtain_cash_building", {.cash = amount});
}

}  // namespace Railway
