/*
 * Puts passengers together from two pools, a controller object and a model hung below it, and
 * lists them in order of arrival. Once a frame it updates those listed, passes the collected
 * shadows to their mesh and then checks the level of detail. Init has to run before the first
 * Spawn, because it makes the controller pool. Reclaim takes a passenger off the list and
 * separates model and controller again.
 */
#include "world/passengers/PassengersManager.h"

#include "data/tables/TableManager.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "framework/config/BuildConfig.h"
#include "framework/console/GMManager.h"
#include "framework/core/TimeManager.h"
#include "world/GameManager.h"
#include "world/ManualUpdates.h"
#include "world/camera/CameraController.h"
#include "world/crowd/Character.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/EntranceController.h"
#include "world/passengers/PassengerController.h"
#include "world/passengers/PassengerShadowsManager.h"

namespace Railway {
namespace {

constexpr int kPassengersAtFirst = 10;
constexpr int kModelsAtFirst = 2;

// A null from the lookup and a facility of another type both leave the cast as null, and so count
// as no bus stop.
bool IsBusStop(int facilityId) {
    const auto* entrance = dynamic_cast<const EntranceController*>(DistrictsManager::FindFacility(facilityId));
    return entrance && entrance->GetVehicleType() == VehicleType::Bus;
}

}  // namespace

void PassengersManager::Init() {
    controllerPool.emplace(passengerTemplate, kPassengersAtFirst, &Object());
    for (const PassengerData& kind : TableManager::TbPassengers().DataList()) ModelPoolOf(kind);
    if (BuildConfig::Instance().Debug) GMManager::OnDrawInstruct().Add(*this, [this] { DrawDebugSection(); });
}

// Finds the pool of a kind or makes it on first use. A map does not move its entries, so the
// pointers stay valid while other kinds are added. A kind without a template is not remembered: it
// is looked up and logged again at each call.
Pool* PassengersManager::ModelPoolOf(const PassengerData& kind) {
    if (const auto found = modelPools.find(kind.Id); found != modelPools.end()) return &found->second;
    if (const Template* model = Template::Find(kind.PrefabNoSuffix()))
        return &modelPools.try_emplace(kind.Id, *model, kModelsAtFirst, &Object()).first->second;
    Log::Info("Passenger does not exist! {}", kind.PrefabPath);
    return nullptr;
}

PassengerController* PassengersManager::Spawn(Vector3 position, Vector3 forward, int spawnFacilityId,
                                              PassengerRouteType routeType) {
    PassengersManager& self = Instance();
    // Until the game is initted, passengers are drawn only from the kinds already in play.
    if (GameManager::Initted())
        self.kinds.Grow(TableManager::TbDistricts().GetTotalDataValueCurLevel(FacilityDataType::Rating),
                        TimeManager::FPS());
    const PassengerData& kind = self.kinds.GetWeightedRandomPassenger();
    Pool* models = self.ModelPoolOf(kind);
    // Checked before anything is taken from a pool, so a failed spawn leaves no idle controller
    // behind and is not counted.
    if (!models) return nullptr;

    SceneObject& model = *models->GetPooledObject();
    SceneObject& object = *self.controllerPool.value().GetPooledObject();
    model.SetParent(&object);
    // Has to follow SetParent, as the placement is relative to the new parent.
    model.ResetLocalPlacement();
    object.SetPosition(position);
    object.SetForward(forward);

    PassengerController& passenger = *object.Get<PassengerController>();
    self.passengerControllers.emplace_back(passenger);
    ++self.counts.spawned;
    passenger.Init(kind.Speed, model, spawnFacilityId, routeType);
    // Update_Lod reaches the crowd only when the switch reports a change, so a newcomer must be
    // given the current level here.
    passenger.GpuMesh().SwitchLod(self.lod.Level());
    if (!self.firstPassenger && IsBusStop(spawnFacilityId)) self.firstPassenger = passenger;
    return &passenger;
}

PassengerController* PassengersManager::SpawnAt(InteractionPoint& point) {
    PassengerController* passenger = Spawn(point.Position(), point.Forward(), 0);
    if (passenger) passenger->StandAt(point);
    return passenger;
}

void PassengersManager::Reclaim(PassengerController& passengerController) {
    PassengersManager& self = Instance();
    // Each is listed once, and the oldest, near the front, leave first.
    const auto listed =
        std::ranges::find(self.passengerControllers, &passengerController, &Handle<PassengerController>::Get);
    // Someone already reclaimed is no longer listed, so a second call does nothing.
    if (listed == self.passengerControllers.end()) return;
    self.passengerControllers.erase(listed);
    passengerController.PassengerModel().SetActive(false);
    // The two go back separately, since the next Spawn may pair this controller with a model of
    // another kind.
    passengerController.PassengerModel().SetParent(&self.Object());
    passengerController.SetActive(false);
}

PassengerController* PassengersManager::FirstPassenger() {
    return Instance().firstPassenger.Get();
}

void PassengersManager::OnUpdate() {
    ManualUpdateEach(passengerControllers);
    PassengerShadowsManager::Instance().DrawMeshDirect();
    Update_Lod();
}

void PassengersManager::Update_Lod() {
    const CameraController& camera = CameraController::Instance();
    if (!lod.Update(camera.GetOrthoCamera().Size(), TimeManager::FPS(), static_cast<float>(camera.LowFPS))) return;
    for (const Handle<PassengerController>& passenger : passengerControllers)
        passenger->GpuMesh().SwitchLod(lod.Level());
}

void PassengersManager::DrawDebugSection() const {
    GMManager::Section("乘客信息：", [this] {
        Gui::Button(fmt::format("LOD等级：{}", CurrentLodLevel()));
        Gui::Button(fmt::format("乘客数量： {}", PassengerCount()));
    });
}

}  // namespace Railway
