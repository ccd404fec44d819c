/*
 * Draws the one piece of luggage that a person has, standing on the origin. Bags are thin along x
 * and long along z, so that they hang beside the leg, and their strap ends at kBagGrip, near which
 * the hand is posed. Cases keep their body in the coarse detail, while straps, badges and handles
 * are fine only.
 */
#include "content/characters/Figure.h"

namespace Content::Characters {
namespace {

using namespace Palette;

/// A box with its top edges rounded off: 18 triangles, or 10 when coarse.
void Case(Sketch s, Vector3 size, Paint paint, Paint lid) {
    const Outline plan = Rectangle({size.x, size.z});
    std::vector<Ring> rings{RingAtY(plan, 0), RingAtY(plan, size.y - (s.IsCoarse() ? 0 : 0.05f))};
    if (!s.IsCoarse()) rings.push_back(RingAtY(Grown(plan, -0.035f), size.y));
    // Band 0 is the upright sides. The bevel and the top face come after it, so `lid` colours the
    // top even when there is no bevel.
    s.Loft(rings, [&](int band, int) { return band > 0 ? lid : paint; });
}

/// A loop from the top of a bag up to the hand, to be seen from both sides.
void Strap(Sketch s, float bottom, Paint paint) {
    // The four points form a chevron whose tip spans kBagGrip by 0.04 up and down. The quarter
    // turn lays it along the bag's length.
    for (const Sketch& side : s.Fine().Turned(90).FrontAndBack())
        side.Decal({{-0.13, bottom}, {0, kBagGrip + 0.04}, {0.13, bottom}, {0, kBagGrip - 0.04}}, paint);
}

void Badge(Sketch s, float x, Vector2 size, Paint paint) {
    // `x` has to be half the bag's thickness, such as 0.07 for a briefcase 0.14 thick, or the
    // badge floats or sinks in.
    for (const Sketch& side : s.Fine().Turned(90).FrontAndBack()) side.At(0, 0, x).Panel(size, paint);
}

void Trolley(Sketch s, Paint paint) {
    Case(s.Up(0.03), {0.36, 0.5, 0.22}, paint, paint.Shaded(1.1f));
    for (const Sketch& side : s.Fine().FrontAndBack()) side.At(0, 0.25, 0.11).Panel({0.09, 0.44}, paint.Shaded(0.7f));
    // Starts inside the case, whose top is at 0.53, so no gap shows.
    s.Fine().Rod({0, 0.5, 0}, {0, kTrolleyGrip, 0}, 0.04f, kSteel, 3);
    s.Fine().Rod({-0.1, kTrolleyGrip, 0}, {0.1, kTrolleyGrip, 0}, 0.04f, kCoal, 3);
}

void Pack(Sketch s, Vector3 size, Paint paint) {
    Case(s, size, paint, paint.Shaded(0.85f));
    // The wearer is at +z, so the pocket is turned round to face away at -z.
    s.Fine().At(0, 0.14, -size.z / 2).Turned(180).Panel({size.x * 0.65, 0.16}, paint.Mixed(kSnow, 0.55f));
}

}  // namespace

void DrawLuggage(Sketch s, const Person& person) {
    const Paint paint = person.luggagePaint;
    switch (person.luggage) {
        case Luggage::None: break;
        case Luggage::Briefcase:
            Case(s, {0.14, 0.32, 0.44}, paint, paint.Shaded(1.15f));
            Badge(s.Up(0.21), 0.07f, {0.08, 0.07}, kGold);
            Strap(s, 0.31f, kCoal);
            break;
        case Luggage::Handbag:
            Case(s.Up(0.04), {0.16, 0.24, 0.32}, paint, paint.Shaded(0.85f));
            Badge(s.Up(0.18), 0.08f, {0.06, 0.06}, kGold);
            Strap(s, 0.27f, paint.Shaded(0.7f));
            break;
        case Luggage::Shopping:
            // Widens from 0.3 to 0.38 toward the top, where the darker paint makes the closed end
            // look like an opening.
            s.Loft({RingAtY(Rectangle({0.17, 0.3}), -0.02f), RingAtY(Rectangle({0.17, 0.38}), 0.3f)},
                   [&](int band, int) { return band > 0 ? paint.Shaded(0.6f) : paint; });
            Badge(s.Up(0.15), 0.085f, {0.14, 0.12}, kSnow);
            Spindle(s.Fine().At(0, 0.28, -0.1).Pitched(-20), 4, {{0.06, 0}, {0.06, 0.2}, {0, 0.27}}, {kCopper});
            Strap(s, 0.3f, kWall);
            break;
        case Luggage::Trolley: Trolley(s, paint); break;
        case Luggage::Backpack: Pack(s, {0.36, 0.4, 0.22}, paint); break;
        case Luggage::Rucksack:
            Pack(s, {0.4, 0.46, 0.26}, paint);
            // The mat lies across the pack. With a radius of 0.1 around 0.5 it sinks into the top
            // at 0.46. Its ends have a negative side and get their own paint.
            Shell(s.Fine().At(0, 0.5, -0.06).Rolled(90), Stack(Circle(0.1f, 5), {{1, -0.27}, {1, 0.27}}),
                  [](int, int side) { return side < 0 ? kWall : kTeal; });
            break;
    }
}

}  // namespace Content::Characters
