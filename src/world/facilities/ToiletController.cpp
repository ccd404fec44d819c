#include "world/facilities/ToiletController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "world/passengers/PassengerController.h"

namespace Railway {
namespace {

constexpr auto kOpen = "Open";
// The shares of its swing between which a door stands wide open.
constexpr float kOpenAt = 0.12f, kClosesAt = 0.85f;

}  // namespace

void ToiletController::AnimateDoors(SceneObject& model) {
    constexpr float kOpenDegrees = -100, kSeconds = 3.2f;
    const Curve swing{
        {0, 0}, {kOpenAt, kOpenDegrees, Easing::OutQuad}, {kClosesAt, kOpenDegrees}, {1, 0, Easing::InOutSine}};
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
        Door& door = doors[i];
        const InteractionPoint& point = *Points()[i];
        // One who had to wait for the next facility, or was called away, leaves long after the interaction.
        if (door.occupant && !point.IsHeldBy(door.occupant)) {
            door.occupant = nullptr;
            door.Open();
        }
        if (door.occupant || point.PassengerCount() == 0) continue;
        const PassengerController* holder = point.Passengers().front();
        if (glm::distance(holder->Object().Position(), Object().Position()) > openDoorDistance) continue;
        door.occupant = holder;
        door.Open();
    }
}

void ToiletController::EndInteraction(PassengerController& passenger) {
    for (std::size_t i = 0; i < doors.size(); ++i)
        if (Points()[i]->IsHeldBy(&passenger)) doors[i].Open();
}

// A door that is open already stays so for longer, instead of snapping shut to start again.
void ToiletController::Door::Open() const {
    const float time = animator->Current().normalizedTime;
    if (time > 0 && time < kClosesAt)
        animator->Play(kOpen, std::min(time, kOpenAt));
    else
        animator->SetTrigger(kOpen);
}

}  // namespace Railway
