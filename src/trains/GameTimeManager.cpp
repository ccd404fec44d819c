/*
 * Gathers frame time into game minutes and hours, keeps both in the save record, and runs the
 * hourly work of the station. `OnUpdate` adds to `timeElapsed` and hands over to `ChangeHour` at
 * the sixtieth minute. That pays the subsidy, moves the hour on, then has `TrainsManager` dispatch
 * and pay out tickets, so both work with the new hour. Saving comes last, so that the file holds
 * the results of all these steps.
 */
#include "trains/GameTimeManager.h"

#include "data/config/GameConfig.h"
#include "data/config/UIConfig.h"
#include "data/record/RecordManager.h"
#include "engine/core/Time.h"
#include "framework/core/Messenger.h"
#include "framework/pages/UIManager.h"
#include "trains/SubsidyManager.h"
#include "trains/TrainsManager.h"
#include "world/Screens.h"

namespace Railway {
namespace {

constexpr int kMinutesInHour = 60;

struct ClockSwitch {
    bool isPaused = false;
};

}  // namespace

bool GameTimeManager::Pause() {
    return PerRun<ClockSwitch>().isPaused;
}

void GameTimeManager::SetPause(bool pause) {
    PerRun<ClockSwitch>().isPaused = pause;
}

// One minute a frame at most, so that a stall skips nothing.
void GameTimeManager::OnUpdate() {
    if (Pause()) return;
    const float minuteLength = GameConfig::Instance().GameTimeScale;
    timeElapsed += Time::Delta();
    if (timeElapsed < minuteLength) return;
    // The rest is carried over: with a minute of 0.5 and 0.6 gathered, 0.1 counts toward the next.
    timeElapsed -= minuteLength;
    if (++RecordManager::Data().GameMinute >= kMinutesInHour) ChangeHour();
}

void GameTimeManager::ChangeHour() {
    SubsidyManager::AddSubsidy();

    RecordData& record = RecordManager::Data();
    // Taken before the increment, since 23 is followed by 0.
    const int endedHour = record.GameHour;
    record.GameMinute = 0;
    if (++record.GameHour >= kHoursInDay) {
        // `TrainSetOut` skips trains that are on the road, so without this none would run a second
        // day. It also ends the boarding of hour 23, whose `roadClock + 1` is 24 and matches no
        // hour.
        ResetAllTrainsState();
        record.GameHour = 0;
    }

    // The bars read the platforms of the hour that has ended, so they come before the dispatch.
    const UIConfig& pages = UIConfig::Instance();
    if (UIManager::IsOpened(pages.MainPage)) Messenger::Broadcast("OnPopBar", endedHour);
    TrainsManager& trains = TrainsManager::Instance();
    trains.TrainSetOut();
    trains.CreditClockTotalCash();

    if (UIManager::IsOpened(pages.TrainTimeTablePage)) {
        Messenger::Broadcast("OnTimeTableRefresh");
        Messenger::Broadcast("OnTimeTableAvailableRefresh");
    }
    Screens::Current().RefreshTicker();
    RecordManager::Save();
}

void GameTimeManager::ResetAllTrainsState() {
    for (TrainRecordData* train : RecordManager::Data().OwnedTrains()) train->isBoarding = train->isOnRoad = false;
}

}  // namespace Railway
