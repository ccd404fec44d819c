/*
 * Assembles railway cars: a plain carriage, a driving car with a nose, and a balcony for the rear.
 * A car gets its hull, underframe and roof gear first; then both flanks are filled with windows,
 * doors and lining. Flank sketches run along the car, so one coordinate tells how far from the
 * middle something is, toward the front when positive. The train style picks shapes and paints
 * throughout.
 */
#include "content/models/trains/Hull.h"
#include "content/models/trains/RollingStock.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float kDoorWidth = 1.3f;

Paint FramePaint(const TrainStyle& style) {
    // Gold is for grade 2 and up, but long-nosed trains keep the dark frame whatever their grade.
    return style.grade >= 2 && !style.HasLongNose() ? kGold : kInk.Mixed(style.body, 0.2f);
}

Outline WindowShape(Windows windows) {
    switch (windows) {
        case Windows::Arched: return Symmetric({{0.33, -0.33}, {0.33, 0.16}, {0.15, 0.36}});
        case Windows::Round: return Circle(0.35f, 8);
        case Windows::Tall: return Rectangle({0.98, 0.8});
        default: return Rectangle({0.72, 0.62});
    }
}

void WindowRow(Sketch row, const TrainStyle& style, float length) {
    // Windows are spread to fill the stretch rather than set at a fixed pitch: a length of 4 gives
    // four windows 1.0 apart, or three tall ones 1.33 apart. The minimum of 1 also keeps the next
    // line from dividing by zero.
    const int count = std::max(1, Engine::ToInt(length / (style.windows == Windows::Tall ? 1.15f : 0.93f)));
    const float step = length / count;
    const bool ribbon = style.windows == Windows::Ribbon;
    row.OnlyIf(ribbon).Decal(Rectangle({length - 0.1, 0.76}, 0.16f), kInk);
    for (Sketch window : row.Row(count, {step, 0, 0})) {
        if (ribbon)
            window.Over().Panel({step - 0.3, 0.5}, kCarWindow);
        else
            FramedWindow(window, WindowShape(style.windows), FramePaint(style));
    }
}

/// Glazes the stretch of a flank between two places along the car.
void WindowsBetween(Sketch flank, const TrainStyle& style, float from, float to) {
    // Also catches a negative stretch, as when a door stands close to the car's end.
    if (to - from < 0.9f) return;
    const Sketch middle = flank.At((from + to) / 2, 0, 0);
    if (style.shape == TrainShape::DoubleDeck) {
        WindowRow(middle.Up(1.88).Scaled({1, 0.85, 1}), style, to - from);
        WindowRow(middle.Up(2.92).Scaled({1, 0.95, 1}), style, to - from);
    } else {
        // Halfway between the sill and 0.65 under the roof. DrivingCar centres its badge by the
        // same formula, so the two line up.
        WindowRow(middle.Up((kSillLevel + style.Height() - 0.65f) / 2), style, to - from);
    }
}

void Door(Sketch flank, const TrainStyle& style) {
    // The door's top is 0.68 under the roof, or at 2.6 on cars higher than 3.28.
    const float height = std::min(style.Height() - 0.68f, 2.6f) - kFloorLevel;
    const Sketch door = flank.Up(kFloorLevel + height / 2);
    door.Panel({kDoorWidth, height}, FramePaint(style));
    for (Sketch leaf : door.Row(2, {kDoorWidth / 2 - 0.03, 0, 0})) {
        leaf.Over().Panel({kDoorWidth / 2 - 0.09, height - 0.1},
                          style.IsSteam() ? style.body.Shaded(0.8f) : style.trim.Shaded(0.94f));
        leaf.Over(2).Up(0.3).Panel({0.34, 0.7}, kCarWindow);
    }
}

void Pantograph(Sketch s, const TrainStyle& style) {
    s.Box({1, 0.12, 1.3}, kSlate);
    const Paint arm = style.grade >= 2 ? kGold : kRed;
    s.Rod({0, 0.1, 0.5}, {0, 0.5, -0.55}, 0.1f, arm);
    s.Rod({0, 0.5, -0.55}, {0, 0.92, 0.35}, 0.08f, arm);
    s.At(0, 0.9, 0.35).Box({1.5, 0.07, 0.2}, kCoal);
}

