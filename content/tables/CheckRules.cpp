/*
 * Tests finished tables for whatever would leave a player stuck: ids that lead nowhere, queues
 * with no way out, power that cannot be raised, and levels, roads or tasks out of reach.
 * `CheckRules` builds one checker and runs it once, and the first rule that is broken ends the run
 * with an exception. The passes share state, so their order matters: the district pass fills
 * `homes`, the level pass sums `topRating`, and later passes rely on both.
 */
#include <map>
#include <set>

#include "content/plan/Kinds.h"
#include "content/tables/Checks.h"
#include "content/tables/Require.h"

namespace Content::Design {
namespace {

constexpr int kCashCap = 1'000'000'000;
constexpr int kTrainsPerQuality = 3;

// A negative figure counts as no draw, so that sums over rows are not thrown off by fields that a
// kind leaves unused.
int Drawn(const FacilityData& facility, int level) {
    return std::max(0, facility.LevelInfo[level].CostPower);
}
int Supplied(const FacilityData& facility, int level) {
    return std::max(0, facility.LevelInfo[level].Power);
}

class RuleChecker {
public:
    explicit RuleChecker(const TableSet& tables) : tables(tables) {}

    void Check() {
        tables.ForEachTable([](std::string_view file, const auto& rows) {
            if (rows.empty()) throw BakeError(fmt::format("{} is empty", file));
            // Each table gets its own set, so the same id may appear in two tables but not twice
            // in one.
            std::set<int> ids;
            for (const auto& row : rows)
                RowName{file, row.Id}.Require(ids.insert(row.Id).second, "the id is used twice");
        });
        // This loop must finish first, because it fills `homes`. The next one proves that each
        // facility is in that map and has a level above 0, which lets the passes after it use
        // `homes.at` and row 0 freely.
        for (const DistrictData& district : tables.districts) CheckDistrict(district);
        for (const FacilityData& facility : tables.facilities) CheckLevels(facility);
        for (const FacilityData& facility : tables.facilities) CheckPowerIsSafe(facility);
        for (const FacilityData& facility : tables.facilities) CheckFlow(facility);
        CheckEverythingCanBeBought();
        CheckTrainsAndRoads();
        for (const TaskData& task : tables.tasks) CheckTask(task);
        for (const SeasonData& level : tables.season) CheckSeason(level);
    }

private:
    // The first facility that a district lists is its main body. `at` throws for a facility that
    // no district lists.
    bool IsMainBody(const FacilityData& facility) const { return homes.at(facility.Id)->FacilityIds[0] == facility.Id; }
    const FacilityData& MainBodyOf(const DistrictData& district) const {
        return RowName{"district", district.Id}.Follow(tables.facilities, district.FacilityIds[0], "facility");
    }
    // An initial level is not enough for a facility that is no main body: its first level may
    // still wait for its district. If row 0 asks for district level 2 and the main body starts at
    // 1, the facility does not stand yet; if it asks for 1, it does.
    bool StandsAtStart(const FacilityData& facility) const {
        return facility.InitLevel > 0 && (IsMainBody(facility) || facility.LevelInfo[0].PreDistrictLevel <=
                                                                      MainBodyOf(*homes.at(facility.Id)).InitLevel);
    }
    int CountOf(FacilityType type) const { return std::ranges::count(tables.facilities, type, &FacilityData::Type); }

    void CheckDistrict(const DistrictData& district) {
        const RowName row{"district", district.Id};
        row.Require(!district.FacilityIds.empty(), "it has no main body");
        row.Require(std::ranges::count(tables.districts, district.Type, &DistrictData::Type) == 1,
                    "its type is used twice");
        for (const int id : district.FacilityIds) {
            row.Follow(tables.facilities, id, "facility");
            // One map serves all districts, so a facility listed by two of them fails just like
            // one that is listed twice by the same district.
            RowName{"facility", id}.Require(homes.emplace(id, &district).second, "it is listed twice");
        }
    }

    void CheckLevels(const FacilityData& facility) {
        const RowName row{"facility", facility.Id};
        row.Require(homes.contains(facility.Id), "it is in no district");
        row.Require(facility.MaxLevel() >= std::max(1, facility.InitLevel), "it has too few levels");
        for (int level = 0; const FacilityLevelInfo& info : facility.LevelInfo) {
            if (info.PreDistrictId > 0) row.Follow(tables.districts, info.PreDistrictId, "district");
            if (info.ModelId != 0) row.Follow(tables.assets, info.ModelId, "asset");
            row.Require(info.UpCostTime <= 0 || IsMainBody(facility), "only a main body may have a build time");
            // The price of reaching a level is in that level's own row, and what a player starts
            // with needs none. With an initial level of 1, rows 0 and 1 are exempt, and from row 2
            // on each must cost something. The counter has to advance here, once for each row.
            row.Require(level++ <= facility.InitLevel || (info.UpCostCash > 0 && info.UpCostCash <= kCashCap),
                        "a price is not between 1 and the cash cap");
        }
        // The last row holds the facility's rating at its top level, so the sum is the rating of a
        // fully upgraded station. Roads and tasks are measured against it.
        topRating += facility.LevelInfo.back().Rating;
    }

