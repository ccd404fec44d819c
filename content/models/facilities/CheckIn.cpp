/*
 * Draws five facilities and pairs them with the game's facility types in CheckInFacilities. Every
 * drawing takes a Look and changes with it: Pick chooses among a value for the plain, the better
 * and the splendid look, Better holds for the upper two and Splendid for the last. Parts under
 * OnlyIf appear just when their condition holds, Fine parts are for the detailed model and Coarse
 * ones stand in for them. Several drawings return early once a look has all its parts, so what
 * follows such a return belongs to the other looks.
 */
#include "content/models/Emblems.h"
#include "content/models/facilities/Furnishings.h"

// The ticket centre and the security checkpoint.
namespace Content {
namespace {

using namespace Palette;

void TicketVendor(Sketch s, Look look) {
    const Paint body = look.Pick(kRed, kSnow, kNavy), hood = look.Pick(kWall, kBlue, kGold);
    const float width = look.Pick(0.95, 1.1, 1.1), top = look.Pick(1.6, 1.78, 1.78);
    s.Shadow({width, 0.8});
    s.Fine().Box({width + 0.08, 0.12, 0.8}, kSlate);
    // Seen from the side as (z, y): an upright front up to 0.82, a sloping desk up to 0.98, and
    // above it a face that leans back from z = 0.14 to 0.02 at `top`. The positions and angles of
    // the screen and the keys below are derived from these points.
    s.Profile({{-0.38, 0}, {0.38, 0}, {0.38, 0.82}, {0.14, 0.98}, {0.02, top}, {-0.38, top}}, width, body, 0.04f);
    for (Sketch side : s.OnlyIf(look.Better()).Mirrored()) {
        const Outline cheek{{-0.42, 0}, {0.42, 0}, {0.42, 0.95}, {0.2, top + 0.04}, {-0.42, top + 0.04}};
        side.At(width / 2 + 0.03f, 0, 0).Profile(cheek, 0.1f, hood);
        // Turns the drawing plane onto the cheek's outer face with +x still toward the front, so
        // the outline of `cheek` can be used again as a decal. The flip of x is needed because the
        // turn alone would make it face inward.
        const Sketch outside = side.At(width / 2 + 0.08f, 0, 0).Scaled({-1, 1, 1}).Turned(-90);
        outside.OnlyIf(look.Splendid()).Decal(Grown(cheek, -0.07f), kNavy);
        outside.Over()
            .At(-0.03, 1.05, 0)
            .Rolled(20)
            .Decal(Rectangle({0.46, 0.28}, 0.05f), look.Splendid() ? kGold : kSnow);
        outside.Fine().Over(2).At(-0.03, 1.05, 0).Rolled(20).Panel({0.46, 0.06}, kOrange);
    }

    // Sits midway up the leaning face and tilts with it: the face recedes by 0.12 over `top` -
    // 0.98. A plain machine's 0.62 gives about 11 degrees, the taller ones' 0.8 about 8.5.
    const Sketch face = s.At(0, (0.98f + top) / 2, 0.08).Pitched(-glm::degrees(std::atan(0.12f / (top - 0.98f))));
    const Vector2 screen(width - look.Pick(0.4, 0.26, 0.2), look.Pick(0.36, 0.56, 0.62));
    face.Fine().Panel(screen + 0.08f, kInk);
    Screen(face.Over(), screen, look.Pick(2, 3, 3));

    // The middle of the sloping desk, which drops 0.16 over a depth of 0.24; that is 33.7 degrees.
    const Sketch desk = s.At(0, 0.9, 0.26).Pitched(33.7f);
    for (Sketch row : desk.Fine().At(0.18, 0, 0).Row(3, {0, 0, 0.08}))
        for (Sketch key : row.Row(3, {0.1, 0, 0})) key.Tile({0.07, 0.055}, look.Pick(kSnow, kSlate, kSnow));
    // One tile about the size of the whole keypad replaces the nine keys in the coarse model.
    desk.Coarse().At(0.18, 0, 0).Tile({0.28, 0.2}, look.Pick(kSnow, kSlate, kSnow));
    desk.At(-0.22, 0, 0).Tile({0.2, 0.18}, kYellow.Glowing());
    s.At(0, 0.58, 0.38).Panel({0.5, 0.14}, kInk);
    s.At(0, 0.56, 0.44).Pitched(35).Tile({0.26, 0.18}, kYellow);

    // The better looks end with a sign; only the plain machine goes on to the simple hood and the
    // lit strip.
    if (look.Better())
        return Sign(s.At(0, top, 0.16), {1.28, 0.38}, look.Splendid() ? kGold : kBlue, "TICKETS",
                    look.Splendid() ? kNavy : kSnow);
    s.At(0, top, -0.15).Box({width + 0.1, 0.24, 0.52}, hood, 0.05f);
    s.At(0, top + 0.1f, 0.11).Decal(Rectangle({0.42, 0.14}, 0.03f), kOrange.Glowing());
}

void TicketCounter(Sketch s, Look look) {
    const Paint body = look.Pick(kPaleWood, kSnow, kNavy), accent = look.Pick(kSky, kBlue, kGold);
    const Sketch desk = s.At(0, 0, 0.55);
    s.Shadow({2.8, 1.7}, 0.16f);
    Counter(desk, {2.9, 0.95, 0.85}, body, look.Pick(kWall, kSky, kWall));
    desk.At(0, 0.55, 0.375).Panel({2.8, 0.18}, accent);
    Monitor(desk.At(0.85, 0.95, -0.05), 0.55f);
    Stock(desk.Fine().At(-0.95, 0.95, 0).Scaled(0.7f), Goods::Packets, 0.9f, 3, 1);
    desk.Fine().At(-0.2, 0.95, 0.2).Dome(0.09f, 0.1f, kGold, 6);

    const Sketch back = s.At(0, 0, -0.88);
    // The plain counter has no back wall, just two posts to carry the sign.
    if (!look.Better()) {
        Posts(back, 0.9f, 1.8f, 0.08f, kSteel);
        return Sign(back.Up(1.75), {2.1, 0.45}, kSky, "TICKETS");
    }
    back.Box({2.9, 1.9, 0.2}, look.Splendid() ? kNavy : kSky.Mixed(kSnow, 0.5f));
    Sign(back.At(0, 1.88, 0.06), {2.96, 0.5}, look.Splendid() ? kGold : kBlue, "TICKETS",
         look.Splendid() ? kNavy : kSnow);
    for (Sketch side : s.Mirrored()) {
        // These side pieces run from z = -0.8 to 0.2 and so join the back wall, whose face is at
        // -0.78, to the desk, which begins at 0.125.
        side.At(1.36, 0, -0.3).Box({0.14, 0.84, 1}, body);
        Screen(side.At(0.9, 1.45, -0.78), {0.75, 0.55}, 3);
        // The glass, its golden posts and the lamps are for the splendid look only.
        if (!look.Splendid()) continue;
        side.Fine().At(0.95, 1.25, 0.9).Panel({0.9, 0.6}, kPane);
        Posts(side.Fine().At(0.95, 0.95, 0.9), 0.45f, 0.62f, 0.05f, kGold);
        TableLamp(side.At(1.36, 0.84, -0.3), kLamplight);
    }
}

void FareBoard(Sketch s, Look look) {
    // `bottom` is the height of the board's lower edge. The splendid board is the lowest because
    // it stands on a solid plinth of that height instead of on two posts.
    const float width = look.Pick(2.0, 2.8, 2.8), height = look.Pick(0.9, 1.3, 1.6), bottom = look.Pick(1.2, 1.1, 0.8);
    s.Shadow({width * 0.8, 0.4});
    Posts(s.OnlyIf(!look.Splendid()), width * 0.32f, bottom, 0.12f, look.Trim());
    for (Sketch side : s.Fine().OnlyIf(!look.Splendid()).Mirrored())
        side.At(width * 0.32f, 0, 0).Taper({0.3, 0.1, 0.55}, {0.16, 0.3}, kSlate);
    s.OnlyIf(look.Splendid()).Taper({2.4, bottom, 0.58}, {1.9, 0.3}, kNavy);
    s.Up(bottom).Box({width, height, 0.22}, look.Pick(kSlate, kSnow, kGold), 0.05f);

    const Sketch face = s.At(0, bottom + height / 2 - 0.02f, 0.11);
    if (!look.Better()) return Timetable(face, {width - 0.2, height - 0.22}, 3, kOrange);
    // From here the board is shared: two fields 1.25 wide at x = 0.65 and -0.65 leave a gap of
    // 0.05 between them.
    Timetable(face.At(0.65, 0, 0), {1.25, height - 0.24}, look.Pick(3, 4, 5), kYellow);
    const Sketch map = face.At(-0.65, 0, 0);
    map.Panel({1.25, height - 0.24}, kWall.Glowing());
    for (int i = 0; i < 3; ++i) {
        // The three routes are rolled by 35, -7 and -49 degrees and cross one another, so each
        // lies one layer above the last. The stops go three layers above their own route; those of
        // the first are then on layer 4, still above the third route on layer 3.
        const Sketch line = map.Over(1 + i).Up(0.12f - 0.12f * i).Rolled(35.0f - 42 * i);
        line.Panel({1.05, 0.07}, Assorted(2 * i).Glowing());
        for (Sketch stop : line.Fine().Over(3).Row(2, {1, 0, 0})) stop.Disc(0.08f, kInk, 5);
    }
    Sign(s.Up(bottom + height), {look.Splendid() ? 2.2 : 1.7, look.Splendid() ? 0.52 : 0.42},
         look.Splendid() ? kNavy : kBlue, "ROUTES", look.Splendid() ? kGold : kSnow);
}

void LuggageScanner(Sketch s, Look look, Paint body, Paint accent) {
    s.Shadow({0.9, 2.7});
    s.Up(0.1).Box({0.84, 0.52, 2.7}, look.Pick(kSteel, kSlate, kGold), 0.05f);
    s.Up(0.62).Tile({0.64, 2.56}, kCoal);
    for (Sketch slat : s.Fine().Over().Up(0.62).Row(9, {0, 0, 0.29})) slat.Tile({0.64, 0.04}, kSlate);
    const float length = look.Pick(0.9, 1.2, 1.3);
    // The tunnel starts at 0.3, below the belt at 0.62, so its walls enclose the belt with no gap
    // beneath them.
    const Sketch tunnel = s.At(0, 0.3, -0.25);
    tunnel.Extrude(Symmetric({{0.52, 0}, {0.52, look.Splendid() ? 0.75 : 1}, {look.Splendid() ? 0.28 : 0.42, 1.1}}),
                   length, body, 0.04f);
    // The mouth reaches down to 0.3 + 0.325, just above the belt. The flaps are layered over it to
    // hang in front of the dark.
    tunnel.At(0, 0.6, length / 2).Panel({0.64, 0.55}, kInk);
    for (Sketch flap : tunnel.Fine().Over().At(0, 0.63, length / 2).Row(4, {0.155, 0, 0}))
        flap.Panel({0.12, 0.48}, kSlate);
    tunnel.Up(1.1).Tile({0.4, length - 0.2}, accent);
    for (Sketch side : tunnel.Mirrored()) side.At(0.52, 0.5, 0).Turned(90).Panel({length - 0.2, 0.2}, accent);
    Monitor(tunnel.OnlyIf(look.Better()).Up(1.1), 0.55f);
    tunnel.Fine().OnlyIf(!look.Better()).Up(1.1).Dome(0.1f, 0.18f, kRed.Glowing(), 6);
    // Rests on the belt in front of the tunnel, whose mouth comes no further than z = 0.4 even at
    // the greatest length.
    Suitcase(s.At(0, 0.62, 0.9), look.Pick(kOrange, kRed, kTeal));
}

void SecurityLane(Sketch s, Look look) {
    const Paint body = look.Pick(kWall, kSnow, kNavy), accent = look.Pick(kYellow, kBlue, kGold);
    LuggageScanner(s.At(-0.85, 0, 0.42), look, body, accent);

    const Sketch gate = s.At(0.55, 0, 0);
    const float depth = look.Pick(0.4, 0.6, 0.7);
    gate.Over(2).Tile({1.25, 1.5}, look.Pick(kSlate, kNavy, kWine));
    // The arrow emblem points to +x, so the quarter turn aims it at -z, through the gate. It needs
    // a higher layer than the mat it lies on.
    gate.Over(3).At(0, 0, 0.2).Turned(90).Scaled(0.7f).Patch(Emblems::Arrow(), look.Pick(kYellow, kSnow, kGold));
    for (Sketch side : gate.Mirrored()) {
        side.At(0.73, 0, 0).Box({0.2, 2.05, depth}, body, 0.04f);
        side.At(0.73, 1.2, depth / 2).Panel({0.08, 1.4}, look.Pick(kSlate, kGreen.Glowing(), kScreen));
        side.Fine().At(0.73, 0, 0).Box({0.24, 0.25, depth + 0.1}, accent);
    }
    // The splendid gate is closed by a flattened half ring with a roundel and is then complete.
    // The others get a straight beam with a red and a green lamp.
    if (look.Splendid()) {
        gate.Up(2)
            .Scaled({1, 0.62, 1})
            .Extrude(ArcBand(0.86f, 0.26f, 0, 180, s.IsCoarse() ? 3 : 6), depth + 0.06f, kGold);
        return Roundel(gate.At(0, 2.32, depth / 2 + 0.03f), 0.25f, kGreen, Star(0.55f, 0.25f));
    }
    gate.Up(2.05).Box({1.7, 0.32, depth + 0.08}, look.Better() ? kBlue : kYellow, 0.06f);
    for (int i = 0; Sketch lamp : gate.At(0, 2.19, depth / 2 + 0.04f).Row(2, {0.4, 0, 0}))
        lamp.Disc(0.1f, (i++ ? kGreen : kRed).Glowing(), 6);
    gate.OnlyIf(look.Better()).Up(2.37).Dome(0.14f, 0.2f, kOrange.Glowing(), 6);
}

void ScannerPost(Sketch s, Look look) {
    const Paint accent = look.Pick(kYellow, kBlue, kGold);
    s.At(0.35, 0, 0).Cylinder(0.45f, 0.04f, accent, 10);
    s.At(0.35, 0.04, 0).Patch(Circle(0.36f, 10), kSlate);
    const Sketch desk = s.At(-0.43, 0, 0);
    desk.Shadow({0.65, 0.85});
    if (look.Better()) {
        Counter(desk, {0.72, 0.85, 0.95}, look.Splendid() ? kNavy : kSnow, accent);
        desk.At(0, 0.45, 0.425)
            .Scaled(0.4f)
            .Decal(Symmetric({{0, -0.55}, {0.42, -0.15}, {0.42, 0.4}, {0, 0.55}}), accent);
    } else {
        Table(desk, {0.72, 0.85, 0.95}, kSilver, kSlate);
    }
    const Sketch top = desk.Up(0.85);
    const Sketch wand = top.At(0.16, 0, 0.25).Rolled(-12);
    wand.Box({0.08, 0.28, 0.08}, kCoal);
    // The ring runs from -80 to 260 degrees, which leaves a gap of 20 degrees at the bottom, where
    // the handle meets it.
    wand.Up(0.45).Extrude(ArcBand(0.19f, 0.07f, -80, 260, s.IsCoarse() ? 5 : 9), 0.07f, kYellow);
    wand.Up(0.2).Box({0.13, 0.12, 0.1}, kRed.Glowing());
    const Sketch tray = top.Fine().At(-0.13, 0, 0.2);
    tray.Taper({0.26, 0.09, 0.36}, {0.32, 0.42}, kSnow);
    tray.Up(0.09).Tile({0.25, 0.35}, kSteel);
    for (Sketch coin : tray.Over().Up(0.09).Row(2, {0.08, 0, 0.15})) coin.Patch(Circle(0.055f, 6), kGold);
    // The 0 for the plain look only fills the place, as OnlyIf keeps that monitor out. The
    // suitcase below takes the room instead.
    Monitor(top.OnlyIf(look.Better()).At(-0.05, 0, -0.27), look.Pick(0, 0.45, 0.62));

    Suitcase(top.OnlyIf(!look.Better()).At(0, 0, -0.24).Turned(90), kBrick);
}

}  // namespace

std::vector<FacilityDesign> CheckInFacilities() {
    using enum Cfg::railway::FacilityType;
    // This table alone ties a drawing to its type, and the names do not always agree:
    // ConsultationDeskLED gets the fare board.
    return {
        {TicketMachine, TicketVendor}, {ConsultationDesk, TicketCounter}, {ConsultationDeskLED, FareBoard},
        {MetalDetector, SecurityLane}, {PortableScanner, ScannerPost},
    };
}

}  // namespace Content
