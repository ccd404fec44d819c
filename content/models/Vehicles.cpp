/*
 * Draws the cars and buses and writes a model for each design in the fleet tables. BakeVehicles
 * finds a design's drawing by name and passes it to WriteModel with the vehicle budget. Cars start
 * from CarBody, all but the roadster with a Cabin on top, and buses from BusBody and BusWindows;
 * both bodies lay down a Chassis first. The shared pieces return nothing, so the drawings repeat
 * heights such as a roof's top as plain numbers, which must follow any change to those pieces. The
 * road is at y = 0 and the front faces +z.
 */
#include <map>

#include "content/common/Bake.h"
#include "content/kit/Export.h"
#include "content/models/Models.h"
#include "content/tables/Fleet.h"

namespace Content {
namespace {

using namespace Palette;

constexpr Paint kCarGlass = Paint::Hex(0x4C7FB0).Glowing(0.3f);
constexpr Paint kBusGlass = Paint::Hex(0x8FD0F2).Glowing(0.85f);

/// The side of a vehicle, with +z pointing outward and +x toward the front.
Sketch Flank(Sketch side, float width) {
    // It has to be the -x side: there a turn that sends +z outward also sends +x to the front. The
    // other side comes from calling this on the second sketch of Mirrored, where the reflection
    // keeps both directions.
    return side.At(-width / 2, 0, 0).Turned(-90);
}

/// Wheels, bumpers, lamps and what they cast on the road.
void Chassis(Sketch s, Vector2 size, float wheelRadius, float wheelbase) {
    s.Shadow(size, 0.3f);
    for (Sketch corner : s.Corners(size.x / 2, wheelbase / 2)) {
        // The hub is 0.1 inside the body's side and the wheel 0.3 thick about it, so the tyre
        // stands out by 0.05 and the silver disc at 0.15 lies on its outer face.
        const Sketch hub = corner.At(-0.1, wheelRadius * 0.95f, 0).Turned(90);
        hub.Extrude(Circle(wheelRadius, 8), 0.3f, kCoal);
        hub.At(0, 0, 0.15).Disc(wheelRadius * 0.52f, kSilver, 6);
    }
    for (Sketch end : s.FrontAndBack()) end.At(0, 0.24, size.y / 2 - 0.04f).Box({size.x - 0.1, 0.2, 0.22}, kSilver);
    for (Sketch side : s.Mirrored()) {
        side.At(size.x / 2 - 0.36f, 0.6, size.y / 2).Disc(0.15f, kLamplight, 6);
        // Panels face +z, so the rear lamps need half a turn to be seen from behind.
        side.At(size.x / 2 - 0.34f, 0.62, -size.y / 2).Turned(180).Panel({0.3, 0.16}, kRed.Glowing());
    }
    s.At(0, 0.58, size.y / 2).Panel({size.x * 0.34, 0.17}, kCoal);
}

// `height` is the top of the body. Callers set their Cabin 0.01 below it, 0.94 for the usual 0.95,
// so that no gap opens under the glass.
void CarBody(Sketch s, float length, Paint paint, float height = 0.95f) {
    const float half = length / 2;
    Chassis(s, {1.8, length}, 0.38f, length - 1.45f);
    // The points are (z, y) pairs of the side view. For a length of 4 and the usual height the top
    // runs level at 0.95 from z = -1.8 to 1.5, then the bonnet falls to 0.8 at the nose.
    s.Profile(
        {{-half, 0.28}, {half, 0.28}, {half, 0.8}, {half - 0.5, height}, {0.2 - half, height}, {-half, height - 0.14}},
        1.8f, paint, 0.1f);
}

/// Glass all round under a roof, from `back` to `front` at its foot.
void Cabin(Sketch s, float back, float front, float height, Paint paint, float backRake = 0.35f) {
    constexpr float kFrontRake = 0.45f, kFoot = 0.78f, kHead = 0.66f;
    // The roof is what the two rakes leave of the foot, so `front - back` must exceed their sum. A
    // saloon from -1.35 to 0.95 gets a roof 1.5 long centred at -0.25, while its foot is centred
    // at -0.2; the taper therefore shifts its top by -0.05.
    const float roofLength = front - back - kFrontRake - backRake,
                roofMiddle = (back + backRake + front - kFrontRake) / 2;
    const float middle = (back + front) / 2;
    s.At(0, 0, middle)
        .Taper({2 * kFoot, height, front - back}, {2 * kHead, roofLength}, kCarGlass, {0, roofMiddle - middle});
    // Sinks 0.02 into the glass and juts out past it all round, which hides the upper edge. The
    // roof's top ends up at the cabin's foot + `height` + 0.1.
    s.At(0, height - 0.02f, roofMiddle).Box({2 * kHead + 0.1, 0.12, roofLength + 0.12}, paint, 0.07f);
    for (Sketch side : s.Mirrored()) {
        side.Rod({kFoot, 0, front}, {kHead, height, front - kFrontRake}, 0.09f, paint, 3);
        side.Rod({kFoot, 0, back}, {kHead, height, back + backRake}, 0.12f, paint, 3);
        side.Rod({kFoot, 0, roofMiddle}, {kHead, height, roofMiddle}, 0.09f, paint, 3);
    }
}

void Saloon(Sketch s, Paint paint) {
    CarBody(s, 4, paint);
    Cabin(s.Up(0.94), -1.35f, 0.95f, 0.58f, paint);
}

void Taxi(Sketch s) {
    Saloon(s, kYellow);
    // A saloon's roof top is 0.94 + 0.58 + 0.1 = 1.62, and -0.25 is the middle of that roof.
    s.At(0, 1.62, -0.25).Taper({0.75, 0.24, 0.34}, {0.62, 0.2}, kLamplight);
    // Checks alternate between 0.62 and 0.74. As they are 0.12 tall and as wide as their spacing,
    // they meet at the corners in two chequered rows. The count starts again for the second side,
    // so both sides match.
    for (Sketch side : s.Mirrored())
        for (int i = 0; Sketch check : Flank(side, 1.8f).Up(0.68).Row(7, {0.2, 0, 0}))
            check.Up(i++ % 2 ? 0.06 : -0.06).Panel({0.2, 0.12}, kCoal);
}

void Hatchback(Sketch s) {
    CarBody(s, 3.3f, kRed);
    Cabin(s.Up(0.94), -1.45f, 0.75f, 0.62f, kSnow, 0.25f);
    for (Sketch stripe : s.At(0, 0.95, 0.95).Row(2, {0.5, 0, 0})) stripe.Tile({0.18, 0.42}, kSnow);
}

void Sedan(Sketch s) {
    Saloon(s, kBlue);
    s.At(0, 1.62, -0.15).Tile({0.85, 0.55}, kCarGlass);
}

void Pickup(Sketch s) {
    CarBody(s, 4.1f, kGreen);
    Cabin(s.Up(0.94), -0.35f, 1.15f, 0.66f, kGreen, 0.08f);
    // The body is not hollowed out: the bed is a dark tile on its top, and the three low walls
    // round it make it look sunken.
    const Sketch bed = s.At(0, 0.95, -1.15);
    bed.Tile({1.45, 1.4}, kSlate);
    for (Sketch side : bed.Mirrored()) side.At(0.76, 0, 0).Box({0.1, 0.24, 1.5}, kGreen);
    bed.At(0, 0, -0.72).Box({1.5, 0.24, 0.1}, kGreen);
    bed.At(0.25, 0, 0.2).Box({0.65, 0.55, 0.65}, kWood, 0.04f);
    bed.At(-0.35, 0, -0.25).Turned(20).Box({0.5, 0.38, 0.5}, kPaleWood);
}

void Van(Sketch s) {
    CarBody(s, 4, kTeal, 1.15f);
    Cabin(s.Up(1.14), -1.8f, 1.45f, 0.72f, kWall, 0.1f);
    // The load stands on the roof, whose top is 1.14 + 0.72 + 0.1 = 1.96.
    s.At(0.1, 1.96, -0.7).Box({0.9, 0.28, 0.7}, kOrange, 0.06f);
    s.At(-0.1, 1.96, 0.15).Box({0.75, 0.22, 0.55}, kWine);
}

void Roadster(Sketch s) {
    CarBody(s, 3.8f, kPurple, 0.88f);
    // The open cockpit is likewise just a tile on the body's top at 0.88, so the seats, the
    // windscreen and the driver stand on it and not in it. The driver's x of -0.36 is that of one
    // of the seats.
    const Sketch cockpit = s.At(0, 0.88, -0.35);
    cockpit.Tile({1.4, 1.35}, kCoal);
    for (Sketch side : cockpit.Mirrored()) side.At(0.36, 0, -0.5).Pitched(-12).Box({0.52, 0.42, 0.2}, kPaleWood);
    cockpit.At(0, 0, 0.75).Taper({1.5, 0.42, 0.12}, {1.35, 0.05}, kGlass, {0, -0.25});
    const Sketch driver = cockpit.At(-0.36, 0, -0.2);
    driver.Cone(0.25f, 0.16f, 0.3f, kSnow, 6);
    driver.Up(0.48).Ball(0.22f, kPaleWood, 6);
    driver.At(0, 0.53, -0.02).Dome(0.26f, 0.24f, kDarkWood, 6);
    s.At(0, 0.88, -1.65).Taper({1.2, 0.22, 0.12}, {1.7, 0.36}, kSnow);
}

constexpr float kBusWidth = 2.45f;

void BusBody(Sketch s, float length, float height, Paint lower, Paint upper) {
    constexpr float kWaist = 1.2f;
    Chassis(s, {kBusWidth, length}, 0.52f, length - 3.2f);
    // The lower part is a plan outline raised from 0.32 to the waist, and the upper box goes on
    // from there to `height`, so `height` must be more than 1.2.
    s.Up(0.32).Prism(Rectangle({kBusWidth, length}, 0.18f), kWaist - 0.32f, lower);
    s.Up(kWaist).Box({kBusWidth, height - kWaist, length}, upper, 0.18f);
    // The door is on the +x side only, and the quarter turn makes its panels face outward.
    const Sketch door = s.At(kBusWidth / 2, 1.35, length / 2 - 0.68f).Turned(90);
    door.Panel({0.9, 1.85}, kInk);
    for (Sketch leaf : door.Over().Row(2, {0.42, 0, 0})) leaf.Panel({0.32, 1.6}, kBusGlass);
}

/// A band of windows all round, but for the place of the door.
void BusWindows(Sketch s, float length, int count) {
    for (Sketch side : s.Mirrored()) {
        // The band is 1.6 shorter than the bus and moved back by 0.45 to clear the door. On a 7.4
        // bus it runs from z = -3.35 to 2.45, and the door begins at 2.57. Both sides get the same
        // band, though only one has a door.
        const Sketch band = Flank(side, kBusWidth).At(-0.45, 0, 0);
        const float width = length - 1.6f;
        band.Panel({width, 0.92}, kInk);
        // With 5 panes on a 7.4 bus the spacing is 1.144 and a pane is 1.02 wide, so about 0.12 of
        // the dark band shows between them as a frame.
        for (Sketch pane : band.Over().Row(count, {(width - 0.08) / count, 0, 0}))
            pane.Panel({width / count - 0.14, 0.76}, kBusGlass);
    }
    for (Sketch end : s.FrontAndBack()) {
        end.At(0, 0, length / 2).Panel({2.05, 1}, kInk);
        end.At(0, 0, length / 2).Over().Panel({1.9, 0.85}, kBusGlass);
    }
}

void DestinationBlind(Sketch s) {
    s.Panel({1.5, 0.26}, kCoal);
    s.Over().Panel({1.25, 0.13}, kOrange.Glowing());
}

void CityBus(Sketch s) {
    BusBody(s, 7.4f, 2.85f, kGreen, kWall);
    BusWindows(s.Up(1.82), 7.4f, 5);
    DestinationBlind(s.At(0, 2.5, 3.7));
    s.At(0, 2.85, -1).Box({1.6, 0.26, 2.4}, kGreen, 0.1f);
    // The fans lie on the roof unit, at 2.85 + 0.26.
    for (Sketch fan : s.At(0, 3.11, -1).Row(2, {0, 0, 1})) fan.Patch(Circle(0.38f, 8), kSlate);
    s.At(0, 2.85, 2).Box({0.9, 0.08, 0.9}, kGlass);
}

void Coach(Sketch s) {
    BusBody(s, 8.4f, 3.1f, kNavy, kSky);
    BusWindows(s.Up(2.25), 8.4f, 6);
    for (Sketch side : s.Mirrored()) {
        Flank(side, kBusWidth).Decal({{-4, 1.1}, {-1, 1.1}, {3, 1.62}, {-4, 1.5}}, kSnow);
        // The mirrors hang at z = 4.35, ahead of the front at 4.2, and the rods tie them back to
        // the body.
        side.At(1.15, 2.2, 4.35).Box({0.2, 0.5, 0.14}, kCoal);
        side.Rod({1.05, 2.9, 4.1}, {1.15, 2.65, 4.35}, 0.07f, kCoal, 3);
    }
    s.Up(3.1).Tile({1.5, 7.6}, kSnow);
    for (Sketch hatch : s.Up(3.1).Row(3, {0, 0, 2.4})) hatch.Taper({1, 0.14, 1.3}, {0.8, 1.1}, kGlass);
}

void DoubleDecker(Sketch s) {
    BusBody(s, 7.4f, 3.95f, kRed.Shaded(0.9f), kRed);
    for (float y : {1.75f, 3.2f}) BusWindows(s.Up(y), 7.4f, 5);
    // Fits between the two rows of end windows, which leave the front free from 2.25 to 2.7.
    DestinationBlind(s.At(0, 2.48, 3.7));
    for (Sketch side : s.Mirrored()) Flank(side, kBusWidth).Up(2.48).Panel({6.9, 0.22}, kWall);
    s.Up(3.95).Taper({2, 0.1, 6.9}, {1.6, 6.5}, kWall);
    for (Sketch hatch : s.Up(4.05).Row(2, {0, 0, 3})) hatch.Tile({0.9, 1.1}, kGlass);
}

}  // namespace

void BakeVehicles(Bake& bake) {
    const std::map<std::string_view, Drawing> drawings = {{"Taxi", Taxi},
                                                          {"Hatchback", Hatchback},
                                                          {"Sedan", Sedan},
                                                          {"Pickup", Pickup},
                                                          {"Van", Van},
                                                          {"Roadster", Roadster},
                                                          {"CityBus", CityBus},
                                                          {"Coach", Coach},
                                                          {"DoubleDecker", DoubleDecker}};
    // Viewing both tables as spans lets one loop walk them, whatever their lengths.
    for (std::span<const VehicleDesign> fleet : {std::span<const VehicleDesign>(kCars), {kBuses}}) {
        for (const VehicleDesign& design : fleet) {
            // A design in the tables must have an entry above under the same name, or the bake
            // stops here. The reverse goes unnoticed: a drawing that no design names is not
            // written.
            if (!drawings.contains(design.name)) throw BakeError(design.Model() + " has no drawing");
            WriteModel(bake, design.Model(), Draw(drawings.at(design.name)), Budget::kVehicle);
        }
    }
}

}  // namespace Content
