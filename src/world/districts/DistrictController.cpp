/*
 * Sets up a district from its table row and save record, then keeps it running: its facilities,
 * its passenger counts and its page. `Init` has to come first, since nearly all else reads the
 * row, the record or the main building that it finds. After that `ManualUpdate` runs the active
 * facilities, then the clock of the build, then the hint. The counts are a snapshot that
 * `UpdateLocationCount` renews, and `HasRoom` judges by that snapshot alone. Focus is remembered
 * by facility id, so that the old one can be released before another gets it.
 */
#include "world/districts/DistrictController.h"

#include "data/config/AudioConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/RandomUtil.h"
#include "framework/pages/UIManager.h"
#include "services/tutorial/NoviceManager.h"
#include "world/Screens.h"
#include "world/districts/DistrictMeshes.h"
#include "world/districts/DistrictsManager.h"
#include "world/passengers/PassengersManager.h"

namespace Railway {

void DistrictController::Init() {
    // All that shows of a district comes from its facilities' levels.
    for (const MeshRenderer* preview : Object().GetAllInChildren<MeshRenderer>()) preview->Object().Destroy();
    meshes = Object().Add<DistrictMeshes>();
    // `AddModelToLODGroup` and `AddWorker` index into the groups made here, so this precedes the
    // set-up of the facilities.
    meshes->InitLODGroup();

    data = &TableManager::TbDistricts().GetById(districtId);
    record = &RecordManager::Data().GetDistrictRecordDataByID(districtId);
    for (const int id : data->FacilityIds) {
        const FacilityData& row = TableManager::TbFacilities().GetById(id);
        // A facility whose prefab is not found is left out, and the others are still set up.
        if (SceneObject* object = CreateFacilityObject(row)) InitFacility(row, *object);
    }
    SpawnPassengerWhenStartup();
    meshes->CombineFacilityMeshesFromAllGroups();
    // Set last: until then `UpdateLocationCount` always recounts, as the start-up passengers need.
    initted = true;
}

void DistrictController::SpawnPassengerWhenStartup() {
    if (StartCapacity <= 0 || NoviceManager::IsNovice() || !IsOperating()) return;
    UpdateLocationCount();
    // With a share of 0.5, 10 places and 4 queue places, 7 passengers are tried. The places
    // already include the factor `PassengerCapacity`.
    for (int left = ToInt(StartCapacity * static_cast<float>(counts.places + counts.queuePlaces)); left > 0; --left) {
        // Each passenger draws anew among the built facilities. A draw that yields no free point
        // is not repeated, so fewer may appear than were tried.
        const auto facility = ListExtensions::GetRandomItem(facilities | std::views::values,
                                                            [](const auto& each) { return each->Level() > 0; });
        if (InteractionPoint* point = facility ? facility->GetPoint() : nullptr) PassengersManager::SpawnAt(*point);
    }
}

SceneObject* DistrictController::CreateFacilityObject(const FacilityData& row) {
    const std::string path = row.ControllerPrefabNoSuffix();
    // A facility without a prefab still gets an object, named by its id, to carry its controller.
    if (path.empty()) return &Object().AddChild(std::to_string(row.Id));

    const Template* controller = Template::Find(path);
    if (!controller) {
        Log::Error("找不到Prefab: {}", path);
        return nullptr;
    }
    SceneObject& object = controller->Instantiate(&Object());
    object.SetName(fmt::format("{}_{}", row.Id, controller->Name()));
    return &object;
}

void DistrictController::InitFacility(const FacilityData& row, SceneObject& object) {
    FacilityController& facility = object.GetOrAdd<FacilityController>();
    const bool isMainBody = row.Id == data->FacilityIds.front();
    if (isMainBody) mainBody = facility;

    int level = record->GetFacilityLevel(row.Id);
    // The main building gets its first level without any condition, the others only when their
    // requirement is met. Since its id is the first in the row, its level is already in the record
    // when the others are tested, and they may depend on this same district.
    if (isMainBody ? level < row.InitLevel : IsDueForInitLevel(row, level)) {
        level = row.InitLevel;
        record->SetFacilityLevel(row.Id, level);
    }
    facility.Init(*this, row.Id, level);
    facilities[row.Id] = facility;
    DistrictsManager::Instance().Register(facility);
}

void DistrictController::SetFacilitiesActive(bool active) {
    for (const auto& [id, facility] : facilities)
        if (facility != mainBody) facility->SetActive(active);
}

void DistrictController::ManualUpdate(bool buildCompleted) {
    for (const auto& [id, facility] : facilities)
        if (facility->Object().IsActive()) facility->ManualUpdate();
    // An interval of 0 makes the check below read the clock in this call.
    if (buildCompleted) checkBuildInterval = 0;
    CheckBuildComplete();
    CheckShowUpHint();
}

void DistrictController::UpdateLocationCount() {
    // While there is room, each call recounts, so that `HasRoom` does not let in too many. A full
    // district may rest for a second on its old counts.
    if (initted && counts.passengers >= counts.places && Time::RealElapsed() - lastUpdateTime < 1) return;
    lastUpdateTime = Time::RealElapsed();
    counts = {};
    for (const auto& [id, facility] : facilities) {
        if (facility->Level() < 1) continue;
        const int passengers = facility->TotalPassengerCount();
        counts.passengers += passengers;
        // Passengers at a facility that is not a fixed point count as queuing. The two tests are
        // separate, so a facility that is both kinds adds to both sorts of places.
        if (facility->isFixedPoint())
            counts.places += facility->TotalLocation();
        else
            counts.queuePassengers += passengers;
        if (facility->isQueuePoint()) counts.queuePlaces += facility->TotalLocation();
    }
    // Only the fixed places are scaled: with a factor of 1.5, 10 become 15, while queue places
    // stay as counted.
    counts.places = ToInt(PassengerCapacity * static_cast<float>(counts.places));
}

bool DistrictController::HasRoom() const {
    // Both limits must hold, except that a district without queue places ignores the first. With
    // 10 places and 4 queue places, 4 queuing passengers close it even if only 6 are there in all.
    return (counts.queuePlaces == 0 || counts.queuePassengers < counts.queuePlaces) &&
           counts.passengers < counts.places;
}

void DistrictController::OnSelected(Selector&) {
    const bool isPageMoving = !UIManager::GetCanvasGroup().blocksRaycasts;
    // There is no main building if its prefab was not found, and both pages need one.
    if (!isPageMoving && DistrictsManager::Instance().IsClickable() && mainBody) OpenRefitPage();
}

void DistrictController::OpenRefitPage() {
    AudioManager::PlaySound(AudioConfig::Instance().ClickBuilding);
    if (mainBody->Level() > 0 && !IsBuilding())
        Screens::Current().OpenFacilityRefitPage(*this);
    else
        Screens::Current().OpenDistrictBuildPage(*this);
    FocusTo(mainBody->FacilityId());
}

void DistrictController::FocusTo(int facilityId) {
    DeFocusCurrent();
    facilities.at(facilityId)->Focus();
    focusedFacilityId = facilityId;
}

void DistrictController::DeFocusCurrent() {
    // The id is cleared before the call, so a second call does nothing. 0 stands for no focus,
    // which is why ids must be positive.
    if (focusedFacilityId > 0) facilities.at(std::exchange(focusedFacilityId, 0))->DeFocus();
}

}  // namespace Railway
