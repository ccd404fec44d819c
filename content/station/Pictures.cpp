/*
 * Turns baked station models into pictures: an atlas with two sprites for each district and one of
 * a single platform, and previews of the whole station. A Diorama gathers decoded models and extra
 * drawings in one Model; helpers then crop it, set it on a slab, add an emblem or light it before
 * it is rendered. The models are read back from files, so they must have been baked before either
 * public function runs.
 */
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "content/common/Bake.h"
#include "content/kit/Export.h"
#include "content/kit/Gltf.h"
#include "content/sprites/Atlas.h"
#include "content/station/Districts.h"
#include "content/station/NightMask.h"
#include "content/station/Railway.h"
#include "content/station/Signs.h"
#include "content/station/StationModels.h"
#include "content/tables/Fleet.h"

namespace fs = std::filesystem;

namespace Content {
namespace {

using namespace Station;
using Plan::District;
using Plan::DistrictType;
using Plan::Facility;

/// Baked models put together.
class Diorama {
public:
    explicit Diorama(fs::path assets) : assets(std::move(assets)) {}

    // The path is relative to the assets folder and has no extension. The yaw is in degrees about
    // the up axis.
    void Place(const std::string& path, Vector3 position = Vector3(0), float yaw = 0) {
        model.Add(DecodeGlb(ReadFile(assets / (path + ".glb"))),
                  Engine::Compose(position, Engine::AngleAxis(yaw, Engine::kUp)));
    }
    void Place(const Facility& facility, int look) {
        Place(fmt::format("Models/Facilities/{}_{}", NameOf(facility.type), look), facility.position, facility.yaw);
    }
    // A district's model is placed at its main body and gets no yaw, unlike a facility.
    void Place(const District& district, int level) {
        Place(fmt::format("Models/Districts/{}_{}", NameOf(district.type), level), district.MainBody().position);
    }
    void Add(const Drawing& drawing) { model.Add(DrawForCamera(drawing)); }

