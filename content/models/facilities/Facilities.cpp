#include "content/models/facilities/Facilities.h"

#include <set>

#include "content/common/Bake.h"
#include "content/kit/Export.h"
#include "content/kit/Thinning.h"
#include "content/models/Emblems.h"
#include "content/models/Models.h"
#include "content/models/facilities/Staff.h"
#include "content/plan/Site.h"
#include "content/sprites/Atlas.h"

namespace Content {
namespace {

using namespace Palette;

constexpr int kPictureSize = 256;

std::vector<FacilityDesign> AllDesigns() {
    std::vector<FacilityDesign> designs;
    for (auto group : {ForecourtFacilities, CheckInFacilities, HallFacilities, UtilityFacilities, ShopFacilities,
                       DiningFacilities, ComfortFacilities})
        std::ranges::copy(group(), std::back_inserter(designs));
    return designs;
}

/// The camera's yaw in the space of each facility of this kind.
std::vector<float> CameraYaws(Plan::FacilityType type) {
    std::set<float> yaws;
    for (const Plan::District& district : Plan::Districts())
        for (const Plan::Facility& facility : district.facilities)
            if (facility.type == type) yaws.insert(Plan::kCameraAngles.y - facility.yaw);
    return {yaws.begin(), yaws.end()};
}

/// A pale pad with marked corners and a plus: something can be built here.
void UnbuiltSpot(Sketch s, Vector2 size) {
    const Sketch pad = s.Over(3);
    const float shortest = std::min(size.x, size.y);
    const float arm = std::min(shortest * 0.34f, 0.8f), line = std::clamp(shortest * 0.07f, 0.06f, 0.16f);
    pad.Tile(size - 2 * line, kSky.Translucent(0.28f));
    for (Sketch corner : pad.Corners(size.x / 2, size.y / 2))
        corner.Patch({{0, 0}, {-arm, 0}, {-arm, -line}, {-line, -line}, {-line, -arm}, {0, -arm}}, kSnow.Glowing(0.4f));
    const float radius = std::min(shortest * 0.32f, 0.7f);
    pad.Over().Patch(Circle(radius, 12), kBlue.Mixed(kSky, 0.4f).Glowing(0.4f));
    // Turned, since the camera looks from a corner and would see a cross.
    pad.Over(2).Turned(45).Scaled(radius * 1.2f).Patch(Emblems::Plus(), kSnow.Glowing(0.4f));
}

/// Passengers walk close by, and the camera must see over it.
void CheckFit(const std::string& path, const Model& model, const Plan::Kind& kind) {
    constexpr float kSlack = 0.2f;
    const Bounds extent = model.Extent();
    const Engine::Rect ground{Plan::FromAbove(extent.min), Plan::FromAbove(extent.max)};
    if (Plan::Grown(kind.footprint, kSlack).Intersection(ground) != ground || extent.max.y > kind.height + kSlack)
        throw BakeError(path + " is larger than the plan allows");
}

AtlasSprite BakeFacility(Bake& bake, const FacilityDesign& design) {
    const Plan::Kind& kind = Plan::KindOf(design.type);
    const auto pathOf = [&](auto variant) {
        return fmt::format("Models/Facilities/{}_{}", NameOf(design.type), variant);
    };
    const auto drawingOf = [&](int level) { return [&design, level](Sketch s) { design.draw(s, {level}); }; };

    WriteModel(bake, pathOf(0), Draw([&](Sketch s) { UnbuiltSpot(s, kind.footprint.Size()); }),
               Budget::kCoarseFacility);
    // An unbuilt spot is never merged into its district's meshes, so the game shows both of its models at once.
    WriteModel(bake, pathOf(0) + "_Lod", Model(), 0);

    if (!kind.staff.empty()) {
        const Drawing staff = [&](Sketch s) { StaffFigure(s, kind.type); };
        constexpr Occlusion kStaffOcclusion{.reach = 0.3f};
        WriteModel(bake, pathOf("Staff"), Draw(staff), Budget::kFigure, kStaffOcclusion);
        // Stands still in the district's coarse mesh, so its moving parts need no nodes of their own.
        Model still;
        still.Add(Draw(staff, Detail::Coarse));
        std::vector<float> seenFrom;  // The camera's yaw in the figure's own space, wherever one stands.
        for (const float yaw : CameraYaws(design.type))
            for (const Plan::Spot& spot : kind.staff) seenFrom.push_back(yaw - spot.yaw);
        WriteModel(bake, pathOf("Staff_Lod"), Thinned(still, Budget::kCoarseFigure, seenFrom), Budget::kCoarseFigure,
                   kStaffOcclusion);
    }

    const std::vector<float> yaws = CameraYaws(design.type);
    std::vector<float> frontYaws{140, 220};  // A detailed model keeps both of its sides.
    frontYaws.insert(frontYaws.end(), yaws.begin(), yaws.end());
    for (int level = 1; level <= 3; ++level) {
        const Model model = Draw(drawingOf(level));
        CheckFit(pathOf(level), model, kind);
        WriteModel(bake, pathOf(level), WithoutBackFaces(model, frontYaws), Budget::kFacility);
        WriteCoarseModel(bake, pathOf(level), drawingOf(level), Budget::kCoarseFacility, yaws);
    }
    Model portrait = Draw(drawingOf(2));
    for (const Plan::Spot& spot : kind.staff)
        StaffFigure(Sketch(portrait).At(spot.position).Turned(spot.yaw), kind.type);
    return {fmt::format("facility_{}", NameOf(design.type)), PictureOf(portrait, {kPictureSize, kPictureSize})};
}

}  // namespace

void BakeFacilities(Bake& bake) {
    const std::vector<FacilityDesign> designs = AllDesigns();
    std::vector<AtlasSprite> pictures(designs.size());
    InParallel(designs.size(), [&](std::size_t i) { pictures[i] = BakeFacility(bake, designs[i]); });
    WriteAtlas(bake, "Facilities", pictures);
}

}  // namespace Content