    /// No upgrade is allowed while power is overdrawn, not even a generator's. So it must never be overdrawn, and what
    /// supplies it must not wait for anything that draws it.
    void CheckPowerIsSafe(const FacilityData& facility) const {
        const RowName row{"facility", facility.Id};
        // A facility with an initial level that does not stand at the start turns up later without
        // a purchase, so nothing tests the spare power at that moment. Its draw must therefore be
        // the same as at level 0.
        row.Require(IsMainBody(facility) || StandsAtStart(facility) ||
                        Drawn(facility, facility.InitLevel) == Drawn(facility, 0),
                    "it comes unasked and draws power, after which power might never be raised");
        // The rest concerns suppliers alone. They may wait for their own district but for no
        // other, as another district's levels could need the very power that is short.
        if (Supplied(facility, facility.MaxLevel()) == 0) return;
        for (const FacilityLevelInfo& info : facility.LevelInfo)
            row.Require(
                info.CostPower <= 0 && (info.PreDistrictId <= 0 || info.PreDistrictId == homes.at(facility.Id)->Id),
                "it supplies power but depends on power, which might then never be raised");
    }

    void CheckFlow(const FacilityData& facility) const {
        const Plan::Kind& kind = Plan::KindOf(facility.Type);
        // Nobody stands at a kind without points, so it needs no line.
        if (kind.points.empty()) return;
        const auto line = std::ranges::find(tables.lines, facility.Type, &LineData::Type);
        RowName{"facility", facility.Id}.Require(line != tables.lines.end(), "its kind has no passenger flow");

        const RowName row{"line", line->Id};
        bool reachesOpenArea = false;
        for (const auto* types : {&line->NextType, &line->SecondType})
            for (const FacilityType type : *types) {
                row.Require(CountOf(type) > 0 && !Plan::KindOf(type).points.empty(),
                            "nobody can stand at " + NameOf(type));
                const Plan::Kind& next = Plan::KindOf(type);
                // The check above has shown that a facility of this type exists, so the result of
                // `find` can be dereferenced. An area counts as open if it does not admit by
                // places and the first facility of its type stands from the start; one such target
                // is enough.
                reachesOpenArea |= next.pointType == Plan::PointType::Area && !next.admitsByPlaces &&
                                   StandsAtStart(*std::ranges::find(tables.facilities, type, &FacilityData::Type));
            }
        // A seated passenger looks again every two seconds, but the head of a queue only once.
        if (kind.pointType == Plan::PointType::Queue) {
            row.Require(reachesOpenArea, "the queue may have nowhere to send its head");
            // Row 0 is the state before the facility is built, when nobody queues, so it may lack
            // a queue time.
            for (const FacilityLevelInfo& info : std::span(facility.LevelInfo).subspan(1))
                RowName{"facility", facility.Id}.Require(info.QueueTime > 0, "a level has no queue time");
        }
        // Passengers may end their way at a platform, so that type alone needs no next stop.
        row.Require(!line->NextType.empty() || facility.Type == FacilityType::BoardingAreaPlatforma,
                    "it is a dead end");
    }

    /// Buys whatever is allowed until nothing is.
    void CheckEverythingCanBeBought() const {
        std::map<int, int> levels;
        int sparePower = 0;
        for (const FacilityData& facility : tables.facilities) {
            const int level = levels[facility.Id] = StandsAtStart(facility) ? facility.InitLevel : 0;
            // The balance starts with what a new station has, and each purchase below keeps it up
            // to date.
            sparePower += Supplied(facility, level) - Drawn(facility, level);
        }
        if (sparePower < 0) throw BakeError("a new station draws more power than it has, so power can never be raised");

        // Counts the added draw but not any added supply, so a level must fit into the power that
        // is there before it is bought. With 3 to spare, a draw that grows from 4 to 8 leaves -1
        // and is refused.
        const auto powerAfter = [&](const FacilityData& facility, int level) {
            return sparePower - Drawn(facility, level + 1) + Drawn(facility, level);
        };
        // `std::exchange` reads the flag and clears it, so another pass runs only if the last one
        // bought something. Repeating is needed because a later facility may raise the power or
        // the district level that an earlier one waits for. It ends because levels only rise and
        // each has a maximum.
        for (bool bought = true; std::exchange(bought, false);)
            for (const FacilityData& facility : tables.facilities)
                for (int& level = levels[facility.Id]; level < facility.MaxLevel(); ++level, bought = true) {
                    // The row of the current level says what the next level requires, whereas draw
                    // and supply come from the row of the level being reached.
                    const FacilityLevelInfo& info = facility.LevelInfo[level];
                    if (powerAfter(facility, level) < 0) break;
                    if (info.PreDistrictId > 0) {
                        const auto district =
                            std::ranges::find(tables.districts, info.PreDistrictId, &DistrictData::Id);
                        // A district's level is that of its main body. The lookup cannot miss,
                        // since `CheckLevels` has followed the id and `CheckDistrict` has made
                        // sure of a main body.
                        if (levels[district->FacilityIds[0]] < info.PreDistrictLevel) break;
                    }
                    sparePower =
                        powerAfter(facility, level) + Supplied(facility, level + 1) - Supplied(facility, level);
                }
        // Whatever is still below its top level can never be finished. Power is tested first, so a
        // facility that lacks both power and a prerequisite is reported for power.
        for (const FacilityData& facility : tables.facilities)
            if (const int level = levels[facility.Id]; level < facility.MaxLevel())
                RowName{"facility", facility.Id}.Require(
                    false, fmt::format("level {} {}", level + 1,
                                       powerAfter(facility, level) < 0 ? "needs more power than can be supplied"
                                                                       : "waits for a prerequisite that is never met"));
    }

