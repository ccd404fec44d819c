#include "world/facilities/ToiletController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "world/passengers/PassengerController.h"

namespace Railway {
namespace {

constexpr auto kOpen = "Open";

}  // namespace

void ToiletController::AnimateDoors(SceneObject& model) {
    constexpr float kOpenDegrees = -100, kSeconds = 3.2f;
    const Curve swing{{0, 0}, {0.12f, kOpenDegrees, Easing::OutQuad}, {0.85f, kOpenDegrees}, {1, 0, Easing::InOutSine}};
    for (int i = 0; SceneObject* door = model.FindDescendant("Door" + std::to_string(i)); ++i)
        door->Add<Animator>().AddState(kOpen, Clip(kSeconds).Turn(*door, swing, kUp)).OnTrigger(kOpen);
}

void ToiletController::OnModelUpdate(SceneObject& model) {
    FacilityController::OnModelUpdate(model);
    const std::vector<Animator*> animators = model.GetAllInChildren<Animator>();
    doors.resize(std::min(animators.size(), Points().size()));
    for (std::size_t i = 0; i < doors.size(); ++i) {
        doors[i].animator = animators[i];
        animators[i]->Play(kOpen, 1);  // The model may have gone to its pool with a door ajar.
    }
}

void ToiletController::ManualUpdate() {
    constexpr float kCheckSeconds = 0.3f;
    DequeueTick();
    if ((checkTime += Time::Delta()) <= kCheckSeconds) return;
    checkTime = 0;
    CheckOpenDoor();
}

void ToiletController::CheckOpenDoor() {
    for (std::size_t i = 0; i < doors.size(); ++i) {
        const auto& holders = Points()[i]->Passengers();
        if (doors[i].isFull || holders.empty()) continue;
        if (glm::distance(holders.front()->Object().Position(), Object().Position()) > openDoorDistance) continue;
        doors[i].isFull = true;
        doors[i].animator->SetTrigger(kOpen);
    }
}

void ToiletController::EndInteraction(PassengerController& passenger) {
    for (std::size_t i = 0; i < doors.size(); ++i) {
        if (!Points()[i]->IsHeldBy(&passenger)) continue;
        doors[i].animator->SetTrigger(kOpen);
        doors[i].isFull = false;
    }
}

}  // namespace Railway
