/*
 * Connects the record and the world to managers and pages that they do not include themselves. Two
 * classes override the hooks of RecordLinks and Screens, and pass each call on to the feature that
 * answers it. InstallLinks makes one object of each and gives up its ownership; StartGame calls it
 * before it loads a scene, so that the hooks are filled by the time a scene is built.
 */
#include "app/Wiring.h"

#include "data/RecordLinks.h"
#include "data/config/UIConfig.h"
#include "framework/pages/UIManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/tasks/TaskManager.h"
#include "services/tutorial/NoviceManager.h"
#include "trains/TrainsManager.h"
#include "ui/common/FlyItemManager.h"
#include "ui/main/StarCollectButton.h"
#include "ui/main/TrainInfoBar.h"
#include "ui/main/district/DistrictBuildPage.h"
#include "ui/main/district/FacilityRefitPage.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/tasks/TaskPopDialog.h"
#include "world/Screens.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {
namespace {

class GameRecordLinks : public RecordLinks {
public:
    int LiveLevel(int districtId, int facilityId) override {
        // The facility is looked up by its own id alone; the district matters only to the base
        // class, which answers when no controller is found.
        const FacilityController* facility = DistrictsManager::FindFacility(facilityId);
        return facility ? facility->Level() : RecordLinks::LiveLevel(districtId, facilityId);
    }
    bool IsNovice() override { return NoviceManager::IsNovice(); }
    std::vector<int> GetDailyTrains() override { return TrainsManager::GetDailyTrains(); }
    void GetRandomEliteRoad(int trainId) override { TrainsManager::GetRandomEliteRoad(trainId); }
    // Cash earned is passed on as progress for the tasks that count revenue.
    void OnCashEarned(int amount) override { TaskManager::Instance().AddStatics(amount, TaskType::CashRevenue); }
    void OnGetKey(StoreConfig::KeyType keyType, int count) override { AnalyticsUtil::OnGetKey(keyType, count); }
};

class GameScreens : public Screens {
public:
    void FlyStar(Vector2 screenPoint, const Action& onArrival) override {
        FlyItemManager::Instance().FlyFromScreenPoint(FlyItemType::Star, screenPoint, 1, onArrival);
    }
    void ShowTaskToast(int slotIndex, int taskIndex) override {
        // During a guide the toast is dropped and not kept for later.
        if (NoviceManager::IsGuiding()) return;
        // Opening returns the page, and only then does it get its slot and task. The pages below
        // follow the same order with their district.
        UIManager::Open<TaskPopDialog>(UIConfig::Instance().TaskPopDialog).Init(slotIndex, taskIndex);
    }
    void OpenDistrictBuildPage(DistrictController& district) override {
        UIManager::Open<DistrictBuildPage>(UIConfig::Instance().DistrictBuildPage).Init(district);
    }
    void OpenFacilityRefitPage(DistrictController& district) override {
        UIManager::Open<FacilityRefitPage>(UIConfig::Instance().FacilityRefitPage).Init(district);
    }
    void RefreshStarMeter() override { StarCollectButton::Instance().RefreshState(); }
    void RefreshTicker() override { TrainInfoBar::Instance().FreshData(); }
    void OpenShop(ShopPageId section, const std::string& pageFrom) override { ShopPage::OpenAt(section, pageFrom); }
};

}  // namespace

void InstallLinks() {
    RecordLinks::Install(std::make_unique<GameRecordLinks>());
    Screens::Install(std::make_unique<GameScreens>());
}

}  // namespace Railway
