/*
 * Brings a loaded record back within what the tables and the game's own rules allow, and returns a
 * label for each thing it mended. Each check works on the result of those before it: facility
 * levels and the number of roads are settled first, then each train, and only then the timetable
 * and the lists that depend on them. Values are mostly moved to the nearest limit or reset to a
 * harmless state. An owned train that the tables lack is not mended but throws, which rejects the
 * whole record.
 */
#include "data/record/RecordRepair.h"

#include <set>

#include <fmt/format.h>

#include "data/record/RecordData.h"
#include "data/record/TimeText.h"
#include "data/tables/TableManager.h"

namespace Orvane {
namespace {

using namespace Cfg::railway;
using Railway::DistrictState;

/// Entries for districts and facilities that the tables lack are never asked for, and stay.
class Repair {
public:
    explicit Repair(RecordData& record) : record(record) {}

    // The list is moved out, so a repair is good for one run, and the qualifier allows the call
    // only on a temporary.
    std::vector<std::string> Run() && {
        Clocks();
        Opening();
        Balances();
        // Going by the table rows and testing for the entry first keeps the repair from creating
        // districts that the player has not touched.
        for (const DistrictData& row : TableManager::TbDistricts().DataList())
            if (record.districtRecordData.contains(row.Id)) District(record.districtRecordData[row.Id], row);
        // This must come before the trains, because `OpenRoadIndex` uses the number of roads to
        // index the road table.
        KeepWithin(record.CurrentRoads, 1, TableManager::TbTrainRoads().Count(), "number of roads");
        for (auto train = record.trainRecordData.begin(); train != record.trainRecordData.end(); ++train)
            Train(train.key(), train.value());
        Timetable();
        TrainLists();
        DailyOffer();
        Tasks();
        Season();
        return std::move(faults);
    }

private:
    /// Notes it if something is amiss, and says so.
    bool Mends(bool isAmiss, const char* what) {
        // The labels are noun phrases because the manager logs each one after the words "an
        // impossible".
        if (isAmiss) faults.push_back(what);
        return isAmiss;
    }

    template <class T>
    void KeepWithin(T& value, T least, T most, const char* what) {
        // An hour of 27 becomes 23 and one of -4 becomes 0. `least` may not exceed `most`, or the
        // clamp is undefined; passing the same value for both pins the member to it.
        if (Mends(value < least || value > most, what)) value = std::clamp(value, least, most);
    }

    void Clocks() {
        KeepWithin(record.GameHour, 0, 23, "hour");
        KeepWithin(record.GameMinute, 0, 59, "minute");
        // The stored day is completed with midnight because the parser takes a full date and time.
        // Empty is the state before any daily reset and is no fault.
        if (Mends(!record.lastSynDate.empty() && !ParseIsoText(record.lastSynDate + "T00:00:00"), "date"))
            record.lastSynDate = "";

        // A first start would hand out the first trains again, and put the first balances in place of the player's.
        if (Mends(record.isFirstLogin && HasBeenPlayed(), "first start")) record.isFirstLogin = false;
        // This follows the check of the first start, so a record whose flag was just cleared also
        // gets a first day if it has none.
        if (Mends(!record.isFirstLogin && record.firstLoginDate == DateTime(), "first day"))
            record.firstLoginDate = DateTime::Now();
    }

    /// Whether the record shows any play at all.
    bool HasBeenPlayed() const {
        // Levels count only above the one the tables start with: a facility that starts at 1
        // proves nothing at 1, but shows play at 2. Facilities that the tables lack are passed
        // over.
        if (!record.trainRecordData.empty() || record.CurrentRoads > 1) return true;
        for (const auto& [id, district] : record.districtRecordData)
            for (const auto& [facilityId, level] : district.FacilitiesLevel)
                if (const FacilityData* facility = TableManager::TbFacilities().Find(facilityId))
                    if (level > facility->InitLevel) return true;
        return false;
    }

    /// Nothing is saved until the opening tutorial ends, so a record of a game that has had its first start is past it.
    /// That tutorial could not be followed in a grown station, and would keep it from being saved.
    void Opening() {
        constexpr auto kOpeningPhase = "StartPhase";
        // `IsComplete` also takes over a flag kept in the settings, so a tutorial finished there
        // is not reported as a fault.
        if (Mends(!record.isFirstLogin && !record.IsComplete(kOpeningPhase), "tutorial"))
            record.SetComplete(kOpeningPhase, true);

        // The first chest holds a train of the lowest quality that is not owned yet.
        const auto isNew = [&](const TrainData& train) {
            return train.QualityId == kFirstQualityId && !record.IsTrainExist(train.Id);
        };
        if (Mends(record.FirstBoxTrain && std::ranges::none_of(TableManager::TbTrains().DataList(), isNew),
                  "first chest"))
            record.FirstBoxTrain = false;
    }

