#include "data/record/RecordRepair.h"

#include "data/record/RecordData.h"
#include "data/record/TimeText.h"
#include "data/tables/TableManager.h"
#include "engine/core/Log.h"

namespace Orvane {
namespace {

using namespace Cfg::railway;
using Railway::DistrictState;

/// Warns if something is amiss, and says so.
bool Mends(bool isAmiss, std::string_view what) {
    if (isAmiss) Log::Warning("The save had an impossible {}, which was mended.", what);
    return isAmiss;
}

template <class T>
void KeepWithin(T& value, T least, T most, std::string_view what) {
    if (Mends(value < least || value > most, what)) value = std::clamp(value, least, most);
}

/// Entries for districts and facilities that the tables lack are never asked for, and stay.
void RepairDistrict(DistrictRecordData& district, const DistrictData& row) {
    KeepWithin(district.districtState, DistrictState::Idle, DistrictState::Operating, "district state");
    for (const int id : row.FacilityIds)
        if (district.FacilitiesLevel.contains(id))
            KeepWithin(district.FacilitiesLevel[id], 0, TableManager::TbFacilities().GetById(id).MaxLevel(),
                       "facility level");
}

void RepairTrain(int id, TrainRecordData& train) {
    if (!TableManager::TbTrains().Find(id))
        throw std::runtime_error(fmt::format("it owns train {}, which this version of the game does not have", id));
    KeepWithin(train.trainId, id, id, "train id");
    KeepWithin(train.stars, 0, kMaxTrainStars, "number of stars");
    if (Mends(!TableManager::TbTrainElite().Find(train.eliteRoadId), "route category"))
        train.eliteRoadId = TableManager::TbTrainElite()[0].Id;
    if (Mends(train.curRoadId != -1 && !TableManager::TbTrainRoads().Find(train.curRoadId), "road"))
        train.curRoadId = -1;

    const int platforms = std::ssize(TableManager::TbFacilities().GetFacilityIds(FacilityType::BoardingAreaPlatforma));
    const bool hasSlot = train.curRoadId != -1 && train.platformIndex >= 0 && train.platformIndex < platforms;
    if (Mends(train.isOnTimeTable && !hasSlot, "timetable slot")) {
        train.isOnTimeTable = false;
        train.roadClock = -1;
        train.platformIndex = -1;
    }
}

void RepairTrainLists(RecordData& record) {
    KeepWithin(record.CurrentRoads, 1, TableManager::TbTrainRoads().Count(), "number of roads");
    auto& roads = record.onRoadsTrainsRecordData;
    if (!record.isFirstLogin && std::ssize(roads) < record.CurrentRoads) {
        Mends(!record.newRoadUnlock, "list of roads");  // A road that has just been unlocked has no list yet.
        roads.resize(record.CurrentRoads);
    }

    const auto dropUnowned = [&](std::vector<int>& ids) {
        Mends(std::erase_if(ids, [&](int id) { return !record.IsTrainExist(id); }) > 0, "list of trains");
    };
    dropUnowned(record.availableHorizontalTrainRecordData);
    std::ranges::for_each(roads, dropUnowned);
}

void RepairDailyOffer(RecordData& record) {
    if (Mends(!record.lastSynDate.empty() && !ParseIsoText(record.lastSynDate + "T00:00:00"), "date"))
        record.lastSynDate = "";
    KeepWithin(record.dailyTrainsDiscountSort, 0, RecordData::kDailyTrainCount - 1, "discounted slot");

    const bool isWhole =
        record.dailyTrains.size() == RecordData::kDailyTrainCount &&
        record.dailyTrainsIsBuy.size() == RecordData::kDailyTrainCount &&
        std::ranges::all_of(record.dailyTrains, [](int id) { return TableManager::TbTrains().Find(id) != nullptr; });
    // Without a stamp the next look at the offer draws a new one.
    if (Mends(!isWhole && record.nextTrainAutoRefreshTime != DateTime(), "daily offer"))
        record.nextTrainAutoRefreshTime = {};
}

void RepairProgress(RecordData& record) {
    const int tasks = TableManager::TbTasks().Count();
    KeepWithin(record.MaxTaskIndex, 0, tasks, "task");
    for (auto slot = record.CurTaskIndex.begin(); slot != record.CurTaskIndex.end(); ++slot)
        KeepWithin(slot.value(), -1, tasks - 1, "task");
    KeepWithin(record.AdTaskIndex, 0, TableManager::TbAdTasks().Count() - 1, "ad task");
    KeepWithin(record.seasonPassState, SeasonPassState::Hidden, SeasonPassState::TimeOut, "season state");
    KeepWithin(record.CurrentSeasonLevel, 0, TableManager::TbSeason().Count(), "season level");
}

}  // namespace

void RepairRecord(RecordData& record) {
    KeepWithin(record.GameHour, 0, 23, "hour");
    KeepWithin(record.GameMinute, 0, 59, "minute");
    for (const DistrictData& row : TableManager::TbDistricts().DataList())
        if (record.districtRecordData.contains(row.Id)) RepairDistrict(record.districtRecordData[row.Id], row);
    for (auto train = record.trainRecordData.begin(); train != record.trainRecordData.end(); ++train)
        RepairTrain(train.key(), train.value());
    RepairTrainLists(record);
    RepairDailyOffer(record);
    RepairProgress(record);
}

}  // namespace Orvane
