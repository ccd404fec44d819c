/*
 * Builds the passenger side of the game scene: the crowd's manager, the shadow mesh, the routes
 * with the spawner of passers-by, and the reward bus. Places and paths come from the station file,
 * while the passenger itself is put together in code as a template. That template has to be
 * registered before PassengersManager makes its pool from it.
 */
#include "world/passengers/PassengersScene.h"

#include "engine/navigation/BezierPath.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "world/StationFile.h"
#include "world/WorldLayers.h"
#include "world/facilities/InteractionPoint.h"
#include "world/passengers/ExPassengerManager.h"
#include "world/passengers/PassengerController.h"
#include "world/passengers/PassengerRoutes.h"
#include "world/passengers/PassengerShadowsManager.h"
#include "world/passengers/PassengersManager.h"

namespace Railway {
namespace {

using StationFile::AddMarker;

constexpr auto kPassengerTemplate = "Passenger";
constexpr auto kRewardBusModel = "Models/Vehicles/DoubleDecker";

void BuildPassenger(SceneObject& object) {
    object.SetLayer(WorldLayers::Passengers());
    SceneObject& overHead = object.AddChild("OverHead");
    overHead.SetLocalPosition({0, 2.3f, 0});
    object.Add<NavigationAgent>();
    auto& passenger = object.Add<PassengerController>();
    // Both kinds of overhead display share one anchor, 2.3 above the passenger's origin, so moving
    // it moves both.
    passenger.interactionUIPosition = passenger.emojiUIPosition = overHead;
}

void BuildShadows() {
    SceneObject& object = Scene::Create("PassengerShadows");
    object.SetLayer(WorldLayers::Passengers());
    // Starts without a mesh. PassengerShadowsManager finds this renderer on its own object and
    // gives it the mesh at the first shadow.
    object.Add<MeshRenderer>(nullptr, Material::Find("BlobShadow"));
    object.Add<PassengerShadowsManager>();
}

void BuildRoutes() {
    SceneObject& routes = Scene::Create("PassengerRoutes");
    for (const Json& entry : StationFile::Get("routes")) {
        const PassengerRouteType kind = entry.at("passengerRouteType");
        SceneObject& route = routes.AddChild(Cfg::NameOf(kind));
        for (const Json& marker : entry.at("points")) AddMarker(route, "Point", marker).Add<InteractionPoint>();
        // Added after the points, because the controller looks for them among its children in
        // OnCreate. The manager below follows the routes for the same reason.
        route.Add<PassengerRouteController>(kind);
    }
    routes.Add<PassengerRouteManager>();
    // The marker's position and direction are those with which the passers-by start.
    AddMarker(routes, "FreePassengerSpawner", StationFile::Get("freePassengerSpawner")).Add<FreePassengerSpawner>();
}

ParticleSettings Confetti() {
    return {.sprite = "fx_star",
            .colors = {Color::Hex(0xFFC233), Color::Hex(0x4CC35A), Color::Hex(0x3E9BF0), Color::Hex(0xF0544F)},
            .burst = 12,
            .spread = 50,
            .lifetime = {0.6f, 0.9f},
            .speed = {5, 8},
            .size = {0.5f, 0.9f},
            .spin = {-240, 240},
            .gravity = {0, -10, 0}};
}

void BuildRewardBus() {
    const Json& plan = StationFile::Get("rewardBus");
    SceneObject& object = Scene::Create("ExPassengers");
    auto& manager = object.Add<ExPassengerManager>();
    manager.route = StationFile::AddPath(object, "Road", plan.at("path"));
    manager.vehicle = Template::Get(kRewardBusModel).Instantiate(&object);
    manager.spawnPoint = AddMarker(object, "SpawnPoint", plan.at("spawnPoint"));
    // Sits on the spawn point itself, so the confetti bursts where the passengers appear.
    manager.particle = manager.spawnPoint->Add<ParticleSystem>();
    manager.particle->settings = Confetti();
}

}  // namespace

void RegisterPassengerTemplates() {
    Template::Register(kPassengerTemplate, BuildPassenger);
}

void BuildPassengers() {
    // Only names the template; the pool is made from it later, in PassengersManager::Init.
    Scene::Create("Passengers").Add<PassengersManager>().passengerTemplate = {kPassengerTemplate};
    BuildShadows();
    BuildRoutes();
    BuildRewardBus();
}

}  // namespace Railway
