/*
 * Lets the player take the free chest at once, or skip its wait with a video or a ticket.
 * ChangeMode picks which buttons show, and OnUpdate turns Video into Free once the cooldown has
 * run out, so the popup can stay open across that moment. Whichever way is chosen, the chest is
 * opened first and the popup closes after it.
 */
#include "ui/shop/chests/ShopFreeBoxAffirmPop.h"

#include "data/record/RecordManager.h"
#include "engine/core/Time.h"
#include "theme/PageKit.h"
#include "ui/common/RewardButtons.h"
#include "ui/shop/chests/Chests.h"

namespace Railway {

void ShopFreeBoxAffirmPop::OnCreate() {
    closeBtn->onClick.Add(*this, &ShopFreeBoxAffirmPop::OnCloseClicked);
    btnFree->onClick.Add(*this, &ShopFreeBoxAffirmPop::OnFreeClicked);
    reward->btnAd->onClick.Add(*this, &ShopFreeBoxAffirmPop::OnAdClicked);
    reward->btnSkipAd->onClick.Add(*this, &ShopFreeBoxAffirmPop::OnAdClicked);
    reward->btnTicket->onClick.Add(*this, &ShopFreeBoxAffirmPop::OnTicketClicked);
}

void ShopFreeBoxAffirmPop::ChangeMode(Mode newMode) {
    mode = newMode;
    btnFree->SetActive(mode == Mode::Free);
    timeNode->SetActive(mode == Mode::Video);
    if (mode == Mode::Free) return reward->Hide();
    // The countdown is written here as well as on the timer, or the label would keep its old text
    // until the next refresh.
    ShowCountdown();
    reward->Refresh();
}

void ShopFreeBoxAffirmPop::ShowCountdown() {
    UIManager::SetModelTextLabel(*timeText, UIManager::GetCDStringMin(RecordManager::Data().GetFreeBoxCd()));
}

void ShopFreeBoxAffirmPop::OnUpdate() {
    constexpr float kRefreshPeriod = 1.5f;
    // Steps add up until they pass 1.5, so the cooldown is not read on each update. The timer runs
    // in Free mode too, but changes nothing there.
    timer += Time::kFixedStep;
    if (timer <= kRefreshPeriod) return;
    timer = 0;
    if (mode != Mode::Video) return;
    if (RecordManager::Data().GetFreeBoxCd() > TimeSpan::zero())
        ShowCountdown();
    else
        ChangeMode(Mode::Free);
}

void ShopFreeBoxAffirmPop::OnFreeClicked() {
    PlayClickSound();
    Chests::OpenFree();
    OnClose();
}

void ShopFreeBoxAffirmPop::OnAdClicked() {
    PlayClickSound();
    reward->ShowVideo([this] { OnVideoReward(); });
}

void ShopFreeBoxAffirmPop::OnTicketClicked() {
    PlayClickSound();
    reward->SpendTicket("skip_waiting", [this] { OnVideoReward(); });
}

void ShopFreeBoxAffirmPop::OnVideoReward() {
    Chests::OpenForVideo();
    OnClose();
}

void ShopFreeBoxAffirmPop::OnCloseClicked() {
    PlayCloseSound();
    OnClose();
}

void ShopFreeBoxAffirmPop::OnClose() {
    UIBasePage::OnClose();
    reward->ResetPageAdShowCount();
}

}  // namespace Railway
