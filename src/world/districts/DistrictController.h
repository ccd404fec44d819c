#pragma once

#include <map>

#include "data/record/RecordParts.h"
#include "engine/navigation/Selector.h"
#include "world/facilities/FacilityController.h"

namespace Engine {
class BezierPath;
struct Sprite;
}  // namespace Engine

namespace Railway {

class DistrictMeshes;

/// By id, in the order in which they were set up.
using FacilityMap = tsl::ordered_map<int, Handle<FacilityController>>;

/// One part of the station, such as the hall or a shop. It owns its facilities, keeps their levels in the save record,
/// runs the timed build of its main building and opens its page when it is tapped.
class DistrictController : public Selectable {
public:
    void Init();
    bool Initted() const { return initted; }
    /// With `buildCompleted`, a build whose time is up ends now instead of within the next second.
    void ManualUpdate(bool buildCompleted = false);

    int DistrictId() const { return districtId; }
    const Cfg::railway::DistrictData& TbDistrictData() const { return *data; }
    /// Its part of the save record.
    DistrictRecordData& GetDistrictRecordData() const { return *record; }
    FacilityController& MainBodyController() const { return *mainBody; }
    const FacilityMap& FacilityControllers() const { return facilities; }
    DistrictMeshes& Meshes() const { return *meshes; }
    /// Both leave the main building as it is.
    void HideAllFacilities() { SetFacilitiesActive(false); }
    void DisplayAllFacilities() { SetFacilitiesActive(true); }

    // Builds and upgrades, each of which saves. The caller tests the conditions and charges. (DistrictBuilds.cpp)

    bool IsBuilding() const { return record->districtState == DistrictState::Building; }
    bool IsOperating() const { return record->districtState == DistrictState::Operating; }
    /// Starts the timed build of the main building. It runs by the device's clock, also while the game is closed.
    void Building(int newLevel);
    /// True when the district is not building afterwards.
    bool BuildingSpeedUp(int durationSec);
    /// Without any building time. A level that the facility does not have is ignored.
    void UpdateFacility(int facilityId, int newLevel);

    /// Whether the station has the power for the facility's next level; false at its top level.
    bool CheckPower(int facilityId) const;
    /// Whether the district that the facility's next level waits for is far enough.
    bool CheckLevel(int facilityId) const;
    bool CheckCanBuild() const;

    // Places and passengers, as of the last recount.

    /// A full district counts at most once a second.
    void UpdateLocationCount();
    bool HasRoom() const;
    int TotalPassengerCount() const { return counts.passengers; }
    void SetTotalPassengerCount(int count) { counts.passengers = count; }
    int TotalLocation() const { return counts.places; }
    void SetTotalLocation(int count) { counts.places = count; }
    int QueuePassengerCount() const { return counts.queuePassengers; }
    void SetQueuePassengerCount(int count) { counts.queuePassengers = count; }
    int TotalQueueLocation() const { return counts.queuePlaces; }
    void SetTotalQueueLocation(int count) { counts.queuePlaces = count; }

    // Its page.

    /// The upgrade page, or the build page if it is not built or is building.
    void OpenRefitPage();
    void FocusTo(int facilityId);
    void DeFocusCurrent();

    // Set by the scene.
    int districtId = 0;           ///< With 0 the district is removed at the start.
    float PassengerCapacity = 1;  ///< A factor on its fixed places.
    float StartCapacity = 0;      ///< The share of its places that is taken when the game starts.
    const Sprite* Thumbnail = nullptr;
    Vector3 hintPosOffset{0, 3, 0};
    std::map<int, Handle<BezierPath>> roadPaths;  ///< By the id of the entrance that each leads to.

private:
    struct Counts {
        int passengers = 0, places = 0, queuePassengers = 0, queuePlaces = 0;
    };

    void OnSelected(Selector&) override;
    void OnDeselected(Selector&) override { DeFocusCurrent(); }

    SceneObject* CreateFacilityObject(const Cfg::railway::FacilityData& row);
    void InitFacility(const Cfg::railway::FacilityData& row, SceneObject& object);
    void SpawnPassengerWhenStartup();
    void SetFacilitiesActive(bool active);

    void CheckBuildComplete();
    void CompleteBuild();
    void RaiseFacilities();
    static bool IsDueForInitLevel(const Cfg::railway::FacilityData& row, int level);

    void CheckShowUpHint();

    const Cfg::railway::DistrictData* data = nullptr;
    DistrictRecordData* record = nullptr;
    Handle<FacilityController> mainBody;
    FacilityMap facilities;
    Handle<DistrictMeshes> meshes;
    bool initted = false;

    float checkBuildInterval = 0.2f;  // Seconds until the next look at the clock.
    float checkTimeInterval = 1;      // Seconds since the last test for a hint.
    Handle<SceneObject> hintObject;
    Counts counts;
    double lastUpdateTime = 0;  // The real time of the last recount.
    int focusedFacilityId = 0;
};

}  // namespace Railway
