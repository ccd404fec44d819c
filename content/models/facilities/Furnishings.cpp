/*
 * Builds the furniture, signs, screens and goods that facility drawings share, so that they look
 * alike everywhere. Pieces that stand on something have their origin at the middle of their base,
 * while screens, timetables and roundels are centred on it and face +z. Many pieces carry two
 * versions at once, Fine parts for the detailed model and cheaper shapes of the same outline for
 * the coarse one. Stock fills a shelf through Ware or FlatWare, which share paints and book
 * heights so that a shelf keeps its colours when the models swap. Nothing is remembered between
 * calls; variety comes from the index passed in.
 */
#include "content/models/facilities/Furnishings.h"

#include "content/plan/Kinds.h"

namespace Content {

using namespace Palette;

namespace {

// Loaves stay brown, with 0, 0.22 or 0.44 of yellow mixed in by turns; other goods run through the
// assorted paints.
Paint WarePaint(Goods goods, int index) {
    if (goods == Goods::Loaves) return kCopper.Mixed(kYellow, 0.22f * (index % 3));
    return goods == Goods::Books ? Assorted(index).Mixed(kNavy, 0.15f) : Assorted(index);
}

float BookHeight(int index) {
    return 0.27f + 0.035f * (index * 7 % 4);
}

/// A ware as one quad.
void FlatWare(Sketch s, Goods goods, float width, int index) {
    // Half widths, since Symmetric mirrors the outline. For books 0.46 is half of the 0.92 that
    // Ware uses; bottles ignore the slot's width in both versions.
    const float foot = goods == Goods::Bottles ? 0.09f : width * (goods == Goods::Books ? 0.46f : 0.39f);
    const float head = foot * (goods == Goods::Bottles ? 0.45f : goods == Goods::Loaves ? 0.75f : 1);
    const float height = goods == Goods::Books ? BookHeight(index) : goods == Goods::Loaves ? 0.27f : 0.36f;
    // Leaning a quad back lets it stand for the front and top of a ware together. Loaves are low
    // and seen mostly from above, so they lean furthest.
    const float lean = goods == Goods::Loaves ? 55 : goods == Goods::Bags || goods == Goods::Packets ? 15 : 0;
    s.At(0, 0, lean > 0 ? 0.11 : 0.03)
        .Pitched(-lean)
        .Decal(Symmetric({{foot, 0}, {head, height}}), WarePaint(goods, index));
}

void Ware(Sketch s, Goods goods, float width, int index) {
    const Paint paint = WarePaint(goods, index);
    switch (goods) {
        case Goods::Packets:
            s.Box({width * 0.82, 0.3, 0.2}, paint);
            s.At(0, 0.17, 0.1).Panel({width * 0.5, 0.1}, kSnow);
            break;
        case Goods::Bags:
            s.Taper({width * 0.76, 0.34, 0.22}, {width * 0.88, 0}, paint, {0, -0.06});
            // The label lies on the bag's sloping front, which goes from z 0.11 at the foot to
            // -0.06 at 0.34 up. That is about 27 degrees, and z 0.03 at height 0.16. The last
            // 0.004 lifts it off the surface.
            s.At(0, 0.16, 0.03).Pitched(-27).At(0, 0, 0.004).Disc(0.08f, kWall, 4);
            break;
        case Goods::Bottles: s.Turned(45).Lathe({{0.1, 0}, {0.1, 0.2}, {0, 0.38}}, paint.Glowing(0.5f), 4); break;
        case Goods::Books: s.Box({width * 0.92, BookHeight(index), 0.24}, paint); break;
        case Goods::Loaves:
            s.Profile({{-0.15, 0}, {0.15, 0}, {0.1, 0.14}, {-0.1, 0.14}}, width * 0.8f, paint);
            s.Up(0.14).Turned(25).Tile({width * 0.45, 0.045}, kWall);
            break;
    }
}

}  // namespace

// The seven paints repeat, so index 9 gives the same as index 2, kSky.
Paint Assorted(int index) {
    static constexpr Paint kPaints[] = {kRed, kYellow, kSky, kGreen, kOrange, kPurple, kPink};
    return kPaints[index % std::size(kPaints)];
}

// The x is each post's distance from the middle, so callers pass half the span.
void Posts(Sketch s, float x, float height, float thickness, Paint paint) {
    for (Sketch side : s.Mirrored()) side.Rod({x, 0, 0}, {x, height, 0}, thickness, paint);
}

// Unlike Posts, this takes the full distance between legs and halves it itself.
void Legs(Sketch s, Vector2 spread, float height, float thickness, Paint paint) {
    for (Sketch row : s.FrontAndBack()) Posts(row.At(0, 0, spread.y / 2), spread.x / 2, height, thickness, paint);
}

void Counter(Sketch s, Vector3 size, Paint body, Paint top) {
    s.Fine().Box({size.x - 0.16, 0.1, size.z - 0.16}, kSlate);
    // The detailed body stands on a recessed base 0.1 high. The coarse one has no base and must
    // reach the floor itself; both end 0.09 below the full height, where the top begins.
    const float foot = s.IsCoarse() ? 0 : 0.1f;
    s.Up(foot).Box({size.x - 0.1, size.y - 0.09 - foot, size.z - 0.1}, body);
    s.Up(size.y - 0.09f).Box({size.x, 0.09, size.z}, top, 0.035f);
}

void Table(Sketch s, Vector3 size, Paint top, Paint legs) {
    Legs(s.Fine(), {size.x - 0.22, size.z - 0.22}, size.y - 0.08f, 0.08f, legs);
    // A single upright board takes the place of four legs.
    s.Coarse().Box({size.x * 0.6, size.y - 0.08, 0.12}, legs);
    s.Up(size.y - 0.08f).Box({size.x, 0.08, size.z}, top, 0.035f);
}

void Chair(Sketch s, Paint seat, Paint frame) {
    const float under = Plan::kSeatHeight - 0.09f;
    Legs(s.Fine(), {0.4, 0.4}, under, 0.06f, frame);
    // The detailed seat is a slab 0.09 thick on legs. The coarse one is a block from 0.12 up,
    // filling the space where the legs would be. Both end at kSeatHeight, so a sitting figure fits
    // either.
    const float foot = s.IsCoarse() ? 0.12f : under;
    s.Up(foot).Box({0.54, Plan::kSeatHeight - foot, 0.52}, seat);
    s.At(0, under, -0.27)
        .Pitched(-8)
        .Extrude(
            Symmetric(s.IsCoarse() ? Outline{{0.27, 0}, {0.27, 0.58}} : Outline{{0.25, 0}, {0.28, 0.48}, {0.18, 0.6}}),
            0.08f, seat.Shaded(0.92f));
}

// There must be at least one sitter, as the seat is divided among them. A width of 2.1 for three
// leaves 1.8 between the arms, so each cushion gets 0.6 and is drawn 0.58 wide to show a seam.
void Sofa(Sketch s, float width, int sitters, Paint cloth, Paint frame, float backHeight) {
    const float inner = width - 0.3f;
    s.Fine().At(0, 0, -0.03).Box({width - 0.06, 0.26, 0.66}, frame);
    s.Coarse().Box({inner, Plan::kSeatHeight, 0.66}, cloth.Shaded(1.12f));
    for (Sketch seat : s.Fine().Row(sitters, {inner / sitters, 0, 0}))
        seat.At(0, 0.26, 0.04).Box({inner / sitters - 0.02, Plan::kSeatHeight - 0.26, 0.6}, cloth.Shaded(1.12f), 0.05f);
    s.At(0, 0.1, -0.32).Box({width, backHeight - 0.1, 0.2}, cloth, 0.07f);
    for (Sketch side : s.Mirrored()) side.At(width / 2 - 0.08f, 0.1, 0.04).Box({0.17, 0.55, 0.6}, cloth, 0.06f);
}

void Awning(Sketch s, float width, float depth, Paint stripe) {
    // Odd counts give both outer strips the stripe's colour.
    const int count = s.IsCoarse() ? 5 : 7;
    const float step = width / count, drop = depth * 0.4f;
    for (int i = 0; Sketch strip : s.Row(count, {step, 0, 0})) {
        const Paint paint = i++ % 2 ? kSnow : stripe;
        // The origin is the upper edge at the wall. A strip's middle lies half the drop down and
        // half the depth out, and its length is the slope's: a depth of 1 drops 0.4 and needs
        // about 1.08.
        strip.At(0, -drop / 2, depth / 2)
            .Pitched(glm::degrees(std::atan2(drop, depth)))
            .Tile({step, std::hypot(drop, depth)}, paint);
        strip.Fine()
            .At(0, -drop, depth - 0.005f)
            .Decal(Symmetric({{0, -0.16}, {step / 2, -0.08}, {step / 2, 0.01}}), paint);
    }
}

void Screen(Sketch s, Vector2 size, int lines, Paint light) {
    s.Panel(size, light);
    // The extra 0.6 of a line leaves a margin above and below the centred rows.
    const float step = size.y / (lines + 0.6f);
    for (int i = 0; Sketch line : s.Over().Row(lines, {0, -step, 0})) {
        const float width = size.x * (i++ % 2 ? 0.5f : 0.76f);
        // Lines are flush at 0.38 of the width on the +x side, whatever their length. The counter
        // has already moved on, so 1 here means the first line, which is the bright one.
        line.At(size.x * 0.38f - width / 2, 0, 0)
            .Panel({width, step * 0.45}, i == 1 ? kSnow.Glowing() : light.Mixed(kNavy, 0.55f));
    }
}

void Timetable(Sketch s, Vector2 size, int rows, Paint text) {
    s.Panel(size, kInk.Glowing());
    // Fewer rows also means a larger step, so the coarse rows still fill the board.
    if (s.IsCoarse()) rows = std::min(rows, 4);
    const float step = size.y / (rows + 0.4f), height = step * 0.5f;
    for (int i = 0; Sketch row : s.Over().Row(rows, {0, -step, 0})) {
        // Place widths go 0.3, 0.44, 0.37 of the board and repeat. The counter moves on only in
        // the row's last statement, so all three columns see the same value.
        const float place = size.x * (0.3f + 0.07f * (i * 2 % 3));
        row.At(size.x * 0.38f, 0, 0).Panel({size.x * 0.13, height}, kSnow.Glowing());
        row.At(size.x * 0.26f - place / 2, 0, 0).Panel({place, height}, text.Glowing());
        row.At(size.x * -0.36f, 0, 0).Panel({size.x * 0.16, height}, (i++ % 3 == 2 ? kRed : kGreen).Glowing());
    }
}

void Monitor(Sketch s, float width, Paint casing) {
    s.Fine().Taper({0.2, 0.14, 0.16}, {0.06, 0.05}, casing);
    const Sketch head = s.Up(0.1).Pitched(-14);
    head.Box({width, width * 0.68, 0.06}, casing);
    Screen(head.At(0, width * 0.34f, 0.03), {width - 0.07, width * 0.68 - 0.07}, 2);
}

void CashRegister(Sketch s, Look look) {
    if (look.Better()) {
        s.Box({0.46, 0.09, 0.38}, look.Splendid() ? kGold : kSlate);
        return Monitor(s.Up(0.09), 0.5f, look.Splendid() ? kSnow : kCoal);
    }
    s.Profile({{-0.2, 0}, {0.2, 0}, {0.2, 0.1}, {-0.06, 0.24}, {-0.06, 0.38}, {-0.2, 0.38}}, 0.46f, kSlate);
    s.At(0, 0.31, -0.06).Panel({0.34, 0.09}, kGreen.Glowing());
    // The keys lie on the casing's slope, from z 0.2 at height 0.1 to -0.06 at 0.24. Its middle is
    // z 0.07 at height 0.17, and its angle about 28 degrees.
    for (Sketch key : s.Fine().At(0, 0.17, 0.07).Pitched(28).Row(3, {0.12, 0, 0})) key.Tile({0.08, 0.17}, kSnow);
}

void Sign(Sketch s, Vector2 size, Paint board, std::string_view text, Paint letters) {
    s.Box({size, 0.12}, board.Glowing(0.4f), 0.03f);
    // Letters are limited by the board's height or by its width shared among them. On a 0.95 by
    // 0.52 board, "BUS" gets 0.32 from the height, while "TAXI" gets 0.24 from the width.
    const float height = std::min(size.y * 0.62f, size.x * 1.02f / text.size());
    const Sketch face = s.At(0, size.y / 2 - 0.01f, 0.06);
    face.Fine().Lettering(text, height, letters.Glowing());
    face.Coarse().Panel({height * 0.8 * text.size(), height * 0.6}, letters.Glowing());
}

void Roundel(Sketch s, float radius, Paint board, const Outline& emblem, Paint light) {
    s.Fine().Extrude(Circle(radius, 10), 0.1f, board.Glowing(0.5f));
    // The flat coarse board sits at 0.04, behind the emblem at 0.05, so the emblem stays in front
    // in both versions.
    s.Coarse().At(0, 0, 0.04).Decal(Circle(radius, 6), board.Glowing(0.5f));
    s.At(0, 0, 0.05).Scaled(radius * 1.35f).Decal(emblem, light.Glowing());
}

void Clock(Sketch s, float radius, Paint rim) {
    Roundel(s, radius, rim, Circle(0.6f, s.IsCoarse() ? 6 : 10));
    const Sketch dial = s.Fine().At(0, 0, 0.05).Over();
    dial.Up(radius * 0.28f).Panel({radius * 0.13, radius * 0.7}, kInk);
    // Rolling before moving up carries the hand's offset round with it. Each hand is moved by less
    // than half its length, so a short tail passes the centre.
    dial.Rolled(115).Up(radius * 0.2f).Panel({radius * 0.15, radius * 0.5}, kInk);
}

void TableLamp(Sketch s, Paint shade) {
    s.Fine().Cone(0.08f, 0.02f, 0.24f, kGold, 4);
    s.Up(0.22).Cone(0.17f, 0.09f, 0.18f, shade.Glowing(), 6);
}

void Plant(Sketch s, Paint pot) {
    s.Cone(0.15f, 0.21f, 0.32f, pot, 6);
    s.Up(0.3).Lathe({{0.12, 0}, {0.32, 0.2}, {0.24, 0.42}, {0, 0.52}}, kLeaf, 5);
    // The upper leaves turn by 36 degrees, half the angle between five sides, so their edges fall
    // between those below.
    s.Fine().At(0.03, 0.68, 0).Turned(36).Lathe({{0.2, 0}, {0.17, 0.2}, {0, 0.32}}, kGrass, 5);
}

// Too small to matter from afar, so the coarse model gets nothing at all.
void Flowers(Sketch s, Paint blossom) {
    s.Fine().Cone(0.07f, 0.04f, 0.17f, kSnow, 4);
    s.Fine().Up(0.15).Cone(0.02f, 0.13f, 0.08f, kLeaf, 5);
    for (Sketch stem : s.Fine().Up(0.27).Around(3)) stem.At(0, 0, 0.065).Ball(0.07f, blossom, 5);
}

void Suitcase(Sketch s, Paint paint) {
    s.Box({0.42, 0.2, 0.58}, paint, 0.05f);
    for (Sketch strap : s.Fine().Up(0.2).Row(2, {0, 0, 0.26})) strap.Tile({0.33, 0.05}, kWall);
}

void Cup(Sketch s, Paint paint) {
    s.Fine().Cone(0.06f, 0.09f, 0.13f, paint, 6);
    s.Fine().Up(0.13).Patch(Circle(0.065f, 5), kDarkWood);
}

void Dish(Sketch s, Paint food) {
    s.Fine().Cone(0.14f, 0.19f, 0.035f, kGlass.Mixed(kSnow, 0.5f));
    s.Fine().Up(0.035).Dome(0.125f, 0.09f, food, 6);
    // From a distance only a flat spot of the food's colour is left.
    s.Coarse().Over().Patch(Circle(0.17f, 5), food);
}

void Stock(Sketch s, Goods goods, float width, int count, int seed) {
    const float step = width / count;
    // Each seed starts three wares further on, so shelves with neighbouring seeds differ. The
    // assorted paints come round again after seven seeds.
    for (int i = seed * 3; Sketch slot : s.Row(count, {step, 0, 0})) {
        (s.IsCoarse() ? FlatWare : Ware)(slot, goods, step, i++);
    }
}

}  // namespace Content
