/*
 * Lays out the open ground round the station: gravel paths, round plazas, a fountain, two
 * fairground rides, a pond, subway entrances, lamps, plants, fences and hedges. Park() is the
 * entry point and draws each group through a helper, mostly in a sketch moved to its place. Flat
 * ground is stacked with Over(), from the paths at the bottom through flagstones to plazas and
 * their stars, so surfaces that meet keep a fixed order. Planting() does not look at what has been
 * drawn: it asks Stage() and kPaths which ground is taken, so anything new that must stay free of
 * plants has to be listed there.
 */
#include "content/station/Districts.h"
#include "content/station/Floors.h"
#include "content/station/Props.h"
#include "content/station/Town.h"

namespace Content::Station {
namespace {

using namespace Plan;

constexpr Paint kGravel = kPaving.Mixed(kPaleWood, 0.45f);
constexpr Paint kFairColours[] = {kRed, kYellow, kSky, kGreen, kPink, kOrange};

const Vector2 kFountain{77, -1.5f};
const Vector2 kCarousel{73, 44};
const Vector2 kFerrisWheel{-18, 40};
const Vector2 kPond{-15, 8};

// The rectangles share edges but do not overlap, since Park() fills them at one height. Planting()
// reads them too, so moving a path also moves the gap in the plants.
const Rect kPaths[] = {
    Span(-3.5f, -1, -8, 21), Span(-19, -3.5f, 18.5f, 21),   Span(-19, -16.5f, 21, 35),
    Span(-1, 18, 5, 7),      Span(63.5f, 65.5f, 20.5f, 45), Span(65.5f, 90.5f, 35.5f, 37.5f),
    Span(65.5f, 69, 43, 45), Span(55, 58, 18.5f, 20.5f),
};

// The kerb is a larger disc one layer below the gravel, so a ring 0.35 wide stays visible. Layers
// 2 and 3 are taken here; paving on top has to start at 4.
void Roundel(const Sketch& s, float radius) {
    s.Up(kStreetLevel).Over(2).Patch(Circle(radius + 0.35f, 20), kWall);
    s.Up(kStreetLevel).Over(3).Patch(Circle(radius, 20), kGravel);
}

/// A round plaza that waits for its building, with a star in the paving.
void SpecialSitePlaza(const Sketch& s, float radius) {
    Roundel(s, radius);
    s.Up(kStreetLevel).Over(4).Patch(Star(radius * 0.62f, radius * 0.3f, 8), kGravel.Mixed(kBrick, 0.3f));
    // Seven bushes stand 25 degrees apart, from -115 to 35 degrees after the turn by -30, which
    // leaves 210 degrees of the rim open. The angles are whole numbers that a float holds exactly,
    // so comparing them with == works.
    for (float angle : {-85, -60, -35, -10, 15, 40, 65}) {
        const Sketch rim = s.Turned(angle - 30).At(0, 0, radius + 0.75f);
        Bush(rim, 0.45f, angle == -60 || angle == -10 || angle == 40 ? kPink : kLeaf);
    }
}

void Fountain(const Sketch& s) {
    const Paint water = kWater.Glowing(0.6f), spray = kSnow.Mixed(kWater, 0.3f).Glowing();
    Roundel(s, 4.6f);
    // The profile lists radius and height: up the outside to 0.55, across the rim and down inside
    // to 0.3. The water at 0.35 has a radius of 2.85 and runs slightly into the inner wall at 2.8,
    // which leaves no gap.
    s.Lathe({{3.2f, kStreetLevel}, {3.2f, 0.55f}, {2.8f, 0.55f}, {2.8f, 0.3f}}, kWall, 16);
    s.Up(0.35f).Patch(Circle(2.85f, 16), water);
    s.Up(0.35f).Over().Patch(Circle(1.9f, 12), water.Mixed(kSnow, 0.3f));
    s.Lathe({{0.6f, 0.3f}, {0.3f, 1.1f}, {1.35f, 1.6f}, {1.35f, 1.75f}}, kWall, 10);
    s.Up(1.75f).Patch(Circle(1.15f, 10), water);
    s.Lathe({{0.1f, 1.75f}, {0.14f, 2.7f}, {0.42f, 3}, {0, 3.3f}}, spray, 6);
    // Two straight rods stand for one curved jet. They share the point at height 1.4, and the
    // second ends at 0.35, the height of the lower water.
    for (Sketch jet : s.Around(8)) {
        jet.Rod({0, 1.72f, 1.3f}, {0, 1.4f, 1.7f}, 0.1f, spray, 3);
        jet.Rod({0, 1.4f, 1.7f}, {0, 0.35f, 1.95f}, 0.1f, spray, 3);
    }
}

void Carousel(const Sketch& s) {
    constexpr int kSides = 12;
    Roundel(s, 5);
    s.SunShadow(Circle(3.4f, 8), 3);
    s.Cylinder(3.4f, 0.35f, kWine, kSides);
    s.Up(0.35f).Patch(Circle(3.2f, kSides), kPaleWood.Glowing(0.7f));
    s.Cylinder(0.7f, 3.4f, kGold.Glowing(0.7f));
    int horse = 0;
    // There are eight horses and six colours, so horses 6 and 7 repeat red and yellow. Even horses
    // sit at 0.6 and odd ones at 0.9. The outline lies across the spoke, so they follow one
    // another round the ring.
    for (Sketch spoke : s.Around(8)) {
        const Sketch mount = spoke.At(0, 0, 2.7f);
        mount.Rod({0, 0.3f, 0}, {0, 3.4f, 0}, 0.08f, kGold);
        mount.Up(0.6f + 0.3f * (horse % 2))
            .Extrude({{-0.55f, 0},
                      {-0.4f, 0},
                      {-0.3f, 0.3f},
                      {0.25f, 0.3f},
                      {0.4f, 0},
                      {0.52f, 0},
                      {0.45f, 0.75f},
                      {0.75f, 0.72f},
                      {0.45f, 1.1f},
                      {0.18f, 0.66f},
                      {-0.55f, 0.66f}},
                     0.28f, kFairColours[horse % 6].Mixed(kSnow, 0.4f).Glowing(0.6f));
        ++horse;
    }
    // Four rings give three bands: band 0 is the upright gold rim, the others are the striped
    // roof. kSides must be even, or two red sides would meet. The poles end at 3.4, above the
    // rim's lower edge at 3.3, so their ends vanish in the roof.
    s.Loft(
        {RingAtY(Circle(3.5f, kSides), 3.3f), RingAtY(Circle(3.5f, kSides), 3.75f), RingAtY(Circle(1.4f, kSides), 4.7f),
         RingAtY(Circle(0.05f, kSides), 5.8f)},
        [](int band, int side) { return band == 0 ? kGold.Glowing() : (side % 2 == 0 ? kRed : kSnow).Glowing(0.4f); });
    Flag(s.Up(5.7f), 1, kYellow);
    AtNight(s).LightPool(6.5f, kLamplight.Translucent(0.6f));
}

void FerrisWheel(const Sketch& s) {
    constexpr float kRadius = 6, kHub = 7.8f;
    constexpr int kCabins = 12;
    Roundel(s, 5.5f);
    const Sketch frame = s.Turned(160);
    frame.Shadow({7, 3});
    frame.Box({7, 0.3f, 3}, kWall, 0.1f);
    for (Sketch leg : frame.Corners(0, 0)) leg.Rod({2.9f, 0, 1.2f}, {0, kHub, 0.7f}, 0.28f, kBlue);
    const Sketch hub = frame.Up(kHub);
    hub.Extrude(Circle(0.7f, 10), 1.8f, kRed.Glowing(0.6f));
    hub.At(0, 0, 0.9f).Decal(Star(0.55f, 0.25f), kYellow.Glowing());
    const Outline rim = Circle(kRadius, kCabins);
    // The remainder closes the ring from the last point to the first. `inward` shrinks x and y but
    // not z, which gives an inner ring of radius 3.6 in the same plane. With twelve cabins and six
    // colours, opposite cabins match.
    for (int i = 0; i < kCabins; ++i) {
        const Vector3 at(rim[i], 0.45f), next(rim[(i + 1) % kCabins], 0.45f), inward(0.6f, 0.6f, 1);
        hub.Rod({0, 0, 0.45f}, at, 0.1f, kSnow.Glowing(0.7f), 3);
        hub.Rod(at, next, 0.2f, kSnow.Glowing());
        hub.Rod(at * inward, next * inward, 0.12f, kPink.Glowing(), 3);
        // The cabin is moved but not turned, so it hangs upright anywhere on the wheel. Its parts
        // are 0.55, 0.4 and 0.4 high, together 1.35, which puts its tip level with the rim point.
        // At the very bottom it would start at 7.8 - 6 - 1.35 = 0.45, above the 0.3 base.
        const Sketch cabin = hub.At(rim[i].x, rim[i].y - 1.35f, -0.2f);
        const Paint paint = kFairColours[i % 6].Glowing(0.7f);
        cabin.Cone(0.45f, 0.65f, 0.55f, paint, 6);
        cabin.Up(0.55f).Cylinder(0.55f, 0.4f, kLamplight, 6);
        cabin.Up(0.95f).Cone(0.72f, 0, 0.4f, paint, 6);
    }
    AtNight(s).LightPool(7, kPink.Translucent(0.45f));
}

void Pond(const Sketch& s) {
    Outline shore = Circle(1, 18);
    // The factor runs from 0.84 to 1.16 and makes three bulges, one of them at 30 degrees, where
    // the sine is 1. The angle is taken from the unit circle, before the point is stretched to 8
    // by 6.
    for (Vector2& point : shore) point *= Vector2(8, 6) * (1 + 0.16f * std::sin(3 * std::atan2(point.y, point.x)));
    const Sketch level = s.Up(kStreetLevel);
    level.Patch(Content::Grown(shore, 0.7f), kGravel);
    level.Over().Patch(shore, kWater.Mixed(kSnow, 0.3f));
    level.Over(2).Patch(Content::Grown(shore, -0.7f), kWater);
    for (Vector2 pad : {Vector2(-4, 2), {-3, 3}, {-4.6f, 3.2f}, {4.2f, 1}, {5, 2}})
        At(level, pad).Over(3).Patch(Circle(0.45f, 6), kLeaf);
    for (Vector2 place : {Vector2(1, -2.5f), {2.2f, -1.8f}, {-2, -1}}) {
        // The place also gives the heading: x of 1, 2.2 and -2 turn the swans by 50, 110 and -100
        // degrees.
        const Sketch swan = At(level, place).Turned(place.x * 50);
        swan.Scaled({1, 1, 1.5f}).Dome(0.32f, 0.3f, kSnow, 6);
        swan.Rod({0, 0.1f, 0.3f}, {0, 0.65f, 0.38f}, 0.13f, kSnow);
        swan.Rod({0, 0.6f, 0.35f}, {0, 0.55f, 0.62f}, 0.1f, kOrange);
    }
}

/// Stairs to the underground under a glass roof. It opens toward +z.
void Subway(const Sketch& s, Vector2 size) {
    const Paint frame = kPine.Mixed(kTeal, 0.4f);
    // The steps are flat tiles, and the paint alone suggests depth. The share of stone is i * i /
    // 30, from 0 at the back to 25 / 30 at the open end, so the stairs fade into the dark.
    const std::vector<Sketch> steps = s.Row(6, {0, 0, size.y / 6});
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i].Over().Tile({size.x - 0.4f, size.y / 6}, kInk.Mixed(kStone, i * i / 30.0f));
    for (Sketch side : s.Mirrored()) {
        const Sketch wall = side.At(size.x / 2 - 0.15f, 0, 0);
        wall.Box({0.3f, 1, size.y}, kBrick);
        wall.Up(1).Box({0.1f, 1.2f, size.y - 0.1f}, kGlass.Glowing(0.7f));
        for (Sketch post : wall.Row(4, {0, 0, (size.y - 0.2f) / 3})) post.Up(1).Box({0.2f, 1.2f, 0.2f}, frame);
    }
    s.At(0, 0, 0.15f - size.y / 2).Box({size.x - 0.6f, 2.2f, 0.3f}, kBrick);
    const Sketch roof = s.Up(2.2f).Scaled({1, 0.45f, 1});
    roof.Extrude(Arc(size.x / 2 + 0.1f, 0, 180, 6), size.y, frame.Mixed(kWall, 0.35f));
    for (Sketch rib : roof.Row(4, {0, 0, size.y / 3})) rib.Extrude(Arc(size.x / 2 + 0.22f, 0, 180, 6), 0.22f, frame);
    for (Sketch end : {s, s.Turned(180)}) {
        const Sketch badge = end.At(0, 2.65f, size.y / 2 + 0.15f);
        badge.Extrude(Circle(0.55f, 10), 0.12f, kBlue.Glowing());
        badge.At(0, 0, 0.06f).Lettering("M", 0.6f, kSnow.Glowing());
    }
}

void Subways(const Sketch& s) {
    // A quarter turn swaps the axes, so the ground's height is passed as the entrance's width and
    // its width as the length. The shadow is laid without the turn and takes the ground as it is.
    for (const auto& [ground, yaw] : {std::pair{kForecourtSubway, 90.0f}, {kConcourseSubway, -90.0f}}) {
        BlockShadow(s, ground, 2.4f);
        Subway(At(s, ground.Center()).Turned(yaw), {ground.Height(), ground.Width()});
    }
}

void StationLamps(const Sketch& s) {
    std::vector<Vector2> places{{-0.4f, 8},  {-4.2f, 17.6f}, {-15.8f, 28}, {66.2f, 34.8f},
                                {82, 34.8f}, {71, 5.8f},     {83, -7},     {75.2f, 20.9f}};
    // Lamp fixtures are lit here whatever their level, because Fixtures() leaves them out.
    for (const District& district : Districts())
        for (const Fixture& fixture : FixturesOf(district.type))
            if (fixture.type == Fixture::Type::Lamp) places.push_back(fixture.ground.Center());
    for (Vector2 place : places) {
        Lamp(At(s, place));
        LampLight(At(s, place));
    }
}

/// The ground on which passengers or vehicles must stay in view.
std::vector<Rect> Stage() {
    std::vector<Rect> stage = Pavements();
    stage.push_back(DistrictOf(DistrictType::ElectricRoom).floor);
    std::ranges::copy(Without({kDriveway}, std::array{kDrivewayIsland}), std::back_inserter(stage));
    // Around() takes a full side, hence twice the radius. The sizes of the fountain, rides and
    // pond below are written by hand and have to follow their models.
    for (const SpecialSite& site : SpecialSites())
        stage.push_back(Around(FromAbove(site.position), Vector2(2 * site.radius + 0.6f)));
    stage.insert(stage.end(), {Around(kFountain, Vector2(9.5f)), Around(kCarousel, Vector2(10)),
                               Around(kFerrisWheel, Vector2(12)), Around(kPond, {18, 14})});
    return stage;
}

/// Trees where they hide nothing; bushes and flowers on the lawns that are left.
void Planting(const Sketch& s) {
    const std::vector<Rect> stage = Stage();
    const auto touches = [](std::span<const Rect> rects, Vector2 place, float size) {
        return std::ranges::any_of(rects, [&](const Rect& r) { return r.Overlaps(Around(place, Vector2(size))); });
    };
    Rect lawns = StationGrounds();
    lawns.max.y = kConcourse.max.y - 1;
    ForCells(lawns, Vector2(3.3f), [&](Rect cell, int, int) {
        // The dice are seeded by the cell, so its plants do not depend on the draws in other
        // cells. Shrinking the cell by 0.7 keeps the places chosen in neighbouring cells at least
        // 1.4 apart.
        Dice dice(cell.min);
        const Vector2 place = dice.In(Plan::Grown(cell, -0.7f));
        if (touches(stage, place, 1.9f) || touches(kPaths, place, 1.9f)) return;
        // A tree needs more room than a bush: a clear square of 3.4, and a second one to the
        // north-west, where its crown would cover the view. Paths are not part of this test, so a
        // tree may hide some of a path.
        const bool roomForTree = !touches(stage, place, 3.4f) && !touches(stage, place + Vector2(-1.7f, 2), 2);
        // The chances apply in turn. Where a tree fits, 42% of the cells get one, 0.58 * 0.4 = 23%
        // bushes and 0.58 * 0.6 * 0.7 = 24% flowers; the rest stay bare. Where none fits, bushes
        // get 40% and flowers 42%.
        if (roomForTree && dice.Chance(0.42f)) return TreeAt(s, place);
        if (dice.Chance(0.4f)) {
            Bush(At(s, place), dice.Between(0.55f, 0.8f));
            return Bush(At(s, place + Vector2(0.65f, -0.2f)), 0.4f, kLeaf.Mixed(kGrass, 0.5f));
        }
        if (dice.Chance(0.7f)) Flowers(AsDetail(s).Up(kGrassLevel), Around(place, {1.6f, 1.3f}), 2.4f);
    });
}

void Boundaries(const Sketch& s) {
    const float north = kConcourse.max.y - 0.2f;
    // The fence runs from both sides of the concourse to the edges of the scenery. The strips are
    // 0.1 deep, so cells of 18 by 1 give a single row of railings.
    for (const Rect& fence : {Span(kScenery.min.x, kConcourse.min.x, north, north + 0.1f),
                              Span(kConcourse.max.x, kScenery.max.x, north, north + 0.1f)})
        ForCells(fence, {18, 1},
                 [&](Rect part, int, int) { Railing(Along(AsDetail(s), part), part.Width(), 1, kSnow); });
    Hedge(s, Span(kConcourse.min.x - 0.9f, kConcourse.min.x - 0.1f, kConcourse.min.y, north - 0.2f));
    Hedge(s, Span(32.5f, 33.5f, 2.3f, 15.6f));
    // This hedge ends at 32.4, just short of the one that starts at 32.5, so the two blocks do not
    // run into each other.
    Hedge(s, Span(18, 32.4f, 2.3f, 3.1f));
    Hedge(s, Span(65.8f, 86, 20.7f, 21.5f));
}

}  // namespace

void Park(Sketch s) {
    for (const Rect& path : kPaths) Fill(s.Up(kStreetLevel), path, kGravel);
    for (const Rect& annex : DistrictOf(DistrictType::StationEntrance).annexes)
        Flagstones(s.Up(kStreetLevel).Over(), annex, kPaving);
    for (const SpecialSite& site : SpecialSites()) SpecialSitePlaza(s.At(site.position), site.radius);
    for (Vector2 place : {Vector2(-9, 21.5f), {-13, 21.5f}, {14.5f, 7.5f}, {79, 38}, {85, 38}})
        Bench(FacingSouth(At(AsDetail(s), place, kStreetLevel)));
    Fountain(At(s, kFountain));
    Carousel(At(s, kCarousel));
    FerrisWheel(At(s, kFerrisWheel));
    Pond(At(s, kPond));
    Subways(s);
    StationLamps(s);
    Planting(s);
    Boundaries(s);
}

}  // namespace Content::Station
