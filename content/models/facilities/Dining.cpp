/*
 * Draws the furniture of the cafeteria and the coffee house, which DiningFacilities pairs with the
 * game's types. Counters, tables and seats come from shared furnishings and are laid with small
 * things such as Burger, MenuBoard and Laptop. These are placed at the height of the surface they
 * stand on, written out as a number in most drawings, so a change to a table's height must be
 * carried over to what is on it. The Look sets paints, sizes and extras, and plain versions often
 * return before the back wall or the finer decoration.
 */
#include "content/models/Emblems.h"
#include "content/models/facilities/Furnishings.h"

// The cafeteria and the coffee house.
namespace Content {
namespace {

using namespace Palette;

void Burger(Sketch s) {
    s.Fine().Cylinder(0.14f, 0.04f, kCopper, 6);
    // The layers are stacked by hand: base to 0.04, patty to 0.08, leaf on top of it and the bun
    // from 0.09. Base and leaf are Fine, so the coarse burger keeps just the patty and the bun.
    s.Up(0.04).Cylinder(0.15f, 0.04f, kDarkWood, 6);
    s.Fine().Up(0.08).Patch(Circle(0.18f, 5), kGreen);
    s.Up(0.09).Dome(0.14f, 0.1f, kOrange.Mixed(kWood, 0.4f), 6);
}

// `seed` picks the colour of the first dish and goes up by one for each row. In the coarse model
// there is a single row and so a single colour.
void MenuBoard(Sketch s, Vector2 size, int seed) {
    s.Panel(size, kCoal);
    for (Sketch row : s.Over().Row(s.IsCoarse() ? 1 : 2, {0, size.y * 0.45, 0})) {
        row.At(size.x * 0.3f, 0, 0).Disc(size.y * 0.17f, Assorted(seed++).Glowing(), 6);
        row.At(size.x * -0.12f, 0, 0).Panel({size.x * 0.5, size.y * 0.1}, kWall.Glowing());
    }
}

void DinerCounter(Sketch s, Look look) {
    const Paint body = look.Pick(kWall, kOrange, kWine);
    const Sketch desk = s.At(0, 0, 0.48);
    desk.Shadow({2.5, 0.8});
    Counter(desk, {look.Pick(2.2, 2.55, 2.55), 0.9, 0.8}, body, look.Pick(kOrange, kSnow, kWall));
    for (Sketch stripe : desk.At(0, 0.45, 0.35).Row(5, {look.Pick(0.42, 0.5, 0.5), 0, 0}))
        stripe.Panel({0.2, 0.68}, look.Pick(kOrange, kSnow, kGold));
    CashRegister(desk.At(0.62, 0.9, -0.05), look);
    const Sketch tray = desk.At(-0.6, 0.9, 0.05);
    tray.Box({0.75, 0.03, 0.5}, kRed);
    Burger(tray.At(0.14, 0.03, 0).Scaled(1.2f));
    Cup(tray.At(-0.22, 0.03, 0).Scaled({1.1, 2, 1.1}), kSky);
    // The plain counter has no back wall, and so no menu boards and no sign either.
    if (!look.Better()) return;

    const Sketch back = s.At(0, 0, -0.82);
    back.Box({2.5, 1.6, 0.14}, look.Splendid() ? kWine : kWall);
    // The boards get seeds 0 and 3 and use two colours each, 0 and 1, then 3 and 4, so no number
    // comes twice.
    for (int i = 0; Sketch board : back.At(0, 1.25, 0.07).Row(2, {1.5, 0, 0})) MenuBoard(board, {0.85, 0.55}, 3 * i++);
    Sign(back.Up(1.58), {look.Splendid() ? 2.55 : 1.6, 0.42}, look.Splendid() ? kGold : kRed, "DINER",
         look.Splendid() ? kWine : kSnow);
    TableLamp(desk.OnlyIf(look.Splendid()).At(1.08, 0.9, 0.15), kLamplight);
}

void Buffet(Sketch s, Look look) {
    const float width = look.Pick(2.9, 3.55, 3.55);
    s.Shadow({width, 1});
    Counter(s.At(0, 0, -0.1), {width, 0.85, 0.95}, look.Pick(kSteel, kOrange, kWine),
            look.Pick(kSilver, kSilver, kWall));
    s.At(0, 0.66, 0.46).Box({width, 0.05, 0.26}, look.Trim());
    for (Sketch tray : s.At(0, 0.71, 0.46).Row(2, {1.5, 0, 0})) tray.Tile({0.45, 0.22}, kRed);
    // There must be at least as many foods as pans, as foods[i] is read without a check. The bits
    // on top come from two places further on, wrapping round: pan 3 is copper with green bits, so
    // they stand out from the food beneath.
    const Paint foods[] = {kGreen, kYellow, kRed, kCopper, kPink};
    const int pans = look.Pick(3, 4, 4);
    for (int i = 0; Sketch pan : s.At(0.25, 0.85, -0.02).Row(pans, {0.72, 0, 0})) {
        pan.Fine().Taper({0.56, 0.09, 0.52}, {0.64, 0.6}, look.Splendid() ? kGold : kSteel);
        pan.Fine().Up(0.09).Taper({0.54, 0.1, 0.5}, {0.3, 0.24}, foods[i]);
        // Stands in for the pan and its heap in the coarse model, in the same colour.
        pan.Coarse().Tile({0.6, 0.55}, foods[i]);
        for (Sketch bit : pan.Fine().Up(0.19).Turned(40.0f * i).Row(2, {0.16, 0, 0}))
            bit.Cone(0.07f, 0, 0.07f, foods[(i + 2) % 5], 4);
        ++i;
    }
    // The stack of plates is measured from the left end of the counter, so it stays 0.3 from the
    // edge when the width changes. The pans are shifted by 0.25 to the right to leave room for it.
    s.At(0.3f - width / 2, 0.85, -0.05).Cylinder(0.2f, 0.24f, kSnow);
    s.Fine().At(0.3f - width / 2, 1.09, -0.05).Patch(Circle(0.13f, 6), kSilver);
    if (!look.Better()) return;

    const Sketch gantry = s.At(0, 0.85, -0.5);
    Posts(gantry, width / 2 - 0.1f, 1.1f, 0.07f, look.Trim());
    // The splendid buffet has an awning above the posts and lamps below it; the middle look has a
    // sign between the posts.
    if (look.Splendid())
        Awning(gantry.At(0, 1.15, -0.06), width, 0.5f, kRed);
    else
        Sign(gantry.Up(0.7), {width - 0.2, 0.42}, kRed, "BUFFET");
    for (Sketch lamp : gantry.OnlyIf(look.Splendid()).At(0, 0.5, 0.15).Row(3, {1.05, 0, 0}))
        lamp.Cone(0.17f, 0.02f, 0.4f, kLamplight, 6);
}

void DiningTable(Sketch s, Look look) {
    constexpr float kHeight = 0.76f;
    s.Shadow({1.8, 2}, 0.16f);
    Table(s, {2, kHeight, 0.95}, look.Pick(kPaleWood, kSnow, kSnow), look.Pick(kSlate, kWood, kGold));
    s.OnlyIf(look.Splendid()).Fine().Up(0.5).Taper({2.08, 0.2, 1.03}, {2, 0.95}, kSnow);
    const Sketch top = s.Up(kHeight);
    top.OnlyIf(look.Better()).Tile({0.4, 0.88}, look.Splendid() ? kWine : kOrange);
    // The chairs are turned to face the table, and the dish is moved 0.61 inward from the chair,
    // to z = 0.24 on the table top. A plain table is laid at places 0 and 3 only. The colour
    // numbers i + i / 2 come to 0, 1, 3 and 4.
    for (int i = 0; Sketch place : s.Corners(0.5, 0.85)) {
        Chair(place.Turned(180), look.Pick(kSky, kOrange, kWine), look.Pick(kSlate, kWood, kGold));
        Dish(place.Over().OnlyIf(look.Better() || i % 3 == 0).At(0, kHeight, -0.61), Assorted(i + i / 2));
        ++i;
    }
    // One centrepiece for each look: a lamp, flowers, or two sauce bottles that appear only in the
    // detailed model.
    if (look.Splendid()) return TableLamp(top, kLamplight);
    if (look.Better()) return Flowers(top.Scaled(1.2f), kYellow);
    for (int i = 0; Sketch sauce : top.Fine().Row(2, {0.16, 0, 0})) sauce.Cone(0.06f, 0.025f, 0.22f, Assorted(i++), 5);
}

void EspressoMachine(Sketch s, Look look) {
    const float width = look.Pick(0.5, 0.8, 0.85);
    // The side view is a C: a foot up to 0.06, a head from 0.3 to 0.5, and between them an open
    // space where the cups stand on the foot.
    s.Profile({{-0.22, 0}, {0.24, 0}, {0.24, 0.06}, {0, 0.06}, {0, 0.3}, {0.16, 0.3}, {0.16, 0.5}, {-0.22, 0.5}}, width,
              look.Pick(kCoal, kRed, kGold));
    s.At(0, 0.4, 0.16).Panel({width - 0.14, 0.09}, kSilver);
    for (Sketch spout : s.At(0, 0.06, 0.14).Row(look.Pick(1, 2, 2), {0.34, 0, 0})) Cup(spout, kSnow);
    s.OnlyIf(look.Splendid()).Up(0.5).Dome(0.2f, 0.24f, kCopper, 6);
}

void CoffeeBar(Sketch s, Look look) {
    const Paint timber = look.Pick(kPaleWood, kWood, kDarkWood);
    const Sketch desk = s.At(0, 0, 0.48);
    desk.Shadow({2.7, 0.8});
    Counter(desk, {look.Pick(2.3, 2.75, 2.75), 0.9, 0.8}, timber, look.Pick(kDarkWood, kPine, kWall));
    for (Sketch slat : desk.Fine().At(0, 0.45, 0.35).Row(8, {look.Pick(0.27, 0.33, 0.33), 0, 0}))
        slat.Panel({0.05, 0.7}, look.Splendid() ? kGold : timber.Shaded(0.78f));
    EspressoMachine(desk.At(-0.82, 0.9, -0.05), look);
    CashRegister(desk.At(0.85, 0.9, -0.05).Scaled(0.85f), look);
    Dish(desk.At(0.25, 0.9, 0.15), kPink);

    const Sketch back = s.At(0, 0, -0.82);
    // With the plain look the wall shrinks to a post 0.1 wide, which is enough to carry the
    // emblem.
    back.Box({look.Better() ? 2.7 : 0.1, 1.6, 0.12}, look.Pick(kSteel, kPine, kDarkWood));
    const Sketch emblem = back.At(0, 1.8, 0.1);
    Roundel(emblem, 0.38f, look.Pick(kDarkWood, kDarkWood, kGold),
            Symmetric({{0.2, -0.35}, {0.36, -0.1}, {0.38, 0.25}}), look.Splendid() ? kDarkWood : kWall);
    // The cup's handle is the left half of a small ring, from 90 to 270 degrees, and only the
    // detailed model has it.
    emblem.Fine()
        .At(-0.18, 0, 0.05)
        .Decal(ArcBand(0.12f, 0.05f, 90, 270, 3), look.Splendid() ? kDarkWood : kWall.Glowing());
    for (int i = 0; Sketch board : back.OnlyIf(look.Better()).At(0, 1.25, 0.06).Row(2, {1.65, 0, 0}))
        MenuBoard(board, {0.85, 0.55}, 4 + i++);
    for (Sketch side : back.OnlyIf(look.Splendid()).Mirrored()) Awning(side.At(0.9, 1.9, -0.04), 0.95f, 0.4f, kPine);
}

void Laptop(Sketch s, Paint lid) {
    s.Fine().Box({0.42, 0.025, 0.3}, kSilver);
    s.Fine().At(0, 0.025, -0.02).Tile({0.34, 0.16}, kSlate);
    // The lid stands at the far edge and leans away from the user, who sits toward -z. The mark is
    // on its outer side, at half the lid's thickness.
    const Sketch screen = s.At(0, 0, 0.15).Pitched(12);
    screen.Box({0.42, 0.3, 0.025}, lid);
    screen.Fine().At(0, 0.16, 0.0125).Disc(0.05f, kSnow.Glowing(), 5);
}

void WorkTable(Sketch s, Look look) {
    s.Shadow({2.6, 1.3}, 0.16f);
    const Sketch desk = s.At(0, 0, 0.38);
    Table(desk, {2.75, 0.76, 0.8}, look.Pick(kPaleWood, kWood, kDarkWood), look.Pick(kSlate, kCoal, kGold));
    desk.OnlyIf(look.Splendid()).Up(0.76).Tile({2.5, 0.58}, kPine);
    for (int i = 0; Sketch place : s.Row(3, {0.9, 0, 0})) {
        Chair(place.At(0, 0, -0.45), look.Pick(kWood, kTeal, kWine), look.Pick(kSlate, kCoal, kGold));
        const Sketch top = place.At(0, 0.76, 0.3);
        // A plain table has a laptop only at the middle place and a sheet of paper at the other
        // two.
        if (look.Better() || i == 1)
            Laptop(top, look.Splendid() ? kSnow : Assorted(2 + 2 * i));
        else
            top.Turned(15).Tile({0.3, 0.38}, kSnow);
        Cup(top.At(0.33, 0, 0), kSnow);
        ++i;
    }
    for (Sketch lamp : desk.OnlyIf(look.Splendid()).At(0, 0.76, 0.25).Row(2, {0.9, 0, 0}))
        TableLamp(lamp.Scaled(1.2f), kGreen);
    // Tests for one exact level, unlike Better, which holds for two looks; the plant therefore
    // appears at a single level.
    Plant(desk.OnlyIf(look.level == 2).At(-1.22, 0.76, 0.2).Scaled(0.45f), kSnow);
}

void Booth(Sketch s, Look look) {
    s.Shadow({2.6, 1.85}, 0.2f);
    for (Sketch side : s.Mirrored()) {
        // The turn makes the bench face the table, and Mirrored supplies the one opposite. Things
        // placed on `bench` use its own axes, where +z points to the table, but the cup and the
        // dish are placed on `side`.
        const Sketch bench = side.At(0.9, 0, 0).Turned(-90);
        if (look.Better()) {
            Sofa(bench, 1.95f, 2, look.Splendid() ? kWine : kTeal, kDarkWood, look.Splendid() ? 1.15f : 1);
        } else {
            bench.Box({1.85, 0.45, 0.6}, kWood, 0.04f);
            bench.At(0, 0, -0.35).Box({1.85, 0.9, 0.1}, kWood.Shaded(0.9f));
            for (Sketch pad : bench.Up(0.45).Row(2, {0.9, 0, 0})) pad.Tile({0.65, 0.44}, kYellow);
        }
        const Sketch screen = bench.OnlyIf(look.Splendid()).At(0, 0, -0.45);
        screen.Box({2, 1.18, 0.08}, kDarkWood);
        screen.Up(1.18).Box({2.04, 0.07, 0.14}, kGold);
        // Half a turn puts these panels on the back of the screen, the side seen from outside the
        // booth.
        for (Sketch panel : screen.Fine().At(0, 0.62, -0.04).Turned(180).Row(3, {0.62, 0, 0}))
            panel.Panel({0.48, 0.8}, kWood);
        // The table is drawn after this loop; its top is at 0.66 + 0.08 = 0.74.
        Cup(side.At(0.22, 0.74, 0.45), kSnow);
        Dish(side.OnlyIf(look.Better()).At(0.2, 0.74, -0.45), kPink);
    }
    s.Taper({0.4, 0.66, 0.9}, {0.14, 0.5}, look.Pick(kSlate, kCoal, kGold));
    s.Up(0.66).Box({0.85, 0.08, 1.7}, look.Pick(kPaleWood, kPaleWood, kWall), 0.035f);
    TableLamp(s.OnlyIf(look.Splendid()).Up(0.74).Scaled(1.15f), kLamplight);
}

void TeaTable(Sketch s, Look look) {
    s.Shadow({2.1, 0.7}, 0.18f);
    s.OnlyIf(look.Splendid()).Patch(Rectangle({2.4, 1.1}, 0.25f), kGold.Mixed(kWall, 0.4f));
    s.Fine().Lathe({{0.24, 0}, {0.05, 0.08}, {0.05, 0.58}}, look.Pick(kSlate, kCoal, kGold), 6);
    // A plain rod replaces the turned foot in the coarse model. Both end at 0.58, where the top is
    // set.
    s.Coarse().Rod({0, 0, 0}, {0, 0.58, 0}, 0.12f, kSlate);
    s.Up(0.58).Cylinder(0.42f, 0.07f, look.Pick(kPaleWood, kWood, kSnow), 12);
    for (Sketch side : s.Mirrored()) {
        const Sketch seat = side.At(0.8, 0, 0).Turned(-90);
        if (look.Better())
            Sofa(seat, 0.9f, 1, look.Splendid() ? kPine : kYellow.Mixed(kOrange, 0.5f),
                 look.Splendid() ? kGold : kDarkWood, look.Splendid() ? 1.18f : 0.9f);
        else
            Chair(seat, kWood, kSlate);
        // The top of the table is 0.58 + 0.07 = 0.65, the height used for the cups and the pot.
        Cup(side.At(0.24, 0.65, 0.08), look.Splendid() ? kGold : kSnow);
    }
    const Sketch pot = s.Fine().OnlyIf(look.Better()).At(0, 0.65, -0.12);
    pot.Lathe({{0.08, 0}, {0.14, 0.1}, {0.07, 0.2}, {0, 0.25}}, look.Splendid() ? kSky : kRed, 6);
    // The spout starts inside the belly of the pot, at z = 0.1 where the wall is about 0.13 out,
    // so no gap shows at the joint.
    pot.Rod({0, 0.08, 0.1}, {0, 0.2, 0.22}, 0.04f, look.Splendid() ? kSky : kRed);
}

}  // namespace

std::vector<FacilityDesign> DiningFacilities() {
    using enum Cfg::railway::FacilityType;
    return {
        {CafeteriaCheckoutCounter, DinerCounter},
        {CafeteriaSelfService, Buffet},
        {CafeteriaDiningTable, DiningTable},
        {CoffeeHouseCheckoutCounter, CoffeeBar},
        {Workingtable, WorkTable},
        {CoffeeHouseCarSea, Booth},
        {CoffeeHouseTeapoy, TeaTable},
    };
}

}  // namespace Content
