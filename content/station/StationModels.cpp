#include "content/station/StationModels.h"

#include <fmt/format.h>

#include "content/common/Bake.h"
#include "content/kit/Export.h"
#include "content/station/Districts.h"
#include "content/station/Landscape.h"
#include "content/station/Railway.h"

namespace Content {
namespace {

using namespace Station;

// In triangles that face the camera. The game merges a district into its facilities' mesh only up to 10,000 vertices.
constexpr int kDistrictBudget = 4000;
constexpr int kPlatformBudget = 800;
// Five show at once when the camera is furthest out. A platform is as long as twenty facilities, and with a facility's
// coarse budget its canopies would lose their frames and its benches their backs.
constexpr int kCoarsePlatformBudget = 300;
constexpr int kLandscapeBudget = 160'000;
constexpr int kNightLightsBudget = 12'000;

const Occlusion kIndoors{.reach = 0.7f, .strength = 0.42f};
const Occlusion kNone{.strength = 0};

/// Stores what is drawn in the world as a model with its origin at `origin`.
void Write(Bake& bake, const std::string& path, Vector3 origin, const Drawing& drawing, int budget, bool withCoarse) {
    const Drawing local = [&](Sketch s) { drawing(s.At(-origin)); };
    WriteModel(bake, path, DrawForCamera(local), budget, kIndoors);
    if (withCoarse) WriteModel(bake, path + "_Lod", DrawForCamera(local, Detail::Coarse), budget, kIndoors);
}

}  // namespace

void BakeStationModels(Bake& bake) {
    std::vector<std::function<void()>> jobs;
    jobs.emplace_back([&] {
        const Landscape landscape = DrawLandscape();
        WriteModel(bake, "Models/Station/Landscape", landscape.always, kLandscapeBudget, kNone);
        WriteModel(bake, "Models/Station/NightLights", landscape.nightLights, kNightLightsBudget, kNone);
    });
    for (const Plan::District& district : Plan::Districts()) {
        for (int level = 0; level <= kTopDistrictLevel; ++level) {
            jobs.emplace_back([&, level] {
                // The game never merges a plot, so it would show a coarse one beside the fine one.
                Write(
                    bake, fmt::format("Models/Districts/{}_{}", NameOf(district.type), level),
                    district.MainBody().position,
                    [&](Sketch s) { level == 0 ? Plot(s, district) : BuiltDistrict(s, district, level); },
                    kDistrictBudget, level > 0);
            });
        }
    }
    const Plan::Facility& platform = Plan::DistrictOf(Plan::DistrictType::BoardingArea).facilities[1];
    for (int look = 0; look <= 3; ++look) {
        jobs.emplace_back([&, look] {
            const std::string path = fmt::format("Models/Facilities/{}_{}", NameOf(platform.type), look);
            const Drawing local = [&](Sketch s) { Platform(s.At(-platform.position), look); };
            Write(bake, path, {}, local, kPlatformBudget, false);
            if (look > 0) WriteCoarseModel(bake, path, local, kCoarsePlatformBudget, {Plan::kCameraAngles.y}, kIndoors);
        });
    }
    InParallel(jobs.size(), [&](std::size_t i) { jobs[i](); });
}

}  // namespace Content
