#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

namespace Railway {

class FacilityController;
class InteractionCountDownItem;
class PassengerController;

enum class InteractionPointType {
    Fixed,  ///< A chair or a place at a rack, for one passenger.
    Queue,  ///< A place in a line.
    Area,   ///< A piece of open floor, as large as its object's scale in x and z.
};

/// Where a passenger stands or sits to use a facility. Queues and head counts are built on who holds the points.
class InteractionPoint : public Component {
public:
    /// A passenger who holds it already, or none, is ignored; `Release` likewise ignores one who does not.
    void Hold(PassengerController* passenger);
    void Release(PassengerController* passenger);
    bool IsHeldBy(const PassengerController* passenger) const;
    /// In the order in which they came. Passengers are pooled, so they last as long as the scene.
    const std::vector<PassengerController*>& Passengers() const { return passengers; }
    int PassengerCount() const { return static_cast<int>(passengers.size()); }

    /// An area answers a new random spot each time, away from those it answered just before.
    Vector3 Position() const;
    Vector3 Forward() const { return Object().Forward(); }
    /// Where the effects of an interaction appear.
    SceneObject& InteractionModelPos() const { return interactionModelPos ? *interactionModelPos : Object(); }

    // Set by the facility or the route that it belongs to.
    Handle<FacilityController> facilityController;
    int Index = 0;
    InteractionPointType PointType = InteractionPointType::Fixed;
    float EndReachedDistance = 0;
    /// In a queue, the point one step nearer to the head.
    Handle<InteractionPoint> NextPoint;

    Handle<SceneObject> interactionModelPos;
    /// Taken by the first passenger who needs it, and kept.
    Handle<InteractionCountDownItem> interactionCountDownItem;

private:
    std::vector<PassengerController*> passengers;
    mutable long long spotsGiven = 0;  // on an area
};

}  // namespace Railway
