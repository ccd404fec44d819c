#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"
#include "world/passengers/PassengerRouteType.h"

namespace Engine {
class NavigationAgent;
}
namespace CrowdAnimation {
class Character;
}

namespace Railway {

class FacilityController;
class InteractionPoint;
class PassengerRouteController;

/// `Sleep` is a passenger in the pool, `DeQueue` one that is served at the head of a queue, `Exit` one on a route out
/// of the station and `GetOn` one on the way to a train's door.
NAMED_ENUM(PassengerState, Sleep, Idle, Walk, DeQueue, Interaction, Exit, GetOn);

/// One visitor, from the entrance to the train. It holds a point at a facility, walks there, queues or spends some
/// time, and asks that facility where to go next. Whoever finds no way on for long enough leaves along a route.
///
/// The object is pooled: a handle to it stays good, but may mean somebody else later. `Life` tells them apart.
class PassengerController : public Component {
public:
    /// Starts a new life on a route, or else standing at that facility. Without either the passenger sleeps.
    void Init(float speed, SceneObject& model, int spawnFacilityId, PassengerRouteType routeType);
    /// For a passenger who was placed on that point: it takes the point and looks for a way on from there.
    void StandAt(InteractionPoint& point);
    /// Once a frame, from the manager.
    void ManualUpdate();
    /// Boarding has begun at the platform on which this passenger has a seat.
    void GetOnTrain(int platformId);
    /// 0 stands for a quarter of the interaction.
    void InteractionTimeSpeedUp(float speedUpDuration);
    /// Lets go of everything and returns to the pool.
    void Reclaim();

    PassengerState State() const { return state; }
    /// The facility or platform that the passenger is heading to or standing at.
    int TargetFacilityId() const { return targetFacilityId; }
    /// Changes when the passenger returns to the pool.
    int Life() const { return life; }
    /// The scaled seconds since `Init`.
    float Age() const;
    const std::string& CurAnim() const { return curAnim; }
    bool IsSit() const;

    /// In seconds; the duration is 0 unless an interaction is running.
    float InteractionTimeDuration() const { return interactionTimeDuration; }
    void SetInteractionTimeDuration(float seconds) { interactionTimeDuration = seconds; }
    float InteractionTimeElapsed() const { return interactionTimeElapsed; }
    void SetInteractionTimeElapsed(float seconds) { interactionTimeElapsed = seconds; }

    SceneObject& PassengerModel() const { return *passengerModel; }
    void SetPassengerModel(SceneObject& model) { passengerModel = model; }
    CrowdAnimation::Character& GpuMesh() const;
    void SetGpuMesh(Handle<CrowdAnimation::Character> character) { gpuMesh = character; }
    SceneObject& InteractionUIPosition() const { return *interactionUIPosition; }
    SceneObject& EmojiUIPosition() const { return *emojiUIPosition; }

    static constexpr std::string_view AnimIdle = "Idle";
    static constexpr std::string_view AnimWalk = "Walk";

    // Set by the template.
    float animDefaultSpeedWalk = 1.2f;
    float animDefaultSpeedIdle = 1;
    float animDefaultSpeedSit = 1;
    float animDefaultSpeedEat = 1;
    float animDefaultSpeedSmoke = 0.8f;
    Handle<SceneObject> interactionUIPosition;
    Handle<SceneObject> emojiUIPosition;

private:
    void OnCreate() override;
    void StartAt(FacilityController& facility);

    // What interrupts any state. Each tells whether it did. (PassengerChoices.cpp)
    bool MakeWayForBuild();
    bool TakeSeat();
    /// For one who holds a seat and is sent elsewhere: the platform no longer counts on it.
    void DropSeat();

    // The states: the way into each, and its step.
    void TransTo(PassengerState next);
    void TransToIdle();
    void TransToWalk(InteractionPoint& point);
    void Walk();
    void Arrive();
    void TransToDeQueue();
    void WaitAtQueueHead();
    void TransToInteraction();
    void Interact();
    /// Takes an `Entrance` route if there is none of that kind, and vanishes if there is none at all.
    void TransToMoveAlongRoute(PassengerRouteType routeType);
    void Sulk();
    void MoveAlongRoute();
    Vector3 RouteSpot() const;
    void WalkToDoor();

    // Where to go next. (PassengerChoices.cpp)
    void CheckNextPositionAvailable();
    void CheckNextFacilityAvailable();
    bool IsCheckDue();
    bool IsNearEnoughToLookAhead() const;
    void MoveUpQueue();
    bool GoOnToNextFacility(FacilityController& facility);
    void WalkOrLeave(InteractionPoint* point, PassengerRouteType wayOut);
    void LeavePoint();

    // The body. (PassengerBody.cpp)
    void MoveTo(Vector3 position);
    void Step();
    void Halt();
    void SetSpeed(float speed);
    bool IsReached() const;
    /// Or as near as there is a way.
    bool HasComeWithin(float distance) const;
    float DistanceToTarget() const;
    void AnimCrossFade(std::string_view name);
    float AnimSpeed(std::string_view name) const;
    void PlayInteractionEffects();
    void StopInteractionEffects();

    /// A callback that does nothing once the passenger has left the state that it is in now.
    Action WhileInThisState(Action action);
    /// That of `targetPoint`.
    FacilityController& TargetFacility() const;
    int InteractionTime() const;

    PassengerState state = PassengerState::Sleep;
    int life = 0;
    int stateChanges = 0;
    double birthTime = 0;

    NavigationAgent* agent = nullptr;  // On the same object.
    Handle<CrowdAnimation::Character> gpuMesh;
    Handle<SceneObject> passengerModel;
    std::string curAnim;
    float aiSpeed = 0;  ///< Of its kind; the agent goes faster on the way to a train.

    int targetFacilityId = 0;
    /// Held, unless the passenger was sent there by a build or by a seat, or is leaving.
    Handle<InteractionPoint> targetPoint;
    Handle<InteractionPoint> lastPoint;
    Vector3 targetPosition;
    int seatPlatformId = 0;  ///< 0 without a seat.

    Handle<PassengerRouteController> routeController;
    int routePointIndex = 0;

    std::optional<double> lastCheckTime;  ///< In real seconds.
    int idleWaitTime = 0;                 ///< Checks that found no way on.
    bool isServed = false;                ///< Has paid at the head of this queue.

    float interactionTimeDuration = 0;
    float interactionTimeElapsed = 0;
    bool quickPass = false;  ///< This interaction has been shortened.
    std::vector<Handle<SceneObject>> interactionEffects;
};

}  // namespace Railway
