/*
 * Builds the model of one district at one level. BuiltDistrict lays the floor and fixtures, then
 * hands a walled district to Room and an open one to Concourse or Forecourt. Room takes wall
 * heights from ElevationOf, derives one Finish from accent and level, and passes both down: Wall
 * draws the slab, BackWall or CutAwayWall its surface, and piers follow. Many positions are world
 * coordinates written into the code, so they don't follow a district that is moved.
 */
#include "content/station/Districts.h"

#include "content/station/Floors.h"
#include "content/station/Props.h"
#include "content/station/Signs.h"

namespace Content::Station {
namespace {

using Plan::District;
using Plan::DistrictType;

constexpr float kCutAway = 0.7f;
/// Keeps the walls that face away from the sun from turning grey.
constexpr float kWallGlow = 0.7f;
constexpr float kHalfWall = Plan::kWallThickness / 2;

/// Only the walls at the back stand high, and not even those where they would hide a neighbour's passengers.
struct Elevation {
    float north, west;
    /// The wall that carries the name board, and where along it (a world x or z).
    Side signSide;
    float signAt;
};

// Types without a case share the default, sign position included, so a further walled type needs
// its own case to place its board.
Elevation ElevationOf(DistrictType district) {
    switch (district) {
        case DistrictType::TicketCenter: return {2.5f, 3, Side::North, 52};
        case DistrictType::SecurityCheckpoint: return {kCutAway, 1.2f, Side::West, 20.5f};
        case DistrictType::StationHall: return {3.5f, 2.6f, Side::North, 18};
        case DistrictType::ElectricRoom: return {2.3f, 2.4f, Side::West, 10};
        case DistrictType::Supermarket: return {2.3f, 1, Side::West, 37.6f};
        case DistrictType::Restroom: return {2.1f, 2.3f, Side::West, 22};
        case DistrictType::Bookstore: return {2.4f, 2.8f, Side::West, 30};
        case DistrictType::Cafeteria: return {2.8f, 2.8f, Side::North, 3};
        case DistrictType::CoffeeHouse: return {2.8f, 1, Side::North, 54};
        default: return {1.9f, 1.7f, Side::West, 20.2f};
    }
}

/// The finishes of a room at one level.
struct Finish {
    Finish(const District& district, int level)
        : level(level),
          accent(Paint{district.accent}.Glowing(kWallGlow)),
          plaster(kWall.Mixed(kYellow, 0.1f).Mixed(accent, level >= 3 ? 0.12f : 0).Glowing(kWallGlow)),
          trim((level >= 3 ? kSnow : kWall).Glowing(kWallGlow)),
          crown(level >= 5 ? kGold.Glowing(kWallGlow) : accent),
          industrial(district.type == DistrictType::ElectricRoom) {}

