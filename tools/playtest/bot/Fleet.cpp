/*
 * Looks after the trains by tapping through their pages: it raises stars, moves trains to better
 * paying roads and gives idle ones a departure. FillTimetable works in two stages, first the roads
 * and then, after confirming, the timetable, where PlaceWaitingTrains fills the slots. Roads and
 * platforms are handled as zero-based positions, and a slot is the hour times kPlatforms plus the
 * platform. Decisions are computed from the records and the page controllers, and the taps then
 * carry them out.
 */
#include "data/record/RecordManager.h"
#include "engine/scene/Scene.h"
#include "tools/playtest/ControlPaths.h"
#include "tools/playtest/WayBack.h"
#include "tools/playtest/bot/Errands.h"
#include "tools/playtest/bot/Tasks.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/roads/TrainAvailableHorzontalController.h"
#include "trains/pages/roads/TrainSetDestinationCellView.h"
#include "trains/pages/roads/TrainSetDestinationController.h"
#include "trains/pages/timetable/TrainTimeController.h"
#include "trains/pages/timetable/TrainTimeTableAvailableController.h"

namespace Playtest::Errands {
namespace {

using namespace Railway;

constexpr int kPlatforms = TrainTimeController::numberOfCellsPerRow;
// Below every valid road, platform and slot, so it can never be mistaken for one.
constexpr int kNone = -1;
constexpr double kSlideSeconds = 0.6;

// Roads, by their positions.

int RoadOf(const TrainRecordData& train) {
    for (int road = 0; road < RecordManager::Data().CurrentRoads; ++road)
        if (RoadAt(road).Id == train.curRoadId) return road;
    return kNone;
}

// Starts from the road the train is on and switches only for a strictly higher fare, so equal
// fares cause no move. The train's elite road pays double: at a ticket price of 60 it counts as
// 120 and beats a plain road at 100. Full roads are passed over, except that the train may stay on
// its own. The result is kNone if it has no road and all are full.
int BestRoadFor(const TrainRecordData& train) {
    const RecordData& record = RecordManager::Data();
    const auto fare = [&](int road) {
        return RoadAt(road).TicketPrice * (RoadAt(road).EliteId == train.eliteRoadId ? 2 : 1);
    };
    int best = RoadOf(train);
    for (int road = 0; road < record.CurrentRoads; ++road) {
        // A road holds at most one train for each hour of the day. One that has no list in the
        // record yet counts as empty.
        const bool isFull = road < std::ssize(record.onRoadsTrainsRecordData) &&
                            std::ssize(record.onRoadsTrainsRecordData[road]) >= kHoursInDay;
        if (!isFull && (best == kNone || fare(road) > fare(best))) best = road;
    }
    return best;
}

void TurnToRoad(Player& player, int road) {
    const auto& strip = TrainSetDestinationController::Instance();
    // The number of turns is fixed at the start, so a tap that fails to move the strip cannot make
    // this loop forever.
    for (int turns = std::abs(road - strip.NowIndex()); turns > 0; --turns) {
        Press(player, road > strip.NowIndex() ? "rightBtn" : "leftBtn");
        player.Wait(kSlideSeconds);
    }
}

// Finds the train's cell by its id once the strip shows its road, and stops at the first cellBtn
// tapped.
void TakeOffRoad(Player& player, const TrainRecordData& train) {
    TurnToRoad(player, RoadOf(train));
    for (const auto* slot : Scene::Root().GetAllInChildren<TrainSetDestinationContent>())
        if (slot->TrainId() == train.trainId)
            for (AnchoredRect* part : slot->Object().GetAllInChildren<AnchoredRect>())
                if (part->Object().Name() == "cellBtn") return TapControl(player, *part);
}

void PutOnRoad(Player& player, int trainId, int road) {
    TurnToRoad(player, road);
    // The cell's name holds the train's position in this strip, so it is looked up only after
    // turning. A train that is not in the strip is left alone.
    const std::vector<int>& strip = TrainAvailableHorzontalController::Instance().Trains();
    if (const auto found = std::ranges::find(strip, trainId); found != strip.end())
        Press(player, fmt::format("Cell_ {}/selectCarButton", found - strip.begin()));
}

// Slots of the timetable page's working copy.

std::string SlotPath(int slot) {
    // Rows are named by their first and last slot, platforms from 1. If a row had 3 platforms,
    // slot 7 would be "Cell 6 to 8/Platform2".
    const int first = slot - slot % kPlatforms;
    return fmt::format("Cell {} to {}/Platform{}", first, first + kPlatforms - 1, slot % kPlatforms + 1);
}

/// How many trains the open tasks want at a platform.
int TrainsWantedAt(int platform) {
    int wanted = 0;
    for (int slot = 0; slot < TaskManager::kNormalSlotCount; ++slot) {
        const TaskData* task = TaskManager::GetNormalTaskData(TaskManager::GetCurTaskIndex(slot));
        // The task numbers platforms from 1, the code here from 0. Tasks for the same platform are
        // met by the same trains, hence the largest count and not the sum.
        if (task && task->taskType == TaskType::TrainPlanCount && task->LineId == platform + 1)
            wanted = std::max(wanted, task->TargetCount);
    }
    return wanted;
}

// Negative when trains are missing: 2 scheduled and 3 wanted give -1.
int SpareTrainsAt(int platform) {
    return std::ssize(TrainsManager::Instance().GetScheduledTrainByPlatformIndex(platform)) - TrainsWantedAt(platform);
}

int PlatformShortOfTrains() {
    for (int platform = 0; platform < RecordManager::Data().CurrentStations(); ++platform)
        if (SpareTrainsAt(platform) < 0) return platform;
    return kNone;
}

/// One that a task wants at another platform than its own.
const TrainRecordData* TrainToShunt() {
    if (PlatformShortOfTrains() == kNone) return nullptr;
    // Only a platform with trains to spare gives one up, so the move cannot cause a new shortage
    // there. Trains that are boarding or under way stay where they are.
    for (const TrainRecordData* train : RecordManager::Data().OwnedTrains())
        if (train->isOnTimeTable && !train->isBoarding && !train->isOnRoad && SpareTrainsAt(train->platformIndex) > 0)
            return train;
    return nullptr;
}

/// How much the other trains take of the passengers that a train would find at that hour.
double Rivalry(int hour) {
    double rivalry = 0;
    for (int slot = 0; slot < kHoursInDay * kPlatforms; ++slot) {
        if (TrainTimeController::Instance().TrainIn(slot) == TrainTimeController::kNoTrain) continue;
        const int apart = std::abs(slot / kPlatforms - hour);
        // A train at the same hour weighs 1, one an hour away 0.25, two hours away 0.0625. The
        // distance wraps around midnight, so in a day of 24 hours, 23 and 0 are 1 apart.
        rivalry += std::pow(0.25, std::min(apart, kHoursInDay - apart));
    }
    return rivalry;
}

/// Of those that are offered to the selected train.
int BestSlot(int wantedPlatform) {
    // Pairs compare by their first part, and false comes before true: any slot at the wanted
    // platform beats all others, and rivalry decides among equals. With kNone as the platform the
    // first part is true for every slot, so rivalry alone decides.
    const auto cost = [&](int slot) {
        return std::pair(slot % kPlatforms != wantedPlatform, Rivalry(slot / kPlatforms));
    };
    int best = kNone;
    for (int slot = 0; slot < kHoursInDay * kPlatforms; ++slot)
        if (TrainTimeController::Instance().StateOf(slot) == PlatformContentState::Add)
            if (best == kNone || cost(slot) < cost(best)) best = slot;
    return best;
}

void PlaceWaitingTrains(Player& player) {
    const auto& strip = TrainTimeTableAvailableController::Instance();
    const int shortOfTrains = PlatformShortOfTrains();
    Press(player, "modifyBtn");
    player.Wait(kSlideSeconds);
    // A train is pulled from its slot only when none is waiting, since a waiting one can fill the
    // shortage instead.
    if (const TrainRecordData* train = TrainToShunt(); train && strip.Trains().empty())
        Press(player, SlotPath(train->roadClock * kPlatforms + train->platformIndex) + "/cellBtn");
    // The first cell is tapped each time, as the strip moves up when a train is placed. The count
    // is taken once, so the loop ends even if a tap changes nothing.
    for (auto left = std::ssize(strip.Trains()); left > 0; --left) {
        Press(player, "Cell_ 0/selectButton");
        const int slot = BestSlot(shortOfTrains);
        // No slot is offered to this train. What was placed so far is still confirmed below.
        if (slot == kNone) break;
        Press(player, SlotPath(slot) + "/addBtn");
    }
    // The page is part of the path because TrainSetDestinationPage has a confirmBtn too.
    Press(player, "TrainTimeTablePage/confirmBtn");
}

}  // namespace

// Raises one train per call and leaves its page open. Others that qualify get their turn in later
// rounds.
void RaiseTrainStars(Player& player) {
    for (const TrainRecordData* train : RecordManager::Data().OwnedTrains()) {
        if (!train->CanGainStar()) continue;
        Press(player, "MainPage/trainBtn");
        Press(player, fmt::format("TrainMainPage/Train{}", train->trainId));
        return Press(player, "TrainInfoPage/upBtn");
    }
}

void FillTimetable(Player& player) {
    std::vector<TrainRecordData*> trains = RecordManager::Data().OwnedTrains();
    // Asked before the list is cut down to the trains that should change roads.
    const bool isAnyIdle = !std::ranges::all_of(trains, &TrainRecordData::isOnTimeTable);
    std::erase_if(trains, [](const TrainRecordData* train) { return BestRoadFor(*train) == RoadOf(*train); });
    if (trains.empty() && !isAnyIdle && !TrainToShunt()) return;

    Press(player, "MainInfoBarPage/trainTimeTableBtn");
    // TakeOffRoad taps without Press if no turn is needed, so the page has to take input by now.
    AwaitInput(player);
    // Sorting by road, here and again before putting trains on, keeps the turning of the strip
    // short. All trains come off before any goes on.
    std::ranges::sort(trains, {}, [](const TrainRecordData* train) { return RoadOf(*train); });
    for (const TrainRecordData* train : trains)
        if (RoadOf(*train) != kNone) TakeOffRoad(player, *train);
    std::ranges::sort(trains, {}, [](const TrainRecordData* train) { return BestRoadFor(*train); });
    for (const TrainRecordData* train : trains) PutOnRoad(player, train->trainId, BestRoadFor(*train));
    // This page is confirmed even if no train changed roads, because the timetable is filled after
    // it.
    Press(player, "TrainSetDestinationPage/confirmBtn");
    PlaceWaitingTrains(player);
}

}  // namespace Playtest::Errands
