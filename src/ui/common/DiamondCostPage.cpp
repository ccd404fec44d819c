/*
 * Shows what a purchase costs and passes it on once the player confirms. DiamondInit must set the
 * cost, and Register the action, before the player can confirm.
 */
#include "ui/common/DiamondCostPage.h"

#include "data/record/RecordManager.h"
#include "theme/PageKit.h"

namespace Railway {

void DiamondCostPage::OnCreate() {
    clickNormalBtn->onClick.Add(*this, &DiamondCostPage::OnConfirmClick);
    clickCloseBtn->onClick.Add(*this, &DiamondCostPage::OnCancelClick);
    closeBtn->onClick.Add(*this, &DiamondCostPage::OnCancelClick);
}

void DiamondCostPage::DiamondInit(int cost) {
    diamondCost = cost;
    coinText->SetText(Loc::GetModelText("Shop15", cost));
    // Having exactly the cost is enough. Otherwise the button looks disabled and cannot be
    // pressed.
    const bool isAffordable = RecordManager::Data().Diamond() >= cost;
    clickNormalBtn->Object().Get<Image>()->SetSprite(
        UIConfig::Instance().GetSpriteByName(isAffordable ? "button_big_blue" : "button_big_dis"));
    clickNormalBtn->SetInteractable(isAffordable);
}

void DiamondCostPage::OnConfirmClick() {
    // Ignores a second tap while the page is already closing.
    if (IsClosing()) return;
    PlayClickSound();
    // Checked again, because the balance may have changed since DiamondInit. The exchange empties
    // confirmCallback, so a later tap cannot pass it on twice.
    if (RecordManager::Data().Diamond() >= diamondCost)
        UIManager::ConfirmDiamondUse(diamondCost, std::exchange(confirmCallback, nullptr));
    OnClose();
}

void DiamondCostPage::OnCancelClick() {
    PlayCloseSound();
    OnClose();
}

}  // namespace Railway
