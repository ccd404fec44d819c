/*
 * Shows each chest with the button that opens it at the moment, and passes taps on to Chests or to
 * the free chest popup. Fill redraws everything from the record; it reads the mode of the normal
 * chest into chest1Mode, on which the countdown and the timed refresh then depend. Redraws come
 * from three events, from the timer while a countdown runs, and directly after a chest was paid
 * for.
 */
#include "ui/shop/chests/ShopPageChests.h"

#include "data/record/RecordManager.h"
#include "theme/PageKit.h"
#include "ui/shop/chests/ShopFreeBoxAffirmPop.h"
#include "ui/shop/chests/ShopOpenBoxPage.h"

namespace Railway {
namespace {

// The popup is given its mode right after it opens, as it cannot tell by itself why it was asked
// for.
void AskAboutFreeChest(ShopFreeBoxAffirmPop::Mode mode) {
    PlayClickSound();
    UIManager::Open<ShopFreeBoxAffirmPop>(UIConfig::Instance().ShopFreeBoxAffirmPop).ChangeMode(mode);
}

}  // namespace

void ShopPageChests::OnCreate() {
    // The button lists come from the layout, one entry per chest in index order, so it has to be
    // built before this runs.
    for (int i = 0; i < Chests::Count(); ++i) {
        btnDiamondList[i]->onClick.Add(*this, [this, i] { OnDiamondClicked(i); });
        btnKeyList[i]->onClick.Add(*this, [this, i] { OnKeyClicked(i); });
    }
    btnFree->onClick.Add(*this, &ShopPageChests::OnFreeClicked);
    btnVideo->onClick.Add(*this, &ShopPageChests::OnVideoClicked);
    // The type arguments follow what each event carries: nothing, a string and an int.
    UpdateOn<>(ShopOpenBoxPage::kClosedEvent);
    UpdateOn<std::string>(GameEvent::ON_PURCHASE_SUCC);
    UpdateOn<int>("OnDiamondUpdate");
}

void ShopPageChests::Fill() {
    for (int i = 0; i < Chests::Count(); ++i) {
        const ChestButtonMode mode = Chests::ModeOf(i);
        btnDiamondList[i]->SetActive(mode == ChestButtonMode::Diamonds);
        btnKeyList[i]->SetActive(mode == ChestButtonMode::Key);
        costTexts[i]->SetText(std::to_string(Chests::At(i).cost));
        keyTexts[i]->SetText(std::to_string(Chests::KeyCount(i)));
    }

    // Must be set before Countdown is called below, which reads this field and not the record's
    // current mode.
    chest1Mode = Chests::ModeOf(Chests::kNormal);
    btnFree->SetActive(chest1Mode == ChestButtonMode::Free);
    btnVideo->SetActive(chest1Mode == ChestButtonMode::Video);
    residueText->SetText(std::to_string(RecordManager::Data().GetFreeBoxCount()));
    // Without a countdown the whole pane is hidden, so its old text can stay.
    const std::optional<TimeSpan> left = Countdown();
    paneCD->SetActive(left.has_value());
    if (left) textCD->SetText(UIManager::GetCDStringMin(*left));
}

std::optional<TimeSpan> ShopPageChests::Countdown() const {
    // In Video mode the wait is for the next free chest; in Diamonds mode it is for the refill of
    // free chests.
    if (chest1Mode == ChestButtonMode::Video) return RecordManager::Data().GetFreeBoxCd();
    if (chest1Mode == ChestButtonMode::Diamonds) return RecordManager::Data().GetRefreshOpenBoxCd();
    return std::nullopt;
}

void ShopPageChests::OnUpdate() {
    // The tick is asked first, so it is evaluated on each update even when there is no countdown.
    // With none, time alone changes nothing here and no redraw is needed.
    if (!IsTickDue(1.5f) || !Countdown()) return;
    // A player who waits out the refill in the shop gets it there.
    if (chest1Mode == ChestButtonMode::Diamonds) RecordManager::Data().CheckOpenBoxRefresh();
    // Comes after the refill check, so that a refill shows in the same tick and the diamond button
    // gives way at once.
    UpdateStates();
}

void ShopPageChests::OnDiamondClicked(int index) {
    PlayClickSound();
    const int cost = Chests::At(index).cost;
    if (UIManager::CheckDiamondEnough(cost)) UIManager::ConfirmDiamondUse(cost, [&] { AfterDiamondUse(index); });
}

void ShopPageChests::AfterDiamondUse(int index) {
    // The chest is opened before the redraw, so that the new counts and buttons are the ones
    // shown.
    Chests::OpenBought(index);
    UpdateStates();
}

void ShopPageChests::OnKeyClicked(int index) {
    PlayClickSound();
    Chests::OpenWithKey(index);
    UpdateStates();
}

void ShopPageChests::OnFreeClicked() {
    AskAboutFreeChest(ShopFreeBoxAffirmPop::Mode::Free);
}

void ShopPageChests::OnVideoClicked() {
    AskAboutFreeChest(ShopFreeBoxAffirmPop::Mode::Video);
}

}  // namespace Railway
