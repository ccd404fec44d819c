/*
 * Carries the flow shared by the reward offers: a tap on a video or ticket button goes to
 * RewardButtons, whose callback ends in the subclass's OnVideoReward.
 */
#include "ui/main/offers/RewardOfferPage.h"

#include "theme/PageKit.h"
#include "ui/common/RewardButtons.h"

namespace Railway {

// An override must call this, or the close and reward buttons do nothing.
void RewardOfferPage::OnCreate() {
    closeBtn->onClick.Add(*this, &RewardOfferPage::OnCloseClicked);
    reward->btnAd->onClick.Add(*this, &RewardOfferPage::OnAdClicked);
    reward->btnSkipAd->onClick.Add(*this, &RewardOfferPage::OnAdClicked);
    reward->btnTicket->onClick.Add(*this, &RewardOfferPage::OnTicketClicked);
}

void RewardOfferPage::OnOpen() {
    UIBasePage::OnOpen();
    UpdateStates();
}

void RewardOfferPage::OnClose() {
    UIBasePage::OnClose();
    reward->ResetPageAdShowCount();
}

// Not run after a reward by itself: a page that stays open calls it from OnVideoReward.
void RewardOfferPage::UpdateStates() {
    FillOffer();
    reward->Refresh();
}

void RewardOfferPage::OnAdClicked() {
    PlayClickSound();
    reward->ShowVideo([this] { OnVideoReward(); });
}

void RewardOfferPage::OnTicketClicked() {
    PlayClickSound();
    reward->SpendTicket(resource, [this] { OnVideoReward(); });
}

void RewardOfferPage::OnCloseClicked() {
    PlayCloseSound();
    OnClose();
}

}  // namespace Railway
