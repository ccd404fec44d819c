/*
 * Applies changes to the player's balances, counters, districts and trains, holding integer sums
 * within the int range or a lower cap. For a currency, the Add method forms a 64-bit sum and hands
 * it to the Set method, which stores the capped value and then broadcasts it. District and train
 * lookups fill in a missing entry on the way, so what looks like a plain question can change the
 * record.
 */
#include "data/record/RecordData.h"

#include "data/RecordLinks.h"
#include "data/record/RecordManager.h"
#include "data/record/Saturating.h"
#include "data/tables/TableManager.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/Messenger.h"

namespace Orvane {
namespace {

using namespace Cfg::railway;
using KeyType = StoreConfig::KeyType;

// The balance is stored before the broadcast, so a listener that reads the record sees the new
// value. The event goes out even when the value did not change.
void StoreAndBroadcast(int& balance, std::int64_t value, const char* event) {
    balance = std::min(Saturated(value), RecordData::kCurrencyCap);
    Messenger::Broadcast(event, balance);
}

// Saturating the amount first keeps the 64-bit sum from overflowing, whatever the caller passes.
std::int64_t Plus(int balance, std::int64_t amount) {
    return std::int64_t{balance} + Saturated(amount);
}

// 999,999,999 plus 2,000,000,000 does not fit an int, so the sum is saturated before the cap
// brings it down to 1,000,000,000.
int CappedSum(int count, int amount) {
    return std::min(SaturatedSum(count, amount), RecordData::kCurrencyCap);
}

/// Null for a kind that does not exist.
int RecordFields::*KeyCounter(KeyType keyType) {
    switch (keyType) {
        case KeyType::Normal: return &RecordFields::CommonKeyCount;
        case KeyType::Rare: return &RecordFields::RareKeyCount;
        case KeyType::Epic: return &RecordFields::EpicKeyCount;
    }
    return nullptr;
}

}  // namespace

// Skipping a level that is already listed keeps `ClaimedCount` equal to the number of distinct
// levels.
void SeasonReward::Claim(int level) {
    if (!IsClaimed(level)) levelListInternal.push_back(level);
}

bool SeasonReward::IsClaimed(int level) const {
    return std::ranges::count(levelListInternal, level) > 0;
}

void RecordData::SetCash(std::int64_t value) {
    // Going from 100 to 250 reports 150 as earned; spending gives a negative difference and
    // reports nothing. Loading a save also sets the cash through here, before the manager is
    // initted, and that must not count as earning.
    const int earned = Saturated(std::int64_t{Saturated(value)} - cash);
    if (earned > 0 && RecordManager::Initted()) RecordLinks::Current().OnCashEarned(earned);
    StoreAndBroadcast(cash, value, "OnCashUpdate");
}

void RecordData::AddCash(std::int64_t amount) {
    SetCash(Plus(cash, amount));
}

void RecordData::SetDiamond(std::int64_t value) {
    StoreAndBroadcast(diamond, value, "OnDiamondUpdate");
}

void RecordData::AddDiamond(std::int64_t amount) {
    SetDiamond(Plus(diamond, amount));
}

void RecordData::SetAdTicket(std::int64_t value) {
    StoreAndBroadcast(adTicket, value, "OnTicketUpdate");
}

void RecordData::AddAdTicket(std::int64_t amount) {
    SetAdTicket(Plus(adTicket, amount));
}

int RecordData::GetKeyCount(KeyType keyType) const {
    const auto counter = KeyCounter(keyType);
    return counter ? this->*counter : 0;
}

// The links hear of the full count, even if the cap cut it or the kind has no counter.
void RecordData::AddKeyCount(KeyType keyType, int count) {
    if (const auto counter = KeyCounter(keyType)) this->*counter = CappedSum(this->*counter, count);
    RecordLinks::Current().OnGetKey(keyType, count);
}

void RecordData::AddFreeBoxCount(int count) {
    freeBoxCount = std::max(0, CappedSum(freeBoxCount, count));
}

void RecordData::AddTrainsRefreshCount(int count) {
    trainsRefreshCount = std::max(0, CappedSum(trainsRefreshCount, count));
}

void RecordData::AddOffLineTime(int hours) {
    offLineTime = std::min(SaturatedSum(offLineTime, hours), kMostOfflineHours);
}

void RecordData::AddProfitAdd(float amount) {
    profitAdd = std::min(profitAdd + amount, kHighestIncomeFactor);
}

void RecordData::SetAnalytics(int mode, const std::string& id, int num) {
    // The lookup enters a missing name at 0 before the mode is applied, so keeping the larger of a
    // new counter and -5 leaves 0.
    int& counter = analytics[id];
    if (mode == kSet) counter = num;
    if (mode == kAdd) counter = SaturatedSum(counter, num);
    if (mode == kKeepLarger) counter = std::max(counter, num);
}

DistrictRecordData& RecordData::GetDistrictRecordDataByID(int districtID) {
    if (auto found = districtRecordData.find(districtID); found != districtRecordData.end()) return found.value();
    // The table is asked before the entry is made, so an unknown district throws without leaving
    // an empty entry in the save.
    const std::vector<int>& facilityIds = TableManager::TbDistricts().GetById(districtID).FacilityIds;
    const bool startsBuilt = !facilityIds.empty() && TableManager::TbFacilities().GetById(facilityIds[0]).InitLevel > 0;
    DistrictRecordData& district = districtRecordData[districtID];
    if (startsBuilt) district.districtState = Railway::DistrictState::Operating;
    return district;
}

int RecordData::GetFacilityCurLevel(int districtID, int facilityID) {
    return GetDistrictRecordDataByID(districtID).GetFacilityLevel(facilityID);
}

int RecordData::CurrentStations() {
    return GetFacilityCurLevel(kBoardingAreaId, kBoardingAreaBodyId);
}

TrainRecordData& RecordData::GetTrainRecordDataByID(int trainID) {
    // The links are called just once per train, when its entry is already in the map, so a lookup
    // of the same train from there finds it instead of starting over.
    if (trainRecordData.try_emplace(trainID, TrainRecordData{.trainId = trainID}).second)
        RecordLinks::Current().GetRandomEliteRoad(trainID);
    return trainRecordData.at(trainID);
}

std::vector<TrainRecordData*> RecordData::OwnedTrains() {
    std::vector<TrainRecordData*> trains;
    for (auto entry = trainRecordData.begin(); entry != trainRecordData.end(); ++entry)
        trains.push_back(&entry.value());
    return trains;
}

bool RecordData::GainTrain(int trainID) {
    // This has to be read first, since the next lookup makes the train owned. A first gain leaves
    // the count at 0 and `isNew` set; a second makes the count 1 and clears the flag.
    const bool wasOwned = IsTrainExist(trainID);
    TrainRecordData& train = GetTrainRecordDataByID(trainID);
    if (wasOwned) {
        train.count = CappedSum(train.count, 1);
        train.isNew = false;
    }
    return wasOwned;
}

bool RecordData::LevelUpQualify() const {
    for (const auto& [id, train] : trainRecordData)
        if (train.CanGainStar()) return true;
    return false;
}

bool RecordData::IsSpecialFacilityUnlocked(int specialFacilityId) {
    // `UnlockSpecialFacilityId` relies on this: it dereferences the list right after asking here.
    if (!unlockedSpecialFacilityIds) unlockedSpecialFacilityIds.emplace();
    return std::ranges::count(*unlockedSpecialFacilityIds, specialFacilityId) > 0;
}

bool RecordData::UnlockSpecialFacilityId(int specialFacilityId) {
    if (IsSpecialFacilityUnlocked(specialFacilityId)) return false;
    unlockedSpecialFacilityIds->push_back(specialFacilityId);
    return true;
}

int RecordData::GetStarSpawnCount(int facilityId) const {
    const auto found = StarSpawnCount.find(facilityId);
    return found == StarSpawnCount.end() ? 0 : found->second;
}

bool RecordData::IsComplete(const std::string& phase) {
    // Earlier installations kept these flags among the settings.
    if (GameSettingsPrefs::GetBool("IsComplete" + phase, false)) SetComplete(phase, true);
    return NoviceStates[phase];
}

}  // namespace Orvane
