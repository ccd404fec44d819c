/*
 * Draws the plot of a district as a building site: dug or paved ground, barriers, scaffolds, a
 * crane and a marker over the middle. Plot() is the entry point. The ground and barriers go
 * straight on its sketch, while the building site and the two markers go on named child nodes,
 * which can be shown or dropped apart. AddIdlePlot() picks a node by such a name, so a name must
 * not change on one side alone.
 */
#include "content/station/Districts.h"
#include "content/station/Floors.h"
#include "content/station/Props.h"
#include "content/station/Signs.h"

namespace Content::Station {
namespace {

constexpr Paint kSand = kPaleWood.Mixed(kWood, 0.25f);
constexpr Paint kMeadow = kGrass.Mixed(kYellow, 0.16f);

void Planks(const Sketch& s) {
    s.Shadow({2.4f, 1});
    // Integer division leaves three planks in layers 0 and 1 and two in layer 2. The layers are
    // 0.16 apart and the planks 0.14 thick, so a thin gap shows between them.
    for (int layer = 0; layer < 3; ++layer)
        for (Sketch plank : s.Up(0.16f * layer).Row(3 - layer / 2, {0, 0, 0.34f}))
            plank.Box({2.4f - 0.15f * layer, 0.14f, 0.28f}, kWood.Shaded(0.95f + 0.07f * layer));
}

void Bricks(const Sketch& s) {
    s.Shadow({1.3f, 1.1f});
    s.Box({1.35f, 0.14f, 1.15f}, kWood);
    for (Sketch stack : s.Up(0.14f).Corners(0.3f, 0.25f)) stack.Box({0.55f, 0.5f, 0.45f}, kBrick);
    // 0.64 is the top of the stacks: 0.14 for the pallet and 0.5 for the bricks.
    s.At(0.2f, 0.64f, 0.2f).Box({0.55f, 0.25f, 0.45f}, kBrick.Shaded(1.1f));
}

void Mixer(const Sketch& s) {
    s.RoundShadow(0.7f);
    s.Taper({1, 0.6f, 0.7f}, {0.3f, 0.5f}, kSlate);
    s.At(-0.3f, 0.6f, 0).Rolled(-45).Lathe({{0.3f, 0}, {0.55f, 0.3f}, {0.55f, 0.65f}, {0.3f, 1.1f}}, kOrange, 7);
}

/// Digs toward +z.
void Digger(const Sketch& s) {
    s.Shadow({1.6f, 2});
    for (Sketch side : s.Mirrored()) side.At(0.6f, 0.24f, 0).Profile(Rectangle({2, 0.48f}, 0.16f), 0.4f, kCoal);
    s.At(0, 0.45f, -0.1f).Box({1.4f, 0.55f, 1.7f}, kYellow, 0.1f);
    s.At(0.2f, 1, 0).Taper({0.9f, 0.65f, 1}, {0.8f, 0.8f}, kGlass.Mixed(kBlue, 0.3f));
    s.At(0.2f, 1.65f, 0).Box({0.92f, 0.1f, 0.95f}, kYellow);
    // The two parts of the arm overlap near height 2.1, which closes the elbow. The arm runs at x
    // -0.45, beside the cab, whose middle is at 0.2.
    s.Rod({-0.45f, 0.9f, 0.4f}, {-0.45f, 2.1f, 1.6f}, 0.26f, kYellow);
    s.Rod({-0.45f, 2.15f, 1.5f}, {-0.45f, 0.6f, 2.4f}, 0.2f, kOrange);
    s.At(-0.45f, 0, 2.2f).Profile({{-0.45f, 0.05f}, {0.2f, 0}, {0.4f, 0.35f}, {0.2f, 0.7f}}, 0.6f, kSlate);
}

/// A meadow that has been dug up in the middle.
void Clearing(const Sketch& floor, const Rect& ground, Dice& dice) {
    Fill(floor, ground, kMeadow);
    ForCells(ground, {1.8f, ground.Height()}, [&](Rect swath, int column, int) {
        if (column % 2 == 0) Fill(floor.Over(), swath, kMeadow.Shaded(0.95f));
    });
    Outline dug = RoundedRectangle(ground.Size() - 2.6f, 2, 3);
    // Each point moves by its own factor toward or away from the centre, which roughens the edge.
    // The mixed border below is grown from the finished outline and so follows it.
    for (Vector2& point : dug) point *= dice.Between(0.94f, 1.02f);
    At(floor.Over(2), ground.Center()).Patch(Content::Grown(dug, 0.3f), kSand.Mixed(kMeadow, 0.5f));
    At(floor.Over(3), ground.Center()).Patch(dug, kSand);
    ForCells(Plan::Grown(ground, -2.2f), Vector2(2.6f), [&](Rect cell, int, int) {
        const Sketch patch = At(floor.Over(4), dice.In(Around(cell.Center(), cell.Size() * 0.3f)));
        patch.Scaled({1.3f, 1, 1})
            .Patch(Circle(dice.Between(0.35f, 0.7f), 7), kSand.Shaded(dice.Chance(0.5f) ? 0.95f : 1.05f));
        if (dice.Chance(0.3f)) patch.Dome(0.2f, 0.18f, kStone, 5);
    });
    // Cutting the smaller rectangle out of the larger leaves a frame 0.4 wide near the edge of the
    // ground. At 0.25 flowers per square unit they stand about 2 apart.
    for (const Rect& verge : Without({Plan::Grown(ground, -0.55f)}, std::array{Plan::Grown(ground, -0.95f)}))
        Flowers(floor, verge, 0.25f);
}

/// The ground with the future furniture chalked out on it, and building stuff in the corners.
void Groundwork(const Sketch& s, const Plan::District& district, const Rect& ground) {
    // Clearing() uses this layer and four above it, which is why the furniture outlines go on
    // layer 5.
    const Sketch floor = s.Up(kFloorLevel).Over(-1);
    const Rect inner = Plan::Grown(ground, -1.9f);
    Dice dice(ground.min);
    // Passengers go on crossing the districts of a new station while these are rebuilt.
    if (district.MainBody().initLevel > 0)
        Flagstones(floor, ground, kSand.Mixed(kPaving, 0.6f));
    else
        Clearing(floor, ground, dice);
    // Ground without walls gets no outlines, machines or materials here.
    if (!district.hasWalls) return;

    for (const Plan::Facility& facility : std::span(district.facilities).subspan(1))
        Border(floor.Over(5), facility.ToWorld(Plan::KindOf(facility.type).footprint), 0.08f, kSand.Mixed(kWall, 0.6f));
    if (ground.Width() > 12) Digger(s.At(inner.max.x - 3.6f, 0, inner.min.y + 0.8f).Turned(100));

    Planks(s.At(inner.min.x + 1, 0, inner.max.y - 0.3f));
    Bricks(s.At(inner.min.x + 0.4f, 0, inner.min.y + 0.4f));
    s.At(inner.max.x - 0.7f, kFloorLevel, inner.min.y + 0.7f)
        .Cone(1.2f, 0.15f, 0.8f, kPaleWood.Mixed(kYellow, 0.2f), 7);
    TrafficCone(s.At(inner.min.x + 1.8f, 0, inner.min.y + 0.2f));
    TrafficCone(s.At(inner.max.x - 0.2f, 0, inner.max.y - 1.4f));
}

void Scaffold(const Sketch& s, float length) {
    constexpr float kStorey = 1.5f;
    s.At(0, 0, -0.55f).Box({length, 1.2f, 0.25f}, kBrick);
    for (Sketch frame : Posts(s, length, 2.6f))
        for (float z : {-0.35f, 0.35f}) frame.Rod({0, 0, z}, {0, 2.3f * kStorey, z}, 0.08f, kSteel);
    for (float y : {kStorey, 2 * kStorey}) s.Up(y).Box({length + 0.2f, 0.08f, 0.75f}, kWood);
    const std::vector<Sketch> bays = Spread(s, length, 2.6f);
    // Half the width of a bay, so that a brace runs from corner to corner of the lower storey.
    // Braces lie at 0.38, just outside the posts at 0.35. Every second bay has a net centred at
    // 2.25, which covers the upper storey from 1.5 to 3.
    const float half = length / bays.size() / 2;
    for (std::size_t i = 0; i < bays.size(); ++i) {
        bays[i].Rod({-half, 0, 0.38f}, {half, kStorey, 0.38f}, 0.06f, kSteel);
        if (i % 2 == 0) bays[i].At(0, 1.5f * kStorey, 0.38f).Panel({2 * half, kStorey}, kGreen.Translucent(0.55f));
    }
}

/// Its jib reaches toward +x.
void Crane(const Sketch& s) {
    constexpr float kHeight = 6, kHalf = 0.32f;
    s.Shadow({1.6f, 1.6f});
    s.Box({1.6f, 0.4f, 1.6f}, kStone, 0.08f);
    // Each turned copy adds one leg and one side of the lattice. The sign of x swaps at each step,
    // so a rod begins where the last one ended. The six steps of 1 have to add up to kHeight.
    for (Sketch side : s.Around(4)) {
        side.Rod({kHalf, 0, kHalf}, {kHalf, kHeight, kHalf}, 0.11f, kYellow);
        for (int i = 0; i < 6; ++i) {
            const float x = i % 2 == 0 ? kHalf : -kHalf;
            side.Rod({x, i, kHalf}, {-x, i + 1, kHalf}, 0.07f, kYellow, 3);
        }
    }
    const Sketch top = s.Up(kHeight);
    // Centred at 1.3 and 7 long, the jib reaches from -2.2 to 4.8. The rope at x 4 ends at -2.6,
    // which is the top of the load: -2.9 + 0.3.
    top.At(1.3f, 0, 0).Box({7, 0.3f, 0.4f}, kYellow);
    top.At(-1.8f, -0.5f, 0).Box({1, 0.9f, 0.7f}, kSteel);
    top.At(0.3f, -0.8f, -0.55f).Box({0.9f, 0.8f, 0.7f}, kRed, 0.08f);
    top.At(0.3f, -0.6f, -0.55f).Box({0.94f, 0.35f, 0.74f}, kGlass.Glowing());
    top.Taper({0.5f, 1.5f, 0.4f}, {0.1f, 0.1f}, kYellow);
    for (float x : {-2.0f, 4.4f}) top.Rod({0, 1.5f, 0}, {x, 0.3f, 0}, 0.05f, kSlate, 3);
    top.Rod({4, 0, 0}, {4, -2.6f, 0}, 0.05f, kSlate, 3);
    top.At(4, -2.9f, 0).Box({0.35f, 0.3f, 2.2f}, kRed);
}

void BuildingSite(const Sketch& s, const Plan::District& district, const Rect& ground) {
    const Rect inner = Plan::Grown(ground, -1.1f);
    for (const Plan::Wall& wall : Plan::WallsOf(district)) {
        // The scaffold is 2.4 shorter than its wall, so a wall of 4 still leaves 1.6. Scaffolds go
        // on the north and west sides, away from the camera, where they do not stand in front of
        // the site.
        if (LengthOf(wall.ground) < 4) continue;
        if (wall.side == Side::North) Scaffold(Along(s, wall.ground).At(0, 0, 0.85f), wall.ground.Width() - 2.4f);
        if (wall.side == Side::West) Scaffold(Along(s, wall.ground).At(0, 0, 0.85f), wall.ground.Height() - 2.4f);
    }
    // Without walls the crane moves 8 units west of the centre and close to the north edge, which
    // keeps the middle free. The mixer follows at a fixed offset.
    const Vector2 foot =
        district.hasWalls ? inner.Center() + Vector2(-1.5f, 0.5f) : Vector2(inner.Center().x - 8, inner.max.y - 1);
    Crane(At(s, foot));
    Mixer(At(s, foot + Vector2(2.4f, -1.6f)));
}

/// The neighbour's wall or fence does for both.
bool HasNeighbourBehind(const Plan::Wall& wall) {
    // Looks half a unit past the middle of the wall for a walled district. Just north and west
    // walls can give way, so two neighbours never both drop the barrier on the border they share.
    if (wall.side != Side::North && wall.side != Side::West) return false;
    const Vector2 behind = wall.ground.Center() + (wall.side == Side::North ? Vector2(0, 0.5f) : Vector2(-0.5f, 0));
    return std::ranges::any_of(Plan::Districts(),
                               [&](const Plan::District& d) { return d.hasWalls && d.floor.Contains(behind); });
}

/// A map pin with the district's emblem, leaning back to face the camera.
void Marker(const Sketch& s, const Plan::District& district, Paint rim, Paint disc) {
    // The arc leaves 80 degrees open at the bottom, and the extra point at -2.05 closes it to a
    // tip. The emblem goes at 0.2, half the thickness, which is the front face.
    Outline pin = Arc(1.35f, -50, 230, 14);
    pin.emplace_back(0, -2.05f);
    const Sketch face = s.Turned(180 + Plan::kCameraAngles.y).Pitched(-25);
    face.Extrude(pin, 0.4f, rim, 0.08f);
    Emblem(face.At(0, 0, 0.2f).Scaled(1.05f), district.type, disc);
}

}  // namespace

void Plot(Sketch s, const Plan::District& district) {
    // GroundOf() must return at least one rectangle here; the plot uses just the first.
    const Rect ground = GroundOf(district).front();
    const Paint accent{district.accent};
    Groundwork(s, district, ground);
    for (const Plan::Wall& wall : Plan::WallsOf(district))
        if (LengthOf(wall.ground) > 1 && !HasNeighbourBehind(wall))
            Barrier(Along(s, wall.ground), LengthOf(wall.ground), accent);

    BuildingSite(s.Child("buildingFlagModel"), district, ground);

    // The pin's tip lies 2.05 below its centre, so a height of 2.2 keeps it off the ground. The
    // light pool and the shadow are moved back down by the same amount but stay on the marker's
    // node, so they come and go with it.
    constexpr float kPinHeight = 2.2f;
    const Sketch light = At(s, ground.Center(), kPinHeight).Child("upModelLight");
    Marker(light, district, kYellow.Glowing(), accent.Glowing());
    light.Up(-kPinHeight).LightPool(2.6f, kYellow.Translucent(0.8f));
    const Sketch dim = At(s, ground.Center(), kPinHeight).Child("upModelDim");
    Marker(dim.Scaled(0.9f), district, kSilver.Glowing(0.4f), kSteel.Mixed(accent, 0.35f).Glowing(0.4f));
    dim.Up(-kPinHeight).RoundShadow(0.9f);
}

}  // namespace Content::Station
