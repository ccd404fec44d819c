#include "world/GameManager.h"

#include "data/record/RecordManager.h"
#include "engine/navigation/Navigation.h"
#include "framework/core/TimeManager.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/FacilityEffectManager.h"
#include "world/scenery/DayNightManager.h"
#include "world/scenery/SpecialFacilityManager.h"

namespace Railway {

void GameManager::OnStart() {
    // From here on, whoever changes a cut asks for the update.
    Navigation::SetUpdateInterval(-1);
    Navigation::ForceUpdate();

    InitManagers();
    BankTimeAway();
    PerRun<Progress>().isInitted = true;
}

// Each may rely on those before it.
void GameManager::InitManagers() {
    RecordManager::Instance().Init();
    FacilityEffectManager::Instance();
    DistrictsManager::Instance().Init();
    SpecialFacilityManager::Instance().Init();
    DayNightManager::Instance().Init();
}

void GameManager::OnPause(bool isPause) {
    if (!Initted()) return;
    if (!isPause) BankTimeAway();
}

void GameManager::BankTimeAway() {
    RecordManager::Data().offLineTimePool += std::max(TimeManager::LeaveTimeSpan(), TimeSpan::zero());
    RecordManager::Save();
    // Otherwise a run that ends without a proper quit would be paid the same time again.
    TimeManager::SetLeaveTime(DateTime::Now());
}

}  // namespace Railway
