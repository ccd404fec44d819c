/*
 * Builds the fittings of the supermarket and the bookstore. Two helpers, one for stepped racks and
 * one for upright cases, draw the carcass and hand back a Sketch per shelf, with its origin on the
 * shelf's surface; the builders then fill these with wares. The shelves come lowest first, and
 * some builders pick them by index, so the order and the number of shelves matter. Seeds and
 * running counters passed along with the wares vary their colours. Builders often return early for
 * simpler looks, so what comes after a return may rely on the larger sizes.
 */
#include "content/models/Emblems.h"
#include "content/models/facilities/Furnishings.h"

// The supermarket and the bookstore.
namespace Content {
namespace {

using namespace Palette;

/// Shelves that step back as they rise, so that the camera sees what is on each. Returns them from the lowest.
std::vector<Sketch> SteppedShelves(Sketch s, Vector3 size, int count, Paint shelf, Paint ends) {
    // The lowest shelf is at 0.3 and the highest at size.y, with even rises between: for a height
    // of 1.0 and three shelves, 0.3, 0.65 and 1.0. The max keeps a single shelf from dividing by
    // zero.
    const float tread = size.z / count, first = 0.3f, rise = (size.y - first) / std::max(count - 1, 1);
    s.Shadow({size.x, size.z});
    std::vector<Sketch> shelves;
    for (int i = 0; i < count; ++i) {
        // Starts at the front edge and moves back one tread at a time. With a depth of 0.84 and
        // three shelves the centres are at 0.28, 0 and -0.28.
        const Sketch step = s.At(0, 0, size.z / 2 - tread * (i + 0.5f));
        step.Box({size.x - 0.1, first + rise * i, tread}, shelf);
        shelves.push_back(step.Up(first + rise * i));
        shelves.back().At(0, -0.04, tread / 2).Panel({size.x - 0.1, 0.08}, ends);
    }
    const float front = size.z / 2 + 0.02f;
    // The side boards follow the steps: low at the front, then sloping up to full height where the
    // rearmost tread begins.
    for (Sketch side : s.Fine().Mirrored())
        side.At(size.x / 2 - 0.04f, 0, 0)
            .Profile({{-front, 0},
                      {front, 0},
                      {front, first + 0.1},
                      {tread - front, size.y + 0.12},
                      {-front, size.y + 0.12}},
                     0.08f, ends);
    return shelves;
}

/// An upright case with shallow shelves. Returns them from the lowest.
std::vector<Sketch> ShelfCase(Sketch s, Vector3 size, int count, Paint frame, Paint lining) {
    // The solid body ends this far behind the front, and the shelves fill the gap. Deeper wares
    // would stick out of the case, so callers flatten some of them with Scaled.
    constexpr float kShelfDepth = 0.24f;
    // The 0.36 covers the 0.25 below the lowest shelf and 0.11 of extra room at the top. A case
    // 1.8 high with three shelves has them at 0.25, 0.73 and 1.21.
    const float front = size.z / 2, rise = (size.y - 0.36f) / count;
    s.Shadow({size.x, size.z});
    s.At(0, 0, -kShelfDepth / 2).Box({size.x - 0.02, size.y, size.z - kShelfDepth}, frame);
    s.At(0, size.y / 2, front - kShelfDepth).Panel({size.x - 0.2, size.y - 0.1}, lining);
    s.Fine().Box({size.x - 0.04, 0.2, size.z - 0.02}, frame);
    for (Sketch side : s.Fine().Mirrored())
        side.At(size.x / 2 - 0.045f, 0, 0).Box({0.09, size.y + 0.02, size.z}, frame);
    std::vector<Sketch> shelves;
    for (int i = 0; i < count; ++i) {
        shelves.push_back(s.At(0, 0.25f + rise * i, front - kShelfDepth / 2));
        shelves.back().Coarse().At(0, -0.03, 0.04).Panel({size.x - 0.1, 0.07}, frame.Shaded(1.1f));
        // Fits exactly between the two sides of 0.09 each. The board hangs below the shelf's
        // origin, so wares placed at that origin stand on top of it.
        shelves.back().Fine().Up(-0.05).Box({size.x - 0.18, 0.05, kShelfDepth}, frame.Shaded(1.1f));
    }
    return shelves;
}

void Checkout(Sketch s, Look look) {
    const Paint accent = look.Pick(kGreen, kGreen, kGold);
    const Sketch desk = s.At(0, 0, 0.48);
    desk.Shadow({2.5, 0.8});
    Counter(desk, {2.55, 0.85, 0.8}, look.Pick(kPaleWood, kSnow, kPine), look.Pick(kWall, kSilver, kWall));
    desk.At(0, 0.5, 0.35).Panel({2.45, 0.2}, accent);
    const Sketch top = desk.Up(0.85);
    CashRegister(top.At(0.55, 0, -0.05), look);
    top.OnlyIf(look.Better()).At(-0.5, 0, 0).Tile({1.35, 0.55}, kCoal);
    Stock(top.At(-0.75, 0, 0).Scaled(0.85f), Goods::Packets, 0.75f, 2, 0);
    top.Fine().At(-0.2, 0.1, 0.1).Ball(0.11f, kRed, 5);
    top.At(1.03, 0, 0.1).Taper({0.26, 0.36, 0.2}, {0.32, 0.24}, kWood);
    top.Fine().At(1.03, 0.3, 0.1).Dome(0.13f, 0.22f, kLeaf, 5);

    const Sketch baskets = s.At(-0.95, 0, -0.4);
    // One basket more per level, each 0.13 higher and a little darker than the one below. A coarse
    // model keeps just the lowest.
    for (int i = 0; i < look.level; ++i)
        baskets.OnlyIf(i == 0 || !s.IsCoarse())
            .Up(0.13f * i)
            .Taper({0.4, 0.28, 0.52}, {0.52, 0.66}, kRed.Shaded(1 - 0.06f * i));
    // Closes the top basket at its rim. At level 3 that basket starts at 0.26 and is 0.28 high,
    // which gives 0.54, the same as 0.15 + 0.13 * 3.
    baskets.Fine().Up(0.15f + 0.13f * look.level).Tile({0.42, 0.56}, kWine);
    if (!look.Better()) return;

    const Sketch mast = s.At(1.05, 0, -0.3);
    mast.Rod({0, 0, 0}, {0, 1.6, 0}, 0.08f, look.Trim());
    Sign(mast.Up(1.55), {0.44, 0.44}, accent, "1");
    if (!look.Splendid()) return;
    const Sketch rack = s.At(-0.3, 0, -0.82);
    rack.Box({1.9, 1.55, 0.14}, kPine);
    // The width is measured before scaling: 2.2 * 0.8 = 1.76, which fits the rack of 1.9.
    Stock(rack.At(0, 1.1, 0.14).Scaled(0.8f), Goods::Bags, 2.2f, 6, 1);
    Sign(rack.Up(1.55), {1.9, 0.42}, kGold, "MARKET", kPine);
}

void ChestFreezer(Sketch s, Look look) {
    const float width = look.Pick(1.9, 2.35, 2.35);
    const Paint ice = kGlass.Mixed(kSnow, 0.3f).Glowing(0.7f);
    s.Shadow({width, 1.1});
    s.Box({width, 0.72, 1.1}, look.Pick(kSnow, kSky, kNavy), 0.08f);
    s.At(0, 0.38, 0.55).Panel({width - 0.2, 0.3}, look.Pick(kSky, kSnow, kSky));
    // Three bars turned by 0, 60 and 120 degrees about their shared middle make a snowflake with
    // six arms.
    for (int i = 0; i < 3; ++i)
        s.Fine().Over().At(0, 0.38, 0.55).Rolled(60.0f * i).Panel({0.05, 0.27}, look.Pick(kSnow, kBlue, kSnow));
    const Sketch top = s.Up(0.72);
    top.Tile({width - 0.24, 0.88}, ice);
    const int tubs = look.Pick(4, 5, 5);
    // The counter runs on from the first row into the second, so that Assorted gets a new index
    // for each tub.
    for (int i = 0; Sketch row : top.Row(2, {0, 0, 0.42}))
        for (Sketch tub : row.Row(tubs, {(width - 0.3) / tubs, 0, 0})) {
            const Paint flavour = Assorted(i++).Mixed(kSnow, 0.15f);
            tub.Coarse().Over().Tile({0.3, 0.3}, flavour);
            if (look.Splendid())
                tub.Fine().Dome(0.18f, 0.16f, flavour, 7);
            else
                tub.Fine().Box({0.3, 0.07, 0.3}, flavour);
        }
    for (Sketch rail : top.Fine().Row(2, {0, 0, 0.96})) rail.Box({width - 0.1, 0.1, 0.07}, look.Trim());
    // The plain freezer has a third rail across the middle: 1.74 / 2 puts them 0.87 apart. The
    // better looks have the two end rails alone.
    for (Sketch rail : top.Fine().Row(look.Better() ? 2 : 3, {(width - 0.16) / (look.Better() ? 1 : 2), 0, 0}))
        rail.Box({0.07, 0.1, 0.9}, look.Trim());
    // The lid covers the right half and leaves the left one open. At width 1.9 it runs from 0 to
    // 0.85.
    top.Fine().OnlyIf(!look.Splendid()).At(width / 4 - 0.05f, 0.09, 0).Tile({width / 2 - 0.1, 0.9}, kPane);
    if (look.Better())
        Sign(top.At(0, 0.1, -0.48), {look.Splendid() ? 2.1 : 1.5, 0.42}, look.Splendid() ? kGold : kBlue,
             look.Splendid() ? "GELATO" : "FROZEN", look.Splendid() ? kNavy : kSnow);
}

void DrinksFridge(Sketch s, Look look) {
    const float width = look.Pick(1.5, 2.15, 2.15), height = look.Pick(1.65, 1.8, 1.8);
    const Paint frame = look.Pick(kSnow, kBlue, kCoal);
    for (int i = 0; Sketch shelf : ShelfCase(s, {width, height, 0.85}, 3, frame, kGlass.Glowing()))
        Stock(shelf, Goods::Bottles, width - 0.25f, look.Pick(5, 8, 8), i++);
    const int doors = look.Pick(1, 2, 3);
    // The doors share the width evenly, and the posts stand half a door from each middle, so those
    // of neighbouring doors fall on the same line. At z 0.43 they are just clear of the case,
    // whose front is at 0.425.
    for (Sketch door : s.Fine().At(0, 0.2, 0.43).Row(doors, {(width - 0.1) / doors, 0, 0})) {
        Posts(door, (width - 0.1f) / doors / 2, height - 0.2f, 0.04f, look.Trim());
        door.Up(height / 2 - 0.1f).Panel({(width - 0.1) / doors, height - 0.2}, kSnow.Translucent(0.14f));
    }
    Sign(s.At(0, height - 0.04f, 0.4), {width + 0.06, look.Pick(0.3, 0.4, 0.42)}, look.Pick(kSky, kRed, kGold),
         look.Better() ? "DRINKS" : "COLD", look.Splendid() ? kCoal : kSnow);
    for (Sketch vent : s.Fine().At(0, height, -0.15).Row(4, {0.2, 0, 0})) vent.Tile({0.1, 0.35}, kSlate);
}

void SnackRack(Sketch s, Look look) {
    const float width = look.Pick(2.1, 2.55, 2.55), height = look.Pick(0.7, 1.0, 1.0);
    for (int i = 0;
         Sketch shelf : SteppedShelves(s, {width, height, 0.84}, look.Pick(2, 3, 3), look.Pick(kWall, kSnow, kDarkWood),
                                       look.Pick(kSteel, kOrange, kGold))) {
        // Bags and packets take turns from shelf to shelf. Adding the level to the seed gives the
        // looks different colours as well.
        Stock(shelf, i % 2 ? Goods::Packets : Goods::Bags, width - 0.24f, look.Pick(5, 7, 8), i + look.level);
        ++i;
    }
    if (!look.Better()) return;
    const Sketch back = s.At(0, height, -0.41);
    Posts(back.Fine(), 0.6f, 0.4f, 0.05f, look.Trim());
    Sign(back.Up(0.36), {look.Splendid() ? 2.5 : 1.5, 0.33}, look.Splendid() ? kWine : kOrange, "SNACKS",
         look.Splendid() ? kGold : kSnow);
    for (Sketch side : back.OnlyIf(look.Splendid()).Mirrored())
        side.At(1, 0.52, 0.06).Decal(Star(0.14f, 0.06f), kGold.Glowing());
}

void BreadStand(Sketch s, Look look) {
    const float width = look.Pick(1.8, 2.15, 2.15);
    const Paint timber = look.Pick(kWood, kWood, kDarkWood);
    const std::vector<Sketch> shelves = SteppedShelves(s, {width, look.Pick(0.7, 0.95, 0.95), 0.95}, look.Pick(2, 3, 3),
                                                       look.Pick(kPaleWood, kWall, kWall), timber);
    for (int i = 0; i < std::ssize(shelves); ++i) {
        // The splendid stand has three shelves, so index 1 is the middle one. It holds cakes in
        // place of loaves.
        if (look.Splendid() && i == 1) {
            for (int n = 0; Sketch cake : shelves[i].Row(4, {0.48, 0, 0})) {
                cake.Cylinder(0.16f, 0.17f, n++ % 2 ? kPink : kDarkWood, 6);
                cake.Fine().Up(0.17).Cone(0.06f, 0, 0.09f, kRed, 4);
            }
        } else {
            Stock(shelves[i], Goods::Loaves, width - 0.25f, i == 0 ? 4 : 5, i);
        }
    }
    const Sketch back = s.At(0, 0, -0.44);
    if (!look.Better()) {
        for (int i = 0; i < 3; ++i)
            back.At(0.45f - 0.45f * i, 0.6, 0)
                .Rolled(12.0f - 12 * i)
                .Lathe({{0.07, 0}, {0.09, 0.5}, {0, 0.66}}, kCopper, 5);
        return;
    }
    Posts(back, width / 2 - 0.05f, 1.95f, 0.08f, look.Splendid() ? kGold : timber);
    if (look.Splendid()) Awning(back.At(0, 2, -0.04), width, 0.5f, kWine);
    // Hangs 0.2 lower under the awning, which slopes down from a height of 2 in front of it.
    Sign(back.Up(look.Splendid() ? 1.25 : 1.45), {width - 0.15, 0.4}, look.Splendid() ? kGold : kDarkWood, "BAKERY",
         look.Splendid() ? kDarkWood : kWall);
}

// The coarse bear is one flat outline 0.44 tall. The fine one reaches 0.3 + 0.13 = 0.43, so the
// two match in height; keep them so when resizing.
void Teddy(Sketch s, Paint fur) {
    s.Coarse().Pitched(-15).Decal(Symmetric({{0.15, 0}, {0.08, 0.22}, {0.15, 0.44}}), fur);
    s.Fine().Lathe({{0.13, 0}, {0.15, 0.1}, {0.06, 0.24}}, fur, 6);
    s.Fine().Up(0.3).Ball(0.13f, fur, 6);
    s.Fine().At(0, 0.28, 0.115).Disc(0.05f, kWall, 5);
    for (Sketch side : s.Fine().Mirrored()) side.At(0.045, 0.345, 0.11).Disc(0.02f, kInk, 4);
    for (Sketch side : s.Fine().Mirrored()) side.At(0.1, 0.41, 0).Disc(0.055f, fur.Shaded(0.8f), 5);
}

void ToyEngine(Sketch s, Paint paint) {
    s.Box({0.44, 0.07, 0.18}, kCoal);
    s.At(0.07, 0.07, 0).Box({0.28, 0.13, 0.14}, paint);
    s.At(-0.13, 0.07, 0).Box({0.16, 0.24, 0.18}, paint.Shaded(0.85f));
    s.Fine().At(0.14, 0.2, 0).Box({0.06, 0.1, 0.06}, kGold);
}

void SouvenirStand(Sketch s, Look look) {
    const float width = look.Pick(1.9, 2.35, 2.35);
    const Paint accent = look.Pick(kWood, kPink, kGold);
    const std::vector<Sketch> shelves = SteppedShelves(s, {width, look.Pick(0.7, 1.05, 1.05), 0.95}, look.Pick(2, 3, 3),
                                                       look.Pick(kWall, kSnow, kNavy), accent);
    for (int i = 0; Sketch place : shelves[0].Row(3, {width / 3.3, 0, 0})) ToyEngine(place, Assorted(2 * i++));
    // Bears go on the highest shelf, whichever that is. With two shelves it is also shelves[1], so
    // the gifts further down, which use that index, must stay behind the check for a better look.
    for (int i = 0; Sketch place : shelves.back().Row(look.Pick(3, 4, 4), {width / look.Pick(3.5, 4.5, 4.5), 0, 0}))
        Teddy(place, i++ % 2 ? kPink : kWood);
    if (!look.Better()) return;

    for (int i = 0; Sketch gift : shelves[1].Row(5, {0.43, 0, 0})) {
        gift.Box({0.26, 0.22, 0.24}, Assorted(++i));
        gift.Fine().Up(0.22).Tile({0.06, 0.24}, kSnow);
        gift.Fine().At(0, 0.11, 0.12).Panel({0.06, 0.22}, kSnow);
    }
    const Sketch back = s.At(0, 0, -0.44);
    Posts(back, 0.75f, 1.7f, 0.06f, look.Trim());
    Sign(back.Up(1.62), {1.6, 0.42}, look.Splendid() ? kGold : kPurple, "GIFTS", look.Splendid() ? kNavy : kSnow);
    for (int i = 0; Sketch side : back.Fine().OnlyIf(look.Splendid()).Mirrored())
        side.At(1.02, 1.92, 0.1).Scaled({1, 1.2, 1}).Ball(0.2f, i++ ? kRed : kSky, 6);
    // Strings for the balloons. They end at 1.1 + 0.6 = 1.7, just inside the balloons, whose
    // lowest point is 1.92 - 0.2 * 1.2 = 1.68.
    Posts(back.Fine().OnlyIf(look.Splendid()).At(0, 1.1, 0.1), 1.02f, 0.6f, 0.02f, kSnow);
}

// Stacks books 0.075 thick, turned by -12, 5 and 22 degrees in a cycle of three, with a label on
// the last. A coarse model draws the top book alone, at its usual height. The count should be at
// least 1, or the label is drawn with no book beneath it.
void BookPile(Sketch s, int count, int seed) {
    for (int i = 0; i < count; ++i)
        s.OnlyIf(i + 1 == count || !s.IsCoarse())
            .Up(0.075f * i)
            .Turned(17.0f * (i % 3) - 12)
            .Box({0.3, 0.075, 0.4}, Assorted(seed + i));
    s.Fine().Up(0.075f * count).Tile({0.16, 0.12}, kWall);
}

void Globe(Sketch s) {
    s.Fine().Cone(0.12f, 0.02f, 0.12f, kGold, 5);
    s.Up(0.3).Ball(0.2f, kSky, 6);
    // Land is a smaller ball set off centre. Its middle is about 0.09 from that of the sea and its
    // radius is 0.135, so it breaks through the surface of 0.2 by some 0.03.
    s.Fine().At(0.02, 0.36, 0.07).Ball(0.135f, kGreen, 5);
}

void BookCounter(Sketch s, Look look) {
    const Paint timber = look.Pick(kPaleWood, kWood, kDarkWood), accent = look.Pick(kWall, kPurple, kGold);
    const Sketch desk = s.At(0, 0, 0.48);
    desk.Shadow({2.5, 0.8});
    Counter(desk, {look.Pick(2.2, 2.55, 2.55), 0.9, 0.8}, timber, look.Pick(kWall, kWall, kPine));
    for (Sketch panel : desk.At(0, 0.46, 0.35).Row(3, {look.Pick(0.68, 0.8, 0.8), 0, 0}))
        panel.Panel({0.56, 0.46}, accent);
    CashRegister(desk.At(0.62, 0.9, -0.05), look);
    BookPile(desk.At(-0.75, 0.9, 0), 3, 0);
    // Starts at seed 3 because the pile before it has used 0 to 2.
    BookPile(desk.At(-0.3, 0.9, 0.1), 1, 3);
    if (!look.Better()) return;

    const Sketch back = s.At(0, 0, -0.82);
    back.Box({2.5, 1.55, 0.14}, timber);
    back.Fine().At(0, 1.02, 0.13).Box({2.4, 0.05, 0.16}, timber.Shaded(1.1f));
    Stock(back.At(0, 1.07, 0.12).Scaled({1, 1, 0.6}), Goods::Books, 2.3f, 12, 1);
    Sign(back.Up(1.55), {look.Splendid() ? 2.55 : 1.6, 0.42}, accent, "BOOKS", look.Splendid() ? kDarkWood : kSnow);
    TableLamp(desk.OnlyIf(look.Splendid()).At(1.08, 0.9, 0.1).Scaled(1.2f), kGreen);
}

void Bookcase(Sketch s, Look look) {
    const float width = look.Pick(2.0, 2.35, 2.35), height = look.Pick(1.3, 1.8, 1.9);
    const Paint timber = look.Pick(kPaleWood, kWood, kDarkWood);
    for (int i = 0; Sketch shelf : ShelfCase(s, {width, height, 0.62}, look.Pick(2, 3, 3), timber, timber.Shaded(0.6f)))
        Stock(shelf.Scaled({1, 1.1, 0.9}), Goods::Books, width - 0.25f, look.Pick(10, 13, 13), i++);
    const Sketch top = s.At(0, height, -0.1);
    BookPile(top.OnlyIf(!look.Splendid()).At(0.5, 0, 0).Turned(90), 2, 2);
    if (look.level == 2) Plant(top.At(-0.65, 0, 0).Scaled(0.5f), kSnow);
    if (!look.Splendid()) return;

    top.At(0, 0, 0.03).Box({width + 0.05, 0.1, 0.56}, kGold, 0.03f);
    top.At(0, 0.1, 0.03).Tile({width - 0.15, 0.36}, timber);
    Sign(top.At(0, 0.1, 0.1), {1.5, 0.32}, kWine, "NOVELS", kGold);
    Globe(top.Fine().At(0.97, 0.1, 0).Scaled(0.8f));
    // Leans against the case: 1.85 tall and tilted by 5 degrees, it comes back by 0.16, from 0.46
    // at the foot to about 0.3 at the top, where the case's front is at 0.31.
    const Sketch ladder = s.Fine().At(-0.65, 0, 0.46).Pitched(-5);
    Posts(ladder, 0.18f, 1.85f, 0.05f, kGold);
    // The row spreads evenly about its origin, so the rungs run from 0.27 to 1.63.
    for (Sketch rung : ladder.Up(0.95).Row(5, {0, 0.34, 0})) rung.Rod({-0.18, 0, 0}, {0.18, 0, 0}, 0.04f, kGold);
}

void StationeryTable(Sketch s, Look look) {
    const Paint timber = look.Pick(kPaleWood, kWood, kDarkWood);
    s.Shadow({1.85, 0.9});
    if (look.Better())
        Counter(s, {1.95, 0.65, 0.98}, timber, look.Splendid() ? kGold : kWall);
    else
        Table(s, {1.8, 0.65, 0.9}, timber, kWood);
    const Sketch top = s.Up(0.65);
    for (int i = 0; Sketch place : top.At(0.2, 0, 0.22).Row(3, {0.42, 0, 0})) {
        // Piles of one, two and one. The seed grows by two each time, as no pile here is taller
        // than that, so they share no index.
        BookPile(place, 1 + i % 2, 2 * i);
        ++i;
    }
    const Sketch pot = top.Fine().At(-0.65, 0, 0.25);
    pot.Cylinder(0.11f, 0.18f, kTeal, 6);
    for (int i = 0; Sketch pencil : pot.Around(3)) pencil.Rod({0, 0.1, 0.03}, {0, 0.38, 0.1}, 0.04f, Assorted(i++), 3);

    // Moved aside in the splendid look to make room for the globe. Four columns are 1.46 wide, so
    // the rack's left edge is at 0.25 - 0.73 = -0.48, where the globe ends too.
    const Sketch rack = top.At(look.Splendid() ? 0.25 : 0, 0, -0.2).Pitched(-20);
    const int rows = look.Pick(1, 2, 2), columns = look.Pick(4, 5, 4);
    rack.Box({0.35 * columns + 0.06, 0.4 * rows + 0.04, 0.08}, look.Pick(kWood, kPurple, kPine));
    // The rows are centred on the rack: with two of them the board is 0.84 high and their middle
    // is at 0.42.
    for (int i = 0; Sketch row : rack.At(0, 0.2f * rows + 0.02f, 0.04).Row(rows, {0, 0.39, 0}))
        for (Sketch magazine : row.Row(columns, {0.35, 0, 0})) {
            magazine.Panel({0.28, 0.33}, Assorted(i++).Mixed(kSnow, 0.15f));
            magazine.Fine().Over().Up(0.09).Panel({0.2, 0.06}, kSnow);
        }
    Globe(top.OnlyIf(look.Splendid()).At(-0.72, 0, -0.2).Scaled(1.2f));
}

}  // namespace

// Ties each facility type to its builder. The builders are private to the file, so one that has no
// row here is never built.
std::vector<FacilityDesign> ShopFacilities() {
    using enum Cfg::railway::FacilityType;
    return {
        {SupermarketCheckoutCounter, Checkout},     {SupermarketFrozenFoods, ChestFreezer},
        {SupermarketBeverageFreezer, DrinksFridge}, {SupermarketSnackRacks, SnackRack},
        {SupermarketBreadRacks, BreadStand},        {SupermarketSouvenirRacks, SouvenirStand},
        {BookstoreCheckoutCounter, BookCounter},    {BookstoreBookshelf, Bookcase},
        {BookstoreGroceriesrack, StationeryTable},
    };
}

}  // namespace Content
