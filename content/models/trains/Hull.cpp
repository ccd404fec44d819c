/*
 * Builds the painted shell of a train car: a body that sweeps one cross-section along z, and a
 * front end that continues it from z = 0. Nose picks one of three builders by the style's front: a
 * cab stacked from level slices, the same kind of cab behind a bonnet, or a long nose of upright
 * ribs. They share HalfSection for the shape and PaintOf for the colours, so the bands of the body
 * carry on into the nose. The strip names also index the section's points and a cab's reach table,
 * so all three must keep the same order.
 */
#include "content/models/trains/Hull.h"

#include "content/models/trains/RollingStock.h"

namespace Content {
namespace {

using namespace Palette;

/// The lengthwise strips of a hull, from the rails up.
enum Strip { Skirt, Waist, Stripe, Glazing, Shoulder, Eaves, Top, Ridge };

/// The right half of the cross-section: strip i lies between points i and i + 1.
Outline HalfSection(const TrainStyle& style) {
    const float top = style.Height(), side = kCarHalfWidth, bottom = style.Floats() ? 0.12f : 0.55f;
    return {{1.3, bottom},      {side, kFloorLevel}, {side, 1.3},        {side, kSillLevel},
            {side, top - 0.65}, {1.28, top - 0.33},  {0.92, top - 0.09}, {0.38, top}};
}

// Eaves and Top have no case of their own and take the roof's paint through the default.
Paint PaintOf(const TrainStyle& style, int strip) {
    const bool twoTone = style.shape == TrainShape::Railcar || style.shape == TrainShape::Panorama || style.IsDiesel();
    switch (strip) {
        case Skirt:
            return style.Floats()        ? style.trim.Glowing()
                   : style.HasLongNose() ? style.body.Mixed(kSlate, 0.55f)
                                         : kSlate;
        case Waist: return style.body;
        // The bool serves as the strength of the glow: 1 on a maglev, 0 on any other shape.
        case Stripe: return twoTone ? style.body.Shaded(0.82f) : style.trim.Glowing(style.Floats());
        case Glazing: return twoTone ? style.trim : style.body;
        case Shoulder:
            return style.shape == TrainShape::Metro || style.shape == TrainShape::DoubleDeck ? style.trim : style.body;
        case Ridge: return style.HasLongNose() || style.grade == 3 ? style.trim : style.RoofPaint();
        default: return style.RoofPaint();
    }
}

/// Which strip a side of the whole cross-section belongs to. Its last side is the floor.
int StripOf(int side) {
    // The 8 points of the half mirror into 16 sides: 0 to 6 climb the right, 7 is the ridge and 8
    // to 14 come down the left. Side 8 gives 14 - 8 = 6, which is Top. The floor, side 15, gives
    // -1, and the max turns that into Skirt. A negative side is returned unchanged, so callers
    // handle it first.
    return side <= Ridge ? side : std::max(2 * Ridge - side, 0);
}

/// A cab that is built in layers, like a stack of slices of the hull.
struct Cab {
    /// How far each level of the cross-section reaches forward.
    std::array<float, 8> reach;
    /// How far the corners lie behind the middle.
    float roundness;
};

Cab CabOf(Front front) {
    switch (front) {
        case Front::Flat: return {{1, 1.1, 1.1, 1.1, 1, 0.92, 0.75, 0.55}, 0.3f};
        case Front::Raked: return {{1.5, 1.8, 1.85, 1.75, 1.15, 0.95, 0.75, 0.55}, 0.5f};
        case Front::Round: return {{1.7, 1.9, 1.95, 1.95, 1.75, 1.55, 1.2, 0.7}, 1.2f};
        case Front::Wedge: return {{2.5, 2.9, 2.75, 2.5, 1.4, 1.05, 0.75, 0.5}, 0.9f};
        case Front::Lookout: return {{2.3, 2.7, 2.75, 2.65, 1.95, 1.6, 1.2, 0.7}, 1.3f};
        // Bulldog has no case above, so this is the cab that stands behind its bonnet.
        default: return {{1.2, 1.2, 1.2, 1.2, 0.95, 0.85, 0.65, 0.45}, 0.55f};
    }
}

/// The plan of a slice, from its right back corner round the front to its left back corner.
Outline CabPlan(float halfWidth, float reach, float roundness) {
    // Narrow slices near the roof get proportionally less rounding. The cap keeps the corners at
    // least a fifth of the reach ahead of the back edge, so a slice can't fold over itself.
    roundness = std::min(roundness * halfWidth / kCarHalfWidth, reach * 0.8f);
    Outline half{{halfWidth, 0}};
    // The arc stops at 72 degrees, whose sine is 0.951, so its last point lies exactly at the
    // reach and its first lies the roundness behind it. With a reach of 1.1 and a roundness of 0.3
    // the corners are at 0.8. Mirrored, sides 0 and 8 are the straight flanks, 4 is the middle of
    // the front and 9 is the back.
    for (Vector2 point : Arc(1, 0, 72, 3))
        half.emplace_back(halfWidth * point.x, reach - roundness * (1 - point.y / 0.951f));
    return Symmetric(half);
}

void LayeredCab(Sketch s, const TrainStyle& style, const Cab& cab) {
    const Outline section = HalfSection(style);
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < section.size(); ++i)
        rings.push_back(RingAtY(CabPlan(section[i].x, cab.reach[i], cab.roundness), section[i].y));
    s.Loft(
        rings,
        [&](int strip, int side) {
            // Only the sides that wrap round the front become glass; the flanks and the back keep
            // the hull's paint.
            return strip == Glazing && side > 0 && side < 8 ? kWindscreen : PaintOf(style, strip);
        },
        true);