    int level;
    // Members are initialised in this order, whatever the constructor's list says. The accent must
    // stay first, since the initialisers of plaster and crown read it.
    Paint accent, plaster, trim, crown;
    bool industrial;
};

// Frame, glass and bars are layers around the window's centre. The frame is 1.5 wide and the glass
// 1.28, which leaves a rim of 0.11 at the sides and 0.1 above and below. The height must exceed
// 0.2, or no glass is left.
void Window(const Sketch& s, float height, const Finish& finish) {
    const auto shape = [&](float half, float tall) {
        if (finish.level < 3) return Rectangle({2 * half, tall});
        return Symmetric({{half, -tall / 2},
                          {half, tall / 2 - half * 0.6f},
                          {half * 0.6f, tall / 2 - half * 0.15f},
                          {0.02f, tall / 2}});
    };
    s.Decal(shape(0.75f, height), finish.level >= 5 ? finish.crown : finish.accent.Shaded(0.8f));
    s.Over().Decal(shape(0.64f, height - 0.2f), kGlass.Glowing(0.8f));
    s.Over(2).Panel({0.08f, height - 0.2f}, finish.trim);
    s.Over(2).OnlyIf(finish.level >= 2).Panel({1.28f, 0.08f}, finish.trim);
}

/// A travel poster: hills under a sun.
void Poster(const Sketch& s, Paint sky, const Finish& finish) {
    s.Panel({1.2f, 0.85f}, finish.level >= 4 ? kGold : kDarkWood);
    s.Over().Panel({1.06f, 0.71f}, sky.Glowing(kWallGlow));
    s.Over(2).At(-0.25f, 0.14f, 0).Decal(Circle(0.13f, 6), kYellow.Glowing(kWallGlow));
    s.Over(2).Decal(
        {{-0.53f, -0.35f}, {0.53f, -0.35f}, {0.53f, -0.1f}, {0.2f, 0.15f}, {-0.15f, -0.18f}, {-0.53f, -0.08f}},
        kLeaf.Glowing(kWallGlow));
}

void Pier(const Sketch& s, float height, const Finish& finish) {
    s.Box({0.46f, height + 0.1f, 0.46f}, finish.trim);
    s.Up(height + 0.1f).Taper({0.6f, 0.16f, 0.6f}, {0.46f, 0.46f}, finish.crown);
}

/// Warning stripes, conduits and gauges, in place of windows and posters.
void Pipework(const Sketch& face, float length, float height, const Finish& finish) {
    constexpr Paint kConduits[] = {kRed, kSteel, kBlue};
    for (Sketch stripe : Spread(face.Up(0.4f).Over(), length - 0.6f, 0.9f))
        stripe.Decal({{-0.4f, -0.25f}, {-0.05f, -0.25f}, {0.4f, 0.25f}, {0.05f, 0.25f}}, kCoal);
    // One conduit more at every other level: 1 at level 1, 2 at level 3, 3 at level 5. That uses
    // up kConduits, so a level of 7 would read past its end.
    for (int i = 0; i < (finish.level + 1) / 2; ++i) {
        const float y = height - 0.25f - 0.2f * i;
        face.Rod({-length / 2, y, 0.08f}, {length / 2, y, 0.08f}, 0.12f, kConduits[i]);
    }
    for (Sketch cabinet : Spread(face.Up(0.95f), length, 3.3f)) {
        cabinet.Box({1.2f, 0.7f, 0.3f}, kSteel);
        cabinet.At(0.27f, 0.35f, 0.15f).Disc(0.22f, kSnow.Glowing());
        for (Sketch lamp : cabinet.At(-0.27f, 0.35f, 0.15f).Row(2, {0, 0.26f, 0}))
            lamp.Panel({0.3f, 0.14f}, kGreen.Glowing());
    }
}

void BackWall(const Sketch& s, float length, float height, const Finish& finish) {
    constexpr float kDado = 0.8f, kBay = 3.3f;
    const Sketch face = s.At(0, 0, kHalfWall);
    face.Up(kDado / 2).Panel({length, kDado}, finish.accent.Mixed(finish.plaster, finish.level >= 2 ? 0.1f : 0.35f));
    face.Up(kDado)
        .Over()
        .OnlyIf(finish.level >= 2)
        .Panel({length, 0.1f}, finish.level >= 5 ? finish.crown : finish.trim);
    if (length < 2.2f) return;
    if (finish.industrial) return Pipework(face, length, height, finish);

    constexpr Paint kSkies[] = {kSky, kPink, kOrange};
    const std::vector<Sketch> bays = Spread(face.Up((height + kDado) / 2), length, kBay);
    for (std::size_t i = 0; i < bays.size(); ++i) {
        // Windows and posters alternate, except that level 1 has no posters on walls above 2.2,
        // and lower walls have no windows. At height 2.8 a window is 2.8 - 0.8 - 0.4 = 1.6 tall,
        // with 0.2 free above and below. A wall of 1.7 has 0.9 above the dado, just enough for a
        // poster of 0.85.
        if (height > 2.2f && (i % 2 == 0 || finish.level == 1))
            Window(bays[i], height - kDado - 0.4f, finish);
        else
            Poster(bays[i], kSkies[i % 3], finish);
    }
    // Each string is a bay's share of the wall less 0.5, which keeps neighbours apart: a length of
    // 9.9 with three bays gives 2.8.
    if (finish.level >= 4)
        for (Sketch bay : Spread(face.At(0, height - 0.05f, 0.08f), length, kBay))
            Bunting(bay, length / bays.size() - 0.5f);
}

void CutAwayWall(const Sketch& s, float length, float height, const Finish& finish) {
    s.At(0, 0.12f, kHalfWall).Panel({length, 0.3f}, finish.level >= 2 ? kBrick : kStone);
    if (finish.level < 3 || length < 2) return;
    s.Up(height + 0.32f).Panel({length, 0.45f}, kPane);
    s.Rod({-length / 2, height + 0.56f, 0}, {length / 2, height + 0.56f, 0}, 0.06f,
          finish.level >= 5 ? kGold : kSilver);
}

void Wall(const Sketch& s, const Plan::Wall& wall, const Rect& floor, float height, const Finish& finish) {
    const bool alongX = wall.side == Side::North || wall.side == Side::South;
    const float length = alongX ? wall.ground.Width() : wall.ground.Height();
    // Both walls of a pair get the same turn, so a north or west wall shows its inner face and a
    // south or east wall its outer one. The surfaces are drawn on that side.
    const Sketch line = At(s, wall.ground.Center()).Turned(alongX ? 180 : 90);
    const bool high = height > 1.5f;

    // The slab starts at the grass, and taking kGrassLevel off its height keeps the top where the
    // coping expects it.
    line.Up(kGrassLevel).Box({length, height - kGrassLevel, Plan::kWallThickness}, finish.plaster);
    // The two directions differ in height by a hair, since their copings cross at the corners.
    line.Up(height).Box({length, alongX ? 0.11f : 0.1f, Plan::kWallThickness + 0.04f}, finish.accent);
    if (wall.side == Side::West || high) BlockShadow(s, wall.ground, height);
    high ? BackWall(line, length, height, finish) : CutAwayWall(line, length, height, finish);
    if (length < 1) return;

    // Low walls space their piers twice as far apart as high ones. The run is 0.44 shorter than
    // the wall, so that end piers, 0.46 wide, stand almost flush with its ends.
    const float step = finish.level == 1 ? length : high ? 3.3f : 6.6f;
    const bool back = wall.side == Side::North || wall.side == Side::West;
    std::vector<Sketch> piers = Posts(line.At(0, 0, back ? 0.06f : -0.06f), length - 0.44f, step);
    // The piers at the corners belong to the walls along x. Seen from the east, a wall's x runs south.
    if (!alongX && wall.ground.min.y < floor.min.y + 0.5f && !high) piers.pop_back();
    if (!alongX && wall.ground.max.y > floor.max.y - 0.5f) piers.erase(piers.begin());
    for (const Sketch& pier : piers) {
        Pier(pier, height, finish);
        if (finish.level >= 3 && high) pier.At(0, height - 0.75f, 0.3f).Cone(0.08f, 0.18f, 0.3f, kLamplight, 4);
        if (finish.level >= 4 && !high) Bush(pier.Up(height + 0.3f), 0.3f);
    }
}

/// A slender arch over a doorway along x, with a clock at its crown.
void Portal(const Sketch& s, const Rect& doorway, const Finish& finish) {
    const Sketch portal = Along(s, doorway).At(0, 0, -0.15f);
    const float half = doorway.Width() / 2 + 0.3f, spring = 2.5f;
    for (float x : {-half, half}) {
        const Sketch tower = portal.At(x, 0, 0);
        tower.Box({0.85f, 0.9f, 0.85f}, kBrick.Glowing(kWallGlow));
        tower.Box({0.68f, spring + 0.4f, 0.68f}, finish.trim);
        tower.Up(spring + 0.4f).Taper({0.95f, 0.6f, 0.95f}, {0.1f, 0.1f}, finish.level >= 5 ? finish.crown : kBrick);
        if (finish.level >= 3) Flag(tower.Up(spring + 0.9f).Turned(180), 1.3f, kRed);
    }
    // The semicircle is pressed to 0.34 of its height, so a radius of 3.3 rises only 1.12. The
    // clock's height also follows the radius.
    portal.Up(spring - 0.2f)
        .Scaled({1, 0.34f, 1})
        .Extrude(ArcBand(half, 1, 0, 180, 10), 0.4f, kBrick.Glowing(kWallGlow));
    Clock(portal.At(0, spring + half * 0.3f, 0.1f), 0.65f + 0.05f * finish.level,
          finish.level >= 4 ? kGold : finish.trim);
}

/// Striped tape on the floor round what is live.
void HazardMarks(const Sketch& s, const District& district) {
    // The first facility is skipped, so the district must have at least one, or the subspan would
    // start past the end.
    for (const Plan::Facility& facility : std::span(district.facilities).subspan(1))
        Border(s.Up(kFloorLevel).Over(2), Plan::Grown(facility.ToWorld(Plan::KindOf(facility.type).footprint), 0.3f),
               0.13f, kYellow);
}

void Room(const Sketch& s, const District& district, int level) {
    const Elevation elevation = ElevationOf(district.type);
    const Finish finish(district, level);
    const auto heightOf = [&](Side side) {
        return side == Side::North ? elevation.north : side == Side::West ? elevation.west : kCutAway;
    };
    for (const Plan::Wall& wall : Plan::WallsOf(district)) Wall(s, wall, district.floor, heightOf(wall.side), finish);

    // The board stands 0.25 above its wall. The side must be North or West, as anything but North
    // is placed like West.
    const float top = heightOf(elevation.signSide) + 0.25f;
    NameBoard(elevation.signSide == Side::North
                  ? FacingSouth(s.At(elevation.signAt, top, district.floor.max.y - kHalfWall))
                  : FacingEast(s.At(district.floor.min.x + kHalfWall, top, elevation.signAt)),
              district, level);

    // Only the first doorway gets the arch, so the ticket centre must have one, and it must lie
    // along x, since Portal takes its span from the width.
    if (district.type == DistrictType::TicketCenter) Portal(s, district.doorways.front(), finish);
    if (district.type == DistrictType::ElectricRoom) HazardMarks(s, district);
    if (district.type == DistrictType::StationHall)
        Clock(FacingSouth(s.At(41.5f, elevation.north + 1.1f, district.floor.max.y - kHalfWall)), 1, finish.crown);
}

void Forecourt(const Sketch& s, int level) {
    constexpr Paint kCloths[] = {kRed, kYellow, kBlue, kGreen, kPurple};
    // One flag for each level, 1.7 apart toward the south, which puts the fifth at z -5.8. kCloths
    // holds five, to match kTopDistrictLevel.
    for (int i = 0; i < level; ++i) Flag(s.At(17.4f, kGrassLevel, 1 - 1.7f * i), 4.5f, kCloths[i]);
    for (Sketch bollard : Spread(s.At(35.5f, 0, Plan::kKerb + 0.5f), 9, 1.8f))
        bollard.OnlyIf(level >= 2).Cone(0.13f, 0.1f, 0.7f, level >= 5 ? kGold : kSlate, 5);
}

/// Hoops over the footbridge, more of them with each level.
void Concourse(const Sketch& s, const District& district, int level) {
    const Finish finish(district, level);
    const Rect deck = Plan::BridgeDeck();
    const Sketch gate = FacingSouth(s.At(deck.Center().x, Plan::kBridgeHeight, deck.min.y + 0.2f));
    for (Sketch post : gate.Row(2, {deck.Width() + 0.2f, 0, 0})) post.Box({0.24f, 2.5f, 0.24f}, finish.trim);
    NameBoard(gate.Up(2.4f).Scaled(0.85f), district, level);
    // Level 1 has no hoop; level 5 has four, over tracks 0 to 3.
    for (int i = 1; i < level; ++i) {
        const Sketch hoop = FacingSouth(s.At(deck.Center().x, Plan::kBridgeHeight + 1, Plan::TrackZ(i - 1)));
        hoop.Extrude(ArcBand(deck.Width() / 2 + 0.15f, 0.16f, 0, 180, 8), 0.22f, finish.crown);
        hoop.Up(deck.Width() / 2 + 0.3f).Ball(0.22f, kLamplight, 5);
    }
}

}  // namespace

// BuiltDistrict and the landscape's grass both ask this, so the floor and the gap in the grass
// stay in step.
std::vector<Rect> GroundOf(const District& district) {
    if (district.type == DistrictType::BoardingArea) return {Plan::kConcourse};
    return {district.floor};
}

void BuiltDistrict(Sketch s, const District& district, int level) {
    for (const Rect& ground : GroundOf(district)) Floor(s, district, ground, level);
    Fixtures(s, district, level);
    if (district.hasWalls) return Room(s, district, level);
    district.type == DistrictType::BoardingArea ? Concourse(s, district, level) : Forecourt(s, level);
}

}  // namespace Content::Station
