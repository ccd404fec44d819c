#pragma once

#include "world/facilities/FacilityController.h"

namespace Engine {
class Animator;
}

namespace Railway {

/// A row of cubicles, whose doors swing open for a passenger who comes or goes. Door i belongs to point i.
class ToiletController : public FacilityController {
public:
    using FacilityController::FacilityController;

    /// Gives the parts "Door0", "Door1" and so on of a model, if it has any, their swing.
    static void AnimateDoors(SceneObject& model);

    void OnModelUpdate(SceneObject& model) override;
    void ManualUpdate() override;
    void EndInteraction(PassengerController& passenger) override;

    float openDoorDistance = 4;

private:
    struct Door {
        Handle<Animator> animator;
        const PassengerController* occupant = nullptr;  ///< Whom it has let in, and who still holds its point.

        void Open() const;
    };

    void CheckOpenDoor();

    std::vector<Door> doors;
    float checkTime = 0;
};

}  // namespace Railway
