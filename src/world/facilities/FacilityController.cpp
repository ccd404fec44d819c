/*
 * Ties a facility to its district, its table row, its model and its highlight. `Init` sets the
 * data and level first, since the model, the highlight and the points are built on them. Later
 * model changes come through `OnModelUpdate`, which also renews a highlight that is showing.
 */
#include "world/facilities/FacilityController.h"

#include "data/tables/TableManager.h"
#include "world/districts/DistrictController.h"
#include "world/facilities/FacilityFocus.h"
#include "world/facilities/FacilityModel.h"

namespace Railway {

void FacilityController::Init(DistrictController& owner, int facilityId, int startLevel) {
    district = owner;
    data = &TableManager::TbFacilities().GetById(facilityId);
    level = startLevel;
    // The first id in the district's row is its main building.
    isMainBody = facilityId == owner.TbDistrictData().FacilityIds.front();
    facilityModel = Object().Add<FacilityModel>(*this);
    focus = Object().Add<FacilityFocus>(*this);
    InitPoints();

    if (isMainBody && owner.IsBuilding())
        Building(level);
    else
        facilityModel->CreateModel(level);
    // The other facilities stay switched off until the district operates; the main building stays
    // on, as it shows the building site.
    if (!isMainBody && !owner.IsOperating()) SetActive(false);
    InitSpawnStars();
}

void FacilityController::OnModelUpdate(SceneObject& model) {
    facilityModel->Place(model);
    if (focus->IsFocusing()) focus->RefreshFocusModel();
}

void FacilityController::Focus() {
    focus->Focus();
}

void FacilityController::DeFocus() {
    focus->DeFocus();
}

SceneObject& FacilityController::WorldUIPosition() const {
    if (settings.worldUIPosition) return *settings.worldUIPosition;
    // Goes one step at most, since the main building does not pass this test.
    if (settings.starUseMainBodyPos && !isMainBody) return district->MainBodyController().WorldUIPosition();
    return Object();
}

}  // namespace Railway
