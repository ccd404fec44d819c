/*
 * Builds the station's plants and small furniture from simple solids. Most models stand at the
 * origin of the sketch they are given, so callers move, turn and scale that first; hedges and
 * flowers take a rectangle in its coordinates instead. Fixtures() walks through a district's
 * fixtures and hands each to its model, turning those with a front to the south. Random choices
 * are seeded by the place, so they do not depend on the order of the calls.
 */
#include "content/station/Props.h"

namespace Content::Station {
namespace {

constexpr Paint kLime = kLeaf.Mixed(kGrass, 0.55f).Mixed(kYellow, 0.08f);
// Lamp() and LampLight() are separate calls and share this height, so the halo stays at the
// lantern.
constexpr float kLampHeight = 3.3f;

/// A faceted ball of leaves, lighter toward its top.
void Crown(const Sketch& s, float radius, Paint leaves, int sides) {
    // The pairs are the radius and height of a ring in parts of the crown's radius; the crown is
    // widest slightly below its middle. Four rings give three bands, shaded 0.88, 0.955 and 1.03.
    std::vector<Ring> rings;
    for (Vector2 at : {Vector2(0.62f, -0.7f), {1, -0.15f}, {0.9f, 0.42f}, {0.45f, 0.85f}})
        rings.push_back(RingAtY(Circle(at.x * radius, sides), at.y * radius));
    s.Loft(rings, [&](int band, int) { return leaves.Shaded(0.88f + 0.075f * band).Mixed(kYellow, 0.03f * band); });
}

void CrownShadow(const Sketch& s, float radius, float height) {
    // The offset grows with the height, as under one fixed sun: a crown at 2.6 throws its shadow
    // 0.68 along x and 0.94 along z.
    s.At(0.26f * height, 0, 0.36f * height).Over(4).Patch(Circle(radius, 7), kShadow.Translucent(0.17f));
}

void PottedPlant(const Sketch& s, Paint pot) {
    s.RoundShadow(0.42f);
    s.Cone(0.26f, 0.36f, 0.5f, pot, 6);
    s.Up(0.5f).Patch(Circle(0.3f, 6), kSoil);
    Crown(s.Up(0.92f), 0.42f, kLeaf, 6);
    // This crown starts at 1.4 - 0.7 * 0.27 = 1.21, inside the lower one, which ends at 0.92 +
    // 0.85 * 0.42 = 1.28, so no gap shows.
    Crown(s.Up(1.4f), 0.27f, kLime, 5);
}

void TreeInBed(const Sketch& s, bool blossoms) {
    s.Prism(Circle(0.95f, 8), 0.35f, kWall, 0.05f);
    s.Up(0.35f).Patch(Circle(0.76f, 8), kGrass);
    LeafyTree(s.Scaled(0.78f), blossoms ? kPink : kLime);
}

void Bin(const Sketch& s) {
    s.RoundShadow(0.3f);
    s.Cone(0.2f, 0.25f, 0.7f, kPine, 6);
    s.Up(0.7f).Cone(0.27f, 0.18f, 0.12f, kSilver, 6);
    s.Up(0.82f).Patch(Circle(0.11f, 6), kCoal);
}

void Timetable(const Sketch& s, Paint frame) {
    s.Shadow({1.2f, 0.3f});
    for (Sketch leg : s.Mirrored()) leg.At(0.5f, 0, 0).Box({0.1f, 0.6f, 0.3f}, kSlate);
    s.Up(1.25f).Extrude(Rectangle({1.3f, 1.6f}, 0.12f), 0.16f, frame);
    const Sketch face = s.At(0, 1.15f, 0.08f);
    face.Panel({1.08f, 1.15f}, kSnow.Glowing(0.8f));
    for (Sketch line : face.Over().Row(4, {0, 0.26f, 0})) {
        line.At(0.34f, 0, 0).Panel({0.22f, 0.12f}, kOrange);
        line.At(-0.14f, 0, 0).Panel({0.6f, 0.08f}, kSlate);
    }
}

void Suitcase(const Sketch& s, Vector3 size, Paint paint) {
    s.Box(size, paint, 0.05f);
    // The strap is slightly higher and deeper than the case, so its faces stand clear instead of
    // lying in the same plane.
    s.Box({0.08f, size.y + 0.015f, size.z + 0.03f}, paint.Shaded(0.65f));
}

void Trolley(const Sketch& s) {
    s.Shadow({1.3f, 0.7f});
    for (Sketch wheel : s.Corners(0.5f, 0.34f)) wheel.Up(0.1f).Extrude(Circle(0.11f, 5), 0.08f, kCoal);
    s.Up(0.18f).Box({1.4f, 0.07f, 0.75f}, kSteel);
    for (Sketch side : s.FrontAndBack()) side.Rod({0.66f, 0.2f, 0.32f}, {0.72f, 1.15f, 0.32f}, 0.05f, kSteel, 3);
    s.Rod({0.72f, 1.15f, -0.36f}, {0.72f, 1.15f, 0.36f}, 0.08f, kRed);
    // The load is stacked by hand: 0.25 is the top of the platform, 0.18 + 0.07, and 0.57 the top
    // of this case, 0.25 + 0.32.
    Suitcase(s.At(-0.05f, 0.25f, 0), {1.1f, 0.32f, 0.66f}, kCopper);
    Suitcase(s.At(0.1f, 0.57f, 0).Turned(12), {0.8f, 0.28f, 0.52f}, kTeal);
}

void FruitCrates(const Sketch& s) {
    s.Shadow({1.4f, 0.8f});
    for (const auto& [x, fruit] : {std::pair{-0.37f, kOrange}, {0.37f, kRed}}) {
        const Sketch crate = s.At(x, 0, 0);
        crate.Box({0.7f, 0.55f, 0.8f}, kWood);
        crate.At(0, 0.28f, 0.4f).Panel({0.7f, 0.06f}, kDarkWood);
        for (Sketch one : crate.Up(0.55f).Corners(0.16f, 0.18f)) one.Dome(0.17f, 0.18f, fruit, 5);
    }
}

void Armchair(const Sketch& s, Paint cloth) {
    s.Shadow({0.8f, 0.8f});
    s.Box({0.6f, 0.42f, 0.76f}, cloth.Mixed(kSnow, 0.25f));
    s.At(0, 0, -0.32f).Box({0.84f, 0.95f, 0.2f}, cloth, 0.07f);
    for (Sketch arm : s.Mirrored()) arm.At(0.36f, 0, 0).Box({0.16f, 0.62f, 0.8f}, cloth);
}

}  // namespace

void LeafyTree(Sketch s, Paint leaves) {
    CrownShadow(s, 1.45f, 2.6f);
    s.Rod({0, kGrassLevel, 0}, {0, 2, 0}, 0.32f, kDarkWood.Mixed(kWood, 0.3f));
    // The trunk ends at 2, inside this crown, whose lowest ring is at 2.7 - 0.7 * 1.35 = 1.76.
    Crown(s.Up(2.7f), 1.35f, leaves, 7);
    Crown(s.At(0.85f, 2.05f, 0.2f), 0.8f, leaves.Shaded(0.94f), 5);
}

void Conifer(Sketch s, Paint needles) {
    CrownShadow(s, 1.2f, 2);
    s.Rod({0, kGrassLevel, 0}, {0, 1, 0}, 0.3f, kDarkWood);
    // Tiers start 1 apart and are 1.9 high, so each reaches into the next. The turn by 25 degrees
    // keeps the edges of the five-sided cones from lining up.
    for (int tier = 0; tier < 3; ++tier)
        s.Up(0.8f + tier * 1.0f)
            .Turned(tier * 25.0f)
            .Cone(1.45f - tier * 0.33f, 0, 1.9f, needles.Shaded(0.92f + 0.09f * tier), 5);
}

void TreeAt(Sketch s, Vector2 place) {
    // Repeating a paint raises its chance: leaf and lime green have 3 in 8 each, pink and orange 1
    // in 8.
    constexpr Paint kLeaves[] = {kLeaf, kLeaf, kLeaf, kLime, kLime, kLime, kPink, kOrange.Mixed(kYellow, 0.4f)};
    // Size, kind and leaves are drawn in this order from the place. A new draw in between would
    // change the trees that follow from it.
    Dice dice(place);
    const Sketch tree = At(s, place).Scaled(dice.Between(0.85f, 1.25f));
    if (dice.Chance(0.25f)) return Conifer(tree, kLeaf.Mixed(kPine, 0.55f));
    LeafyTree(tree, dice.Of(kLeaves));
}

void Bush(Sketch s, float radius, Paint leaves) {
    // The crown reaches 0.7 of its radius below its middle but is raised by just 0.45, so a bush
    // of radius 0.8 sinks 0.2 into the ground and shows no gap.
    Crown(s.Up(radius * 0.45f), radius, leaves, 5);
}

void Hedge(Sketch s, const Rect& ground, float height) {
    Block(s.Up(kGrassLevel), ground, height, kLeaf, 0.18f);
}

void Flowers(Sketch s, const Rect& ground, float perSquareUnit) {
    constexpr Paint kPetals[] = {kRed, kYellow, kPink, kSnow, kOrange, kPurple};
    Dice dice(ground.min);
    // One bed uses at most three colours: two drawn from the petals, which may be the same, and
    // yellow.
    const Paint pair[] = {dice.Of(kPetals), dice.Of(kPetals), kYellow};
    // The cell side follows from the density, which must be above zero: 4.5 per square unit gives
    // about 0.47. Flowers stay in the middle half of their cell, so neighbours do not touch
    // centres.
    ForCells(ground, Vector2(1 / std::sqrt(perSquareUnit)), [&](Rect cell, int, int) {
        const Vector2 place = dice.In(Around(cell.Center(), cell.Size() * 0.5f));
        At(s, place, 0.1f).Turned(dice.Between(0, 72)).Cone(0.19f, 0, 0.07f, dice.Of(pair), 5);
    });
}

void FlowerBed(Sketch s, const Rect& ground) {
    At(s, ground.Center()).Shadow(ground.Size());
    Block(s, ground, 0.35f, kWall);
    Block(s.Up(0.35f), Plan::Grown(ground, -0.1f), 0.2f, kLeaf, 0.1f);
    // Flowers() adds 0.1 of its own, so the blossoms start at 0.6, just above the leaves, which
    // end at 0.35 + 0.2 = 0.55.
    Flowers(s.Up(0.5f), Plan::Grown(ground, -0.15f), 4.5f);
}

void Bench(Sketch s, Paint seat) {
    s.Shadow({1.9f, 0.55f}, 0.18f);
    for (Sketch side : s.Mirrored()) side.At(0.8f, 0, 0).Box({0.1f, 0.38f, 0.5f}, kSlate);
    s.Up(0.37f).Box({2, 0.08f, 0.56f}, seat);
    // The backrest lies at -z, so the bench faces +z until a caller turns it.
    for (float y : {0.55f, 0.77f}) s.At(0, y, -0.28f).Box({2, 0.16f, 0.07f}, seat.Shaded(1.08f));
}

void Lamp(Sketch s) {
    s.Up(kGrassLevel).Cone(0.22f, 0.1f, 0.7f, kSlate, 4);
    s.Rod({0, 0.5f, 0}, {0, kLampHeight, 0}, 0.11f, kSlate);
    // The lantern runs from 3.05 to 3.65, where its roof begins.
    s.Up(kLampHeight - 0.25f).Cone(0.24f, 0.36f, 0.6f, kLamplight, 4);
    s.Up(kLampHeight + 0.35f).Cone(0.38f, 0, 0.3f, kSlate, 4);
}

void LampLight(Sketch s) {
    const Paint light = kLamplight.Mixed(kOrange, 0.22f);
    const Sketch night = AtNight(s);
    night.LightPool(4.2f, light.Translucent(0.55f));
    // The second pool is a halo at the lantern. It is turned and tilted toward the camera, and the
    // last Up() follows the tilt, which moves it out in front of the lantern.
    night.Up(kLampHeight).Turned(Plan::kCameraAngles.y).Pitched(-45).Up(0.5f).LightPool(1.1f, light.Translucent(0.7f));
}

void TrafficCone(Sketch s) {
    s.Box({0.45f, 0.05f, 0.45f}, kOrange.Shaded(0.85f));
    s.Loft({RingAtY(Circle(0.19f, 5), 0), RingAtY(Circle(0.13f, 5), 0.25f), RingAtY(Circle(0.09f, 5), 0.42f),
            RingAtY(Circle(0.04f, 5), 0.62f)},
           [](int band, int) { return band == 1 ? kSnow : kOrange; });
}

void Barrier(Sketch s, float length, Paint stripe) {
    // Posts are 0.14 wide, so taking 0.15 off the length keeps the outer ones within the ends of
    // the board.
    for (Sketch post : Posts(s, length - 0.15f, 2.6f)) post.Box({0.14f, 0.95f, 0.14f}, kSnow);
    s.Up(0.52f).Box({length, 0.3f, 0.17f}, kSnow.Glowing(0.5f));
    // The stripes sit on the front face of the board: 0.67 is its middle, 0.52 + 0.15, and 0.085
    // half its thickness.
    for (Sketch mark : Spread(s.At(0, 0.67f, 0.085f), length, 0.9f))
        mark.Decal({{-0.32f, -0.15f}, {0.1f, -0.15f}, {0.32f, 0.15f}, {-0.1f, 0.15f}}, stripe);
}

void Railing(Sketch s, float length, float height, Paint paint) {
    for (Sketch post : Posts(s, length, 1.8f)) post.Rod({0, kGrassLevel, 0}, {0, height, 0}, 0.09f, paint);
    for (float y : {height * 0.5f, height}) s.Rod({-length / 2, y, 0}, {length / 2, y, 0}, 0.07f, paint);
}

void Bunting(Sketch s, float length) {
    constexpr Paint kCloths[] = {kRed, kYellow, kSky, kGreen, kPink};
    const std::vector<Sketch> flags = Spread(s, length, 0.45f);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // The sag along * (1 - along) is near 0 at the ends and at most 0.25 in the middle,
        // whatever the length. Four flags hang 0.11, 0.23, 0.23 and 0.11 low.
        const float along = (i + 0.5f) / flags.size();
        flags[i].Up(-along * (1 - along)).Over(3).Decal({{-0.19f, 0}, {0.19f, 0}, {0, -0.36f}}, kCloths[i % 5]);
    }
}