    const float low = section[Glazing].y, high = section[Shoulder].y;
    // The streaks of light lie in the plane of the glass: midway between its lower and upper edge,
    // and leaning back by its slope. A Raked cab 3.3 high recedes 1.75 - 1.15 = 0.6 over a rise of
    // 1.03, about 30 degrees.
    const Sketch glass = s.At(0, (low + high) / 2, (cab.reach[Glazing] + cab.reach[Shoulder]) / 2)
                             .Pitched(-glm::degrees(std::atan2(cab.reach[Glazing] - cab.reach[Shoulder], high - low)));
    for (float x : {0.12f, -0.14f}) glass.At(x, 0, 0).Rolled(-22).Panel({x > 0 ? 0.18 : 0.07, 0.75}, kGlass);
}

void BluntFront(Sketch s, const TrainStyle& style, Paint lamps) {
    const Cab cab = CabOf(style.front);
    LayeredCab(s, style, cab);
    for (Sketch side : s.Mirrored())
        Headlamp(side.At(0.8, 1.2, cab.reach[Stripe] - cab.roundness * 0.15f), 0.22f, style.Metal(), lamps);
    if (style.front == Front::Flat || style.front == Front::Raked) {
        const Sketch blind = s.At(0, style.Height() - 0.6f, cab.reach[Shoulder] - 0.2f);
        blind.Box({1.2, 0.36, 0.5}, kCoal);
        blind.At(0, 0.18, 0.25).Panel({0.95, 0.16}, kOrange.Glowing());
        s.At(0, 0.5, cab.reach[Waist]).Box({0.45, 0.3, 0.5}, kCoal);
    } else {
        Headlamp(s.At(0, style.Height() - 0.22f, cab.reach[Eaves] - 0.02f), 0.2f, style.Metal(), lamps);
    }
    // A dark apron that stands 0.15 ahead of the skirt at its foot; NoseLength allows for it.
    s.Up(0.15).Loft({RingAtY(CabPlan(1.25f, cab.reach[Skirt] + 0.15f, cab.roundness), 0),
                     RingAtY(CabPlan(1.2f, cab.reach[Skirt] - 0.1f, cab.roundness), 0.42f)},
                    kCoal);
    if (style.front != Front::Lookout) return;

    // The driver sits on the roof, which leaves the view ahead to the passengers.
    const Sketch turret = s.At(0, style.Height() - 0.2f, -1.3);
    turret.Loft(
        {RingAtY(CabPlan(1, 2.3f, 0.8f), 0), RingAtY(CabPlan(0.98f, 2.15f, 0.8f), 0.3f),
         RingAtY(CabPlan(0.88f, 1.75f, 0.7f), 0.8f), RingAtY(CabPlan(0.65f, 1.45f, 0.5f), 0.98f)},
        [&](int band, int side) { return band == 1 && side != 9 ? kWindscreen
                                         : band == 0            ? style.trim
                                                                : style.body; },
        true);
}

/// A high cab behind a rounded bonnet.
void BulldogFront(Sketch s, const TrainStyle& style, Paint lamps) {
    LayeredCab(s, style, CabOf(style.front));
    struct Slice {
        float halfWidth, reach, y;
    };
    constexpr Slice kBonnet[] = {{1.3, 3.3, 0.2},          {1.36, 3, kFloorLevel}, {1.36, 3.05, 1.3},
                                 {1.34, 3.02, kSillLevel}, {1.15, 2.8, 1.95},      {0.6, 2.3, 2.12}};
    std::vector<Ring> rings;
    for (const Slice& slice : kBonnet) rings.push_back(RingAtY(CabPlan(slice.halfWidth, slice.reach, 1.1f), slice.y));
    s.Loft(
        rings,
        [&](int strip, int side) {
            // Side 4 carries a strip of trim up the middle of the bonnet. The bonnet has no roof,
            // so the min holds its top band at the Glazing paint. It names int because strip and
            // Glazing differ in type.
            return strip > Skirt && (side == 4 || side < 0) ? style.trim
                                                            : PaintOf(style, std::min<int>(strip, Glazing));
        },
        true);
    Headlamp(s.At(0, 1.85, 2.98), 0.34f, style.Metal(), lamps);
    for (Sketch side : s.Mirrored()) {
        Headlamp(side.At(0.82, 1.1, 2.85), 0.17f, style.Metal(), lamps);
        side.At(0.35, style.Height() + 0.12f, -0.2).Pitched(90).Cone(0.04f, 0.13f, 0.6f, style.Metal(), 5);
    }
}

/// A cross-section of a long nose: its distance, its share of the hull's width, and its bottom and top.
struct Rib {
    float z, width, bottom, top;
};

/// The windscreen lies between the second rib and the third.
std::vector<Rib> RibsOf(Front front) {
    switch (front) {
        case Front::Bullet:
            return {{0.7, 0.99, 0, 0.98},
                    {1.6, 0.92, 0, 0.76},
                    {2.4, 0.76, 0.02, 0.62},
                    {3, 0.5, 0.08, 0.48},
                    {3.3, 0.18, 0.2, 0.35}};
        case Front::Arrow:
            return {{0.6, 1, 0, 0.97},
                    {2, 0.92, 0, 0.68},
                    {3.2, 0.74, 0, 0.43},
                    {4, 0.52, 0, 0.26},
                    {4.3, 0.3, 0.03, 0.14}};
        case Front::Beak:
            return {{0.6, 0.98, 0, 0.97},
                    {1.8, 0.84, 0, 0.64},
                    {2.9, 0.58, 0.02, 0.43},
                    {4, 0.28, 0.06, 0.3},
                    {4.8, 0.03, 0.14, 0.17}};
        case Front::Duckbill:
            return {{0.7, 1, 0, 0.97},
                    {1.8, 0.96, 0, 0.58},
                    {2.8, 0.94, 0, 0.38},
                    {4.1, 0.82, 0, 0.3},
                    {4.7, 0.45, 0.04, 0.18}};
        // Spear is the long nose that lands here.
        default:
            return {{0.8, 0.97, 0, 0.98},
                    {2.3, 0.8, 0, 0.72},
                    {3.4, 0.56, 0, 0.46},
                    {4.4, 0.28, 0, 0.22},
                    {5, 0.04, 0, 0.04}};
    }
}

void LongNose(Sketch s, const TrainStyle& style, Paint lamps) {
    const Outline section = Symmetric(HalfSection(style));
    const float floor = section.front().y, height = style.Height() - floor;
    std::vector<Ring> rings{RingAtZ(section, 0)};
    for (const Rib& rib : RibsOf(style.front)) {
        // The reference holds only until the next emplace_back, which may move the rings, so it is
        // taken anew for each rib.
        Ring& ring = rings.emplace_back();
        // Each rib squeezes the whole section between its own bottom and top, and keeps the number
        // and order of the points so that the strips line up. For a top of 0.62 on a hull from
        // 0.55 to 3.1, the roof comes down to 0.55 + 0.62 * 2.55 = 2.13.
        for (Vector2 point : section)
            ring.emplace_back(point.x * rib.width,
                              floor + rib.bottom * height + (point.y - floor) * (rib.top - rib.bottom), rib.z);
    }
    // Six rings make bands 0 to 4, so this is the band at the tip.
    const int last = std::ssize(rings) - 2;
    s.Loft(
        rings,
        [&](int band, int side) {
            const int strip = StripOf(side);
            if (side < 0 || (band == last && strip > Skirt)) return style.trim;
            // Band 0 joins the hull to the first listed rib, so the windscreen in band 1 runs
            // between the first two listed: from z = 0.7 to 1.6 on a Bullet.
            return band == 1 && strip >= Eaves ? kWindscreen : PaintOf(style, strip);
        },
        true);

    // Slanted eyes, laid on the shoulder.
    const Vector3 back = glm::mix(rings[3][Shoulder], rings[3][Eaves], 0.7f),
                  front = glm::mix(rings[4][Shoulder], rings[4][Eaves], 0.7f);
    for (Sketch side : s.Mirrored()) {
        const Sketch eye =
            side.Placed(Engine::Compose(glm::mix(back, front, 0.45f), Engine::LookRotation(front - back)));
        eye.Scaled({1, 0.75, 2.6}).Ball(0.17f, lamps, 6);
    }
}

}  // namespace

// The section is the same all the way, so two rings are enough and the band is ignored. The end
// caps come with a negative side and must be caught before StripOf.
void Hull(Sketch s, const TrainStyle& style, float back, float front) {
    const Outline section = Symmetric(HalfSection(style));
    s.Loft(
        {RingAtZ(section, back), RingAtZ(section, front)},
        [&](int, int side) { return side < 0 ? style.body.Shaded(0.8f) : PaintOf(style, StripOf(side)); }, true);
}

// The long noses are tested first, because BluntFront takes whatever is left.
void Nose(Sketch s, const TrainStyle& style, Paint lamps) {
    (style.HasLongNose() ? LongNose : style.front == Front::Bulldog ? BulldogFront : BluntFront)(s, style, lamps);
}

// Must follow the builders: the last rib of a long nose, the bonnet's lowest slice at 3.3, or the
// cab's longest level plus a margin, which gives 1.1 + 0.2 = 1.3 for Flat.
float NoseLength(const TrainStyle& style) {
    if (style.HasLongNose()) return RibsOf(style.front).back().z;
    return style.front == Front::Bulldog ? 3.3f : std::ranges::max(CabOf(style.front).reach) + 0.2f;
}

}  // namespace Content
