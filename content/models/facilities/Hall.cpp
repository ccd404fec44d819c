#include "content/models/Emblems.h"
#include "content/models/facilities/Furnishings.h"

// The waiting hall.
namespace Content {
namespace {

using namespace Palette;

// One row of four seats, kept on its own side of the origin. The seats are centred at z 0.5 and
// the thickest back reaches 0.3 + 0.18 behind that, so the row ends at 0.02. A thicker back would
// cut into the other row.
void SeatRow(Sketch s, Look look) {
    const Paint cloth = look.Pick(kTeal, kBlue, kWine);
    // Replaces the feet, which WaitingSeats leaves out in this same case: a coarse model of a
    // better look. Change both conditions together.
    if (s.IsCoarse() && look.Better()) s.At(0, 0, 0.45).Box({3.4, 0.3, 0.5}, look.Trim());
    for (int i = 0; Sketch seat : s.At(0, 0, 0.5).Row(4, {0.9, 0, 0})) {
        // The counter moves on only at level 2, where the second and fourth seats turn kSky.
        const Paint paint = look.level == 2 && i++ % 2 ? kSky : cloth;
        const float back = look.Pick(0.88, 1.0, 1.12), thick = look.Pick(0.07, 0.13, 0.18),
                    width = look.Pick(0.68, 0.74, 0.76);
        seat.Fine().Profile({{0.27, 0.45 - thick},
                             {0.3, 0.41},
                             {0.25, 0.45},
                             {-0.22, 0.45},
                             {-0.3, back - 0.04},
                             {-0.34, back},
                             {-0.3 - thick, back - 0.03},
                             {-0.22 - thick, 0.45 - thick}},
                            width, paint);
        seat.Fine().OnlyIf(look.Splendid()).At(0, 0.94, -0.283).Pitched(-7).Panel({0.44, 0.22}, kWall);
        seat.Coarse().Up(0.44).Tile({width, 0.56}, paint.Shaded(1.08f));
        seat.Coarse().At(0, 0.44, -0.3).Taper({width, back - 0.44, 0.16}, {width, 0}, paint, {0, -0.05});
    }
    s.Fine().At(0, 0.25, 0.45).Box({3.5, 0.1, 0.16}, look.Pick(kSlate, kSteel, kDarkWood));
    for (Sketch arm : s.Fine().OnlyIf(look.Better()).At(0, 0.3, 0.48).Row(5, {0.88, 0, 0}))
        arm.Box({0.08, 0.34, 0.46}, look.Trim());
}

void WaitingSeats(Sketch s, Look look) {
    s.Shadow({3.4, 1.4}, 0.2f);
    for (Sketch row : s.FrontAndBack()) SeatRow(row, look);
    for (Sketch foot : s.Row(2, {2.7, 0, 0}))
        foot.OnlyIf(!s.IsCoarse() || !look.Better())
            .Taper({0.14, 0.3, 1.4}, {0.1, 1.05}, look.Pick(kSlate, kSteel, kGold));
    if (!look.Splendid()) return;
    s.Box({3.5, 0.98, 0.16}, kDarkWood);
    s.Up(0.98).Box({3.3, 0.2, 0.2}, kLeaf, 0.07f);
}

void DepartureBoard(Sketch s, Look look) {
    const float width = look.Pick(2.8, 4.0, 4.0), height = look.Pick(1.2, 1.5, 1.7), bottom = look.Pick(1.3, 1.2, 1.0);
    // The last inset is negative, which puts the posts just outside the board, at 4.0 / 2 + 0.03 =
    // 2.03. The other looks have them under it, at 0.9 and 1.3.
    const float legs = width / 2 - look.Pick(0.5, 0.7, -0.03);
    s.Shadow({legs * 2, 0.35});
    // Posts under the board stop at its lower edge. Those beside it rise to 3, past the board's
    // top at 1.0 + 1.7 = 2.7, and carry the lamps.
    Posts(s, legs, look.Splendid() ? 3 : bottom, look.Pick(0.14, 0.24, 0.3), look.Trim());
    for (Sketch side : s.Mirrored()) {
        side.Fine().At(legs, 0, 0).Box({0.36, 0.24, 0.56}, kSlate, 0.06f);
        side.OnlyIf(look.Splendid()).At(legs, 3.14, 0).Ball(0.19f, kLamplight, 6);
    }
    s.Up(bottom).Box({width, height, 0.26}, look.Pick(kSlate, kSnow, kNavy), 0.05f);
    const int columns = look.Pick(1, 2, 2);
    for (Sketch column : s.At(0, bottom + height / 2 - 0.02f, 0.13).Row(columns, {width / 2 - 0.1, 0, 0}))
        Timetable(column, {width / columns - 0.22, height - 0.24}, look.Pick(4, 5, 6),
                  look.Pick(kOrange, kYellow, kScreen));

    const Sketch top = s.Up(bottom + height);
    Sign(top, {look.Better() ? 3.8 : 2.8, 0.42}, look.Pick(kSteel, kTeal, kGold),
         look.Better() ? "DEPARTURES" : "TRAINS", look.Splendid() ? kNavy : kSnow);
    if (look.Splendid()) Clock(top.At(0, 0.6, -0.06), 0.3f, kGold);
}

void DrinksMachine(Sketch s, Look look) {
    const Paint body = look.Pick(kRed, kTeal, kPurple.Mixed(kNavy, 0.5f));
    // The window leaves 0.46 of the width for the controls and the rims. At width 1.1 it is 0.64
    // wide and, centred on 0.13, begins at -0.19, clear of the controls, which end at -0.25.
    const float width = look.Pick(1.1, 1.3, 1.34), height = look.Pick(1.7, 1.85, 1.85), window = width - 0.46f;
    s.Shadow({width, 0.85});
    s.At(0, 0, -0.04).Box({width, height, 0.8}, body, 0.07f);
    const Sketch face = s.At(0, 0, 0.36);
    face.At(0.13, height / 2 + 0.2f, 0).Panel({window + 0.04, height - 0.7}, kGlass.Mixed(kSnow, 0.5f).Glowing());
    for (int shelf = 0; shelf < look.Pick(2, 3, 3); ++shelf) {
        const Sketch row = face.At(0.13, 0.62f + shelf * look.Pick(0.46, 0.37, 0.37), 0.04);
        // Index 2 is reached only with three shelves, so the plain machine holds bottles alone.
        // The shelf number is also the seed, which varies the colours from row to row.
        Stock(row.Scaled({1, 0.8, 0.6}), shelf == 2 ? Goods::Packets : Goods::Bottles, window, look.Pick(3, 4, 4),
              shelf);
        row.Fine().Up(-0.04).Box({window, 0.04, 0.16}, look.Trim());
    }
    face.At(0.13, 0.3, 0).Panel({window, 0.2}, kInk);
    const Sketch controls = face.At(0.2f - width / 2, 1.1, 0);
    controls.Panel({0.2, 0.7}, look.Trim());
    controls.Fine().Over().Up(0.22).Panel({0.15, 0.15}, kScreen);
    for (Sketch button : controls.Fine().Over().Up(-0.1).Row(3, {0, 0.13, 0})) button.Panel({0.11, 0.07}, kInk);
    for (Sketch side : s.Mirrored())
        side.At(width / 2, 1, -0.04).Turned(90).Scaled(0.7f).Decal(Emblems::Drop(), look.Splendid() ? kGold : kSnow);
    if (look.Better())
        Sign(s.At(0, height, 0.22), {width, 0.33}, look.Splendid() ? kGold : kOrange, "DRINKS",
             look.Splendid() ? kNavy : kSnow);
    Posts(face.OnlyIf(look.Splendid()), width / 2 - 0.02f, height, 0.08f, kGold.Glowing(0.6f));
}

void InformationDesk(Sketch s, Look look) {
    const Paint body = look.Pick(kPaleWood, kSnow, kNavy), accent = look.Pick(kTeal, kTeal, kGold);
    s.Shadow({3, 1.7}, 0.16f);
    const int steps = look.Pick(3, 6, s.IsCoarse() ? 6 : 8);
    const Sketch desk = s.At(0, 0, -0.35).Scaled({1, 1, 0.86});
    // Sets how far the desk wraps around: the arc covers 180 - 2 * from, which gives 130, 180 or
    // 220 degrees.
    const float from = look.Pick(25, 0, -20);
    desk.Prism(ArcBand(1.58f, 0.55f, from, 180 - from, steps), 0.86f, body);
    desk.Fine().Up(0.45).Prism(ArcBand(1.6f, 0.1f, from, 180 - from, steps), 0.18f,
                               accent.Glowing(look.Better() ? 0.7f : 0));
    // The worktop juts out by 0.1 and runs 2 degrees past the body at either end. Its surface is
    // at 0.86 + 0.09 = 0.95, the height at which the things on it are placed.
    desk.Up(0.86).Prism(ArcBand(1.68f, 0.72f, from - 2, 182 - from, steps), 0.09f, look.Pick(kWall, kTeal, kWall));
    Monitor(s.At(0.8, 0.95, 0.45).Turned(20), 0.5f);
    Stock(s.Fine().At(-0.75, 0.95, 0.5).Turned(-30).Scaled(0.65f), Goods::Packets, 0.9f, 3, 0);
    Flowers(s.OnlyIf(look.Better()).At(-1.3, 0.95, -0.15).Scaled(1.5f), kPink);

    const Sketch mast = s.At(0, 0, -0.95);
    mast.Box({look.Pick(0.1, 0.5, 0.9), 1.85, 0.12}, look.Pick(kSteel, kSnow, kNavy));
    const Sketch sign = mast.At(0, 2.12, 0.05);
    Roundel(sign, look.Pick(0.36, 0.44, 0.46), look.Splendid() ? kGold : kBlue, Rectangle({0.22, 0.55}),
            look.Splendid() ? kNavy : kSnow);
    sign.At(0, 0.27, 0.05).Disc(0.075f, look.Splendid() ? kNavy : kSnow.Glowing(), 6);
    for (Sketch side : mast.OnlyIf(look.Splendid()).Mirrored()) {
        side.At(0.85, 1.2, 0).Box({0.8, 0.6, 0.08}, kGold);
        Screen(side.At(0.85, 1.5, 0.04), {0.7, 0.5}, 3);
    }
}

void ChargingPoint(Sketch s, Look look) {
    const Paint body = look.Pick(kSilver, kSnow, kNavy), accent = look.Pick(kGreen, kGreen, kGold);
    s.Shadow({1.5, 0.6});
    const Sketch desk = s.At(0, 0, 0.08);
    if (look.Better())
        Counter(desk, {1.75, 0.9, 0.6}, body, accent);
    else
        Table(desk, {1.5, 0.9, 0.6}, kPaleWood, kSlate);
    for (Sketch phone : desk.Up(0.9).Row(look.Pick(2, 4, 4), {look.Pick(0.8, 0.42, 0.42), 0, 0})) {
        phone.Fine().At(0, 0, 0.08).Box({0.17, 0.03, 0.28}, kCoal);
        phone.At(0, 0.03, 0.08).Tile({0.13, 0.22}, kScreen);
        phone.Fine().At(0, 0, -0.17).Tile({0.03, 0.24}, kInk);
    }
    const float width = look.Pick(0.6, 1.1, 1.7), height = look.Pick(1.65, 1.8, 1.95);
    s.At(0, 0, -0.3).Box({width, height, 0.18}, body, 0.06f);
    // The middle of the wall that shows above the desk, between 0.95 and its top. At height 1.95
    // that is 1.45, where the dark panel of 0.8 leaves 0.1 free above and below.
    const Sketch face = s.At(0, (height + 0.95f) / 2, -0.21);
    // This wall is 0.6 wide, too narrow for the battery below at 0.74, so it gets a round sign and
    // nothing more.
    if (!look.Better()) return Roundel(face, 0.27f, kGreen, Emblems::Bolt());

    face.Panel({width - 0.16, height - 1.15}, kInk);
    face.Fine().Over().Panel({0.74, 0.44}, kSnow.Glowing());
    face.Fine().Over().At(-0.4, 0, 0).Panel({0.08, 0.2}, kSnow.Glowing());
    // Raised by two because the bars lie on the white panel, which itself lies over the dark one.
    for (Sketch bar : face.Over(2).Row(3, {0.22, 0, 0})) bar.Panel({0.18, 0.34}, kGreen.Glowing());
    for (Sketch side : face.OnlyIf(look.Splendid()).Over().Row(2, {1.22, 0, 0}))
        side.Scaled(0.5f).Decal(Emblems::Bolt(), kGold.Glowing());
    desk.At(0, 0.45, 0.25).Scaled(0.5f).Decal(Emblems::Bolt(), accent);
}

}  // namespace

// The way out for the builders above, which are private to the file. A new one needs the same two
// parameters and a row here.
std::vector<FacilityDesign> HallFacilities() {
    using enum Cfg::railway::FacilityType;
    return {
        {StationHallWaitingChairs, WaitingSeats}, {StationHallLEDDisplay, DepartureBoard},
        {VendingMachine, DrinksMachine},          {StationHallInformationDesk, InformationDesk},
        {Chargingstation, ChargingPoint},
    };
}

}  // namespace Content