void Awning(Sketch s, float length, float reach, Paint stripe) {
    const std::vector<Sketch> strips = Spread(s, length, 0.7f);
    // The pitch of 24.2 degrees below is the slope of this 0.45, so the two must change together.
    // A reach of 2 drops 0.9, and the strip is hypot(2, 0.9) = 2.19 long.
    const float width = length / strips.size(), drop = reach * 0.45f;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const Paint paint = i % 2 == 0 ? stripe : kSnow;
        strips[i].At(0, -drop / 2, reach / 2).Pitched(24.2f).Tile({width, std::hypot(reach, drop)}, paint);
        strips[i].At(0, -drop - 0.1f, reach).Panel({width, 0.22f}, paint);
    }
}

void Flag(Sketch s, float height, Paint cloth) {
    s.Rod({0, 0, 0}, {0, height, 0}, 0.07f, kSilver);
    s.Up(height).Cone(0.1f, 0, 0.18f, kGold, 4);
    FacingSouth(s.Up(height - 0.05f))
        .Decal({{0, 0}, {-1.1f, -0.1f}, {-0.8f, -0.35f}, {-1.1f, -0.65f}, {0, -0.6f}}, cloth);
}

void Clock(Sketch s, float radius, Paint rim) {
    s.Extrude(Circle(radius, 14), 0.3f, rim);
    // Scaling by the radius lets marks and hands be given as parts of it. Both hands start just
    // behind the centre; the long one runs from -0.04 to 0.58, inside the dial of 0.82.
    const Sketch face = s.At(0, 0, 0.15f).Scaled(radius);
    face.Decal(Circle(0.82f, 14), kSnow.Glowing());
    for (float hour : {0, 90, 180, 270}) face.Over().Rolled(hour).Up(0.67f).Panel({0.08f, 0.16f}, kInk);
    face.Over().Rolled(55).Up(0.27f).Panel({0.09f, 0.62f}, kInk);
    face.Over().Rolled(-55).Up(0.18f).Panel({0.12f, 0.45f}, kInk);
}

