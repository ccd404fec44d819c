// The pin over a district that can be upgraded, or over an electric room that is running short.

#include "engine/core/Time.h"
#include "world/districts/DistrictsManager.h"
#include "world/indicators/WorldUI.h"

namespace Railway {
namespace {

constexpr float kSecondsBetweenChecks = 0.3f;
constexpr float kLowPower = 5;

enum class HintType { PowerLow, CanUpdate };

// A main building of a type that is not listed never gets a pin.
std::optional<HintType> HintFor(FacilityType mainBody) {
    switch (mainBody) {
        case FacilityType::CafeterialMainBody:
        case FacilityType::BookstoreMainBody:
        case FacilityType::RestroomMainBody:
        case FacilityType::SupermarketMainBody:
        case FacilityType::CoffeeHouse:
        case FacilityType::SmokingRoom:
        case FacilityType::BoardingArea: return HintType::CanUpdate;
        case FacilityType::ElectricRoomMainBody: return HintType::PowerLow;
        default: return {};
    }
}

}  // namespace

void DistrictController::CheckShowUpHint() {
    const std::optional<HintType> hintType = HintFor(mainBody->TbFacilityData().Type);
    // The time is added in the last test, so it runs only for a built district that can have a
    // hint. Most frames end here.
    if (!hintType || mainBody->Level() == 0 || (checkTimeInterval += Time::Delta()) < kSecondsBetweenChecks) return;
    checkTimeInterval = 0;

    const bool isPower = hintType == HintType::PowerLow;
    // Exactly 5 free still counts as low, and so does a shortage below 0.
    const bool show = isPower ? DistrictsManager::FreePower() <= kLowPower : mainBody->IsUpdateConditionEnough();
    WorldUI& ui = WorldUI::Instance();
    // The handle doubles as the state: a pin is made only when none is up and hidden only when one
    // is, so a check without a change does nothing.
    if (show && !hintObject) {
        const Vector3 position = Object().Position() + hintPosOffset;
        hintObject = isPower ? ui.ShowNoPowerHint(position) : ui.ShowCanUpdateHint(position);
    } else if (!show && hintObject) {
        // Empties the handle as it passes the pin on, so that the next show makes a new one.
        ui.HideHint(*std::exchange(hintObject, nullptr));
    }
}

}  // namespace Railway
