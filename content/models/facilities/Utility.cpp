/*
 * Draws the two furnishings of the electric room, a generator and a battery pack, and lists them
 * by facility type. Both lay a striped plinth first and stand their machinery 0.18 higher, on its
 * top. The Look passed in picks sizes and paints and, for the generator, one of three quite
 * different machines.
 */
#include "content/models/Emblems.h"
#include "content/models/facilities/Furnishings.h"

// The electric room.
namespace Content {
namespace {

using namespace Palette;

// The 0.18 height is shared with Generator and BatteryPack, which lift what they put on top by the
// same amount. Stripe spacing follows the width, so six stripes fit either plinth: 2.5 wide puts
// them 0.39 apart.
void HazardPlinth(Sketch s, Vector2 size) {
    s.Shadow(size);
    s.Box({size.x, 0.18, size.y}, kSlate, 0.04f);
    const Sketch edge = s.At(0, 0.08, size.y / 2);
    edge.Panel({size.x - 0.1, 0.12}, kYellow);
    for (Sketch stripe : edge.Fine().Over().Row(6, {size.x / 6.4, 0, 0}))
        stripe.Decal({{-0.12, -0.06}, {0.04, -0.06}, {0.12, 0.06}, {-0.04, 0.06}}, kCoal);
}

void ControlCabinet(Sketch s, float height, Paint paint) {
    s.Box({0.66, height, 1.2}, paint, 0.06f);
    const Sketch face = s.At(0, height - 0.3f, 0.6);
    for (Sketch dial : face.Row(2, {0.26, 0, 0})) {
        dial.Disc(0.11f, kSnow.Glowing(0.7f), 6);
        dial.Fine().Over().Rolled(35).Up(0.03).Panel({0.025, 0.12}, kRed);
    }
    face.Up(-0.45).Scaled(0.45f).Decal(Emblems::Bolt(), kYellow.Glowing());
}

void DieselSet(Sketch s) {
    s.Box({1.5, 0.85, 1.1}, kYellow, 0.12f);
    for (Sketch louvre : s.At(0, 0.42, 0.55).Row(4, {0.28, 0, 0})) louvre.Panel({0.12, 0.45}, kCoal);
    s.At(0.6, 1.05, 0.15).Rolled(90).Cylinder(0.27f, 1.1f, kRed);
    s.Fine().At(0, 1.3, 0.15).Cylinder(0.08f, 0.08f, kCoal, 6);
    s.At(0.5, 0.85, -0.38).Lathe({{0.13, 0}, {0.13, 0.5}, {0.07, 0.55}, {0.07, 0.85}}, kSteel, 6);
}

void Dynamo(Sketch s) {
    for (Sketch cradle : s.Row(2, {1, 0, 0})) cradle.Fine().Taper({0.22, 0.45, 1.4}, {0.22, 0.8}, kSteel);
    const Sketch axis = s.At(0.95, 0.72, 0).Rolled(90);
    axis.Lathe({{0.3, 0}, {0.62, 0.2}, {0.62, 1.6}, {0.2, 1.85}}, kBlue, 10);
    // The coarse version swaps three narrow windings for one 0.5 wide. At radius 0.68 they stand
    // 0.06 proud of the 0.62 casing.
    for (Sketch coil : axis.Up(0.82).Row(s.IsCoarse() ? 1 : 3, {0, 0.4, 0}))
        coil.Cylinder(0.68f, s.IsCoarse() ? 0.5f : 0.18f, kCopper, 10);
    for (Sketch insulator : s.Up(1.3).Row(2, {0.45, 0, 0})) {
        insulator.At(-0.1, 0, 0).Cone(0.11f, 0.06f, 0.42f, kSnow, 6);
        insulator.Fine().At(-0.1, 0.42, 0).Dome(0.08f, 0.1f, kRed, 4);
    }
}

void Reactor(Sketch s) {
    s.Lathe({{0.85, 0}, {0.8, 0.35}, {0.55, 0.5}}, kSnow, 10);
    s.Up(0.5).Cylinder(0.46f, 0.95f, kScreen, 10);
    for (Sketch ring : s.Fine().Up(0.9).Row(2, {0, 0.34, 0})) ring.Cylinder(0.56f, 0.08f, kGold, 10);
    s.Up(1.45).Lathe({{0.66, 0}, {0.62, 0.16}, {0.25, 0.32}}, kSnow, 10);
    s.Up(1.76).Dome(0.24f, 0.24f, kGold, 6);
    for (Sketch strut : s.Fine().Turned(45).Around(4)) strut.Rod({0, 0.3, 0.76}, {0, 1.5, 0.6}, 0.12f, kGold);
    // Reaches x = -1.1, which Generator's 0.35 offset turns into -0.75: just inside the cabinet,
    // whose right side is at -0.67.
    s.Fine().Rod({0, 0.22, 0.3}, {-1.1, 0.22, 0.3}, 0.22f, kGold, 6);
}

void Generator(Sketch s, Look look) {
    HazardPlinth(s, {look.Pick(2.5, 2.75, 2.75), look.Pick(1.5, 1.8, 1.85)});
    const Sketch deck = s.Up(0.18);
    // The cabinet has to move with the plinth's width: at 2.5 the plinth ends at -1.25 and the
    // cabinet at -1.13, at 2.75 they end at -1.375 and -1.33.
    ControlCabinet(deck.At(look.Pick(-0.8, -1.0, -1.0), 0, 0), look.Pick(1.05, 1.2, 1.35),
                   look.Pick(kSteel, kSilver, kNavy));
    look.Pick(DieselSet, Dynamo, Reactor)(deck.At(0.35, 0, 0));
}

void BatteryPack(Sketch s, Look look) {
    HazardPlinth(s, {2.15, 1.15});
    const int count = look.Pick(2, 3, 3);
    // Cells share 2.0 of width: two boxes sit 1.0 apart, three cylinders 0.67 apart, just over
    // their 0.64 diameter.
    for (Sketch cell : s.Up(0.18).Row(count, {2.0 / count, 0, 0})) {
        if (!look.Better()) {
            cell.Box({0.85, 0.6, 0.8}, kGreen, 0.05f);
            cell.Up(0.6).Box({0.9, 0.12, 0.85}, kCoal);
            for (int i = 0; Sketch pole : cell.Up(0.72).Row(2, {0.46, 0, 0}))
                pole.Cylinder(0.1f, 0.15f, i++ ? kRed : kSky, 6);
            cell.At(0, 0.3, 0.4).Scaled(0.42f).Decal(Emblems::Bolt(), kSnow);
            continue;
        }
        const float height = look.Splendid() ? 1.1f : 0.8f;
        cell.Cylinder(0.32f, height, look.Splendid() ? kNavy : kBlue);
        cell.Up(height).Cylinder(0.32f, 0.3f, look.Splendid() ? kGold : kOrange);
        cell.Up(height + 0.3f).Cylinder(0.12f, 0.1f, kSilver, 6);
        const Sketch face = cell.At(0, height / 2, 0.3);
        face.OnlyIf(!look.Splendid()).Scaled(0.42f).Decal(Emblems::Bolt(), kYellow.Glowing());
        for (Sketch bar : face.OnlyIf(look.Splendid()).Row(4, {0, 0.22, 0}))
            bar.Panel({0.24, 0.16}, kGreen.Mixed(kScreen, 0.4f).Glowing());
    }
    // The bar crosses the terminals just below their tops: with cells 0.8 high these end at 0.18 +
    // 0.8 + 0.3 + 0.1 = 1.38, and the bar runs at 1.34. A new cell height means a new number here.
    s.Fine().Up(look.Pick(1.0, 1.34, 1.64)).Rod({-0.7, 0, 0}, {0.7, 0, 0}, 0.06f, look.Pick(kRed, kCopper, kScreen));
}

}  // namespace

std::vector<FacilityDesign> UtilityFacilities() {
    using enum Cfg::railway::FacilityType;
    return {
        {ElectricRoomGenerator, Generator},
        {ElectricRoomBatteryPack, BatteryPack},
    };
}

}  // namespace Content