void ParkedCar(Sketch s, Paint body) {
    s.Over(4).Tile({2, 3.9f}, kShadow.Translucent(0.2f));
    for (Sketch wheel : s.Corners(0.74f, 1.1f)) wheel.Up(0.3f).Profile(Circle(0.33f, 6), 0.26f, kCoal);
    s.Up(0.22f).Box({1.65f, 0.6f, 3.6f}, body, 0.16f);
    // The windows start at the top of the body, 0.22 + 0.6, and the roof at the top of the
    // windows, 0.82 + 0.5.
    s.At(0, 0.82f, -0.2f).Taper({1.5f, 0.5f, 2.1f}, {1.3f, 1.4f}, kGlass.Shaded(0.85f));
    s.At(0, 1.32f, -0.2f).Box({1.34f, 0.06f, 1.46f}, body);
}

// The enumerators brought in here hide models of the same name, such as Bench and Lamp, so those
// calls need the Station:: prefix.
void Fixtures(Sketch s, const Plan::District& district, int level) {
    using enum Plan::Fixture::Type;
    for (const Plan::Fixture& fixture : Plan::FixturesOf(district.type)) {
        // Fixtures add up with the level: level 3 shows those of 3 and below.
        if (fixture.level > level) continue;
        const Sketch place = At(s, fixture.ground.Center());
        switch (fixture.type) {
            // Pots are brick up to level 2, in the district's colour at 3 and 4, and gold from 5.
            case Plant: PottedPlant(place, level >= 5 ? kGold : level >= 3 ? Paint{district.accent} : kBrick); break;
            case Tree: TreeInBed(place, level >= 4); break;
            // The bed takes its rectangle in the coordinates of `s`; drawn from `place` it would
            // be moved twice.
            case FlowerBed: Station::FlowerBed(s, fixture.ground); break;
            case Bench: Station::Bench(FacingSouth(place)); break;
            case Bin: Station::Bin(place); break;
            case Timetable: Station::Timetable(FacingSouth(place), {district.accent}); break;
            case Trolley: Station::Trolley(place); break;
            case Crates: FruitCrates(FacingSouth(place)); break;
            case Armchair: Station::Armchair(FacingSouth(place), {district.accent}); break;
            // Lamps belong to the landscape, since their light does not depend on a level.
            case Lamp: break;
        }
    }
}

}  // namespace Content::Station
