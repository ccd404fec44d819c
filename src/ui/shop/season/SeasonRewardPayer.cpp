/*
 * Hands out a season reward and shows it. Pay picks the way by the reward's type: money, tickets
 * and diamonds are added to the record and then fly between two effects of the page, keys fly from
 * the tapped icon, offline hours pop up a tip, and buildings and trains get a view of their own.
 * The goods are granted before their show starts, so the animation has no part in what the player
 * owns. Saving is left to the caller.
 */
#include "ui/shop/season/SeasonRewardPayer.h"

#include "data/record/RecordManager.h"
#include "engine/animation/Tween.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/purchases/Products.h"
#include "theme/PageKit.h"
#include "trains/TrainsManager.h"
#include "ui/common/FlyItemManager.h"
#include "ui/shop/KeyReward.h"
#include "ui/shop/SpecialBuildingView.h"
#include "ui/shop/chests/ShopOpenBoxPage.h"

namespace Railway {
namespace {

constexpr int kSeasonBuildingId = 1003;
constexpr int kMostFlyingKeys = 10;
constexpr float kTipSeconds = 3;

/// For the analytics: "obtain_gem_freeseasonpass".
std::string SourceOf(const char* resource, const SeasonPrize& prize) {
    // The second half tells the tracks apart: keys from the paid one give
    // "obtain_key_paidseasonpass".
    return fmt::format("obtain_{}_{}seasonpass", resource, prize.isPaid ? "paid" : "free");
}

}  // namespace

void SeasonRewardPayer::Pay(const SeasonPrize& prize, Vector3 iconPosition) {
    using enum SeasonRewardType;
    using Key = StoreConfig::KeyType;
    RecordData& record = RecordManager::Data();
    FlyItemManager& flights = FlyItemManager::Instance();
    switch (prize.type) {
        case Cash:
            record.AddCash(prize.count);
            flights.FlyBetween(FlyItemType::ParticleCash, cashBigParticle, cashDestParticle);
            return AnalyticsUtil::VynResourceGet(SourceOf("cash", prize), {.cash = prize.count});
        case AdTicket:
            record.AddAdTicket(prize.count);
            flights.FlyBetween(FlyItemType::ParticleTicket, adTicketParticle, normalParticleDest);
            return AnalyticsUtil::VynResourceGet(SourceOf("coupon", prize), {.coupon = prize.count});
        case Diamond:
            record.AddDiamond(prize.count);
            flights.FlyBetween(FlyItemType::ParticleDiamond, diamondBigParticle, diamondDestParticle);
            return AnalyticsUtil::VynResourceGet(SourceOf("gem", prize), {.gem = prize.count});
        case KeyCommon: return PayKeysFrom(iconPosition, prize, Key::Normal, FlyItemType::KeyNormal);
        case KeyRare: return PayKeysFrom(iconPosition, prize, Key::Rare, FlyItemType::KeyRare);
        case KeyEpic: return PayKeysFrom(iconPosition, prize, Key::Epic, FlyItemType::KeyEpic);
        case OfflineDuration: return PayOfflineHours(prize.count);
        case SpBuilding: return PayBuilding();
        case Train: return PayTrain(prize);
    }
}

void SeasonRewardPayer::PayOfflineHours(int hours) {
    RecordManager::Data().AddOffLineTime(hours);
    offlineDurationTip->SetText(Loc::GetModelText("SeasonPassEarningTime", hours));
    const Handle<SceneObject> tip = offlineDurationTip->Object().Parent();
    tip->SetActive(true);
    Tween::Punch(*tip);
    // Stops the timer of an earlier reward. Without this, a second claim two seconds after the
    // first would lose its tip after one second instead of three.
    Stop(hideTip);
    hideTip = CallLater(kTipSeconds, [tip] { tip->SetActive(false); });
}

void SeasonRewardPayer::PayKeysFrom(Vector3 position, const SeasonPrize& prize, StoreConfig::KeyType keyType,
                                    FlyItemType icon) {
    PayKeys(keyType, prize.count, SourceOf("key", prize));
    // Only the flight is limited. For 25 keys, all 25 are paid and 10 icons fly.
    FlyItemManager::Instance().FlyFromWorldPos(icon, position, std::clamp(prize.count, 0, kMostFlyingKeys));
}

// One that is owned already is shown all the same.
void SeasonRewardPayer::PayBuilding() {
    const StoreConfig::SpBuildingData* building = StoreConfig::Instance().GetSpBuildingData(kSeasonBuildingId);
    // Without the building in the catalogue nothing is granted, and the page stays open.
    if (!building) return;
    Products::GrantSpBuilding(*building);
    // The page makes room for the building and is opened again by the callback, which reloads the
    // list. This way round doesn't pass through OnCloseClick, so the main page isn't opened in
    // between.
    UIManager::Close(UIConfig::Instance().SeasonPassPage);
    ShowSpecialBuilding(kSeasonBuildingId, [] { UIManager::Open(UIConfig::Instance().SeasonPassPage); });
}

void SeasonRewardPayer::PayTrain(const SeasonPrize& prize) {
    // The grant comes first because its result says whether the train is new. That decides if the
    // analytics count a train or a fragment, and the reveal page gets the same result.
    const TrainRecordData train = TrainsManager::GrantTrain(prize.trainId);
    AnalyticsUtil::VynResourceGet(SourceOf(train.isNew ? "train" : "fragment", prize),
                                  AnalyticsUtil::OneTrain(train.isNew));
    ShopOpenBoxPage::RevealTrain(train);
}

}  // namespace Railway
