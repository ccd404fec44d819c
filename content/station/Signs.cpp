/*
 * Builds the districts' name boards from flat and extruded shapes. NameBoard sizes a board from
 * its caption, then sets the face, the lettering and a round badge on it. The badge gets its
 * picture from Emblem, which paints a disc and hands Symbol a mirrored sketch to draw on. The
 * disc's paint is passed along as well, because the holes in a symbol are painted in that colour
 * rather than cut out.
 */
#include "content/station/Signs.h"

namespace Content::Station {
namespace {

using Plan::DistrictType;

constexpr Paint kLit = kSnow.Glowing();

// The length of the text sets the width of the board in NameBoard. StationEntrance has no case
// here and takes the default, while in Symbol it is BoardingArea that does, so a new district type
// concerns both switches.
std::string_view Caption(DistrictType district) {
    switch (district) {
        case DistrictType::Cafeteria: return "DINER";
        case DistrictType::Bookstore: return "BOOKS";
        case DistrictType::ElectricRoom: return "POWER";
        case DistrictType::Restroom: return "WC";
        case DistrictType::Supermarket: return "MARKET";
        case DistrictType::TicketCenter: return "TICKETS";
        case DistrictType::SecurityCheckpoint: return "SECURITY";
        case DistrictType::StationHall: return "HALL";
        case DistrictType::BoardingArea: return "TRAINS";
        case DistrictType::SmokingRoom: return "LOUNGE";
        case DistrictType::CoffeeHouse: return "COFFEE";
        default: return "ORVANE";
    }
}

/// Drawn with x to the reader's right.
void Symbol(const Sketch& s, DistrictType district, Paint disc) {
    // Holes are drawn through this sketch, on top of the white shape. They pass for holes only
    // while `disc` is the same paint that lies under the symbol.
    const Sketch cut = s.Over();
    switch (district) {
        case DistrictType::Cafeteria:
            s.Up(0.14f).Scaled({1, 0.75f, 1}).Decal(Arc(0.62f, 0, 180, 5), kLit);
            s.Up(-0.04f).Panel({1.34f, 0.16f}, kLit);
            return s.Up(-0.36f).Decal(Rectangle({1.2f, 0.28f}, 0.09f), kLit);
        case DistrictType::Bookstore:
            // One page is given, from x = 0.05 outward, and its mirror image makes the other. That
            // leaves a gap of 0.1 as the spine.
            for (Sketch page : s.Mirrored())
                page.Decal({{0.05f, -0.5f}, {0.65f, -0.36f}, {0.65f, 0.48f}, {0.05f, 0.34f}}, kLit);
            return;
        case DistrictType::ElectricRoom:
            return s.Decal(
                {{0.22f, 0.75f}, {-0.45f, -0.1f}, {-0.04f, -0.1f}, {-0.22f, -0.75f}, {0.45f, 0.14f}, {0.04f, 0.14f}},
                kLit);
        case DistrictType::Restroom:
            // Symmetric needs only the half of the outline with positive x, listed here from
            // bottom to top.
            return s.Decal(Symmetric({{0.2f, -0.62f}, {0.45f, -0.38f}, {0.44f, -0.05f}, {0.02f, 0.7f}}), kLit);
        case DistrictType::Supermarket:
            s.Decal({{-0.72f, 0.55f},
                     {-0.72f, 0.4f},
                     {-0.52f, 0.4f},
                     {-0.33f, -0.27f},
                     {0.45f, -0.27f},
                     {0.62f, 0.32f},
                     {-0.34f, 0.32f},
                     {-0.4f, 0.55f}},
                    kLit);
            for (float x : {-0.2f, 0.32f}) s.At(x, -0.48f, 0).Decal(Circle(0.14f, 6), kLit);
            return;
        case DistrictType::TicketCenter:
            s.Rolled(20).Decal(
                Symmetric({{0.66f, -0.38f}, {0.66f, -0.14f}, {0.52f, 0}, {0.66f, 0.14f}, {0.66f, 0.38f}}), kLit);
            // `cut` was taken from the sketch before it was rolled, so the star needs the same 20
            // degrees again to sit straight on the ticket.
            return cut.Rolled(20).Decal(Star(0.27f, 0.12f), disc);
        case DistrictType::SecurityCheckpoint:
            s.Decal(Symmetric({{0.02f, -0.7f}, {0.46f, -0.3f}, {0.54f, 0.45f}, {0.02f, 0.66f}}), kLit);
            return cut.Decal(Star(0.32f, 0.14f), disc);
        case DistrictType::StationHall:
            s.Decal(Circle(0.68f, 12), kLit);
            return cut.Decal(
                {{-0.07f, 0.5f}, {-0.07f, -0.07f}, {0.4f, -0.07f}, {0.4f, 0.07f}, {0.07f, 0.07f}, {0.07f, 0.5f}}, disc);
        case DistrictType::SmokingRoom:
            s.At(-0.16f, -0.25f, 0).Panel({0.95f, 0.24f}, kLit);
            s.At(0.5f, -0.25f, 0).Panel({0.2f, 0.24f}, kYellow.Glowing());
            return s.At(0.3f, 0.25f, 0).Decal(ArcBand(0.3f, 0.12f, -70, 130, 4), kLit);
        case DistrictType::CoffeeHouse:
            s.At(-0.1f, 0, 0).Decal(Symmetric({{0.26f, -0.36f}, {0.44f, -0.1f}, {0.46f, 0.38f}}), kLit);
            s.At(0.36f, 0.08f, 0).Decal(ArcBand(0.27f, 0.11f, -90, 90, 4), kLit);
            return s.At(-0.06f, -0.5f, 0).Panel({1.05f, 0.12f}, kLit);
        case DistrictType::StationEntrance:
            s.Up(0.08f).Decal(Rectangle({1.4f, 0.78f}, 0.12f), kLit);
            // The windows are 0.31 wide and 0.41 apart, which leaves bars of 0.1 between them.
            for (Sketch window : cut.Up(0.2f).Row(3, {0.41f, 0, 0})) window.Panel({0.31f, 0.28f}, disc);
            for (Sketch wheel : s.Up(-0.36f).Row(2, {0.76f, 0, 0})) wheel.Decal(Circle(0.18f, 8), kLit);
            return;
        default:
            s.Up(0.08f).Decal(Rectangle({0.9f, 1.05f}, 0.16f), kLit);
            cut.Up(0.25f).Panel({0.62f, 0.34f}, disc);
            for (Sketch side : s.Mirrored()) {
                side.Over().At(0.23f, -0.2f, 0).Decal(Circle(0.09f, 5), disc);
                side.At(0.32f, -0.58f, 0).Rolled(30).Panel({0.12f, 0.28f}, kLit);
            }
    }
}

}  // namespace

void Emblem(Sketch s, DistrictType district, Paint disc) {
    s.Decal(Circle(1, 18), disc);
    // Seen from +z, x runs to the reader's left, while Symbol draws with x to the right. Without
    // the flip the clock hands and the cup's handle would come out mirrored.
    Symbol(s.Over().Scaled({-1, 1, 1}), district, disc);
}

void NameBoard(Sketch s, const Plan::District& district, int level) {
    const Paint accent = Paint{district.accent}.Glowing(0.8f);
    const Paint frame = level >= 5 ? kGold.Glowing(0.6f) : kSnow.Glowing(0.5f);
    const std::string_view caption = Caption(district.type);
    // Room for each letter plus a fixed margin: "WC" gives 0.52 * 2 + 1.3 = 2.34 and "SECURITY"
    // 5.46.
    const float width = 0.52f * caption.size() + 1.3f;
    // Level 1 has the plain size and level 5 is 1.2 times as large. The lift is half the height of
    // 1.1 and is scaled too, so the lower edge stays on the origin at every level.
    const Sketch board = s.Scaled(0.95f + 0.05f * level).Up(0.55f);
    // Half the board's depth of 0.28, which puts the face on its front.
    const Sketch face = board.At(0, 0, 0.14f);

    board.Extrude(Rectangle({width, 1.1f}, level >= 3 ? 0.2f : 0), 0.28f, level >= 2 ? frame : accent.Shaded(0.8f));
    face.Decal(Rectangle({width - 0.2f, 0.9f}, level >= 3 ? 0.15f : 0),
               level >= 4 ? kInk.Mixed(accent, 0.45f).Glowing() : accent);
    // Shifted away from the badge, which covers the last 0.95 of the board at the +x end.
    face.Over().At(-0.38f, 0, 0).Lettering(caption, 0.6f, kLit);

    const Sketch badge = board.At(width / 2 - 0.15f, 0.2f, 0.05f);
    badge.Extrude(Circle(0.8f, 14), 0.34f, frame);
    // The disc has a radius of 0.69 on a badge of 0.8, so a rim of 0.11 shows in the frame's
    // paint.
    Emblem(badge.At(0, 0, 0.17f).Scaled(0.69f), district.type, accent.Shaded(0.9f));
    // One star at level 3, two at level 4 and three at level 5. The count is worked out at lower
    // levels too, where max keeps it from falling to zero or below.
    for (Sketch star : board.At(-0.4f, 0.85f, 0).OnlyIf(level >= 3).Row(std::max(level - 2, 1), {0.7f, 0, 0}))
        star.Extrude(Star(0.34f, 0.16f), 0.1f, kGold.Glowing());
}

}  // namespace Content::Station
