/*
 * Decides what to buy next and buys it by taps. NextWish weighs the next road against the facility
 * upgrades, with FirstStepTo replacing a blocked facility by whatever has to be bought first.
 * GoShopping then unlocks the road, or opens the facility's district and keeps upgrading there
 * while the best wish is affordable and stays in that district. Wishes are worked out anew after
 * each purchase, since it changes cash, levels and power. A purchase is confirmed against the
 * game's state before it is reported.
 */
#include <set>

#include "data/config/UIConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "framework/pages/UIManager.h"
#include "tools/playtest/ControlPaths.h"
#include "tools/playtest/WayBack.h"
#include "tools/playtest/bot/Errands.h"
#include "tools/playtest/bot/Tasks.h"
#include "trains/TrainsManager.h"
#include "ui/main/district/DistrictPage.h"
#include "ui/main/district/FacilityPreviewScrollerController.h"
#include "world/districts/DistrictsManager.h"

namespace Playtest::Errands {
namespace {

using namespace Railway;

/// How many times the cheapest upgrade's price a player saves up for a task or a road.
constexpr double kAppealOfGoals = 3;

bool IsInPowerRoom(const FacilityController& facility) {
    return facility.GetDistrictController().TbDistrictData().Type == DistrictType::ElectricRoom;
}

/// Whether only cash and power stand between it and its next level.
bool IsOnOffer(const FacilityController& facility) {
    const DistrictController& district = facility.GetDistrictController();
    // A main body may be upgraded while its district is not operating, the other facilities may
    // not. Power is left out here and checked in FirstStepTo.
    return !facility.IsMaxLevel() && !district.IsBuilding() && (facility.IsMainBody() || district.IsOperating()) &&
           facility.UpCostCash() > 0 && district.CheckLevel(facility.FacilityId());
}

// Null if no upgrade in the power room is on offer just now.
const FacilityController* CheapestPower() {
    const FacilityController* cheapest = nullptr;
    for (const auto& [id, facility] : DistrictsManager::Instance().FacilityControllers())
        if (IsInPowerRoom(*facility) && IsOnOffer(*facility))
            if (!cheapest || facility->UpCostCash() < cheapest->UpCostCash()) cheapest = facility.Get();
    return cheapest;
}

/// The facility itself, or what its warning leads to. Null while that is being built.
const FacilityController* FirstStepTo(const FacilityController& facility) {
    // Follows what blocks the facility, one obstacle at a time: a district that is not operating
    // leads to its main body, a missing level to the main body of the district required before it,
    // and missing power to the cheapest power upgrade. The first two recurse, because that main
    // body may be blocked itself. A build under way anywhere along this path ends it with null.
    const DistrictController& district = facility.GetDistrictController();
    if (facility.IsMaxLevel() || district.IsBuilding()) return nullptr;
    if (!facility.IsMainBody() && !district.IsOperating()) return FirstStepTo(district.MainBodyController());
    if (!district.CheckLevel(facility.FacilityId()))
        return FirstStepTo(DistrictsManager::District(facility.PreDistrictId()).MainBodyController());
    if (!district.CheckPower(facility.FacilityId())) return CheapestPower();
    return IsOnOffer(facility) ? &facility : nullptr;
}

/// For each task about facilities, the one that is nearest to counting for it.
std::set<int> FacilitiesForTasks() {
    std::set<int> ids;
    for (const TaskData* task : OpenTasks()) {
        if (task->districtType == DistrictType::None) continue;
        const FacilityController* nearest = nullptr;
        for (const int id : TableManager::TbFacilities().GetFacilityIds(task->facilityType)) {
            const FacilityController& facility = DistrictsManager::Facility(id);
            // The highest level still below the target wins: for target 5 and levels 2, 4 and 6 it
            // is the one at 4. Facilities that have reached the target no longer help, and between
            // equals the first one stays.
            if (facility.Level() < task->TargetLevel && (!nearest || facility.Level() > nearest->Level()))
                nearest = &facility;
        }
        if (nearest) ids.insert(nearest->FacilityId());
    }
    return ids;
}

const TrainRoadData* RoadOnOffer() {
    const auto& roads = TrainsManager::Instance().TrainRoadDatasList();
    // The number of open roads is also the position of the next one in the list. Null if all are
    // open or the station's rating is too low for it.
    const int next = RecordManager::Data().CurrentRoads;
    if (next >= std::ssize(roads)) return nullptr;
    return roads[next]->UnlockLevel <= TableManager::TbDistricts().StationRating() ? roads[next] : nullptr;
}

std::optional<Wish> AffordableWish() {
    const std::optional<Wish> wish = NextWish();
    // If the best wish is too dear there is no wish at all, even if something cheaper could be
    // had. That is how the bot saves up.
    return wish && wish->price <= RecordManager::Data().Cash() ? wish : std::nullopt;
}

void UnlockRoad(Player& player) {
    const int open = RecordManager::Data().CurrentRoads;
    Press(player, "MainPage/trainRoadBtn");
    Press(player, fmt::format("Cell {} to {}/unlockBtn", open + 1, open));
    // The tap itself does not tell whether it worked, so the count of open roads has to have
    // changed.
    if (RecordManager::Data().CurrentRoads == open) throw CommandError("the road was not unlocked");
}

/// A star or an offer that comes up just then may take a tap.
void OpenPageOf(Player& player, const DistrictController& district) {
    constexpr int kMostTaps = 12;
    // Each try starts again from the main screen, so whatever took the last tap is closed first.
    // After 12 taps without a page the errand fails.
    for (int taps = 0; !DistrictPage::IsAnyShowing(); ++taps) {
        if (taps == kMostTaps) throw CommandError(fmt::format("district {} takes no tap", district.DistrictId()));
        ReturnToMainScreen(player);
        player.Do(fmt::format("tap-district {}", district.DistrictId()));
    }
}

void SelectInGrid(Player& player, const FacilityController& facility) {
    const UIBasePage* page = UIManager::GetPage(UIConfig::Instance().FacilityRefitPage);
    if (!page || !page->IsOpened()) throw CommandError("the district's page did not open");
    auto& grid = *page->Object().GetAllInChildren<FacilityPreviewScrollerController>().at(0);
    const std::vector<int>& ids = facility.GetDistrictController().TbDistrictData().FacilityIds;
    const int index = static_cast<int>(std::ranges::find(ids, facility.FacilityId()) - ids.begin());
    // The list jumps by rows, so the index is divided by the cells per row: with 3 in a row, index
    // 7 is in row 2. The cell is asked for only after the jump has brought its row into view.
    grid.Object().GetAllInChildren<ListView>().at(0)->JumpToDataIndex(index / grid.kNumberOfCellsPerRow);
    TapControl(player, *grid.CellOf(index)->Object().Get<AnchoredRect>());
}

/// With its district's page open.
void Upgrade(Player& player, const FacilityController& facility) {
    constexpr double kSecondsToLook = 0.5;
    const int level = facility.Level();
    player.Wait(kSecondsToLook);
    AwaitInput(player);
    // In a district that is not operating only the main body can be wished for, so there is
    // nothing to select.
    if (facility.GetDistrictController().IsOperating()) SelectInGrid(player, facility);
    Press(player, "upgradeBtn");
    // Either a higher level or a build that has begun counts as success, as an upgrade that takes
    // time does not raise the level at once.
    if (facility.Level() == level && !facility.GetDistrictController().IsBuilding())
        throw CommandError(fmt::format("facility {} was not upgraded", facility.FacilityId()));
}

}  // namespace

std::optional<Wish> NextWish() {
    std::optional<Wish> best;
    double bestCost = 0;
    const auto consider = [&](Wish wish, double appeal) {
        // Compares the price divided by the appeal: a road at 2700 counts as 900, so it beats an
        // upgrade at 1000 and loses to one at 800. The wish keeps its full price, and on a tie the
        // earlier one stays.
        if (best && wish.price / appeal >= bestCost) return;
        best = wish;
        bestCost = wish.price / appeal;
    };
    if (const TrainRoadData* road = RoadOnOffer()) consider({Wish::kRoad, road->Cash}, kAppealOfGoals);

    const std::set<int> asked = FacilitiesForTasks();
    for (const auto& [id, facility] : DistrictsManager::Instance().FacilityControllers()) {
        // A facility that a task asks for is followed up even if it is blocked, others only if
        // they are on offer.
        if (!asked.contains(id) && !IsOnOffer(*facility)) continue;
        const FacilityController* step = FirstStepTo(*facility);
        // The appeal comes from the facility that was asked for, not from the step, so a power
        // upgrade that a task is waiting for gets it as well.
        if (step) consider({step->FacilityId(), step->UpCostCash()}, asked.contains(id) ? kAppealOfGoals : 1);
    }
    return best;
}

bool CanBuyAnything() {
    return std::ranges::any_of(DistrictsManager::Instance().FacilityControllers(), [](const auto& entry) {
        const FacilityController& facility = *entry.second;
        // FirstStepTo returns the facility itself only if nothing comes before it, which adds the
        // check for power that IsOnOffer lacks.
        return facility.IsUpdateCashEnough() && IsOnOffer(facility) && FirstStepTo(facility) == &facility;
    });
}

void GoShopping(Player& player, const std::function<void(const Wish&)>& onBought) {
    std::optional<Wish> wish = AffordableWish();
    if (!wish) return;
    if (wish->facilityId == Wish::kRoad) {
        UnlockRoad(player);
        return onBought(*wish);
    }

    const DistrictController& district = DistrictsManager::Facility(wish->facilityId).GetDistrictController();
    OpenPageOf(player, district);
    // Ends when the next wish is too dear, is a road or belongs to another district. A build begun
    // here ends it too, since a district being built offers nothing. The next shopping errand
    // carries on from there.
    for (; wish && district.FacilityControllers().contains(wish->facilityId); wish = AffordableWish()) {
        Upgrade(player, DistrictsManager::Facility(wish->facilityId));
        onBought(*wish);
    }
}

}  // namespace Playtest::Errands
