/*
 * Chooses one of three buttons and keeps the video button's state current. `Refresh` reads the way
 * from the player's record and passes it to `Show`, which switches the buttons and turns polling
 * on or off; each poll runs `UpdateAdBtn`. The page's click handlers then call `ShowVideo` or
 * `SpendTicket`.
 */
#include "ui/common/RewardButtons.h"

#include "data/record/RecordManager.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/AnalyticsUtil.h"
#include "theme/PageKit.h"

namespace Railway {

void RewardButtons::OnCreate() {
    adUIRefresh->SetCallback([this] { UpdateAdBtn(); });
}

RewardButtons::Way RewardButtons::CurrentWay() {
    const RecordData& record = RecordManager::Data();
    // No-ads comes first, so a player who has it and 3 tickets keeps the tickets.
    return record.isNoAds ? Way::SkipAd : record.AdTicket() > 0 ? Way::Ticket : Way::Video;
}

RewardButtons::Way RewardButtons::Refresh(bool available) {
    const Way way = CurrentWay();
    Show(way, available);
    return way;
}

void RewardButtons::Show(Way way, bool available) {
    // `Way::None` matches no entry, which hides all three.
    for (const auto& [button, its] :
         {std::pair{btnSkipAd, Way::SkipAd}, {btnTicket, Way::Ticket}, {btnAd, Way::Video}}) {
        button->SetActive(way == its);
        button->SetInteractable(available);
    }
    textTicketCount->SetText(fmt::format("x{}", RecordManager::Data().AdTicket()));
    hasAds->SetActive(true);
    noAds->SetActive(false);
    adUIRefresh->SetRefreshing(available && way == Way::Video);

    // Asks at once, so that the button need not wait for the first poll.
    if (available && way == Way::Video) UpdateAdBtn();
    if (available && way == Way::Ticket) AnalyticsUtil::VynVideo(placement, "show_button", true);
}

void RewardButtons::UpdateAdBtn() {
    const bool isReady = AdMgr::HasVideo();
    btnAd->SetInteractable(isReady);
    hasAds->SetActive(isReady);
    noAds->SetActive(!isReady);
    AnalyticsUtil::OnRewardVideoBtnShow(placement);
}

void RewardButtons::SetCaption(std::string_view text) {
    for (const auto& caption : captions) caption->SetText(text);
}

void RewardButtons::SetDetail(std::string_view text) {
    for (const auto& detail : details) {
        detail->SetText(text);
        detail->SetActive(!text.empty());
    }
}

void RewardButtons::ShowVideo(Action pay) {
    AdMgr::Instance().ShowRewardVideo(placement, Action(WhileAlive(*this, std::move(pay))));
}

bool RewardButtons::SpendTicket(const std::string& resource, const Action& pay) {
    RecordData& record = RecordManager::Data();
    if (record.AdTicket() <= 0) return false;
    // Taken before `pay` runs, so a `Refresh` inside it sees the new count: after the last ticket
    // it no longer offers `Way::Ticket`.
    record.AddAdTicket(-1);
    pay();
    AnalyticsUtil::VynVideo(placement, "complete_ad", true);
    AnalyticsUtil::VynResourceUse(resource, {.coupon = 1});
    return true;
}

void RewardButtons::ResetPageAdShowCount() {
    AnalyticsUtil::ResetPageAdShowCount(placement);
}

}  // namespace Railway
