/*
 * Implements the parts of `UIManager` that need the game's own pages and records. The three pop-up
 * variants open the same `CommonPop` page and pass on their texts and answer callback. Spending
 * diamonds takes two calls: `CheckDiamondEnough` tests the balance, and `ConfirmDiamondUse` takes
 * the cost.
 */
#include "data/record/RecordManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "theme/PageKit.h"
#include "ui/common/CommonPop.h"
#include "ui/shop/ShopPage.h"

using Railway::UIConfig;

namespace Orvane {
namespace {

Railway::CommonPop& OpenDialog() {
    return UIManager::Open<Railway::CommonPop>(UIConfig::Instance().CommonPop);
}

}  // namespace

void UIManager::CommonPop(std::string desc, std::string strBtnOk, std::string strBtnCancel, Answer resultAction,
                          std::string title, const Sprite* titleSprite) {
    OpenDialog().OnCommonPop(desc, strBtnOk, strBtnCancel, resultAction, title, titleSprite);
}

void UIManager::CommonPopSingle(std::string desc, Answer resultAction, std::string title, const Sprite* titleSprite) {
    OpenDialog().OnCommonPopSingle(desc, Loc::GetText("Shop7"), "", resultAction, title, titleSprite);
}

void UIManager::CommonPopIcon(const Sprite* sprite, std::string desc, std::string strBtnOk, std::string strBtnCancel,
                              Answer resultAction, std::string title, const Sprite* titleSprite) {
    OpenDialog().OnCommonPopIcon(sprite, desc, strBtnOk, strBtnCancel, resultAction, title, titleSprite);
}

// Changes no balance, and exactly enough passes: 50 diamonds cover a cost of 50. On a shortage it
// returns false at once, without waiting for the player's answer.
bool UIManager::CheckDiamondEnough(int cost) {
    if (RecordManager::Data().Diamond() >= cost) return true;
    CommonPopSingle(Loc::GetText("Insufficient"), OnDiamondPop, "",
                    UIConfig::Instance().GetSpriteByName("haoping_th_1"));
    return false;
}

// Does not test the balance, so check it first. The callback runs after the deduction and sees the
// reduced amount.
void UIManager::ConfirmDiamondUse(int cost, const Action& confirmCallback) {
    RecordManager::Data().AddDiamond(-cost);
    Railway::AnalyticsUtil::OnDiamondUsed(cost);
    if (confirmCallback) confirmCallback();
}

void UIManager::OnDiamondPop(bool result) {
    if (result) Railway::ShopPage::OpenAt(Railway::ShopPageId::Diamond);
}

}  // namespace Orvane
