#pragma once

#include <array>

#include "data/tables/StationRows.h"
#include "world/facilities/FacilitySettings.h"

namespace Railway {

class DistrictController;
class FacilityFocus;
class FacilityModel;
class QueueCountDownItem;

/// One facility in the world: a ticket machine, a row of chairs, or a district's main building. It has a level and
/// serves passengers at its points; `FacilityModel` shows it and `FacilityFocus` highlights it.
class FacilityController : public Component {
public:
    FacilityController() = default;
    explicit FacilityController(FacilitySettings settings) : settings(std::move(settings)) {}

    /// Once, by its district.
    virtual void Init(DistrictController& district, int facilityId, int level);
    /// A new model has been taken from its pool.
    virtual void OnModelUpdate(SceneObject& model);
    /// Once a frame while it is active.
    virtual void ManualUpdate() { DequeueTick(); }
    virtual void StartInteraction(PassengerController& /*passenger*/) {}
    virtual void EndInteraction(PassengerController& /*passenger*/) {}

    int FacilityId() const { return data->Id; }
    const Cfg::railway::FacilityData& TbFacilityData() const { return *data; }
    DistrictController& GetDistrictController() const { return *district; }
    bool IsMainBody() const { return isMainBody; }
    const FacilitySettings& Settings() const { return settings; }
    FacilityModel& Model() const { return *facilityModel; }

    /// Highlights it and frames it with the camera.
    void Focus();
    void DeFocus();

    // Levels. (FacilityLevels.cpp)

    /// While its district builds, a main building already has the level that is being built.
    int Level() const { return level; }
    int MaxLevel() const { return data->MaxLevel(); }
    bool IsMaxLevel() const { return level == MaxLevel(); }
    /// Turns a main building into a building site. To change a level, go through `DistrictController`, which saves.
    void Building(int newLevel);
    void BuildComplete() { UpdateLevel(level); }
    void UpdateLevel(int newLevel);

    /// Of the next level, or of the one being built; 0 at the top. A first build's power includes what comes with it.
    int UpCostCash() const;
    int UpCostTime() const;
    int UpCostPower() const;
    /// The district, and the level of it, that the next upgrade waits for.
    int PreDistrictId() const { return Requirement().PreDistrictId; }
    int PreDistrictLevel() const { return Requirement().PreDistrictLevel; }

    bool IsPreDistrictUnlocked() const;
    // Each of these is false at the top level.
    bool IsUpdateDistrictLevelEnough() const;
    bool IsUpdatePowerEnough() const;
    bool IsUpdateCashEnough() const;
    /// All three, and the district is not building.
    bool IsUpdateConditionEnough() const;

    // Points. (FacilityPoints.cpp)

    const std::vector<InteractionPoint*>& Points() const { return points; }
    void SetPoints(std::vector<InteractionPoint*> newPoints) { points = std::move(newPoints); }
    int TotalLocation() const { return static_cast<int>(points.size()); }
    int TotalPassengerCount() const;
    /// Null when there is no room. `passenger` holds the point; without one this only looks.
    InteractionPoint* GetPoint(PassengerController* passenger = nullptr);
    /// The facility's own position if it has no points.
    Vector3 GetRandomPosition() const;
    /// Where a passenger who has finished here can go on to, or -1.
    int GetNextAvailableFacilityIdRandom(const PassengerController& passenger);

    InteractionPointType PointType() const { return settings.pointType; }
    bool isFixedPoint() const { return PointType() == InteractionPointType::Fixed; }
    bool isQueuePoint() const { return PointType() == InteractionPointType::Queue; }
    bool isAreaPoint() const { return PointType() == InteractionPointType::Area; }
    bool IsTimeOutLeave() const { return settings.isTimeoutLeave; }
    bool CanBoarding() const { return settings.canBoarding; }
    float JumpAreaDistance() const { return settings.JumpAreaDistance; }
    PassengerRouteType GetPassengerRouteType() const { return settings.passengerRouteType; }
    const std::string& InteractionAnim() const { return settings.interactionAnim; }
    const std::vector<TemplateRef>& InteractEffectPrefabs() const { return settings.interactEffectPrefabs; }
    bool IsShowInteractionUI() const { return settings.isShowInteractionUI; }
    /// The clips that `interactionAnim` may name.
    static constexpr std::array<std::string_view, 7> GetAnimName() {
        return {"Idle", "Sit", "Eat", "SmokeSit", "SmokeStand", "Walk", "Wash"};
    }

    // The counter and the stars. (FacilityService.cpp)

    /// Serves the head of the queue, takes the payment and calls back: at once if the queue time is 0 or less.
    void StartDequeue(Action onDequeDoneCallback);
    /// For a head who leaves unserved: no payment and no callback.
    void CancelDequeue();
    void DequeueTick();
    /// 0 stands for a quarter of the whole wait.
    void QueueTimeSpeedUp(float speedUpDuration = 0);
    /// In seconds; 0 while nobody is served.
    float QueueTimeDuration() const { return queueTimeDuration; }
    void SetQueueTimeDuration(float seconds) { queueTimeDuration = seconds; }
    float QueueTimeElapsed() const { return queueTimeElapsed; }
    void SetQueueTimeElapsed(float seconds) { queueTimeElapsed = seconds; }
    /// Null before the first wait.
    QueueCountDownItem* GetQueueCountDownItem() const { return queueCountDownItem.Get(); }
    void SetQueueCountDownItem(Handle<QueueCountDownItem> item) { queueCountDownItem = item; }

    /// The anchor of its indicators.
    SceneObject& WorldUIPosition() const;
    /// May leave a season star there; a zero position stands for the anchor.
    void ShowWorldUIStar(Vector3 position = {});

protected:
    /// One of its stats at the level that it has.
    float Stat(Cfg::railway::FacilityDataType type) const { return data->GetDataValue(type, level); }

private:
    const Cfg::railway::FacilityLevelInfo& Requirement() const;
    int UpgradeLevel() const;
    int UpgradeStat(Cfg::railway::FacilityDataType type) const;
    int PowerNeededAt(int newLevel) const;

    void InitPoints();
    InteractionPoint* ChoosePoint();
    void ReorderCandidates(std::vector<int>& ids, const PassengerController& passenger);

    void OnDequeDone();
    void TakePayment();
    void InitSpawnStars();

    FacilitySettings settings;
    const Cfg::railway::FacilityData* data = nullptr;
    Handle<DistrictController> district;
    Handle<FacilityModel> facilityModel;
    Handle<FacilityFocus> focus;
    int level = 0;
    bool isMainBody = false;

    std::vector<InteractionPoint*> points;  // On its own children.
    double lastSortTime = 0;
    bool canSort = false;

    Action onDequeDone;
    float queueTimeDuration = 0;
    float queueTimeElapsed = 0;
    bool quickPass = false;
    Handle<QueueCountDownItem> queueCountDownItem;
    bool noviceFirstStar = true;
};

}  // namespace Railway
