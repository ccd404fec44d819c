/*
 * Assembles diesel and steam locomotives from shared parts on a common footplate. Both entry
 * points fix the back end at half the leading car's length behind the origin and derive the front
 * from the type of engine, so short engines end early instead of being centred. They then place
 * the cab and fill what remains with engine hoods, or with a boiler, wheels and cylinders. Most
 * parts take a sketch already moved to their own middle, but the boiler starts at its origin and
 * grows forward. The style's front selects the proportions and its grade the ornaments.
 */
#include "content/models/trains/RollingStock.h"

namespace Content {
namespace {

using namespace Palette;

// The top of the footplate above the rails. Cab, hoods, tender and boiler are all set out from it,
// so raising it lifts them together.
constexpr float kDeck = 1.1f;

void Footplate(Sketch s, float back, float front, Paint edge) {
    const Sketch middle = s.At(0, 0, (back + front) / 2);
    middle.Shadow({2.7, front - back}, 0.3f);
    middle.Up(0.3).Box({1.9, 0.65, front - back - 0.3}, kCoal);
    // The slab is 0.18 thick and starts at 0.92, so it ends exactly at the deck. The frame below
    // reaches 0.3 + 0.65 = 0.95 and overlaps it, which leaves no gap.
    middle.Up(kDeck - 0.18f).Box({2.7, 0.18, front - back}, edge);
    middle.Up(kDeck).Tile({2.5, front - back - 0.15}, kSlate);
    s.At(0, 0.6, back).Box({0.5, 0.3, 0.6}, kCoal);
}

/// It stands on the footplate.
void DriversCab(Sketch s, const TrainStyle& style, float length, float height) {
    const Sketch cab = s.Up(kDeck);
    cab.Box({2.6, height, length}, style.body, 0.08f);
    // The roof starts slightly below the top of the walls so that no slit shows, and overhangs
    // each end by 0.25.
    cab.Up(height - 0.05f)
        .Extrude(Symmetric({{1.45, 0}, {1.42, 0.12}, {0.9, 0.34}, {0.3, 0.42}}), length + 0.5f,
                 style.IsSteam() ? style.RoofPaint() : style.trim);
    const Outline pane = style.IsSteam() ? Circle(0.27f, 8) : Rectangle({0.85, 0.55});
    for (Sketch end : cab.FrontAndBack())
        for (Sketch side : end.Mirrored())
            FramedWindow(side.At(style.IsSteam() ? 0.88 : 0.62, height - 0.5f, length / 2), pane, style.trim);
    for (Sketch flank : Flanks(cab, 1.3f)) {
        for (Sketch window : flank.Up(height - 0.62f).Row(2, {length * 0.42, 0, 0}))
            FramedWindow(window, Rectangle({length * 0.3, 0.66}), style.trim);
        flank.Up(0.12).Panel({length - 0.16, 0.1}, style.trim);
        BadgeOf(flank.Up(0.6), style, 0.65f, style.trim);
    }
}

// The grille and lamp are on the +z end and the exhaust is near the other, so the hood has to be
// turned with its +z away from the cab.
void EngineHood(Sketch s, const TrainStyle& style, float length, float height) {
    const Sketch hood = s.Up(kDeck);
    hood.Box({1.9, height, length}, style.body, 0.22f);
    for (Sketch flank : Flanks(hood, 0.95f)) {
        flank.Up(0.25).Panel({length - 0.44, 0.24}, style.trim);
        for (Sketch louvre : flank.Up(height * 0.56f).Row(Engine::ToInt(length / 0.5f) - 1, {0.48, 0, 0}))
            louvre.Panel({0.28, height * 0.42}, style.body.Shaded(0.6f));
    }
    const Sketch face = hood.At(0, 0, length / 2);
    face.Up(height * 0.42f).Panel({1.2, height * 0.55}, kCoal);
    for (Sketch bar : face.Over().Up(height * 0.42f).Row(4, {0, height * 0.13, 0})) bar.Panel({1.1, 0.06}, kSilver);
    Headlamp(face.Up(height - 0.18f), 0.22f, style.trim);
    // The max keeps one fan on a hood too short for the division to give any.
    for (Sketch fan : hood.Up(height).Row(std::max(Engine::ToInt(length / 1.8f), 1), {0, 0, 1.3})) {
        fan.Cylinder(0.5f, 0.1f, kSteel);
        fan.Up(0.1).Patch(Star(0.42f, 0.14f, 4), kCoal);
    }
    hood.At(0.4, height, 0.35f - length / 2).Cylinder(0.17f, 0.75f, kCoal, 6);
    for (Sketch side : hood.Mirrored()) {
        side.Rod({1.25, 0.8, -length / 2}, {1.25, 0.8, length / 2}, 0.06f, style.trim);
        for (Sketch post : side.Row(3, {0, 0, length / 2 - 0.03}))
            post.Rod({1.25, 0, 0}, {1.25, 0.8, 0}, 0.06f, style.trim, 3);
    }
}

// The proportions of one engine. The chimney's points are radius and height; the last is its
// mouth, which Boiler reads, so the list must not be empty.
struct SteamEngine {
    float length;
    float boilerRadius;
    int axles;
    float wheelRadius;
    /// The line of the chimney, from the top of the boiler.
    std::vector<Vector2> chimney;
};

SteamEngine EngineOf(Front front) {
    switch (front) {
        case Front::Tank: return {6.4, 0.82, 2, 0.62, {{0.3, 0}, {0.24, 0.8}, {0.38, 1}}};
        case Front::Kettle: return {6.4, 0.9, 2, 0.72, {{0.25, 0}, {0.22, 0.4}, {0.62, 0.95}, {0.42, 1.2}}};
        case Front::Mogul: return {6.8, 0.8, 3, 0.62, {{0.28, 0}, {0.24, 0.6}, {0.5, 1.15}}};
        case Front::Express: return {7, 0.92, 3, 0.74, {{0.36, 0}, {0.3, 0.5}, {0.4, 0.65}}};
        // Giant is the steam front that lands here.
        default: return {7.2, 1, 4, 0.62, {{0.42, 0}, {0.34, 0.4}, {0.46, 0.6}}};
    }
}

void DrivingWheels(Sketch s, const TrainStyle& style, const SteamEngine& engine) {
    // Wheels in a long row all but touch, while a pair stands 0.6 apart: a radius of 0.62 gives a
    // step of 1.26 or 1.84.
    const float radius = engine.wheelRadius, step = radius * 2 + (engine.axles == 2 ? 0.6f : 0.02f);
    for (Sketch flank : Flanks(s.Up(radius), 1.3f)) {
        for (Sketch wheel : flank.Row(engine.axles, {step, 0, 0})) {
            wheel.Extrude(Circle(radius, 10), 0.2f, kCoal);
            const Sketch face = wheel.At(0, 0, 0.1);
            face.Disc(radius * 0.84f, style.grade == 3 ? kGold : kRed, 10);
            // The wedges are dark, so the five spokes are what stays visible of the coloured disc
            // between them. Scaling by the radius lets one wedge fit wheels of any size.
            for (int i = 0; i < 5; ++i)
                face.Over().Rolled(72.0f * i).Scaled(radius).Decal({{0, 0.2}, {0.26, 0.64}, {-0.26, 0.64}}, kCoal);
        }
        // The rod reaches half a unit past the first and the last axle.
        flank.At(0.35, -0.3, 0.14).Box({step * (engine.axles - 1) + 1, 0.14, 0.07}, kSilver);
    }
}

/// From the origin, on its axis, forward to the smokebox door.
void Boiler(Sketch s, const TrainStyle& style, const SteamEngine& engine, float length) {
    // The last 1.1 of the length is the smokebox. The rings must advance in z, which needs 0.35 *
    // barrel to exceed 0.28, so the length has to be more than 1.9.
    const float radius = engine.boilerRadius, barrel = length - 1.1f;
    std::vector<Ring> rings{RingAtZ(Circle(radius, 12), 0)};
    for (float z :
         {barrel * 0.3f, barrel * 0.3f + 0.14f, barrel * 0.65f, barrel * 0.65f + 0.14f, barrel - 0.14f, barrel, length})
        rings.push_back(RingAtZ(Circle(radius, 12), z));
    s.Loft(
        rings,
        [&](int band, int side) {
            // Eight rings make bands 0 to 6. The odd ones are the straps, 0.14 wide, and 6 is the
            // smokebox; adding a ring means renumbering this rule.
            return band >= 6 || side < 0 ? kCoal.Shaded(1.25f) : band % 2 ? style.trim : style.body;
        },
        true);

    const Sketch door = s.At(0, 0, length);
    door.Disc(radius * 0.86f, style.trim, 12);
    door.Pitched(90).Cone(radius * 0.74f, radius * 0.42f, 0.2f, kSlate, 12);
    if (style.grade >= 2)
        door.At(0, 0, 0.2).Decal(Star(0.36f, 0.16f), kGold);
    else
        door.At(0, 0, 0.2).Disc(0.16f, style.trim, 6);
    Headlamp(door.At(0, radius + 0.12f, -0.02), 0.25f, kGold);

    // Sunk a little into the barrel, so that the flat feet of the chimney and domes don't hover
    // above its curve.
    const Sketch top = s.Up(radius - 0.08f);
    const Sketch chimney = top.At(0, 0, length - 0.62f);
    const Vector2 mouth = engine.chimney.back();
    chimney.Lathe(engine.chimney, kCoal.Shaded(1.25f));
    chimney.Up(mouth.y).Cylinder(mouth.x + 0.04f, 0.13f, style.trim);
    chimney.Up(mouth.y + 0.13f).Patch(Circle(mouth.x - 0.07f, 8), kInk);
    for (Sketch point : chimney.OnlyIf(style.grade == 3).Up(mouth.y + 0.12f).Around(6))
        point.At(0, 0, mouth.x - 0.02f).Cone(0.13f, 0, 0.3f, kGold, 3);
    const int domes = style.grade == 0 ? 1 : 2;
    for (Sketch dome : top.At(0, 0, barrel * 0.52f).Row(domes, {0, 0, 1.2}))
        dome.Lathe({{0.42, 0}, {0.36, 0.35}, {0.22, 0.52}, {0, 0.58}}, kGold);
}

void Cowcatcher(Sketch s, Paint paint) {
    const Outline toe = Symmetric({{1.3, 0}, {0.95, 0.3}, {0.65, 0.52}, {0.3, 0.74}, {0, 0.9}});
    Outline brow = toe;
    for (Vector2& point : brow) point *= Vector2(0.92, 0.15);
    // The stripes mirror each other. The front's sides pair up as i and 7 - i, which differ in
    // parity, so the test flips at side 4: sides 1 and 3 are shaded on one half, 4 and 6 on the
    // other.
    s.Loft({RingAtY(toe, 0.12f), RingAtY(brow, kDeck - 0.1f)},
           [&](int, int side) { return side % 2 == (side < 4) ? paint.Shaded(0.7f) : paint; });
}

void CoalTender(Sketch s, const TrainStyle& style, float length) {
    const Sketch box = s.Up(kDeck);
    box.Box({2.5, 1.15, length}, style.body);
    box.Up(1.15).Taper({2.5, 0.16, length}, {2.7, length + 0.1}, style.trim);
    box.Up(1.31).Tile({2.4, length - 0.2}, kCoal);
    for (float x : {-0.7f, 0.0f, 0.7f})
        box.At(x, 1.3, 0).Turned(70 * x).Dome(0.52f, x == 0 ? 0.5f : 0.36f, kCoal.Shaded(1.2f), 5);
    for (Sketch flank : Flanks(box, 1.25f)) {
        flank.Up(0.6).Panel({length - 0.3, 0.75}, style.trim);
        // Smaller by 0.16 each way than the panel below, which leaves a border of trim 0.08 wide.
        flank.Over().Up(0.6).Panel({length - 0.46, 0.59}, style.body);
    }
}

}  // namespace

void DieselLocomotive(Sketch s, const TrainStyle& style) {
    const float back = -kLeadingCarLength / 2, front = back + (style.front == Front::Shunter     ? 6.8f
                                                               : style.front == Front::CentreCab ? 7.8f
                                                                                                 : 8.7f);
    const Sketch middle = s.At(0, 0, (back + front) / 2);
    Footplate(s, back, front, style.trim);
    // This spacing puts each bogie 1.4 from its end of the footplate, whatever the length.
    for (Sketch bogie : middle.Row(2, {0, 0, front - back - 2.8})) Bogie(bogie, style);
    Buffers(s.At(0, 0, front), kYellow);
    for (Sketch stripe : s.At(0, 0.78, front + 0.1f).Row(5, {0.5, 0, 0}))
        stripe.Decal({{-0.24, -0.22}, {0, -0.22}, {0.24, 0.22}, {0, 0.22}}, kCoal);

    constexpr float kCabLength = 2.1f;
    const float cab = style.front == Front::Shunter     ? back + 1.3f
                      : style.front == Front::CentreCab ? (back + front) / 2
                                                        : front - 2.9f;
    DriversCab(s.At(0, 0, cab), style, kCabLength, 2.3f);
    // What is left on either side of the cab after a margin of 0.3 at each end. A CentreCab gets
    // 2.55 both ways, a Hauler 1.55 ahead and 4.45 behind.
    const float ahead = front - 0.3f - cab - kCabLength / 2, behind = cab - kCabLength / 2 - back - 0.3f;
    EngineHood(s.At(0, 0, cab + (kCabLength + ahead) / 2), style, ahead, style.front == Front::Hauler ? 1.2f : 1.4f);
    // A Shunter has -0.05 behind its cab, so it gets no rear hood; a negative length must not
    // reach EngineHood.
    if (behind > 1)
        EngineHood(s.At(0, 0, cab - (kCabLength + behind) / 2).Turned(180), style, behind,
                   style.front == Front::Hauler ? 2 : 1.4f);
}

void SteamLocomotive(Sketch s, const TrainStyle& style) {
    const SteamEngine engine = EngineOf(style.front);
    const bool small = engine.axles == 2;
    const float back = -kLeadingCarLength / 2, bunker = small ? 1.1f : 1.9f, cabLength = 1.8f;
    // From the back come the bunker, the cab and then the boiler. A Tank has its boiler start at
    // -4.5 + 1.1 + 1.8 = -1.6 and its front at 2.4.
    const float boilerStart = back + bunker + cabLength, front = back + bunker + engine.length - (small ? 0.6f : 0.3f);
    // The boiler's underside clears the deck by 0.08 for any radius.
    const float axis = kDeck + engine.boilerRadius + 0.08f;

    Footplate(s, back, front, style.grade == 3 ? kGold : kRed);
    CoalTender(s.At(0, 0, back + bunker / 2), style, bunker - 0.15f);
    Bogie(s.At(0, 0, back + 1.1f), style);
    DriversCab(s.At(0, 0, boilerStart - cabLength / 2), style, cabLength, 2.2f);
    // The bunker cancels out of this length: a Tank gets 2.4 - 0.45 + 1.6 = 3.55, well above what
    // Boiler needs.
    Boiler(s.At(0, axis, boilerStart), style, engine, front - 0.45f - boilerStart);
    // The wheels sit behind the middle of the space ahead of the cab, because the cylinders take
    // its front. On a Giant the first wheel ends at 3.11 and the cylinder begins at 3.15.
    DrivingWheels(s.At(0, 0, (boilerStart + front) / 2 - (small ? 0.75f : 1.15f)), style, engine);

    if (style.front == Front::Tank || style.front == Front::Express)
        Buffers(s.At(0, 0, front), kRed);
    else
        Cowcatcher(s.At(0, 0, front), style.grade == 3 ? kGold : kRed);
    for (Sketch side : s.Mirrored()) {
        side.At(1.12, 0.62, front - 1.15f).Pitched(90).Cylinder(0.36f, 0.9f, style.body);
        side.At(1.12, 0.62, front - 0.25f).Disc(0.26f, style.trim);
        // The side tanks are 2.1 long and centred 1.05 ahead of the cab, so they start flush with
        // its front wall.
        side.OnlyIf(style.front == Front::Tank)
            .At(1, kDeck, boilerStart + 1.05f)
            .Box({0.62, 1.05, 2.1}, style.body, 0.1f);
        side.OnlyIf(style.grade > 0)
            .Rod({engine.boilerRadius, axis + 0.4, boilerStart}, {engine.boilerRadius, axis + 0.4, front - 0.7}, 0.07f,
                 kGold);
        if (style.grade >= 1) Headlamp(side.At(0.95, kDeck + 0.2f, front - 0.2f), 0.18f, kGold);
    }
    // Grades 0 and 1 end here; what follows is for the two highest.
    if (style.grade < 2) return;

    const Outline deflector{{-0.8, 0}, {0.75, 0}, {0.75, 1.05}, {0.35, 1.55}, {-0.8, 1.55}};
    // Both flanks have +x toward the front, so one outline puts the cut corner at the upper front
    // on either side.
    for (Sketch flank : Flanks(s.At(0, kDeck, front - 1.15f), 1.22f)) {
        flank.Extrude(deflector, 0.08f, kGold);
        // Shrinking the outline by 0.09 leaves a gold rim round the painted face.
        flank.At(0, 0, 0.04).Decal(Grown(deflector, -0.09f), style.body);
        BadgeOf(flank.At(-0.05, 0.75, 0.04), style, 0.75f, kGold);
    }
}

}  // namespace Content
