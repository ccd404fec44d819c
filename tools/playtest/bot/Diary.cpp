/*
 * Records how a bot run progresses: when milestones were first reached, how long the gaps between
 * buying chances and purchases were, and what each sitting brought in. Look samples the game's
 * state and EndSitting turns the current totals into one entry, while the Ledger gathers income
 * frame by frame in between. IsGameFinished and the minutesUntil part of the report rest on
 * milestones already noted, so Look has to run before they can show a change.
 */
#include "tools/playtest/bot/Diary.h"

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "services/tasks/TaskManager.h"
#include "tools/playtest/Crowd.h"
#include "tools/playtest/bot/Errands.h"
#include "trains/SubsidyManager.h"
#include "trains/TrainsManager.h"
#include "world/districts/DistrictsManager.h"

namespace Playtest {
namespace {

using namespace Railway;

constexpr double kEarlySeconds = 30 * 60;

// To one decimal: 90 seconds become 1.5 minutes.
double Minutes(double seconds) {
    return RoundToDecimals(seconds / 60, 1);
}

// Tasks still held in a slot have been handed out but are not done, so they are taken off the
// highest index: 12 with three slots held gives 9. A negative index marks an empty slot and is not
// counted.
int TasksDone() {
    const RecordData& record = RecordManager::Data();
    int held = 0;
    for (const auto& [slot, index] : record.CurTaskIndex) held += index >= 0;
    return record.MaxTaskIndex - held;
}

int LevelsLeft() {
    int left = 0;
    for (const auto& [id, facility] : DistrictsManager::Instance().FacilityControllers())
        left += facility->MaxLevel() - facility->Level();
    return left;
}

/// Adds up the cash that comes in.
class Ledger : public Singleton<Ledger> {
public:
    // Reading also resets the three sums, so each call covers only the income since the one
    // before.
    Json Take() {
        return {
            {"all", std::exchange(all, 0)}, {"fares", std::exchange(fares, 0)}, {"subsidy", std::exchange(subsidy, 0)}};
    }

private:
    void OnLateUpdate() override {
        const RecordData& record = RecordManager::Data();
        // Only a rise from one frame to the next counts: 500 to 520 adds 20, while 500 to 430 adds
        // nothing.
        all += std::max(record.Cash() - std::exchange(cash, record.Cash()), 0);
        // Keeps the total read in the previous frame, which is the one added to the fares when the
        // hour turns. The exchange has to run on every frame, so it stands before the early
        // return.
        const int booked = std::exchange(bookedFares, TrainsManager::Instance().ClockTotalCash());
        if (std::exchange(hour, record.GameHour) == record.GameHour) return;
        fares += booked;
        subsidy += SubsidyManager::TotalSubsidy();
    }

    std::int64_t all = 0, fares = 0, subsidy = 0;
    // As of the last frame.
    int cash = RecordManager::Data().Cash();
    int hour = RecordManager::Data().GameHour;
    int bookedFares = 0;
};

}  // namespace

void Diary::Look() {
    const RecordData& record = RecordManager::Data();
    bool isAllBuilt = true;
    for (const auto& [id, district] : DistrictsManager::Instance().DistrictControllers()) {
        // A main body above level 1 counts as built even while its district is not operating.
        const bool isBuilt = district->IsOperating() || district->MainBodyController().Level() > 1;
        // Only districts whose main body starts at level 0 get a milestone of their own. The
        // others still count towards everyDistrict.
        if (district->MainBodyController().TbFacilityData().InitLevel == 0)
            Reach(Cfg::NameOf(district->TbDistrictData().Type), isBuilt);
        isAllBuilt &= isBuilt;
    }
    Reach("everyDistrict", isAllBuilt);
    Reach(fmt::format("road{}", record.CurrentRoads), record.CurrentRoads > 1);
    Reach("seasonPass", record.seasonPassState >= SeasonPassState::Enable);
    Reach("everySeasonLevel", record.CurrentSeasonLevel >= std::ssize(TableManager::TbSeason().DataList()));
    Reach("everyTask", TaskManager::IsAllNormalTaskDone());
    Reach("everyTopLevel", LevelsLeft() == 0);
    if (Errands::CanBuyAnything()) waits.Note(Seconds());
    Ledger::Instance();   // Each run of the game needs a new one.
    player.Do("events");  // Or they pile up for hours.
}

void Diary::Reach(const std::string& milestone, bool isReached) {
    // The first sighting stands and later looks leave it alone, so a time is only as fine as the
    // spacing of the looks.
    if (isReached && !minutesUntil.contains(milestone)) minutesUntil[milestone] = Minutes(Seconds());
}

void Diary::Gaps::Note(double now) {
    // A gap belongs to the early part if it began there: one from 1700 to 2000 seconds counts with
    // its full 300, though the half hour ends at 1800.
    if (last < kEarlySeconds) longestEarly = std::max(longestEarly, now - last);
    longest = std::max(longest, now - last);
    last = now;
}

void Diary::NotePurchase(int price) {
    // A purchase proves that something could be bought, so it ends a wait as well as a pause.
    waits.Note(Seconds());
    pauses.Note(Seconds());
    highestPrice = std::max(highestPrice, price);
    ++purchases;
}

void Diary::EndSitting() {
    // Brings milestones and waits up to date before the entry is written. In that entry the income
    // covers this sitting alone, whereas purchases is the running total of the whole run.
    Look();
    const RecordData& record = RecordManager::Data();
    const Json passengers = DescribePassengers();
    sittings.push_back({{"minutes", Minutes(Seconds())},
                        {"purchases", purchases},
                        {"rating", TableManager::TbDistricts().StationRating()},
                        {"tasksDone", TasksDone()},
                        {"trains", TrainsManager::GetScheduledTrainCount()},
                        {"seasonLevel", record.CurrentSeasonLevel},
                        {"passengers", passengers.at("count")},
                        {"spawned", passengers.at("spawned")},
                        {"boarded", passengers.at("boarded")},
                        {"income", Ledger::Instance().Take()}});
}

bool Diary::IsGameFinished() const {
    const std::string lastRoad = fmt::format("road{}", TrainsManager::Instance().CurrentRoadsCount());
    return minutesUntil.contains("everyTask") && minutesUntil.contains("everyTopLevel") &&
           minutesUntil.contains(lastRoad);
}

Json Diary::Report() const {
    // Waits and pauses are given in whole seconds, the other times in minutes.
    return {{"minutes", Minutes(Seconds())},
            {"purchases", purchases},
            {"longestEarlyWait", RoundToInt(waits.longestEarly)},
            {"longestWait", RoundToInt(waits.longest)},
            {"longestEarlyPause", RoundToInt(pauses.longestEarly)},
            {"longestPause", RoundToInt(pauses.longest)},
            {"highestPrice", highestPrice},
            {"minutesUntil", minutesUntil},
            {"tasksDone", TasksDone()},
            {"tasksLeft", TaskManager::NormalTaskMaxCount() - TasksDone()},
            {"levelsLeft", LevelsLeft()},
            {"stumbles", stumbles},
            {"sittings", sittings}};
}

}  // namespace Playtest
