/*
 * Brings the station up when its scene starts, and credits the player with the time spent away.
 * OnStart initialises the managers, prepares a new player's record, opens the main pages, and then
 * banks the absence and offers earnings for it. Every later return from a pause banks again
 * through the same BankTimeAway. The per-run flag `isInitted` is set last, since OnPause must not
 * touch the record before the managers are up.
 */
#include "world/GameManager.h"

#include "data/config/AudioConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/UIConfig.h"
#include "data/record/RecordManager.h"
#include "engine/gui/Gui.h"
#include "engine/navigation/Navigation.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/BuildConfig.h"
#include "framework/console/GMManager.h"
#include "framework/core/TimeManager.h"
#include "framework/language/Loc.h"
#include "framework/pages/UIManager.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/season/SeasonPassManager.h"
#include "services/tasks/TaskManager.h"
#include "services/tutorial/NoviceManager.h"
#include "services/tutorial/guide/DialogManager.h"
#include "services/tutorial/guide/GuideManager.h"
#include "trains/GameTimeManager.h"
#include "trains/TrainsManager.h"
#include "ui/common/FlyItemManager.h"
#include "world/camera/CameraController.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/FacilityEffectManager.h"
#include "world/indicators/WorldUI.h"
#include "world/passengers/ExPassengerManager.h"
#include "world/passengers/PassengersManager.h"
#include "world/scenery/DayNightManager.h"
#include "world/scenery/SpecialFacilityManager.h"
#include "world/vehicles/VehiclesManager.h"

namespace Railway {
namespace {

/// A new player's two trains, on the first road.
void FirstLoginInit() {
    constexpr int kDepartureHours[] = {15, 18};
    RecordData& record = RecordManager::Data();
    if (!record.isFirstLogin) return;

    TrainsManager& trains = TrainsManager::Instance();
    // The loop below pushes into entry 0, so an empty list first gets its entry for each current
    // road.
    if (record.onRoadsTrainsRecordData.empty()) record.onRoadsTrainsRecordData.resize(record.CurrentRoads);
    for (const int hour : kDepartureHours) {
        // Held by reference, so the road, the hour and the timetable mark set below land in the
        // train's own record and not in a copy.
        TrainRecordData& train = TrainsManager::FirstRandomTrain(0);
        train.curRoadId = trains.TrainRoadDatasList().at(0)->Id;
        trains.CalculateSeatPercentInClock(hour, true, false, false);
        train.isOnTimeTable = true;
        train.roadClock = hour;
        record.onRoadsTrainsRecordData.at(0).push_back(train.trainId);
    }
    // Cleared only once both trains are placed; from then on the check at the top returns at once.
    // BankTimeAway, later in OnStart, saves the record with this change.
    record.isFirstLogin = false;
}

void StartMusic() {
    const AudioConfig& audio = AudioConfig::Instance();
    AudioManager::PlayMusic(NoviceManager::IsNovice() ? audio.GuideBGM : audio.GetRandomMusic());
}

void OfferOfflineEarnings() {
    const std::chrono::minutes shortestAbsence(GameConfig::Instance().OffLineSetTime);
    // The pool must have been filled by BankTimeAway before this runs. With an OffLineSetTime of
    // 10, a pool of 9 minutes opens nothing and one of exactly 10 opens the page. A novice is not
    // asked, but the time stays in the pool.
    if (!NoviceManager::IsNovice() && RecordManager::Data().offLineTimePool >= shortestAbsence)
        UIManager::Open(UIConfig::Instance().OffLineEarningPage);
}

// Draws the console's buttons for cash, diamonds and trains, which act on the live record. OnStart
// hooks it up only when the build configuration says Debug.
void RegisterGMHelper() {
    RecordData& record = RecordManager::Data();
    Gui::Space(10);
    Gui::Label("获取资源：");
    Gui::Row([&] {
        if (Gui::Button("增加100000金币")) record.AddCash(100'000);
        if (Gui::Button("增加10000000金币")) record.AddCash(10'000'000);
    });
    Gui::Space(5);
    Gui::Row([&] {
        if (Gui::Button("增加10钻石")) record.AddDiamond(10);
        if (Gui::Button("增加1000钻石")) record.AddDiamond(1000);
    });
    Gui::Space(5);
    Gui::Row([] {
        if (!Gui::Button("获取10辆火车")) return;
        for (int drawn = 0; drawn < 11; ++drawn) TrainsManager::GetRandomTrain();
    });
    Gui::Space(10);
}

}  // namespace

void GameManager::OnStart() {
    // From here on, whoever changes a cut asks for the update.
    Navigation::SetUpdateInterval(-1);
    Navigation::ForceUpdate();

    // This has to come before the steps below, which already use the record, the trains, the
    // novice state and the pages.
    InitManagers();
    FirstLoginInit();
    AnalyticsUtil::OnGameStart();
    StartMusic();
    UIManager::Open(UIConfig::Instance().MainPage);
    UIManager::Open(UIConfig::Instance().MainInfoBarPage);
    // Banking comes before the offer, because the offer looks only at the pool: the other way
    // round, the absence that has just ended would not count.
    BankTimeAway();
    OfferOfflineEarnings();
    if (RecordManager::Instance().HasLoadedEarlierSave())
        UIManager::CommonPopSingle(Loc::GetText("Save_EarlierLoaded"));
    if (BuildConfig::Instance().Debug) GMManager::OnDrawInstruct().Add(*this, RegisterGMHelper);
    PerRun<Progress>().isInitted = true;
}

// Each may rely on those before it.
void GameManager::InitManagers() {
    RecordManager::Instance().Init();
    FacilityEffectManager::Instance();
    UIManager::Init();
    CameraController::Instance().Init();
    FlyItemManager::Instance().Init();
    WorldUI::Instance().Init();
    PassengersManager::Instance().Init();
    VehiclesManager::Instance().Init();
    DistrictsManager::Instance().Init();
    TrainsManager::Instance().Init();
    GameTimeManager::Instance();
    TaskManager::Instance().Init();
    SpecialFacilityManager::Instance().Init();
    GuideManager::Instance().Init();
    DialogManager::Instance().Init();
    NoviceManager::Instance().Init();
    ExPassengerManager::Instance().Init();
    DayNightManager::Instance().Init();
    SeasonPassManager::Instance().Init();
    AdMgr::Instance();
}

// Going into a pause is only reported to analytics. The time away is added on the return, when its
// length is known.
void GameManager::OnPause(bool isPause) {
    if (!Initted()) return;
    AnalyticsUtil::OnAppPause(isPause);
    if (!isPause) BankTimeAway();
}

void GameManager::BankTimeAway() {
    // Added to the pool and not put in its place, so short absences sum up: 4 minutes and later 7
    // make 11, if nothing has drawn on the pool between. The span has to be read before the stamp
    // is moved to now.
    RecordManager::Data().offLineTimePool += TimeManager::LeaveTimeSpan();
    // The save takes the new stamp to the disk with it, so a run that is killed is not paid the same time again.
    TimeManager::SetLeaveTime(DateTime::Now());
    RecordManager::Save();
    // PreInit set this to protect the old stamp during the start. The time is banked and saved by
    // now, so the stamp needs no more protection.
    TimeManager::Instance().keepsLeaveTime = false;
}

}  // namespace Railway
