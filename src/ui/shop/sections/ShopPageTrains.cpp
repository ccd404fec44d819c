/*
 * Runs the offer of daily trains: prices, discount, countdown, sales and rerolls. The offer lives
 * in RecordData, in lists indexed by slot, and items and btnBuyList follow the same order. Fill
 * first lets the record renew the offer and then draws everything from it. A sale goes from
 * OnDiamondClicked to SellTrain, while a watched video and a spent ticket both end in
 * OnVideoReward.
 */
#include "ui/shop/sections/ShopPageTrains.h"

#include "data/config/GameConfig.h"
#include "services/analytics/AnalyticsUtil.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainCard.h"
#include "trains/pages/TrainPageKit.h"
#include "ui/common/RewardButtons.h"
#include "ui/shop/chests/ShopOpenBoxPage.h"

namespace Railway {
namespace {

// At most one slot is discounted, and only while the record says that the daily discount is on.
bool IsDiscounted(int sortIndex) {
    const RecordData& record = RecordManager::Data();
    return record.IsDailyTrainDiscount() && sortIndex == record.dailyTrainsDiscountSort;
}

/// The lists of the configuration start with the blue quality.
template <class T>
T EntryFor(QualityType qualityType, const std::vector<T>& list) {
    // Blue maps to entry 0 and the quality after it to entry 1. A quality below blue gives a
    // negative index and one beyond the list an index too large; both yield T{}, which is 0 for
    // prices and percentages.
    const int index = static_cast<int>(qualityType) - static_cast<int>(QualityType::Blue);
    return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

int RerollsLeft() {
    return RecordManager::Data().GetTrainsRefreshCount();
}

}  // namespace

// The slot only decides which of the two price lists is read; the entry within it depends on the
// quality alone.
int ShopPageTrains::GetCost(QualityType qualityType, int sortIndex) {
    const GameConfig& config = GameConfig::Instance();
    return EntryFor(qualityType, IsDiscounted(sortIndex) ? config.TrainDiscountCost : config.TrainCost);
}

int ShopPageTrains::GetCost(int trainId, int sortIndex) {
    return GetCost(QualityOf(trainId).qualityType, sortIndex);
}

float ShopPageTrains::GetDiscountPercent(QualityType qualityType) {
    return EntryFor(qualityType, GameConfig::Instance().TrainDiscount);
}

void ShopPageTrains::OnCreate() {
    ShopGoodsPage::OnCreate();
    UpdateOn<int>("OnDiamondUpdate");
    UpdateOn<int>("OnTicketUpdate");
    reroll->btnAd->onClick.Add(*this, &ShopPageTrains::OnAdClicked);
    reroll->btnSkipAd->onClick.Add(*this, &ShopPageTrains::OnAdClicked);
    reroll->btnTicket->onClick.Add(*this, &ShopPageTrains::OnTicketClicked);
}

void ShopPageTrains::OnUpdate() {
    if (!IsTickDue(1)) return;
    // While time is left only the label needs rewriting. Once it has run out, a full refresh gives
    // Fill the chance to renew the offer.
    if (RecordManager::Data().GetDailyTrainsCd() > TimeSpan::zero())
        FillCountdown();
    else
        UpdateStates();
}

void ShopPageTrains::Fill() {
    // Comes first, because everything below reads the offer and would otherwise draw trains that
    // are about to be replaced.
    RecordManager::Data().CheckAndAutoRefreshTrains(false);
    // Here the video button counts as shown even while it is grey.
    if (reroll->Refresh(RerollsLeft() > 0) == RewardButtons::Way::Video)
        AnalyticsUtil::OnRewardVideoBtnShow(VideoSceneId::refreshTrains);
    reroll->SetDetail(fmt::format("{}/{}", RerollsLeft(), GameConfig::Instance().TrainsRefreshTotalCount));
    FillCountdown();
    for (int i = 0; i < std::ssize(items); ++i) FillSlot(i);
    // Comes after the slots, because the base class prints each button's cost and FillSlot is what
    // sets it.
    ShopGoodsPage::Fill();
}

void ShopPageTrains::FillCaption() {
    UIManager::SetModelTextLabel(*textRefresh, RecordManager::Data().dailyTrainsDiscountLeft);
}

void ShopPageTrains::FillCountdown() {
    textCD->SetText(UIManager::GetCDStringMin(RecordManager::Data().GetDailyTrainsCd()));
}

void ShopPageTrains::FillSlot(int index) {
    // The record must hold a train for each slot of the layout, since at throws for an index
    // beyond its list.
    const int trainId = RecordManager::Data().dailyTrains.at(index);
    const QualityType quality = QualityOf(trainId).qualityType;
    const Slot& slot = items[index];
    slot.picture->Show(trainId);
    slot.trainName->SetText(TrainName(trainId));
    slot.iconDiscount->SetActive(IsDiscounted(index));
    // Written for every slot, discounted or not; the label sits inside the badge, so it is shown
    // or hidden along with it.
    slot.textDiscount->SetText(fmt::format("-{}%", GetDiscountPercent(quality)));
    btnBuyList[index]->cost = GetCost(trainId, index);
}

bool ShopPageTrains::IsPurchased(int index) const {
    return RecordManager::Data().dailyTrainsIsBuy.at(index);
}

void ShopPageTrains::OnDiamondClicked(int index) {
    // Settled before paying, since paying refreshes the section, which may renew the offer.
    RecordData& record = RecordManager::Data();
    // Both are copies, so the sale keeps the train and the price that the card had when it was
    // clicked.
    const int trainId = record.dailyTrains.at(index), price = btnBuyList[index]->cost;
    record.dailyTrainsIsBuy[index] = true;
    UIManager::ConfirmDiamondUse(price, [=, this] { SellTrain(trainId, index, price); });
}

// Works from its arguments and not from the record, where the slot may hold another train by now.
// The grant is saved before the reveal starts.
void ShopPageTrains::SellTrain(int trainId, int index, int price) {
    const TrainRecordData train = TrainsManager::GrantTrain(trainId);
    RecordManager::Save();
    ShopOpenBoxPage::RevealTrain(train, index);

    AnalyticsUtil::VynResourceUse("consume_gem_dailytrain", {.gem = price});
    AnalyticsUtil::BuyShopwindowTrains(QualityOf(trainId).qualityType);
    // isNew separates a whole train from a fragment, both in the event's name and in the amounts
    // reported.
    AnalyticsUtil::VynResourceGet(train.isNew ? "obtain_train_buydailytrain" : "obtain_fragment_buydailytrain",
                                  AnalyticsUtil::OneTrain(train.isNew));
}

void ShopPageTrains::OnAdClicked() {
    PlayClickSound();
    reroll->ShowVideo([this] { OnVideoReward(); });
}

void ShopPageTrains::OnTicketClicked() {
    PlayClickSound();
    reroll->SpendTicket(NameOf(VideoSceneId::refreshTrains), [this] { OnVideoReward(); });
}

// Takes one reroll off the count and draws a new offer, then saves both together. The refresh
// comes last so that it shows the lower count and the new trains.
void ShopPageTrains::OnVideoReward() {
    RecordManager::Data().AddTrainsRefreshCount(-1);
    RecordManager::Data().ResetDailyTrains(1);
    RecordManager::Save();
    UpdateStates();
}

}  // namespace Railway