    void Balances() {
        constexpr int kCap = RecordData::kCurrencyCap;
        // Only the lower end needs a test, since the setters have already capped these three while
        // loading.
        if (Mends(record.Cash() < 0, "amount of cash")) record.SetCash(0);
        if (Mends(record.Diamond() < 0, "number of diamonds")) record.SetDiamond(0);
        if (Mends(record.AdTicket() < 0, "number of tickets")) record.SetAdTicket(0);
        // Collected stars have no cap in their setter, so both ends are tested, and a count
        // outside them goes to 0 rather than to the nearest limit.
        if (const int stars = record.StarCollectCount(); Mends(stars < 0 || stars > kCap, "number of collected stars"))
            record.SetStarCollectCount(0);
        for (int* keys : {&record.CommonKeyCount, &record.RareKeyCount, &record.EpicKeyCount})
            KeepWithin(*keys, 0, kCap, "number of keys");
        KeepWithin(record.freeBoxCount, 0, kCap, "number of free chests");
        KeepWithin(record.profitAdd, 1.0f, RecordData::kHighestIncomeFactor, "income bonus");
        KeepWithin(record.offLineTime, 1, RecordData::kMostOfflineHours, "offline time");
        for (auto counter = record.analytics.begin(); counter != record.analytics.end(); ++counter)
            KeepWithin(counter.value(), 0, std::numeric_limits<int>::max(), "counter");
    }

    void District(DistrictRecordData& district, const DistrictData& row) {
        // The states compare by their numbers, 0 to 2, so a 7 would end as `Operating`.
        KeepWithin(district.districtState, DistrictState::Idle, DistrictState::Operating, "district state");
        for (const int id : row.FacilityIds)
            if (district.FacilitiesLevel.contains(id))
                KeepWithin(district.FacilitiesLevel[id], 0, TableManager::TbFacilities().GetById(id).MaxLevel(),
                           "facility level");
    }

    /// -1 unless the road is open.
    int OpenRoadIndex(int roadId) const {
        // Open roads are the first rows of the table, and the index found is also that of the
        // road's list of trains. With two roads open, the road in the third row gives -1.
        for (int index = 0; index < record.CurrentRoads; ++index)
            if (TableManager::TbTrainRoads()[index].Id == roadId) return index;
        return -1;
    }

    void Train(int id, TrainRecordData& train) {
        // Dropping the train would take it from the player for good; throwing lets the manager
        // fall back on the save before, or stop with the stored data as it was.
        if (!TableManager::TbTrains().Find(id))
            throw std::runtime_error(fmt::format("it owns train {}, which this version of the game does not have", id));
        // The key of the map is what counts, and the id inside the entry is made to match it.
        KeepWithin(train.trainId, id, id, "train id");
        KeepWithin(train.stars, 0, kMaxTrainStars, "number of stars");
        KeepWithin(train.count, 0, RecordData::kCurrencyCap, "number of copies");
        if (Mends(!TableManager::TbTrainElite().Find(train.eliteRoadId), "route category"))
            train.eliteRoadId = TableManager::TbTrainElite()[0].Id;
        if (Mends(train.curRoadId != -1 && OpenRoadIndex(train.curRoadId) < 0, "road")) train.curRoadId = -1;
    }

    /// An impossible hour is left to `RecordData::ValidateData`.
    void Timetable() {
        std::set<std::pair<int, int>> taken;
        for (TrainRecordData* train : record.OwnedTrains()) {
            if (!train->isOnTimeTable) continue;
            // A slot is a pair of hour and platform, and the train gained first keeps it: if two
            // trains share hour 9 at platform 0, the later one loses its place. The pair is
            // entered last, so a train that fails an earlier test does not block the slot for
            // others. Platform 0 is accepted even when no platform is open.
            const bool hasSlot = train->curRoadId != -1 && train->platformIndex >= 0 &&
                                 train->platformIndex < std::max(record.CurrentStations(), 1) &&
                                 taken.emplace(train->roadClock, train->platformIndex).second;
            if (!Mends(!hasSlot, "timetable slot")) continue;
            train->isOnTimeTable = false;
            // The train keeps its road, so it stays in that road's list and can be given another
            // hour.
            train->roadClock = train->platformIndex = -1;
        }
    }

