/*
 * Draws the facilities where travellers arrive by road, each from a handful of simple shapes that
 * grow richer with the look's level. ForecourtFacilities hands the drawings out, and BakeFacility
 * runs each one per level, once for the detailed model and again through WriteCoarseModel. One
 * function therefore serves both: Fine parts are for the detailed model and Coarse parts stand in
 * for them in the distant one. Positions are fixed numbers around the footprint's middle with the
 * front towards +z, and CheckFit throws if a drawing outgrows its footprint or height. The
 * drawings keep no state, which matters because BakeFacilities runs designs in parallel.
 */
#include "content/models/Emblems.h"
#include "content/models/facilities/Furnishings.h"

// Where passengers arrive by road.
namespace Content {
namespace {

using namespace Palette;

// The legs end at 0.44, inside the seat that spans 0.37 to 0.45, so no joint shows.
void Bench(Sketch s, float width, Paint slats, Paint frame) {
    for (Sketch side : s.Fine().Mirrored()) side.At(width / 2 - 0.2f, 0, 0).Box({0.1, 0.38, 0.44}, frame);
    s.Up(0.37).Box({width, 0.08, 0.5}, slats);
    for (Sketch slat : s.Fine().At(0, 0.66, -0.26).Pitched(-10).Row(2, {0, 0.2, 0}))
        slat.Box({width, 0.15, 0.06}, slats);
    // One panel from 0.5 to 0.9 replaces the two back slats, which cover 0.56 to 0.91 before they
    // are tilted.
    s.Coarse().At(0, 0.7, -0.26).Panel({width, 0.4}, slats);
    Posts(s.Fine().At(0, 0.38, -0.3), width / 2 - 0.2f, 0.5f, 0.06f, frame);
}

// The board starts at 2.25, a little below the pole's end at 2.3, so the pole runs into it. The
// screen's z of 0.08 is the front face of the white box, which is 0.06 deep and centred on 0.05.
void StopSign(Sketch s, Paint board, std::string_view text, Paint letters, Paint pole) {
    s.Fine().Cone(0.2f, 0.1f, 0.14f, kSlate, 6);
    s.Rod({0, 0, 0}, {0, 2.3, 0}, 0.09f, pole);
    Sign(s.Up(2.25), {0.95, 0.52}, board, text, letters);
    s.Fine().At(0, 1.25, 0.05).Box({0.42, 0.6, 0.06}, kSnow);
    Screen(s.Fine().At(0, 1.55, 0.08), {0.34, 0.5}, 3, kWall);
}

// Posts and glass stand only along the back edge, so the front stays open for whatever the caller
// puts inside. It draws its own shadow, so callers need none.
void Shelter(Sketch s, Vector2 size, Paint roof, Look look) {
    const Paint frame = look.Pick(kSteel, kSlate, kGold);
    const float back = -size.y / 2 + 0.1f, half = size.y / 2;
    Posts(s.At(0, 0, back), size.x / 2 - 0.12f, 2.3f, 0.12f, frame);
    s.At(0, 1.25, back).Panel({size.x - 0.3, 1.8}, kGlass.Translucent(0.55f));
    s.Fine().Rod({-size.x / 2 + 0.1, 0.35, back}, {size.x / 2 - 0.1, 0.35, back}, 0.08f, frame);
    if (look.Splendid()) {
        const Outline vault{
            {-half, 0}, {half * 0.6, 0.1}, {half * 0.35, 0.36}, {-half * 0.2, 0.48}, {-half * 0.75, 0.34}};
        s.Up(2.25).Profile(vault, size.x, roof);
        // Rows are centred, so four ribs at a third of the width put the outer two exactly on the
        // roof's ends. The coarse pair uses the full width as its step and keeps just those two:
        // ±2.3 for a roof 4.6 wide.
        for (Sketch rib : s.Up(2.25).Row(s.IsCoarse() ? 2 : 4, {size.x / (s.IsCoarse() ? 1 : 3), 0, 0}))
            rib.Profile(Grown(vault, 0.04f), 0.1f, kGold);
    } else {
        // The negative pitch lifts the front edge, so the roof slopes down towards the posts.
        const Sketch top = s.At(0, 2.3, -half * 0.25f).Pitched(-6);
        top.Box({size.x, 0.13, size.y * 0.72}, roof, 0.05f);
        for (Sketch pane : top.Up(0.13).Row(3, {size.x / 3.2, 0, 0}))
            pane.Tile({size.x / 3.7, size.y * 0.46}, look.Better() ? kGlass : roof.Shaded(1.15f));
    }
    s.Shadow(size * 0.92f, 0.16f);
}

void BusStop(Sketch s, Look look) {
    const Paint livery = look.Pick(kGreen, kBlue, kWine);
    const float width = look.Pick(3.0, 4.4, 4.6);
    const Sketch hut = s.At(-0.55, 0, 0);
    Shelter(hut, {width, 1.7}, livery, look);
    // The bench moves aside for the poster of the better looks. At width 4.4 the poster covers x
    // -2.0 to -1.0 of the hut, and a centred bench would start at -1.2; shifted by 0.5 it starts
    // at -0.7.
    Bench(hut.At(look.Better() ? 0.5 : 0, 0, -0.2), 2.4f, look.Pick(kWood, kOrange, kDarkWood), look.Trim());
    StopSign(s.At(2.45, 0, 0.4), livery, "BUS", kSnow, look.Trim());
    // Plain look only: the plain hut ends at x 0.95, but the one 4.4 wide reaches 1.65 and would
    // take in this spot.
    s.Fine().OnlyIf(!look.Better()).At(1.5, 0, -0.3).Cone(0.22f, 0.27f, 0.65f, kSlate);
    if (!look.Better()) return;

    const Sketch poster = hut.At(-width / 2 + 0.7f, 0, -0.55);
    poster.Box({1, 1.7, 0.18}, kSnow, 0.04f);
    poster.At(0, 0.95, 0.09).Panel({0.82, 1.25}, kOrange.Glowing());
    poster.Over().At(0, 1.05, 0.09).Scaled(0.55f).Decal(Emblems::Heart(), kSnow.Glowing());
    if (look.Splendid()) Plant(s.At(2.4, 0, -0.45).Scaled(1.3f), kGold);
}

void TaxiRank(Sketch s, Look look) {
    StopSign(s.At(1.5, 0, 0.2), kYellow, "TAXI", kInk, look.Trim());
    const Sketch waiting = s.At(-0.55, 0, 0);
    Bench(waiting.At(0, 0, -0.1), 2, look.Pick(kWood, kYellow, kDarkWood), look.Pick(kSlate, kCoal, kGold));
    // Shelter brings a shadow with it, so only the bench without a roof needs one here.
    if (look.Better())
        Shelter(waiting, {2.8, 1.35}, look.Splendid() ? kCoal : kYellow, look);
    else
        waiting.Shadow({2, 0.5});

    s.Over(2).At(0, 0, 0.52).Tile({3.9, 0.3}, kYellow);
    // Thirteen tiles of 0.3 fill the 3.9 strip. Each covers half its depth, on alternating sides,
    // which makes two rows of checks from one row of tiles. The coarse model keeps the plain
    // yellow strip.
    for (int i = 0; Sketch check : s.Fine().Over(3).At(0, 0, 0.52).Row(13, {0.3, 0, 0}))
        check.At(0, 0, i++ % 2 ? 0.075 : -0.075).Tile({0.3, 0.15}, kCoal);
    Plant(s.OnlyIf(look.Splendid()).At(1.45, 0, -0.35), kGold);
}

// The roof rests on two columns at the back and is braced from them, which leaves the front clear
// for cars.
void Porch(Sketch s, Look look) {
    const Paint roof = look.Pick(kTeal, kBlue, kWine), frame = look.Pick(kSteel, kSnow, kGold);
    s.Over().At(0, 0, -1.7).Tile({look.Pick(2.0, 2.4, 3.0), 2.5}, look.Pick(kSteel, kNavy, kRed));
    for (Sketch side : s.Mirrored()) {
        const Sketch column = side.At(3, 0, -2.5);
        column.Box({0.8, 0.5, 0.8}, look.Pick(kPaving, kSlate, kWall), 0.06f);
        column.Up(0.5).Taper({0.44, 2.8, 0.44}, {0.4, look.Pick(0.7, 1.0, 1.0)}, look.Pick(kSteel, kSnow, kWall),
                             {0, 0.25});
        side.Fine().Rod({3, 2, -2.5}, {3, 3.2, 0}, 0.13f, frame);
        side.At(3, 3.15, 0).Box({0.3, 0.26, 5.7}, look.Splendid() ? kGold : roof);
        Plant(side.Fine().OnlyIf(look.Better()).At(2.05, 0, -2.5).Scaled(1.35f), look.Trim());
    }
    s.At(0, 0, 0.2).Shadow({6.2, 5}, 0.1f);
    // The roof is mostly glass, so that the cars and people under it show.
    for (Sketch end : s.FrontAndBack()) end.At(0, 3.1, 2.75).Box({6.9, 0.42, 0.4}, roof, 0.06f);
    // Height of the ridge above the eaves. Each glass half is centred midway up the slope and
    // rolled to match: a rise of 0.5 puts its middle at 3.67 and tilts it by about 9.5 degrees.
    // The ridge rod covers the line where the halves meet.
    const float rise = look.Pick(0.0, 0.3, 0.5);
    for (Sketch side : s.Mirrored()) {
        side.At(1.5, 3.42f + rise / 2, 0)
            .Rolled(-glm::degrees(std::atan(rise / 3)))
            .Tile({3, 5.2}, kGlass.Translucent(0.45f));
        for (Sketch rafter : side.Row(look.Pick(2, 3, 4), {0, 0, look.Pick(1.8, 1.35, 1.1)}))
            rafter.Rod({3, 3.42, 0}, {0, 3.42 + rise, 0}, 0.1f, frame, 3);
        side.Fine().OnlyIf(look.Splendid()).At(3.1, 3.72, 2.75).Ball(0.22f, kLamplight, 6);
    }
    s.Rod({0, 3.44 + rise, -2.6}, {0, 3.44 + rise, 2.6}, 0.14f, frame);
    // The plain roof is flat, so its gable would be a triangle of no height.
    for (Sketch end : s.OnlyIf(look.Better()).FrontAndBack())
        end.At(0, 3.5, 2.7).Extrude({{-3, 0}, {3, 0}, {0, rise}}, 0.2f, kWall);
    s.Fine().At(0, 3.29, 2.95).Lettering("WELCOME", 0.27f, look.Splendid() ? kGold.Glowing() : kLamplight);
}

/// Far simpler than the cars that drive, since a car park holds several.
void ParkedCar(Sketch s, Paint paint) {
    s.Shadow({1.5, 3.2});
    s.Up(0.2).Box({1.6, 0.62, 3.3}, paint, 0.17f);
    // The cabin's top is shifted back by 0.1 to z -0.35, where the roof panel is centred. Change
    // one and the other must follow.
    s.At(0, 0.82, -0.25).Taper({1.42, 0.5, 2}, {1.2, 1.25}, kNavy.Mixed(kGlass, 0.45f), {0, -0.1});
    s.At(0, 1.32, -0.35).Fine().Box({1.24, 0.06, 1.3}, paint);
    s.At(0, 1.32, -0.35).Coarse().Tile({1.24, 1.3}, paint);
    // At 0.81 the discs lie just outside the body, whose side is at 0.8.
    for (Sketch wheel : s.Corners(0.81, 1)) wheel.Up(0.3).Turned(90).Disc(0.32f, kCoal);
    for (Sketch side : s.Fine().Mirrored()) side.At(0.45, 0.52, 1.65).Panel({0.3, 0.16}, kWall);
}

void CarPark(Sketch s, Look look) {
    s.Box({10, 0.03, 5.5}, kAsphalt);
    const Sketch lot = s.Up(0.03);
    // Five lines and four bays share a centre and a step, so each bay falls between two lines.
    // Shifting both by -0.5 leaves the strip beyond x 3.86 for the sign and the meter.
    for (Sketch line : lot.At(-0.5, 0, -0.1).Row(5, {2.15, 0, 0}))
        line.Tile({0.12, 4.2}, look.Splendid() ? kYellow : kSnow);
    const std::vector<Sketch> bays = lot.At(-0.5, 0, -0.1).Row(4, {2.15, 0, 0});
    const Paint paints[] = {look.Pick(kRed, kSky, kSnow), kYellow, look.Pick(kSilver, kOrange, kWine), kTeal};
    // Even bays are always taken, bay 3 from level 2 and bay 1 at level 3, so the levels show two,
    // three and four cars. A car's paint goes with its bay.
    for (int bay : {0, 2, 3, 1})
        if (bay % 2 == 0 || look.level >= (bay == 3 ? 2 : 3)) ParkedCar(bays[bay], paints[bay]);

    lot.At(4.45, 0, 2.1).Rod({0, 0, 0}, {0, 2, 0}, 0.1f, look.Trim());
    Sign(lot.At(4.45, 1.95, 2.1), {0.9, 0.95}, kBlue, "P");
    lot.At(0, 0, -2.52).Box({9.9, look.Pick(0.18, 0.7, 0.7), 0.42}, look.Better() ? kLeaf : kPaving, 0.1f);
    if (!look.Better()) return;

    const Sketch meter = lot.At(4.45, 0, 0.9);
    meter.Box({0.6, 1.35, 0.45}, look.Splendid() ? kGold : kYellow, 0.07f);
    Screen(meter.At(0, 1, 0.225), {0.38, 0.3}, 1);
    if (!look.Splendid()) return;

    const Sketch canopy = lot.At(-0.5, 2.55, -1.85).Pitched(12);
    Posts(lot.At(-0.5, 0, -2.2), 4.1f, 2.6f, 0.16f, kGold);
    canopy.Box({8.8, 0.1, 1.7}, kSnow);
    for (Sketch cell : canopy.Up(0.1).Row(6, {1.44, 0, 0})) cell.Tile({1.32, 1.5}, kNavy.Mixed(kBlue, 0.5f));
}

void NameBoard(Sketch s, Look look) {
    const float width = look.Pick(4.6, 5.6, 5.6), bottom = look.Pick(1.2, 0.95, 1.0);
    const Paint board = look.Pick(kBlue, kNavy, kWine);
    s.Shadow({look.Better() ? 6.6 : 4.2, look.Better() ? 1 : 0.3});
    s.Up(bottom).Box({width, 1.3, 0.3}, look.Pick(kSnow, kSilver, kGold), 0.06f);
    const Sketch face = s.At(0, bottom + 0.62f, 0.15);
    face.Panel({width - 0.26, 1.02}, board.Glowing(0.5f));
    face.Over().Lettering("ORVANE", 0.72f, look.Splendid() ? kGold.Glowing() : kSnow.Glowing());
    // The plain board stands on two posts that end at its lower edge; everything below belongs to
    // the walled versions.
    if (!look.Better()) return Posts(s, 1.8f, bottom, 0.18f, kSteel);

    s.Box({6.6, 0.5, 1.15}, look.Splendid() ? kWall : kBrick, 0.06f);
    s.Up(0.5).Box({5.5, 0.3, 0.85}, kLeaf, 0.12f);
    for (int i = 0; Sketch bloom : s.Fine().At(0, 0.78, 0.25).Row(9, {0.58, 0, 0}))
        bloom.Cone(0.17f, 0, 0.16f, i++ % 2 ? kPink : kYellow, 5);
    for (Sketch side : s.Mirrored()) {
        // The piers' inner faces are at x 2.75 and the board reaches 2.8, so it runs slightly into
        // both and seems held by them.
        const Sketch pier = side.At(3, 0.5, 0);
        pier.Box({0.5, look.Splendid() ? 2.05 : 1.9, 0.5}, look.Splendid() ? kWall : kBrick);
        pier.Fine().Up(look.Splendid() ? 2.05 : 1.9).Box({0.66, 0.12, 0.66}, look.Trim());
        pier.OnlyIf(look.Splendid()).Up(2.42).Ball(0.27f, kLamplight, 6);
        side.Fine()
            .OnlyIf(look.Splendid())
            .At(1.15, 2.62, 0)
            .Scaled({-0.75, 0.75, 1})
            .Extrude(Emblems::Wing(), 0.12f, kGold);
    }
    // With a radius of 0.56 the rim comes down to 2.26, just below the board's top at 2.3, so no
    // gap shows.
    if (look.Splendid()) Clock(s.At(0, 2.82, 0.08), 0.56f, kGold);
}

}  // namespace

// A drawing is baked only if it is paired with its type here, since the functions above are local
// to this file. AllDesigns keeps this order, and the pictures reach the atlas in it.
std::vector<FacilityDesign> ForecourtFacilities() {
    using enum Cfg::railway::FacilityType;
    return {
        {DropoffLane, BusStop}, {TemporaryCarStation, TaxiRank}, {PorteCochere, Porch},
        {Parkinglot, CarPark},  {StationSign, NameBoard},
    };
}

}  // namespace Content