void Cooler(Sketch s) {
    s.Up(-0.08).Taper({1.6, 0.32, 1.9}, {1.35, 1.65}, kSilver);
    for (Sketch fan : s.Up(0.24).Row(2, {0, 0, 0.8})) fan.Patch(Circle(0.33f, 8), kSlate);
}

void ViewingDome(Sketch s, const TrainStyle& style, float length) {
    const Outline arch = Symmetric({{1.1, -0.22}, {0.98, 0.4}, {0.45, 0.75}});
    const Outline low = Symmetric({{0.8, -0.22}, {0.7, -0.1}, {0.3, -0.02}});
    const float half = length / 2 - 0.8f;
    s.Loft({RingAtZ(low, -length / 2), RingAtZ(arch, -half), RingAtZ(arch, half), RingAtZ(low, length / 2)},
           [&](int band, int side) { return band == 1 && side == 2 ? style.body : kCarWindow.Shaded(0.9f); });
    // From a length of 1.6 up there are at least two ribs, so ribs - 1 isn't zero, and the outer
    // two land on the ends of the straight stretch. For length 4, half is 1.2 and three ribs stand
    // 1.2 apart.
    const int ribs = Engine::ToInt(half * 1.1f) + 2;
    for (Sketch rib : s.Row(ribs, {0, 0, 2 * half / (ribs - 1)})) rib.Extrude(Grown(arch, 0.04f), 0.12f, style.trim);
}

/// The origin is the middle of the roof's ridge.
void RoofGear(Sketch s, const TrainStyle& style, float length) {
    const auto along = [&](float step) {
        const int count = std::max(1, Engine::ToInt(length / step));
        return s.Row(count, {0, 0, length / count});
    };
    switch (style.roof) {
        case Roof::Vents:
            for (Sketch vent : along(1.7f)) vent.Up(-0.02).Cone(0.3f, 0.2f, 0.2f, kSteel, 6);
            break;
        case Roof::Coolers:
            for (Sketch cooler : along(3.6f)) Cooler(cooler);
            break;
        case Roof::Pantograph:
            Pantograph(s.At(0, -0.03, 0.9f - length / 2), style);
            // The cooler needs room behind it: at a length of 4.5 its rear edge is at -0.1 and the
            // pantograph's base ends at -0.7.
            Cooler(s.OnlyIf(length > 4.5f).At(0, 0, length / 2 - 1.4f));
            break;
        case Roof::Clerestory:
            s.Up(-0.1).Box({1.2, 0.36, length - 0.7}, style.body);
            s.Up(0.26).Extrude(Symmetric({{0.72, 0}, {0.35, 0.15}}), length - 0.5f,
                               style.RoofPaint().Mixed(style.body, 0.55f));
            for (Sketch place : along(1.3f))
                for (Sketch flank : Flanks(place, 0.6f)) flank.Up(0.1).Panel({0.5, 0.16}, kLamplight);
            break;
        case Roof::Dome: ViewingDome(s, style, std::min(length - 0.3f, 7.0f)); break;
        case Roof::Skylights:
            for (Sketch place : along(1.5f))
                for (Sketch side : place.Mirrored())
                    FramedWindow(side.At(0.67, -0.03, 0).Rolled(-9.5f).Pitched(-90), Rectangle({0.44, 1.1}),
                                 style.trim);
            break;
        case Roof::Fins:
            for (Sketch place : along(4.2f))
                for (Sketch side : place.Mirrored())
                    side.At(0.7, -0.1, 0)
                        .Rolled(-18)
                        .Profile({{1.1, 0}, {-0.9, 0.85}, {-1.5, 0.9}, {-1, 0}}, 0.12f, style.trim.Glowing(0.7f));
            break;
    }
}

void Underframe(Sketch s, const TrainStyle& style, float back, float front) {
    const float length = front - back;
    const Sketch middle = s.At(0, 0, (back + front) / 2);
    middle.Shadow({2.8, length}, 0.3f);
    // Straddles the rear end, so 0.25 of it sticks out behind the hull.
    middle.At(0, 0.75, -length / 2).Box({1.9, style.Height() - 1.15, 0.5}, kCoal);
    if (style.Floats()) return;
    // Bogies sit 1.4 in from the ends. For a length of 10 the box between them is 4.4 long and
    // stays 0.45 clear of both.
    for (Sketch bogie : middle.Row(2, {0, 0, length - 2.8})) Bogie(bogie, style);
    middle.OnlyIf(length > 7).Up(0.25).Box({2.4, 0.35, length - 5.6}, kSlate);
}