    /// Each train is in just one list: that of its road, or that of the idle ones.
    void TrainLists() {
        auto& roads = record.onRoadsTrainsRecordData;
        // A road that has just been unlocked has no list yet, and a first start makes them all.
        if (!(record.isFirstLogin && roads.empty()) && std::ssize(roads) != record.CurrentRoads) {
            // With three roads, two lists and a fresh unlock, the missing list is added without
            // being reported; a fourth list is always a fault. A train in a list that is cut off
            // is put back at the end, by its own road.
            Mends(!record.newRoadUnlock || std::ssize(roads) > record.CurrentRoads, "list of roads");
            roads.resize(record.CurrentRoads);
        }

        // The train's own road decides where it belongs. If there are no road lists here, there
        // are no trains either, because `Clocks` ends the first start of a record that owns one.
        const auto listOf = [&](int id) -> std::vector<int>& {
            const int road = OpenRoadIndex(record.trainRecordData.at(id).curRoadId);
            return road < 0 ? record.availableHorizontalTrainRecordData : roads[road];
        };
        std::set<int> listed;
        const auto dropStrays = [&](std::vector<int>& ids) {
            const auto isStray = [&](int id) {
                // The order matters: `listOf` throws for a train that is not owned, and only a
                // train found in its right list may be noted as listed. Of a list holding 4, 4 the
                // first stays and the second goes.
                return !record.IsTrainExist(id) || &listOf(id) != &ids || !listed.insert(id).second;
            };
            Mends(std::erase_if(ids, isStray) > 0, "list of trains");
        };
        dropStrays(record.availableHorizontalTrainRecordData);
        std::ranges::for_each(roads, dropStrays);
        for (const auto& [id, train] : record.trainRecordData)
            if (Mends(!listed.contains(id), "list of trains")) listOf(id).push_back(id);
    }

    void DailyOffer() {
        constexpr int kSlots = RecordData::kDailyTrainCount;
        KeepWithin(record.dailyTrainsDiscountSort, 0, kSlots - 1, "discounted slot");
        KeepWithin(record.trainsRefreshCount, 0, RecordData::kCurrencyCap, "number of refreshes");
        // A new record has no offer and no stamp; it is not whole, but the test of the stamp below
        // keeps it from being reported.
        const bool isWhole = record.dailyTrains.size() == kSlots && record.dailyTrainsIsBuy.size() == kSlots &&
                             std::ranges::all_of(record.dailyTrains,
                                                 [](int id) { return TableManager::TbTrains().Find(id) != nullptr; });
        // Without a stamp the next look at the offer draws a new one.
        if (Mends(!isWhole && record.nextTrainAutoRefreshTime != DateTime(), "daily offer"))
            record.nextTrainAutoRefreshTime = {};
    }

    void Tasks() {
        const int tasks = TableManager::TbTasks().Count();
        // The count itself is allowed, as it means that every task has been handed out: with 50
        // tasks this may be 50, while a slot holds at most 49.
        KeepWithin(record.MaxTaskIndex, 0, tasks, "task");
        for (auto slot = record.CurTaskIndex.begin(); slot != record.CurTaskIndex.end(); ++slot)
            KeepWithin(slot.value(), -1, tasks - 1, "task");
        KeepWithin(record.AdTaskIndex, 0, TableManager::TbAdTasks().Count() - 1, "ad task");
    }

    void Season() {
        const int levels = TableManager::TbSeason().Count();
        KeepWithin(record.seasonPassState, SeasonPassState::Hidden, SeasonPassState::TimeOut, "season state");
        KeepWithin(record.CurrentSeasonLevel, 0, levels, "season level");
        KeepWithin(record.CurrentSeasonLevelEXP, 0, RecordData::kCurrencyCap, "season progress");
        for (SeasonReward* track : {&record.FreeSeasonReward, &record.PaidSeasonReward}) {
            // The set is made anew for each track, since the same level can be claimed on both. A
            // list of 3, 3, 0 is cut to a single 3, because levels start at 1 and `ClaimedCount`
            // relies on there being no duplicates.
            std::set<int> claimed;
            const auto isStray = [&](int level) {
                return level < 1 || level > levels || !claimed.insert(level).second;
            };
            Mends(std::erase_if(track->levelListInternal, isStray) > 0, "list of claimed rewards");
        }
        for (auto stars = record.StarSpawnCount.begin(); stars != record.StarSpawnCount.end(); ++stars)
            if (const FacilityData* facility = TableManager::TbFacilities().Find(stars.key()))
                KeepWithin(stars.value(), 0, facility->SpawnStarMaxCount, "number of waiting stars");
    }

    RecordData& record;
    std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> RepairRecord(RecordData& record) {
    return Repair(record).Run();
}

}  // namespace Orvane