    void CheckTrainsAndRoads() const {
        for (const TrainData& train : tables.trains)
            RowName{"train", train.Id}.Follow(tables.qualities, train.QualityId, "quality");
        for (int id = kFirstQualityId; const TrainQualityData& quality : tables.qualities) {
            const RowName row{"quality", quality.Id};
            row.Require(quality.Id == id++, "the draws expect the ids 1001 to 1004, in order");
            row.Require(std::ranges::count(tables.trains, quality.Id, &TrainData::QualityId) >= kTrainsPerQuality,
                        "it has too few trains for the draws");
        }
        for (const TrainRoadData& road : tables.roads) {
            const RowName row{"road", road.Id};
            row.Follow(tables.categories, road.EliteId, "route category");
            row.Require(road.Id > 0, "its id must be positive");
            row.Require(road.UnlockLevel <= topRating && road.Cash <= kCashCap, "it can never be opened");
        }
    }

    void CheckTask(const TaskData& task) const {
        const RowName row{"task", task.Id};
        switch (task.taskType) {
            case TaskType::FacilityUpdate:
            case TaskType::BuildFacilityCount:
            case TaskType::FacilityUpdateMulti: {
                const auto fits = [&](const FacilityData& facility) {
                    return facility.Type == task.facilityType && homes.at(facility.Id)->Type == task.districtType &&
                           facility.MaxLevel() >= task.TargetLevel;
                };
                // A target of 0 still needs one facility that fits, and a target of 4 needs four
                // whose top level reaches `TargetLevel`.
                return row.Require(std::ranges::count_if(tables.facilities, fits) >= std::max(1, task.TargetCount),
                                   "its district has too few such facilities");
            }
            case TaskType::RateUpdate: return row.Require(task.TargetLevel <= topRating, "the rating is out of reach");
            case TaskType::TrainPlanCount:
                // Platforms are numbered from 1, so with 6 of them `LineId` may be 1 to 6.
                row.Require(task.LineId >= 1 && task.LineId <= CountOf(FacilityType::BoardingAreaPlatforma),
                            "there is no such platform");
                // The smaller number sets the limit: 32 trains allow a target of 24, but 10 trains
                // allow only 10.
                return row.Require(task.TargetCount <= std::min<int>(24, tables.trains.size()),
                                   "it asks for too many trains");
            case TaskType::PassengerCount:
            case TaskType::CashRevenue: return row.Require(task.TargetCount <= kCashCap, "its target is above the cap");
            default: return row.Require(false, "a slot cannot hold this kind of task");
        }
    }

    void CheckSeason(const SeasonData& level) const {
        const RowName row{"season level", level.Id};
        // The pointer difference gives the row's place in the table, so the third row must be
        // level 3. It works only while `level` refers to the element itself; a copy would break
        // it.
        row.Require(level.Level == &level - tables.season.data() + 1, "levels must count up from 1");
        if (level.FreeRewardType == SeasonRewardType::Train) row.Follow(tables.trains, level.FreeTrainId, "train");
        if (level.PaidRewardType == SeasonRewardType::Train) row.Follow(tables.trains, level.PaidTrainId, "train");
    }

    // Held by reference, and `homes` points into its districts, so the tables must stay alive and
    // unchanged while the checker runs.
    const TableSet& tables;
    /// The district of each facility.
    std::map<int, const DistrictData*> homes;
    int topRating = 0;
};

}  // namespace

void CheckRules(const TableSet& tables) {
    RuleChecker(tables).Check();
}

}  // namespace Content::Design
