/*
 * Builds the houses and the gatehouse of the town from simple shapes, drawn through sketches that
 * carry a position and a direction. A plan's x and y become x and z on the ground, and heights are
 * counted in storeys. Variety comes from dice that start from the plot's corner and are passed on
 * from part to part. The parts draw from them in turn, so an added, removed or moved draw also
 * changes the choices after it.
 */
#include "content/station/Props.h"
#include "content/station/Town.h"

namespace Content::Station {
namespace {

constexpr float kStorey = 2.5f;
constexpr Paint kPlasters[] = {kWall,
                               kWall.Mixed(kYellow, 0.4f),
                               kWall.Mixed(kPink, 0.45f),
                               kWall.Mixed(kSky, 0.4f),
                               kWall.Mixed(kTeal, 0.3f),
                               kBrick.Mixed(kWall, 0.15f),
                               kWall.Mixed(kOrange, 0.4f)};
// Gatehouse takes the fourth of these by its index, so a new order changes its roof.
constexpr Paint kTiles[] = {kBrick, kBrick.Mixed(kRed, 0.5f), kSlate.Mixed(kSky, 0.3f), kTeal.Mixed(kSlate, 0.4f),
                            kCopper};
constexpr Paint kCloths[] = {kRed, kBlue, kGreen, kOrange, kPurple};

void Window(const Sketch& s, Vector2 size, Dice& dice) {
    s.Panel(size + 0.26f, kSnow);
    s.Over().Panel(size, kGlass.Mixed(kBlue, 0.35f));
    // About six windows in ten are lit at night. The light lies on a layer above the pane, which
    // the larger number keeps apart from it.
    if (dice.Chance(0.6f)) AtNight(s).Over(2).Panel(size, kLamplight.Mixed(kOrange, dice.Between(0, 0.35f)));
}

/// The sketch stands at the foot of the wall and faces out.
void Windows(const Sketch& s, float length, int firstStorey, int storeys, Dice& dice) {
    // `storeys` itself is excluded, so a house of one storey that asks for windows from storey 1
    // gets none. The windows of storey 1 stand at 2.5 + 1.35 = 3.85.
    for (int storey = firstStorey; storey < storeys; ++storey)
        for (Sketch place : Spread(s.Up(storey * kStorey + 1.35f), length - 0.8f, 2.3f))
            Window(place, {0.95f, 1.15f}, dice);
}

void StreetFront(const Sketch& s, float length, bool shop, Dice& dice) {
    // The door stands right of the middle, and what is beside it moves 1 to the left. On a front
    // of 8 the door is at 2.7, and a shop window 4.4 wide is at -1.
    const Sketch door = s.At(length / 2 - 1.3f, 0.95f, 0);
    door.Panel({1.3f, 2.1f}, kSnow);
    door.Over().Up(-0.05f).Panel({1, 1.9f}, dice.Of(kTiles).Shaded(0.8f));
    // Only the ground floor is filled here; Building adds the storeys above.
    if (!shop) return Windows(s.At(-1, 0, 0), length - 2, 0, 1, dice);
    Window(s.At(-1, 1.15f, 0), {length - 3.6f, 1.3f}, dice);
    Awning(s.Up(2.6f), length - 0.6f, 1.1f, dice.Of(kCloths));
}

/// Its ridge runs along x.
void PitchedRoof(const Sketch& s, Vector2 size, Paint plaster, Paint tiles) {
    // A house 6 deep has a half of 3, a rise of 1.86 and eaves at 3.45, so the tiles reach 0.45
    // beyond the wall and end 0.28 below its top.
    const float half = size.y / 2, rise = half * 0.62f, eaves = half + 0.45f, drop = 0.28f;
    s.Profile({{-half, 0}, {half, 0}, {0, rise}}, size.x, plaster);
    constexpr int kCourses = 3;
    for (Sketch slope : s.FrontAndBack()) {
        for (int course = 0; course < kCourses; ++course) {
            // Point 0 is the ridge and point 3 the eaves, with the others evenly between them.
            const auto at = [&](int i) {
                return glm::mix(Vector2(0, rise), Vector2(eaves, -drop), static_cast<float>(i) / kCourses);
            };
            // Each course is 0.2 thick at its upper edge and 0.3 at its lower one, so it ends in a
            // small step above the next. Each is also a little darker than the one above.
            slope.Profile(
                {at(course), at(course + 1), at(course + 1) + Vector2(0, 0.3f), at(course) + Vector2(0, 0.2f)},
                size.x + 0.7f, tiles.Shaded(1.05f - 0.045f * course));
        }
    }
    // The chimney starts inside the roof, at 0.4 of the rise where the slope is at 0.65, so no gap
    // shows below it. Its top is 0.7 above the ridge.
    const Sketch chimney = s.At(size.x * 0.25f, rise * 0.4f, half * 0.35f);
    chimney.Box({0.7f, rise * 0.6f + 0.7f, 0.7f}, kWall.Shaded(0.92f));
    chimney.Up(rise * 0.6f + 0.7f).Tile({0.42f, 0.42f}, kCoal);
}

void FlatRoof(const Sketch& s, Vector2 size, Paint plaster, Dice& dice) {
    const Rect roof = Around({0, 0}, size + 0.3f);
    // Drawn before the floor, since it decides the floor's colour. About 35 roofs in 100 are
    // gardens, and the rest are split evenly between solar panels and fans.
    const bool garden = dice.Chance(0.35f);
    // The floor reaches 0.1 under the parapet, which is 0.4 wide, so no gap opens between them.
    Fill(s.Up(0.1f), Plan::Grown(roof, -0.3f), garden ? kGrass : kSteel.Mixed(kSilver, 0.45f));
    // Cutting the inner rectangle out of the roof leaves the strips along its edges, which form
    // the parapet.
    for (const Rect& edge : Without({roof}, std::array{Plan::Grown(roof, -0.4f)}))
        Block(s, edge, 0.45f, plaster.Mixed(kSnow, 0.6f));
    s.At(-size.x * 0.22f, 0, size.y * 0.2f).Box({2, 1.5f, 1.8f}, plaster);
    const Sketch corner = s.At(size.x * 0.18f, 0.1f, -size.y * 0.14f);
    if (garden) {
        corner.Rod({0, 0, 0}, {0, 1.5f, 0}, 0.08f, kSnow);
        corner.Up(1.4f).Cone(1.2f, 0, 0.5f, dice.Of(kCloths), 6);
        return Bush(corner.At(-size.x * 0.4f, 0, -0.6f), 0.6f);
    }
    if (dice.Chance(0.5f)) {
        for (Sketch panel : corner.Row(2, {1.6f, 0, 0}))
            panel.Up(0.45f).Pitched(-22).Box({1.45f, 0.08f, 2}, kNavy.Mixed(kSky, 0.25f));
        return;
    }
    for (Sketch fan : corner.Row(2, {1.4f, 0, 0})) {
        fan.Box({1.1f, 0.65f, 1.1f}, kSnow);
        fan.Up(0.65f).Patch(Circle(0.42f, 6), kSlate);
    }
}

// South is the side of the smallest z. Only this face and the east one get windows.
Sketch SouthFace(const Sketch& s, const Rect& plot) {
    return FacingSouth(s.At(plot.Center().x, 0, plot.min.y));
}

Sketch EastFace(const Sketch& s, const Rect& plot) {
    return FacingEast(s.At(plot.max.x, 0, plot.Center().y));
}

}  // namespace

void Building(Sketch s, const Rect& plot, int storeys) {
    Dice dice(plot.min);
    const Paint plaster = dice.Of(kPlasters);
    const float height = storeys * kStorey + 0.3f;
    BlockShadow(s, plot, height);
    // The plinth is a hair wider than the walls, since faces in the same plane would flicker.
    Block(s.Up(kGrassLevel), Plan::Grown(plot, 0.004f), 0.45f, kStone);
    Block(s.Up(0.3f), plot, height - 0.3f, plaster);
    // A house of one storey is never a shop, and then no die is cast for it.
    StreetFront(SouthFace(s, plot), plot.Width(), storeys > 1 && dice.Chance(0.6f), dice);
    Windows(SouthFace(s, plot), plot.Width(), 1, storeys, dice);
    Windows(EastFace(s, plot), plot.Height(), 0, storeys, dice);

    const Sketch top = At(s, plot.Center(), height);
    if (storeys > 2 && dice.Chance(0.7f)) return FlatRoof(top, plot.Size(), plaster, dice);
    if (plot.Width() >= plot.Height()) return PitchedRoof(top, plot.Size(), plaster, dice.Of(kTiles));
    // The ridge runs along x, so a plot that is deeper than wide has its roof turned, with the
    // sides swapped: 4 by 7 becomes a roof of 7 by 4.
    PitchedRoof(top.Turned(90), {plot.Height(), plot.Width()}, plaster, dice.Of(kTiles));
}

void Gatehouse(Sketch s, const Rect& plot) {
    constexpr int kOpenStoreys = 2, kStoreys = 3;
    constexpr float kPier = 1.6f;
    Dice dice(plot.min);
    const Paint plaster = kBrick.Mixed(kWall, 0.15f);
    BlockShadow(s, plot, kStoreys * kStorey);
    // Two piers along the north and south edges leave a passage between them that runs along x. On
    // a plot 10 deep it is 10 - 2 * 1.6 = 6.8 wide.
    for (float z : {plot.min.y, plot.max.y - kPier})
        Block(s.Up(kGrassLevel), Span(plot.min.x, plot.max.x, z, z + kPier), kOpenStoreys * kStorey - kGrassLevel,
              plaster);
    Block(s.Up(kOpenStoreys * kStorey), plot, kStorey + 0.3f, plaster);
    // This band runs from 4.7 to 5.2 and covers the joint between the piers and the storey that
    // spans them.
    Block(s.Up(kOpenStoreys * kStorey - 0.3f), Plan::Grown(plot, 0.15f), 0.5f, kWall);
    Windows(SouthFace(s, plot), plot.Width(), 0, kStoreys, dice);
    // Below the top storey the east side is open, so its windows start there.
    Windows(EastFace(s, plot), plot.Height(), kOpenStoreys, kStoreys, dice);
    // One roof for each bay along the depth. PitchedRoof adds 0.45 of eaves on both sides, so 0.9
    // is taken off first: a bay 7 deep gives 6.1 / 2 + 0.45 = 3.5, and neighbouring roofs just
    // meet.
    ForCells(plot, {plot.Width(), 7}, [&](Rect bay, int, int) {
        PitchedRoof(At(s, bay.Center(), kStoreys * kStorey + 0.3f), bay.Size() - Vector2(0, 0.9f), kWall, kTiles[3]);
    });
}

}  // namespace Content::Station
