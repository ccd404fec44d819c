/*
 * Turns the station plan into table rows: one for each district, one for each facility, and within
 * that one for each level from 0 to the top. `AddStation` walks the plan, `FacilityRow` fills in
 * what holds for all levels, and `LevelRow` works out prerequisites, power and stats from the
 * balance figures. Models are added to the asset table along the way, when a level first needs
 * them.
 */
#include "content/tables/Facilities.h"

#include <fmt/format.h>

#include "content/plan/Kinds.h"
#include "content/tables/Balance.h"
#include "content/tables/PurchaseOrder.h"

namespace Content::Design {
namespace {

constexpr int kLooks = 3;
constexpr int kFirstDistrictAssetId = 2000;

std::string DistrictTerm(const Plan::District& district) {
    return "District_" + NameOf(district.type);
}
std::string DistrictPicture(const Plan::District& district) {
    return "district_" + NameOf(district.type);
}

float Hundredths(double value) {
    return static_cast<float>(Engine::RoundToDecimals(value, 2));
}

/// The hall sets the pace: a district's levels wait for the hall's, while the hall and each new district wait for
/// the milestone before them. The electric room waits for nothing, so power can always be raised.
Milestone RequirementFor(const Plan::District& district, int level) {
    Milestone hall{DistrictType::StationHall, 1};
    Milestone previous = hall;
    // Take the order hall 2, A 1, hall 3, A 2. A 1 waits for hall 2 and hall 3 waits for A 1, each
    // being the milestone just before, while A 2 waits for hall 3, the latest hall level so far.
    // Both variables must be updated after the test, or a milestone would wait for itself.
    for (const Milestone& milestone : Milestones()) {
        if (milestone.district == district.type && milestone.level == level)
            return level == 1 || district.type == DistrictType::StationHall ? previous : hall;
        if (milestone.district == DistrictType::StationHall) hall = milestone;
        previous = milestone;
    }
    // A level that is no milestone gets level 0 of its own district, which is always met.
    return {district.type, 0};
}

/// What arrives unasked draws nothing at first, or it could overdraw the supply.
int PowerDrawn(const Purchase& at) {
    const int draw = GrowthOf(at.facility->type).draw;
    if (at.level == 0 || at.IsMainBody()) return draw * at.level;
    // The facility has an initial level, but its district must first grow beyond its own, so it
    // appears without being bought. With a draw of 2 it then takes 0 at level 1 and 2 at level 2,
    // which keeps to the rule in `CheckPowerIsSafe`.
    const bool arrivesUnasked =
        at.facility->initLevel > 0 && at.facility->districtLevel > at.district->MainBody().initLevel;
    return draw * (arrivesUnasked ? at.level - 1 : at.level + 1);
}

int ModelIdOf(const Purchase& at, TableSet& tables) {
    // Integer division spreads the levels over the looks, and look 0 is kept for level 0. With 10
    // levels, levels 1 to 4 get look 1, levels 5 to 7 look 2 and levels 8 to 10 look 3.
    const int look = at.level == 0 ? 0 : 1 + (at.level - 1) * kLooks / GrowthOf(at.facility->type).levels;
    AssetData asset;
    if (at.IsMainBody()) {
        asset.Id = kFirstDistrictAssetId + static_cast<int>(at.district->type) * 10 + at.level;
        asset.PrefabName = fmt::format("{}_{}", NameOf(at.district->type), at.level);
    } else {
        asset.Id = static_cast<int>(at.facility->type) * 10 + look;
        asset.PrefabName = fmt::format("{}_{}", NameOf(at.facility->type), look);
    }
    asset.PrefabPath =
        fmt::format("Models/{}/{}.prefab", at.IsMainBody() ? "Districts" : "Facilities", asset.PrefabName);
    // Several levels, and facilities of the same type, share a model, so it is added only the
    // first time.
    if (std::ranges::count(tables.assets, asset.Id, &AssetData::Id) == 0) tables.assets.push_back(asset);
    return asset.Id;
}

FacilityLevelInfo LevelRow(const Purchase& at, TableSet& tables) {
    const Growth& growth = GrowthOf(at.facility->type);
    // A row names what the next level requires, which is how the purchase check reads it. The top
    // row has no next level and repeats its own requirement.
    const int next = std::min(at.level + 1, growth.levels);
    const Milestone required = at.IsMainBody() ? RequirementFor(*at.district, next)
                                               : Milestone{at.district->type, DistrictLevelFor(*at.facility, next)};
    FacilityLevelInfo row{.PreDistrictId = Plan::DistrictOf(required.district).id,
                          .PreDistrictLevel = required.level,
                          .Rating = at.level * (at.IsMainBody() ? kDistrictLevel : kUpgrade).rating,
                          .ModelId = ModelIdOf(at, tables),
                          .ModelPos = at.facility->position,
                          .ModelRotation = {0, at.facility->yaw, 0}};

    // Runs from 0 at level 1 to 1 at the top, so level 3 of 5 gives 0.5. A kind that uses a range
    // needs more than one level, or this divides by zero.
    const double progress = (at.level - 1.0) / (growth.levels - 1);
    if (const Range& range = growth.traffic; range.IsUsed())
        row.Traffic = at.level == 0 ? 0 : Hundredths(std::lerp(range.first, range.top, progress));
    // Queue times change by the same ratio at each level, not by the same amount: from 8 to 2
    // seconds, halfway is 4, not 5. The first value must be above 0 for the ratio to exist.
    if (const Range& range = growth.queueSeconds; range.IsUsed())
        row.QueueTime = at.level == 0 ? 0 : Hundredths(range.first * std::pow(range.top / range.first, progress));
    if (growth.draw > 0) row.CostPower = PowerDrawn(at);
    // Zero instead of the field's default shows that this kind has such a figure, which is filled
    // in later.
    if (growth.supply > 0) row.Power = 0;
    if (growth.earns == Earns::Subsidy) row.Subsidy = 0;
    if (growth.earns == Earns::Spending) row.Spending = 0;
    return row;
}

FacilityData FacilityRow(const Plan::District& district, const Plan::Facility& facility, TableSet& tables) {
    const std::string kind = NameOf(facility.type);
    FacilityData row;
    row.Id = facility.id;
    row.Type = facility.type;
    row.InitLevel = facility.initLevel;
    row.CameraPos = facility.position;
    row.CameraSize = 10;
    row.ControllerPrefab = Plan::ControllerPath(facility.type) + ".prefab";
    // Compares addresses, so `facility` must be the plan's own element; a copy would never count
    // as the main body.
    if (&facility == &district.MainBody()) {
        row.IDTName = DistrictTerm(district);
        row.IDTDesc = row.IDTName + "_Desc";
        row.IconName = DistrictPicture(district);
    } else {
        const bool isPlatform = facility.type == FacilityType::BoardingAreaPlatforma;
        // Platforms are all of one type, so they are told apart by number: the id right after the
        // boarding area's body gives `Platform_1`. They still share one description and icon.
        row.IDTName = isPlatform ? fmt::format("Platform_{}", facility.id - kBoardingAreaBodyId) : "Facility_" + kind;
        row.IDTDesc = "Facility_" + kind + "_Desc";
        row.IconName = "facility_" + kind;

        const Plan::Kind& use = Plan::KindOf(facility.type);
        if (!use.points.empty() && use.vehicle == Plan::VehicleType::None) {
            const bool isQueue = use.pointType == Plan::PointType::Queue;
            row.SpawnStarChance = isQueue ? 0.06f : 0.04f;
            row.SpawnStarMaxCount = isQueue || isPlatform ? 2 : 1;
        }
    }
    // Level 0 gets a row too, so that a level is also its index: 10 levels make 11 rows.
    for (int level = 0; level <= GrowthOf(facility.type).levels; ++level)
        row.LevelInfo.push_back(LevelRow({&district, &facility, level}, tables));
    return row;
}

}  // namespace

void AddStation(TableSet& tables) {
    for (const Plan::District& district : Plan::Districts()) {
        DistrictData row{district.id, district.type, DistrictTerm(district), DistrictPicture(district),
                         DistrictPicture(district)};
        for (const Plan::Facility& facility : district.facilities) {
            // Ids keep the order of the plan, and the rule checks take the first as the main body.
            row.FacilityIds.push_back(facility.id);
            tables.facilities.push_back(FacilityRow(district, facility, tables));
        }
        tables.districts.push_back(std::move(row));
    }
}

}  // namespace Content::Design
