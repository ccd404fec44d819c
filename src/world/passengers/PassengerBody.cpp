// How a passenger moves and looks.

#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "world/crowd/Character.h"
#include "world/facilities/FacilityController.h"
#include "world/facilities/FacilityEffectManager.h"
#include "world/passengers/PassengerController.h"

namespace Railway {
namespace {

constexpr float kStandstill = 0.1f;
/// How much faster the legs go for each unit a second above the passenger's own speed.
constexpr float kHurry = 0.5f;

}  // namespace

void PassengerController::MoveTo(Vector3 position) {
    // `targetPosition` has to follow the agent's destination, because `DistanceToTarget` measures
    // to the former.
    agent->destination = targetPosition = position;
    agent->SearchPath();
    AnimCrossFade(AnimWalk);
}

void PassengerController::Step() {
    // Undoes an earlier `Halt`; `MoveTo` does not do so itself.
    agent->isStopped = false;
    agent->Tick(Time::Delta());
}

void PassengerController::Halt() {
    agent->isStopped = true;
}

// The next clip is started anew even if it is the current one, so that the legs keep up.
void PassengerController::SetSpeed(float speed) {
    // The speed of a clip is worked out when the clip starts, so a change of speed has to come
    // before `MoveTo`.
    agent->speed = speed;
    curAnim.clear();
}

bool PassengerController::IsReached() const {
    // Someone held up by others may never get to the exact spot. Standing nearly still within the
    // point's own tolerance counts as arriving too.
    return agent->ReachedDestination() ||
           (glm::length(agent->Velocity()) <= kStandstill && DistanceToTarget() <= targetPoint->EndReachedDistance);
}

bool PassengerController::HasComeWithin(float distance) const {
    return DistanceToTarget() <= distance || agent->ReachedDestination();
}

float PassengerController::DistanceToTarget() const {
    return glm::distance(Object().Position(), targetPosition);
}

void PassengerController::AnimCrossFade(std::string_view name) {
    if (name == curAnim) return;
    curAnim = name;
    gpuMesh->PlayAnim(name, {}, AnimSpeed(name));
}

float PassengerController::AnimSpeed(std::string_view name) const {
    // With an `aiSpeed` of 2 and an agent speed of 3, a default of 1.2 becomes 1.2 + 1 * 0.5 =
    // 1.7.
    if (name == AnimWalk) return animDefaultSpeedWalk + (agent->speed - aiSpeed) * kHurry;
    if (name == "Sit") return animDefaultSpeedSit;
    if (name == "Eat") return animDefaultSpeedEat;
    if (name == "SmokeSit" || name == "SmokeStand") return animDefaultSpeedSmoke;
    return animDefaultSpeedIdle;
}

bool PassengerController::IsSit() const {
    // "SmokeStand" is left out, as that clip is played on foot. After `SetSpeed` the name is
    // empty, so this is false until the next clip starts.
    return curAnim == "Eat" || curAnim == "Sit" || curAnim == "SmokeSit";
}

CrowdAnimation::Character& PassengerController::GpuMesh() const {
    return *gpuMesh;
}

void PassengerController::PlayInteractionEffects() {
    // Clears the list first, so that effects still showing are switched off before new ones join
    // it.
    StopInteractionEffects();
    const SceneObject& place = targetPoint->InteractionModelPos();
    for (const TemplateRef& effect : TargetFacility().InteractEffectPrefabs())
        if (const Template* found = effect.Find())
            interactionEffects.emplace_back(
                FacilityEffectManager::Instance().Show(*found, place.Position(), place.Forward()));
}

void PassengerController::StopInteractionEffects() {
    // The effects are switched off, not destroyed. With an empty list this does nothing, so
    // callers need not check.
    for (const Handle<SceneObject>& effect : interactionEffects) effect->SetActive(false);
    interactionEffects.clear();
}

}  // namespace Railway
