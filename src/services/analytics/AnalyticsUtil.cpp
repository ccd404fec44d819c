/*
 * Turns game happenings into analytics events, user properties and attribution counts. Events sent
 * through the local VYNEvent gain the player's rank and balances, read from the record at that
 * moment, so the game must book a change before reporting it. Gains and spends meet in
 * SendAmounts, except for frequent cash sources, which are pooled and reported as a sum. The pool
 * and the purchase path are kept in State between calls.
 */
#include "services/analytics/AnalyticsUtil.h"

#include <fmt/format.h>

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "framework/config/AppConfig.h"
#include "framework/config/BuildConfig.h"
#include "framework/core/Messenger.h"
#include "framework/core/TimeManager.h"
#include "framework/platform/AndroidUtils.h"
#include "framework/store/AppHandlers.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/Attribution.h"

namespace Railway::AnalyticsUtil {
namespace {

using std::to_string;

// Cash from these comes too often for an event each time, so it is added up and reported now and then.
constexpr std::string_view kPooledSources[] = {"obtain_cash_subsidy", "obtain_cash_transaction", "obtain_cash_ticket"};
// Counts gains, not cash: nine gains of 100 send a single 900 with the ninth.
constexpr int kReportsInPool = 9;

// As the analytics service knows them, in every language.
constexpr std::pair<DistrictType, const char*> kAreaNames[] = {
    {DistrictType::Cafeteria, "餐厅"},       {DistrictType::StationEntrance, "进站广场"},
    {DistrictType::Bookstore, "书店"},       {DistrictType::ElectricRoom, "电力设备间"},
    {DistrictType::Restroom, "卫生间"},      {DistrictType::Supermarket, "超市"},
    {DistrictType::TicketCenter, "售票处"},  {DistrictType::SecurityCheckpoint, "安检处"},
    {DistrictType::StationHall, "候车大厅"}, {DistrictType::BoardingArea, "乘车月台"},
    {DistrictType::SmokingRoom, "吸烟室"},   {DistrictType::CoffeeHouse, "咖啡馆"},
};

// Ties a key type to its two names: the value of "key_type" in events, and the user property that
// holds how many the player has.
struct KeyNames {
    StoreConfig::KeyType type;
    const char* inEvents;
    const char* property;
};
constexpr KeyNames kKeyNames[] = {
    {StoreConfig::KeyType::Normal, "Normal", "last_commen_key"},
    {StoreConfig::KeyType::Rare, "Rare", "last_rare_key"},
    {StoreConfig::KeyType::Epic, "Epic", "last_epic_key"},
};

// What must last from one call to the next. The pool is 64 bits wide, since it sums many int
// amounts.
struct State {
    std::int64_t cashPool = 0;
    int cashCounter = 0;
    std::string purchasePath;
};

std::string GetIsDebugString() {
    return BuildConfig::Instance().Debug ? "debug" : "online";
}

void AddVynRankAndMapParams(TextMap& params) {
    params["map_id"] = "1";
    params["rank"] = to_string(TableManager::TbDistricts().StationRating());
}

// Assigns by name, so these values replace any that an event already carries under the same names.
void AddVynBaseParams(TextMap& params) {
    AddVynRankAndMapParams(params);
    const RecordData& record = RecordManager::Data();
    params["last_cash"] = to_string(record.Cash());
    params["last_coupon"] = to_string(record.AdTicket());
    params["last_gem"] = to_string(record.Diamond());
    params["isdebug"] = GetIsDebugString();
}

// Ignores the message's count and sends the balance, so the record must be updated before the
// message goes out.
void DiamondUpdate(int /*count*/) {
    VYNUserSet("last_gem", to_string(RecordManager::Data().Diamond()));
}

// Goes straight to AnalyticsManager, so this event carries none of the player's parameters. Part
// seconds round up: 12.1 is sent as 13.
void TrackActiveTime() {
    const int seconds = CeilToInt(TotalSeconds(TimeManager::ActiveTimeSpan()));
    AnalyticsManager::VYNEvent("use_time", {{"play_time", to_string(seconds)}});
}

void PoolCash(int cash) {
    State& state = PerRun<State>();
    state.cashPool += cash;
    if (++state.cashCounter < kReportsInPool) return;
    // The exchange empties the pool as it is sent, so no cash is added twice.
    VYNUserAdd("total_get_cash", to_string(std::exchange(state.cashPool, 0)));
    state.cashCounter = 0;
}

/// `own` is what only a gain, or only a spend, carries.
void SendAmounts(const std::string& eventId, const std::string& source, const Amounts& amounts, const TextMap& own) {
    // Amounts of zero or less are left out: a spend of 500 cash sends "cash" alone, with no "gem"
    // or "coupon" of 0. A key type missing from the table likewise adds no "key_type".
    TextMap params;
    for (const auto& [name, amount] : {std::pair{"cash", amounts.cash},
                                       {"gem", amounts.gem},
                                       {"coupon", amounts.coupon},
                                       {"train", amounts.train},
                                       {"bit_train", amounts.bitTrain}})
        if (amount > 0) params[name] = to_string(amount);
    for (const KeyNames& key : kKeyNames)
        if (key.type == amounts.keyType) params["key_type"] = key.inEvents;
    params.insert(own.begin(), own.end());
    params["res_source"] = source;

    // The property takes the balance from the record, not the amount gained or spent.
    if (amounts.coupon > 0) VYNUserSet("last_coupon", to_string(RecordManager::Data().AdTicket()));
    VYNEvent(eventId, std::move(params));
}

void CheckTotalLevel() {
    RecordData& record = RecordManager::Data();
    // Must be read before the new rating overwrites it, since attribution is given both. The
    // stored rating is also what OnAppPause sends.
    const int previous = record.GetAnalyticsData("TotalRate");
    const int rating = TableManager::TbDistricts().StationRating();
    record.SetAnalyticsData("TotalRate", rating);
    // Sent at each call, even if the rating has not changed.
    VYNUserSet("last_levelup_date", to_string(TimeManager::TimeStampNow()));
    VYNUserSet("last_rank_1", to_string(rating));
    Attribution::OnRating(previous, rating);
}

}  // namespace

void Init() {
    AnalyticsManager::onAdShowSucc().AddUnowned(OnAdShowSucc);
    AnalyticsManager::onAdClicked().AddUnowned(OnAdClicked);
    AnalyticsManager::onAdRevenuePaid().AddUnowned(OnAdRevenuePaid);
}

// Reads the record at once, so the player's data must be in place before this call.
void OnGameStart() {
    Messenger::AddUnownedListener("OnDiamondUpdate", DiamondUpdate);
    VYNUserSet("last_cash", to_string(RecordManager::Data().Cash()));
    VYNUserSet("last_version", AndroidUtils::GetVersionName());
    VYNUserSet("isdebug", GetIsDebugString());
    VYNUserSetOnce("first_loading_times", to_string(AppGooglePlayHandler::GetSecondsFromStart()));
}

void OnAppPause(bool isPause) {
    // Only going into the pause reports; the return does nothing.
    if (!isPause) return;
    RecordData& record = RecordManager::Data();
    VYNUserSetOnce("first_exist_rank", to_string(record.GetAnalyticsData("TotalRate")));
    VYNUserSet("last_cash", to_string(record.Cash()));
    TrackActiveTime();
}

// Takes the parameters by value, so the additions stay out of the caller's map.
void VYNEvent(const std::string& eventId, TextMap params) {
    AddVynBaseParams(params);
    AnalyticsManager::VYNEvent(eventId, params);
}

void VYNUserSet(const std::string& key, const std::string& value) {
    AnalyticsManager::VYNUserSet({{key, value}});
}

void VYNUserSetOnce(const std::string& key, const std::string& value) {
    AnalyticsManager::VYNUserSetOnce({{key, value}});
}

void VYNUserAdd(const std::string& key, const std::string& value) {
    AnalyticsManager::VYNUserAdd({{key, value}});
}

std::string GetAreaName(DistrictType districtType) {
    for (const auto& [type, name] : kAreaNames)
        if (type == districtType) return name;
    // Areas missing from the table go out under their enum member's name.
    return NameOf(districtType);
}

void VynResourceGet(const std::string& type, const Amounts& amounts, const std::string& iapId) {
    // A pooled source ends here: only its cash counts, and no "resget" event is sent. Trains or
    // gems passed with it would not be reported.
    if (std::ranges::find(kPooledSources, type) != std::end(kPooledSources)) return PoolCash(amounts.cash);

    // Both kinds of train share one running total in the record: 2 and 1 add 3. The property then
    // gets the whole total, not the increase.
    if (const int trains = amounts.train + amounts.bitTrain; trains > 0) {
        RecordData& record = RecordManager::Data();
        record.AddAnalyticsData("TrainTotalCount", trains);
        VYNUserSet("last_train", to_string(record.GetAnalyticsData("TrainTotalCount")));
    }
    // Adds to the same property as the pool. Pooled sources have already returned, so their cash
    // is not counted here again.
    if (amounts.cash > 0) VYNUserAdd("total_get_cash", to_string(amounts.cash));

    const std::string product = AppConfig::Instance().GetIAPDesc(iapId);
    // An id without a description adds no "purchase_id", which is how gains outside purchases go
    // through the same path.
    SendAmounts("resget", type, amounts, product.empty() ? TextMap{} : TextMap{{"purchase_id", product}});
}

void VynResourceUse(const std::string& type, const Amounts& amounts, const std::string& area) {
    SendAmounts("resuse", type, amounts, {{"area", area}});
}

void OnLevelUp(bool isMainBody, DistrictType districtType, FacilityType facilityType, int newLevel, int costCash) {
    // Comes first, so that the stored rating is up to date before the events below go out. The new
    // level must already be in effect for the rating to reflect it.
    CheckTotalLevel();
    VYNUserAdd(isMainBody ? "total_up_area" : "total_up_item", "1");
    if (isMainBody) Attribution::Count("UpgradeArea");

    const std::string area = GetAreaName(districtType);
    // One upgrade sends two events: an item upgraded for 200 gives a "resuse" with its cash and
    // area, then a "levelup" with its new level.
    VynResourceUse(isMainBody ? "consume_Cash_levelup_area" : "consume_Cash_levelup_item", {.cash = costCash}, area);
    VYNEvent("levelup", {{"levelup_type", isMainBody ? "area" : "item"},
                         {"area", area},
                         {"item_id", "level_up_" + NameOf(facilityType)},
                         {"level_id", to_string(newLevel)}});
}

void OnDiamondUsed(int /*num*/) {
    Attribution::Count("DiamondUsedCount");
}

void OnUseDiamondToShortenWaitTime() {
    Attribution::Count("UseDiamondToShortenWaitTime");
}

void OnDiamondTrainBox(int index) {
    Attribution::Count("DiamondTrainBoxTotalCount");
    // Counted by index beside the total: index 3 adds to "DiamondTrainBoxCount_3".
    Attribution::Count("DiamondTrainBoxCount_" + to_string(index));
}

void OpenBox(int index) {
    VYNUserAdd("total_chestopen", "1");
    // Only index 2 has a count of its own, and only while the record still holds 0 under that
    // name.
    if (index == 2 && RecordManager::Data().GetAnalyticsData("chestopen_index_2") == 0)
        Attribution::Count("chestopen_index_2");
}

void BuyShopwindowTrains(QualityType qualityType) {
    Attribution::Count("buy_times_shopwindow_train_" + NameOf(qualityType));
}

void OnGetKey(StoreConfig::KeyType keyType, int /*count*/) {
    // Sends the number of keys held, not the number gained, so the keys must be in the record
    // first.
    for (const KeyNames& key : kKeyNames)
        if (key.type == keyType) VYNUserSet(key.property, to_string(RecordManager::Data().GetKeyCount(keyType)));
}

// Hands out a reference for callers to write to. The path stays until it is replaced, and the next
// buy click sends it as "page_from", so it must be set before that click.
std::string& purchase_path() {
    return PerRun<State>().purchasePath;
}

void OnBuyBtnClick(const std::string& iapId) {
    VYNEvent("buybuttonclick",
             {{"purchase_id", AppConfig::Instance().GetIAPDesc(iapId)}, {"page_from", purchase_path()}});
}

void OnBuySucc(const std::string& id) {
    // Adds the configured default price, whatever the player was charged.
    RecordManager::Data().iapRevenue += AppConfig::Instance().GetIAPDefaultPrice(id);
    Attribution::Count("BuyCount_" + id);
    Attribution::Count("BuyTotalCount");
}

void OnShopBtnClick() {
    VYNEvent("shopclick", {});
}

void OnIapPackPop(const std::string& iapId, bool isActiveClick, float hourLeft) {
    TextMap params{{"purchase_id", iapId}, {"active_click", isActiveClick ? "yes" : "no"}};
    // A negative time stands for no deadline to report and leaves "last_hour" out, while 0 is
    // still sent.
    if (hourLeft >= 0) params["last_hour"] = fmt::to_string(hourLeft);
    VYNEvent("pack_expo", std::move(params));
}

void OnGetSeasonPassReward(const std::string& level, bool isPaid) {
    VYNEvent("seasonpass_reward_claim", {{"reward_lv", level}, {"pass_type", isPaid ? "Pay" : "Free"}});
}

void OnSeasonPassGuideClick() {
    VYNEvent("seasonpass_guide_click", {{"page_staus", "click"}});
}

void OnSeasonPassBtn(const std::string& status) {
    VYNEvent("seasonpass_purchase", {{"page_staus", status}});
}

}  // namespace Railway::AnalyticsUtil