void Lining(Sketch flank, const TrainStyle& style, float from, float to) {
    flank.OnlyIf(style.grade >= 2)
        .At((from + to) / 2, 0.95, 0)
        .Panel({to - from, 0.07}, style.HasLongNose() ? style.trim : kGold);
}

}  // namespace

void Carriage(Sketch s, const TrainStyle& style, float length, const std::vector<float>& doors) {
    const float half = length / 2;
    Hull(s, style, -half, half);
    Underframe(s, style, -half, half);
    RoofGear(s.Up(style.Height()), style, length - 0.6f);
    for (Sketch flank : Flanks(s)) {
        // Walks the doors from back to front and glazes what lies between, so the list must be in
        // ascending order. A door keeps 0.75 free to either side of its middle: a car 8 long with
        // one door at 0 gets windows from -3.8 to -0.75 and from 0.75 to 3.8. Without doors, one
        // stretch covers the flank.
        float from = 0.2f - half;
        for (float door : doors) {
            WindowsBetween(flank, style, from, door - kDoorWidth / 2 - 0.1f);
            Door(flank.Over().At(door, 0, 0), style);
            from = door + kDoorWidth / 2 + 0.1f;
        }
        WindowsBetween(flank, style, from, half - 0.2f);
        Lining(flank, style, -half, half);
    }
}

void RearBalcony(Sketch s, const TrainStyle& style) {
    const Sketch wall = s.At(0, 0, 0.27);
    wall.Up(0.7).Box({2.5, style.Height() - 1.05, 0.06}, style.body);
    Door(wall.At(0, 0, 0.03), style);
    s.At(0, kFloorLevel - 0.15f, 0.6).Box({2.6, 0.15, 1.2}, kWood);
    s.Rod({-1.25, 1.6, 1.12}, {1.25, 1.6, 1.12}, 0.09f, style.Metal());
    for (Sketch post : s.At(0, kFloorLevel, 1.12).Row(6, {0.5, 0, 0}))
        post.Rod({0, 0, 0}, {0, 0.75, 0}, 0.07f, style.Metal());
    for (Sketch side : s.Mirrored()) {
        side.Rod({1.25, 1.6, 0}, {1.25, 1.6, 1.12}, 0.09f, style.Metal());
        Headlamp(side.At(0.98, 2.3, 0.35), 0.17f, kCoal, kRed.Glowing());
    }
}

void DrivingCar(Sketch s, const TrainStyle& style, Paint lamps) {
    const float back = -kLeadingCarLength / 2, cab = kLeadingCarLength / 2 - NoseLength(style);
    Hull(s, style, back, cab);
    Nose(s.At(0, 0, cab), style, lamps);
    // Runs 1.6 under the nose but stays 0.4 short of the tip; the second limit decides for noses
    // shorter than 2.
    Underframe(s, style, back, std::min(cab + 1.6f, kLeadingCarLength / 2 - 0.4f));
    // A lookout front takes 1.4 of the roof, other fronts 0.2. The gear is centred on what
    // remains, not on the car.
    const float roofEnd = cab - (style.front == Front::Lookout ? 1.4f : 0.2f);
    RoofGear(s.At(0, style.Height(), (back + roofEnd) / 2), style, roofEnd - back - 0.2f);

    const float badgeRoom = style.badge == Badge::None ? 0 : 1.35f;
    for (Sketch flank : Flanks(s)) {
        // With or without a badge the windows stop 1.45 behind the cab's end, which leaves 0.1 to
        // the door's edge at 0.7 + 0.65 = 1.35.
        WindowsBetween(flank, style, back + 0.2f, cab - std::max(badgeRoom, 1.45f));
        Lining(flank, style, back, cab);
        // A door takes the badge's place on cars without one.
        if (badgeRoom == 0) Door(flank.Over().At(cab - 0.7f, 0, 0), style);
        const bool onTrim = style.shape == TrainShape::Railcar || style.shape == TrainShape::Panorama;
        BadgeOf(flank.At(cab - 0.65f, (kSillLevel + style.Height() - 0.65f) / 2, 0), style, 0.8f,
                (onTrim ? style.body : style.trim).Glowing(0.6f));
    }
}

}  // namespace Content
