#include "world/GameManager.h"

#include "data/RecordLinks.h"
#include "data/config/AudioConfig.h"
#include "data/record/RecordManager.h"
#include "engine/gui/Gui.h"
#include "engine/navigation/Navigation.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/BuildConfig.h"
#include "framework/console/GMManager.h"
#include "framework/core/TimeManager.h"
#include "framework/language/Loc.h"
#include "framework/pages/UIManager.h"
#include "world/camera/CameraController.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/FacilityEffectManager.h"
#include "world/passengers/ExPassengerManager.h"
#include "world/passengers/PassengersManager.h"
#include "world/scenery/DayNightManager.h"
#include "world/scenery/SpecialFacilityManager.h"
#include "world/vehicles/VehiclesManager.h"

namespace Railway {
namespace {

void StartMusic() {
    const AudioConfig& audio = AudioConfig::Instance();
    AudioManager::PlayMusic(RecordLinks::Current().IsNovice() ? audio.GuideBGM : audio.GetRandomMusic());
}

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
    Gui::Space(10);
}

}  // namespace

void GameManager::OnStart() {
    // From here on, whoever changes a cut asks for the update.
    Navigation::SetUpdateInterval(-1);
    Navigation::ForceUpdate();

    InitManagers();
    StartMusic();
    BankTimeAway();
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
    PassengersManager::Instance().Init();
    VehiclesManager::Instance().Init();
    DistrictsManager::Instance().Init();
    SpecialFacilityManager::Instance().Init();
    ExPassengerManager::Instance().Init();
    DayNightManager::Instance().Init();
}

void GameManager::OnPause(bool isPause) {
    if (!Initted()) return;
    if (!isPause) BankTimeAway();
}

void GameManager::BankTimeAway() {
    RecordManager::Data().offLineTimePool += TimeManager::LeaveTimeSpan();
    RecordManager::Save();
    // Otherwise a run that ends without a proper quit would be paid the same time again.
    TimeManager::SetLeaveTime(DateTime::Now());
}

}  // namespace Railway
