/*
 * Builds the station's surroundings and offers the slow loading as a list of small steps, which a
 * caller can spread out. The navigation mesh is built only by those steps and not by BuildScenery,
 * so both are needed for a working station.
 */
#include "world/scenery/Scenery.h"

#include "data/tables/TableManager.h"
#include "engine/core/Resources.h"
#include "engine/navigation/BoxCollider.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "world/StationFile.h"
#include "world/WorldLayers.h"
#include "world/scenery/DayNightManager.h"
#include "world/scenery/SpecialFacilityManager.h"

namespace Railway {
namespace {

const Template& ModelOf(const char* member) {
    return Template::Get(StationFile::Get(member));
}

void BuildNavigationMesh() {
    const auto numbers = StationFile::Get("ground").get<std::vector<float>>();
    std::vector<Vector3> corners;
    // Three numbers make a corner, and an incomplete rest is dropped: 7 numbers give 2 corners.
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3)
        corners.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    Navigation::Build(corners);
}

/// Of every level, so that no upgrade has to wait for the disk.
void LoadFacilityModels(int slice, int sliceCount) {
    const auto& assets = TableManager::TbAssets();
    // Slice 3 of 16 takes assets 3, 19, 35 and so on, so each asset falls into exactly one slice.
    // A slice beyond the last asset does nothing.
    for (int i = slice; i < assets.Count(); i += sliceCount)
        for (const char* variant : {"", "_Lod"}) Template::Find(assets[i].PrefabPathNoSuffix() + variant);
}

void BuildGround() {
    constexpr float kReach = 300;
    SceneObject& ground = Scene::Create("Ground");
    ground.SetLayer(WorldLayers::Ground());
    // The top face lies at height 0; the box reaches 1 below it.
    ground.Add<BoxCollider>(Bounds{{-kReach, -1, -kReach}, {kReach, 0, kReach}});
}

constexpr float At(float hour) {
    return hour / 24;
}

void BuildDaylight() {
    constexpr Color kNight{0.30f, 0.37f, 0.62f}, kDawn{0.86f, 0.78f, 0.88f}, kMorning{1, 0.96f, 0.9f};
    constexpr Color kEvening{1, 0.92f, 0.8f}, kDusk{0.72f, 0.65f, 0.84f};

    SceneObject& object = Scene::Create("DayNight");
    DayNightManager& manager = object.Add<DayNightManager>();
    // Night fades between 4:00 and 6:30 and returns between 18:15 and 19:45. The lamps switch
    // within these slopes, where the ratio passes the thresholds of DayNightManager.
    manager.nightRatioCurve = {
        {At(4), 1}, {At(6.5f), 0, Easing::InOutSine}, {At(18.25f), 0}, {At(19.75f), 1, Easing::InOutSine}};
    manager.colorGradient = {{At(4), kNight},  {At(5.5f), kDawn},     {At(6.5f), kMorning}, {At(8), kWhite},
                             {At(17), kWhite}, {At(18.5f), kEvening}, {At(19.4f), kDusk},   {At(20.5f), kNight}};
    manager.maskMap = Resources::Load<Texture>(StationFile::Get("maskMap"));
    manager.maskHalfLength = StationFile::Get("maskHalfLength");
    // Starts switched off; DayNightManager::SetCurrentState turns it on at night.
    manager.streetLamp = ModelOf("streetLamp").InstantiateInactive(&object);
}

}  // namespace

std::vector<Action> StationPreloads() {
    constexpr int kModelSlices = 16;
    std::vector<Action> steps{BuildNavigationMesh, [] { ModelOf("landscape"); }, [] { ModelOf("streetLamp"); }};
    // The slice is captured by value, because the steps run after the loop has ended.
    for (int slice = 0; slice < kModelSlices; ++slice)
        steps.emplace_back([slice] { LoadFacilityModels(slice, kModelSlices); });
    return steps;
}

void BuildScenery() {
    ModelOf("landscape").Instantiate();
    BuildGround();
    BuildDaylight();
    Scene::Create("SpecialFacilities").Add<SpecialFacilityManager>();
}

}  // namespace Railway
