/*
 * Answers questions about the loaded tables: a facility's stats at a level, sums of them over a
 * district or the whole station, rows by type, and where passengers may go next. The station's
 * total asks each district, which asks each of its facilities at the level that `RecordLinks`
 * reports for the running game. Several lookups are filled at their first use and kept, so the
 * rows must be loaded before then and stay in place afterwards.
 */
#include "data/RecordLinks.h"
#include "data/tables/TableManager.h"
#include "engine/core/Log.h"
#include "framework/core/RandomUtil.h"

namespace Cfg::railway {
namespace {

using enum FacilityDataType;

// Real seconds. A queue time of 6 makes an efficiency of 30 / 6 = 5 passengers in a game hour.
constexpr float kSecondsPerGameHour = 30;
constexpr float kSecondsPerMinute = 60;

// A negative cell means that the facility lacks the stat, and must not lower a sum.
float NotNegative(float value) {
    return value >= 0 ? value : 0;
}

// A divisor of zero or less gives 0, so that an absent stat yields neither infinity nor a negative
// rate.
float Rate(float period, float divisor) {
    return divisor > 0 ? period / divisor : 0;
}

// Gathers the ids of all facilities of the kinds that a flow row lists. `kinds` picks which list
// of the row is followed, so one function serves both the next and the second stop.
std::vector<int>& Candidates(std::optional<std::vector<int>>& cache, FacilityType from,
                             std::vector<FacilityType> LineData::*kinds) {
    if (cache) return *cache;
    const LineData* line = TableManager::TbLine().GetDataByType(from);
    if (!line) throw std::out_of_range("There is no passenger flow out of " + NameOf(from));
    // Made only after the row is found, so a throw leaves the cache empty and the next call tries
    // again. An empty result counts as cached too.
    cache.emplace();
    for (const FacilityType kind : line->*kinds)
        std::ranges::copy(TableManager::TbFacilities().GetFacilityIds(kind), std::back_inserter(*cache));
    return *cache;
}

}  // namespace

// Level 0 is the unbuilt state and `MaxLevel` itself is allowed.
const FacilityLevelInfo& FacilityData::AtLevel(int level) const {
    if (level < 0 || level > MaxLevel()) throw std::out_of_range(fmt::format("Facility {} has no level {}", Id, level));
    return LevelInfo[level];
}

float FacilityData::GetDataValue(FacilityDataType type, int level) const {
    switch (type) {
        case Subsidy: return NotNegative(AtLevel(level).Subsidy);
        case Spending: return NotNegative(AtLevel(level).Spending);
        // Returned as the table has it, a negative value included, unlike the other stored stats.
        case QueueTime: return AtLevel(level).QueueTime;
        case Efficiency: return Rate(kSecondsPerGameHour, AtLevel(level).QueueTime);
        case CostPower: return NotNegative(AtLevel(level).CostPower);
        case Traffic: return NotNegative(AtLevel(level).Traffic);
        // Seconds between arrivals: a traffic of 12 a minute gives 60 / 12 = 5.
        case SpawnInterval: return Rate(kSecondsPerMinute, AtLevel(level).Traffic);
        case Power: return NotNegative(AtLevel(level).Power);
        case UpCostCash: return NotNegative(AtLevel(level).UpCostCash);
        case UpCostTime: return NotNegative(AtLevel(level).UpCostTime);
        case Rating: return NotNegative(AtLevel(level).Rating);
    }
    // Reached only by a number outside the enumeration.
    return 0;
}

// Level 0 decides for every level: a negative cell there hides the stat, while a zero still shows
// it.
std::vector<FacilityDataType> FacilityData::DataShowedTypes() const {
    const FacilityLevelInfo& unbuilt = AtLevel(0);
    std::vector<FacilityDataType> types;
    if (unbuilt.Subsidy >= 0) types.push_back(Subsidy);
    if (unbuilt.Spending >= 0) types.push_back(Spending);
    if (unbuilt.QueueTime >= 0) types.push_back(QueueTime);
    if (unbuilt.CostPower >= 0) types.push_back(CostPower);
    if (unbuilt.Traffic >= 0) types.push_back(Traffic);
    if (unbuilt.Power >= 0) types.push_back(Power);
    return types;
}

// Nothing is shuffled here. The caller gets the cached list itself, so any reordering remains for
// the next caller.
std::vector<int>& FacilityData::GetNextFacilityIdsRandom() const {
    return Candidates(nextFacilityIds, Type, &LineData::NextType);
}

std::vector<int>& FacilityData::GetSecondFacilityIdsRandom() const {
    return Candidates(secondFacilityIds, Type, &LineData::SecondType);
}

std::vector<FacilityDataType> DistrictData::ShowedTypes() const {
    std::vector<FacilityDataType> types;
    for (const int id : FacilityIds)
        std::ranges::copy(TableManager::TbFacilities().GetById(id).DataShowedTypes(), std::back_inserter(types));
    // Sorted first, because `unique` drops only neighbours that are equal.
    std::ranges::sort(types);
    types.erase(std::ranges::unique(types).begin(), types.end());
    // Done last, so that Efficiency takes the place of QueueTime in the order. Facilities never
    // list Efficiency themselves, so this makes no duplicate.
    std::ranges::replace(types, QueueTime, Efficiency);
    return types;
}

float DistrictData::GetDataValueCurLevel(FacilityDataType type) const {
    const TbFacilites& facilities = TableManager::TbFacilities();
    Orvane::RecordLinks& game = Orvane::RecordLinks::Current();
    float sum = 0;
    for (const int id : FacilityIds) sum += facilities.GetById(id).GetDataValue(type, game.LiveLevel(Id, id));
    return sum;
}

// A type without rows keeps an empty list, so the table is not searched for it again.
const std::vector<int>& TbFacilites::GetFacilityIds(FacilityType type) const {
    const auto [entry, isNew] = idsByType.try_emplace(type);
    if (isNew)
        for (const FacilityData& row : DataList())
            if (row.Type == type) entry->second.push_back(row.Id);
    return entry->second;
}

// The first row in table order stands for the type; having none throws.
const FacilityData& TbFacilites::GetDataByType(FacilityType type) const {
    const std::vector<int>& ids = GetFacilityIds(type);
    if (ids.empty()) ThrowNoSuchRow(file, "type", static_cast<int>(type));
    return GetById(ids.front());
}

const DistrictData* TbDistricts::GetDataByType(DistrictType type) const {
    // A dozen rows are searched faster than a map is asked.
    const auto found = std::ranges::find(DataList(), type, &DistrictData::Type);
    return found == DataList().end() ? nullptr : &*found;
}

int TbDistricts::GetMainBodyByType(DistrictType type) const {
    const DistrictData* district = GetDataByType(type);
    if (!district) ThrowNoSuchRow(file, "type", static_cast<int>(type));
    // Relies on the main body being the first id of the district; an empty list throws.
    return district->FacilityIds.at(0);
}

float TbDistricts::GetTotalDataValueCurLevel(FacilityDataType type) const {
    float sum = 0;
    for (const DistrictData& district : DataList()) sum += district.GetDataValueCurLevel(type);
    return sum;
}

// If two rows share a type, the first one stays. A missing type is logged and gives null, which
// callers must check.
const LineData* TbLine::GetDataByType(FacilityType type) const {
    if (dataByFacilityType.empty())
        for (const LineData& row : DataList()) dataByFacilityType.emplace(row.Type, &row);
    if (const auto found = dataByFacilityType.find(type); found != dataByFacilityType.end()) return found->second;
    Engine::Log::Error("LineData not found for type: {}", NameOf(type));
    return nullptr;
}

// The weights stand in row order, so the index drawn from them fits the rows.
const VehicleData& TbVehicles::GetWeightedRandom() const {
    if (weights.empty())
        for (const VehicleData& row : DataList()) weights.push_back(row.Weight);
    return (*this)[Orvane::ListExtensions::WeightedRandom(DataList(), weights)];
}

}  // namespace Cfg::railway
