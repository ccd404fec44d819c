/*
 * Builds the figure from rounded bodies, with head, tail and both arms as named children that can
 * turn on their own. A child's origin is set at its joint before anything is drawn in it, so
 * moving a shape inside a limb leaves the pivot alone. The paddle is drawn from the paw the left
 * arm returns and so follows that arm.
 */
#include "content/models/props/Props.h"

// A red panda in a station master's uniform, two units tall. It is seen close up, so it is rounder than the rest.
namespace Content {
namespace {

using namespace Palette;

constexpr Paint kFur = Paint::Hex(0xF08A3C);
constexpr Paint kPaws = Paint::Hex(0x6A3E2C);
constexpr Paint kUniform = kBlue.Mixed(kNavy, 0.35f);

// The radii are half sizes along the sketch's own axes, so turning the sketch first tilts the
// whole egg. A small z gives a flat patch for the face.
void Egg(Sketch s, Vector3 radii, Paint paint, int sides = 12) {
    s.Scaled(radii).Ball(1, paint, sides);
}

void Cap(Sketch s) {
    s.Cone(0.34f, 0.36f, 0.11f, kRed, 20);
    s.Up(0.11).Lathe({{0.36, 0}, {0.45, 0.09}, {0.45, 0.14}, {0.36, 0.19}, {0, 0.22}}, kUniform, 20);
    s.At(0, 0.01, 0.18).Pitched(14).Scaled({1, 1, 1.05}).Prism(Arc(0.34f, 0, 180, 10), 0.035f, kInk);
    s.At(0, 0.16, 0.45).Extrude(Star(0.1f, 0.05f), 0.05f, kGold);
}

void Head(Sketch neck) {
    const Sketch head = neck.Up(0.36);
    Egg(head, {0.56, 0.45, 0.47}, kFur, 24);
    Egg(head.At(0, -0.14, 0.36), {0.22, 0.16, 0.17}, kWall, 16);
    Egg(head.At(0, -0.06, 0.52), {0.065, 0.045, 0.04}, kInk);
    const Sketch smile = head.At(0, -0.15, 0.505).Pitched(16);
    smile.Extrude(Arc(0.1f, 180, 360, 10), 0.06f, kWine.Shaded(0.7f));
    smile.At(0, -0.068, 0.03).Scaled({1, 0.55, 1}).Disc(0.05f, kPink, 10);
    for (Sketch side : head.Mirrored()) {
        Egg(side.At(0.34, -0.15, 0.19).Turned(40).Rolled(15), {0.23, 0.17, 0.15}, kWall, 14);
        Egg(side.At(0.41, -0.12, 0.305).Turned(40), {0.07, 0.045, 0.03}, kPink, 8);
        const Sketch eye = side.At(0.21, 0.04, 0.415).Turned(22);
        Egg(eye, {0.07, 0.095, 0.04}, kInk);
        Egg(eye.At(0.015, 0.04, 0.03), {0.026, 0.03, 0.015}, kSnow.Glowing(), 8);
        Egg(side.At(0.21, 0.19, 0.375).Turned(22).Pitched(-22), {0.07, 0.04, 0.025}, kWall, 8);

        const Sketch ear = side.At(0.42, 0.2, -0.02).Rolled(-42).Scaled({1, 1, 0.5});
        const std::vector<Vector2> leaf{{0.17, 0}, {0.2, 0.12}, {0.16, 0.26}, {0.07, 0.37}, {0, 0.4}};
        ear.Lathe(leaf, kWall, 12);
        // Offset and scale act inside an ear already halved in z, so 0.11 moves the inner copy
        // only 0.055. Its front, 0.11 + 0.2 * 0.68 = 0.246, still clears the outer 0.2.
        ear.At(0, 0.05, 0.11).Scaled(0.68f).Lathe(leaf, kPaws, 12);
    }
    Cap(head.At(0, 0.31, 0).Pitched(-8).Rolled(5));
}

/// Hangs from the shoulder. Returns the paw.
Sketch Arm(Sketch shoulder, float outward) {
    // Half a turn points the limb down; beyond that, a positive angle leans it toward +x and a
    // negative one toward -x.
    const Sketch arm = shoulder.Rolled(180 + outward);
    arm.Lathe({{0, -0.1}, {0.09, -0.06}, {0.125, 0.03}, {0.115, 0.32}}, kUniform, 12);
    arm.Up(0.3).Cylinder(0.125f, 0.055f, kGold, 12);
    arm.Up(0.42).Ball(0.12f, kPaws, 12);
    return arm.Up(0.42);
}

void Tail(Sketch root) {
    constexpr float kRadii[] = {0.08, 0.15, 0.19, 0.21, 0.2, 0.17, 0.1, 0.01};
    std::vector<Ring> rings;
    Matrix spine = glm::mat4_cast(Engine::Euler({-85, -50, 0}));
    for (float radius : kRadii) {
        Ring& ring = rings.emplace_back();
        for (Vector3 point : RingAtY(Circle(radius, 12), 0)) ring.push_back(Engine::TransformPoint(spine, point));
        // The spine carries position and direction from ring to ring: a step moves along the tail,
        // shorter at thin rings, and then bends 13 degrees. Seven steps join the eight rings,
        // giving 0.07 + 5 * 0.17 + 0.07 = 0.99 of length and 91 degrees of curl.
        spine *= Engine::Compose({0, radius < 0.12f ? 0.07 : 0.17, 0}, Engine::AngleAxis(13, Engine::kRight));
    }
    root.Loft(
        rings, [](int band, int) { return band >= 5  ? kPaws
                                          : band % 2 ? kFur
                                                     : kPaleWood; }, true);
}

}  // namespace

void Mascot(Sketch sketch) {
    const Sketch s = sketch.WithUndersides();
    for (Sketch side : s.Mirrored()) {
        side.At(0.17, 0.08, 0).Cone(0.13f, 0.16f, 0.3f, kInk, 12);
        Egg(side.At(0.18, 0.08, 0.06).Turned(12), {0.15, 0.085, 0.21}, kPaws);
        side.At(0.1, 0.98, 0.275).Turned(14).Extrude({{-0.1, 0}, {0.06, -0.075}, {0.06, 0.075}}, 0.06f, kRed);
        for (Sketch button : side.At(0.11, 0.63, 0.385).Pitched(-7).Row(2, {0, 0.18, 0})) button.Ball(0.04f, kGold, 8);
    }
    s.Up(0.3).Lathe({{0.38, 0}, {0.42, 0.12}, {0.41, 0.32}, {0.35, 0.55}, {0.24, 0.74}, {0.1, 0.8}}, kUniform, 20);
    s.Up(0.29).Cone(0.39f, 0.412f, 0.06f, kGold, 20);
    s.Up(0.94).Cone(0.31f, 0.24f, 0.12f, kSnow, 20);
    s.At(0, 0.98, 0.3).Ball(0.045f, kWine, 8);

    Head(s.Up(1.02).Child("Head"));
    Tail(s.At(0, 0.4, -0.3).Child("Tail"));
    Arm(s.At(0.32, 0.88, 0).Child("ArmRight"), 28);
    const Sketch paw = Arm(s.At(-0.32, 0.88, 0).Child("ArmLeft").Pitched(-25), -38);
    // Undoes most of the arm's 180 - 38 = 142 degree roll, leaving 22, so the paddle points up
    // from a hanging arm.
    const Sketch paddle = paw.At(0, 0, 0.08).Rolled(-120).Pitched(25);
    paddle.Up(-0.14).Cylinder(0.028f, 0.45f, kWood);
    paddle.Up(0.44).Extrude(Circle(0.19f, 16), 0.05f, kSnow);
    // Thicker than the white disc, 0.07 against 0.05, so the green shows on both faces.
    paddle.Up(0.44).Extrude(Circle(0.135f, 16), 0.07f, kGreen);
}

}  // namespace Content
