#pragma once

#include <map>
#include <optional>
#include <span>

#include "framework/core/Singleton.h"
#include "framework/pool/Pool.h"
#include "world/LodSwitch.h"
#include "world/passengers/PassengerKinds.h"
#include "world/passengers/PassengerRouteType.h"

namespace Railway {

class InteractionPoint;
class PassengerController;

/// The crowd: brings passengers in from their pools, moves them all once a frame and chooses their level of detail.
class PassengersManager : public Singleton<PassengersManager> {
public:
    struct Statistics {
        int spawned = 0;
        int boarded = 0;
    };

    void Init();

    /// A passenger of a random kind, who takes a point of that facility, or walks a route if one is named. Null if
    /// the kind has no model.
    static PassengerController* Spawn(Vector3 position, Vector3 forward, int spawnFacilityId,
                                      PassengerRouteType routeType = PassengerRouteType::None);
    /// One who stands at that point and holds it.
    static PassengerController* SpawnAt(InteractionPoint& point);
    /// For the passenger itself: others call `PassengerController::Reclaim`.
    static void Reclaim(PassengerController& passengerController);

    /// Those in play, the oldest first.
    static std::span<const Handle<PassengerController>> Passengers() { return Instance().passengerControllers; }
    static int PassengerCount() { return static_cast<int>(Passengers().size()); }
    /// The first who ever got off a bus, for the tutorial to follow.
    static PassengerController* FirstPassenger();
    /// Of this run.
    static Statistics& Counts() { return Instance().counts; }

    int CurrentLodLevel() const { return lod.Level(); }

    TemplateRef passengerTemplate;
    PassengerKinds kinds;

private:
    static constexpr float LOD1Size = 12;

    void OnUpdate() override;
    void Update_Lod();
    void DrawDebugSection() const;
    Pool* ModelPoolOf(const PassengerData& kind);

    std::optional<Pool> controllerPool;
    std::map<int, Pool> modelPools;  // By kind.
    std::vector<Handle<PassengerController>> passengerControllers;
    Handle<PassengerController> firstPassenger;
    Statistics counts;
    LodSwitch lod{LOD1Size};
};

}  // namespace Railway