    Model model;

private:
    fs::path assets;
};

// Leaves out the first facility. The list must hold at least one, since subspan(1) of an empty
// span is undefined.
std::span<const Facility> FurnitureOf(const District& district) {
    return std::span(district.facilities).subspan(1);
}

/// Drops the triangles that reach out of `window`.
void Crop(Model& model, const Rect& window) {
    // Corners are stored in threes, one triangle after another, so their count must be a multiple
    // of three. Nothing is cut: a large triangle that crosses the edge goes as a whole.
    for (Piece& piece : model.pieces) {
        std::vector<Vertex> kept;
        for (auto corner = piece.corners.begin(); corner != piece.corners.end(); corner += 3)
            if (std::all_of(corner, corner + 3,
                            [&](const Vertex& v) { return window.Contains(Plan::FromAbove(v.position)); }))
                kept.insert(kept.end(), corner, corner + 3);
        piece.corners = std::move(kept);
    }
}

/// Puts the diorama on a slab, as if it were cut out of the ground.
void Plinth(Diorama& diorama, const Rect& ground, float top, Paint paint) {
    // The order matters: cropping comes first, then the floors are darkened, and the slab is added
    // last so that the darkening does not reach it.
    Crop(diorama.model, Plan::Grown(ground, 0.7f));
    // The pictures' light is brighter than the game's and would bleach the pale floors.
    for (Piece& piece : diorama.model.pieces)
        for (Vertex& corner : piece.corners)
            if (corner.position.y < 0.01f && corner.normal.y > 0.99f) corner.color = corner.color.Shaded(0.88f);
    // The slab is 0.7 thick and starts 0.7 below `top`, which puts its upper face at `top`.
    diorama.Add([&](Sketch s) { Block(s.Up(top - 0.7f), Plan::Grown(ground, 0.25f), 0.7f, paint); });
}

/// The east end of the first platforms, with their tracks.
Model PlatformsPicture(const fs::path& assets, int count) {
    const District& district = Plan::DistrictOf(DistrictType::BoardingArea);
    const Rect first = Plan::PlatformDeck(0);
    // A further platform widens the picture by 4, and its train stands 4 further east, so the last
    // train keeps 10 units up to the east edge. With two platforms the picture is 19 wide and the
    // second train stands at 9.
    const Rect ground = Span(first.max.x - 11 - 4 * count, first.max.x, first.min.y, TrackBed(count - 1).max.y);
    Diorama diorama(assets);
    for (int i = 0; i < count; ++i) {
        diorama.Place(FurnitureOf(district)[i], 2);
        diorama.Add([&](Sketch s) {
            // The deck is cut to the picture before it is drawn, because Crop() would drop long
            // triangles whole.
            const Rect deck = Plan::PlatformDeck(i).Intersection(ground);
            Block(s.Up(-0.6f), deck, 0.52f, kPaving);
            Fill(s.Up(kFloorLevel), Span(deck.min.x, deck.max.x, deck.max.y - 0.75f, deck.max.y - 0.45f), kYellow);
            Track(s, i, ground.min.x, ground.max.x);
        });
        diorama.Place(kTrains[i].SmallModel(), {ground.min.x + 5 + 4 * i, Plan::kRailTop, Plan::TrackZ(i)}, 90);
    }
    Plinth(diorama, ground, -0.6f, kStone);
    return diorama.model;
}

/// Small pictures of rooms look alike, so each gets its district's emblem before its near corner.
void AddEmblem(Model& model, const District& district) {
    // The extent is measured before the badge joins the model. A room of 12 by 8 gives a radius of
    // (12 + 8) * 0.1 = 2, so the badge keeps its share of the picture.
    const Bounds extent = model.Extent();
    const float radius = (extent.Size().x + extent.Size().z) * 0.1f;
    model.Add(DrawForCamera([&](Sketch s) {
        // The pitch of -42 matches the camera pitch of 42 in BakeDistrictPictures(), so the disc
        // faces the viewer; the two must change together. The shift by three radii follows the
        // turns and so goes toward the camera. Scaling last lets the shapes be given in radii.
        const Sketch badge = s.At(extent.Center() + Vector3(0.25f, 0, -0.25f) * extent.Size())
                                 .Up(radius * 0.2f)
                                 .Turned(180 + Plan::kCameraAngles.y)
                                 .Pitched(-42)
                                 .At(0, -radius * 1.2f, 3 * radius)
                                 .Scaled(radius);
        badge.Decal(Circle(1.16f, 24), kSnow.Glowing());
        Emblem(badge.At(0, 0, 0.05f), district.type, Paint{district.accent}.Glowing());
    }));
}

/// A plot as the game shows it before the player can afford it.
void AddIdlePlot(Diorama& diorama, const District& district) {
    Model plot = DrawForCamera([&](Sketch s) { Plot(s, district); });
    // Plot() puts the building site and both markers on named child nodes. Node 0 holds the ground
    // and the barriers and stays; of the children just the dim marker is kept, so the name must
    // match the one in Plot().
    std::erase_if(plot.pieces,
                  [&](const Piece& piece) { return piece.node != 0 && plot.nodes[piece.node].name != "upModelDim"; });
    diorama.model.Add(plot);
}

/// Does to the vertices what the night mask does in the game.
void ApplyLamplight(Model& model) {
    // A corner that already glows more keeps its glow. Half light on a dark corner gives 0.8 * 0.5
    // = 0.4.
    for (Piece& piece : model.pieces)
        for (Vertex& corner : piece.corners)
            corner.glow = std::max(corner.glow, 0.8f * LamplightAt(Plan::FromAbove(corner.position)));
}

Model DistrictPicture(const fs::path& assets, const District& district) {
    if (district.type == DistrictType::BoardingArea) return PlatformsPicture(assets, 2);
    Diorama diorama(assets);
    diorama.Place(district, 3);
    for (const Facility& facility : FurnitureOf(district)) diorama.Place(facility, 2);
    if (district.type != DistrictType::StationEntrance) {
        Plinth(diorama, district.floor, kStreetLevel, kStone);
        return diorama.model;
    }
    // The entrance is shown as a stretch 21 units long with one lane of the road, and the bus
    // stands in the middle of that lane.
    const Rect busStop = Span(31, 52, Plan::kKerb - Plan::kLaneWidth, district.floor.max.y);
    diorama.Add([&](Sketch s) { Fill(s, Span(busStop.min.x, busStop.max.x, busStop.min.y, Plan::kKerb), kAsphalt); });
    diorama.Place(kBuses[0].Model(), {38, 0, Plan::kKerb - Plan::kLaneWidth / 2}, -90);
    Plinth(diorama, busStop, kStreetLevel, kPaving);
    return diorama.model;
}

}  // namespace

void BakeDistrictPictures(Bake& bake) {
    const auto districts = Plan::Districts();
    const auto picture = [](const Model& model, int size) {
        return PictureOf(model, {.width = size, .height = size, .view = {.pitch = 42}}, {.strength = 0});
    };
    // The slots are made in advance, so the parallel tasks write to separate places without a lock
    // and the atlas order is fixed: district 1 fills slots 2 and 3. Adding the platform sprite has
    // to wait until they are done, as it may move the vector.
    std::vector<AtlasSprite> sprites(2 * districts.size());
    InParallel(districts.size(), [&](std::size_t i) {
        Model model = DistrictPicture(bake.Output(), districts[i]);
        sprites[2 * i] = {fmt::format("district_{}", NameOf(districts[i].type)), picture(model, 400)};
        // The large picture has been taken by now, so the emblem appears in the small one alone.
        AddEmblem(model, districts[i]);
        sprites[2 * i + 1] = {fmt::format("facility_{}", NameOf(districts[i].MainBody().type)), picture(model, 224)};
    });
    sprites.push_back({"facility_BoardingAreaPlatforma", picture(PlatformsPicture(bake.Output(), 1), 224)});
    WriteAtlas(bake, "Districts", sprites);
}

void WriteStationPreview(const fs::path& assets, const fs::path& picture, const std::string& view) {
    int level = 0;
    Vector3 centre(0);
    float size = 0;
    // The text "3 40 10 60 night" shows level 3 round x 40 and z 10 at size 60. The two options
    // are searched for in the whole text, so their order is free.
    if (!(std::istringstream(view) >> level >> centre.x >> centre.z >> size))
        throw BakeError("a view is \"LEVEL X Z SIZE [night] [wide]\"");
    const bool night = view.find("night") != std::string::npos, wide = view.find("wide") != std::string::npos;

    Diorama station(assets);
    station.Place("Models/Station/Landscape");
    for (const District& district : Plan::Districts()) {
        // Level 0 stands for a new station: each district has its own starting level, and one that
        // starts at 0 appears as an idle plot.
        const int built = level > 0 ? level : district.MainBody().initLevel;
        if (built == 0) {
            AddIdlePlot(station, district);
            continue;
        }
        station.Place(district, built);
        for (const Facility& facility : FurnitureOf(district)) {
            // A facility that does not stand yet gets look 0. Otherwise the look rises with every
            // second level: 1 and 2 give 1, 3 and 4 give 2, 5 gives 3.
            const bool stands = facility.districtLevel <= built && (level > 0 || facility.initLevel > 0);
            station.Place(facility, stands ? (built + 1) / 2 : 0);
        }
    }
    if (level == kTopDistrictLevel)
        for (const Plan::SpecialSite& site : Plan::SpecialSites())
            station.Place(fmt::format("Models/Props/{}", site.name), site.position, site.yaw);
    if (night) {
        // The night lights are added afterwards, so the lamplight does not change their glow.
        ApplyLamplight(station.model);
        station.Place("Models/Station/NightLights");
    }

    const RenderOptions options{.width = wide ? 1920 : 720,
                                .height = wide ? 1080 : 1280,
                                .view = {.centre = centre, .size = size},
                                .samples = 2,
                                .night = night};
    std::ofstream(picture, std::ios::binary) << Render(station.model, options).ToPng();
}

}  // namespace Content
