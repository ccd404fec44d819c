/*
 * Draws three treasure chests that share one construction and differ in paints, lid rise and
 * ornaments. A chest draws its coffer, then the lid as a separate child, and hangs the clasp and
 * other ornaments on the sketch the lid returns, so they swing with it. Lid and clasp are placed
 * from the same size constants as the coffer.
 */
#include "content/models/Emblems.h"
#include "content/models/props/Props.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float kWidth = 2, kDepth = 1.4f, kHeight = 0.95f;

struct ChestPaints {
    Paint boards, metal, lining;
};

void Rivet(Sketch s, Paint metal) {
    s.Pitched(90).Dome(0.05f, 0.04f, metal.Mixed(kSnow, 0.45f), 6);
}

void Gem(Sketch s, float radius, Paint paint) {
    s.Pitched(90).Lathe({{radius, 0}, {radius, radius * 0.2}, {radius * 0.55, radius * 0.6}}, paint.Glowing(0.5f), 5);
}

/// A hollow box of boards, with metal round its rim, foot and corners.
void Coffer(Sketch s, const ChestPaints& paints) {
    const Outline outside = Rectangle({kWidth, kDepth}), rim = Grown(outside, 0.05f), inside = Grown(outside, -0.13f);
    std::vector<Ring> rings;
    for (float y : {0.0f, 0.36f, 0.385f, 0.58f, 0.605f, 0.8f}) rings.push_back(RingAtY(outside, y));
    rings.insert(rings.end(),
                 {RingAtY(rim, 0.8f), RingAtY(rim, kHeight), RingAtY(inside, kHeight), RingAtY(inside, 0.45f)});
    // Ten rings make nine bands. Bands 1 and 3 are the 0.025 high grooves between boards, 5 to 7
    // step out, up and back over the metal rim, and 8 runs down the inside from 0.95 to 0.45.
    // Adding a ring shifts these numbers.
    s.Loft(rings, [&](int band, int) {
        return band >= 8   ? paints.lining.Glowing()
               : band >= 5 ? paints.metal
               : band % 2  ? paints.boards.Shaded(0.65f)
                           : paints.boards;
    });
    s.Box({kWidth + 0.1, 0.16, kDepth + 0.1}, paints.metal, 0.04f);
    for (Sketch corner : s.Corners(kWidth / 2 - 0.07f, kDepth / 2 - 0.07f)) {
        // Stops 0.01 short of the rim's top so that the two metal faces don't coincide.
        corner.Box({0.3, kHeight - 0.01, 0.3}, paints.metal, 0.05f);
        for (Sketch rivet : corner.At(0, 0.48, 0.15).Row(2, {0, 0.44, 0})) Rivet(rivet, paints.metal);
    }
    for (Sketch side : s.Mirrored())
        side.At(kWidth / 2 + 0.04f, 0.62, 0)
            .Turned(90)
            .Extrude(ArcBand(0.27f, 0.08f, 180, 360, 6), 0.08f, paints.metal);
}

/// Draws a vaulted lid and returns the middle of its underside.
Sketch Lid(Sketch chest, const ChestPaints& paints, float rise, int steps) {
    // The child's origin goes to the top back edge, where the hinge is, and the second offset
    // moves the drawing back over the coffer's middle. Without the first, the lid would turn about
    // its centre.
    const Sketch lid = chest.At(0, kHeight, -kDepth / 2).Child("Lid").WithUndersides().At(0, 0, kDepth / 2);
    Outline vault = Arc(kDepth / 2, 0, 180, steps);
    // Squeezes the half circle to the wanted rise, on a 0.14 base that the metal band, reaching
    // 0.16, covers. A rise of 0.5 puts the highest possible point at 0.64.
    for (Vector2& point : vault) point.y = 0.14f + point.y * rise / (kDepth / 2);
    lid.Turned(-90).Loft({RingAtZ(vault, -kWidth / 2), RingAtZ(vault, kWidth / 2)},
                         [&](int, int side) { return paints.boards.Shaded(side % 2 ? 1.08f : 0.96f); });
    lid.Up(0.01).Box({kWidth + 0.1, 0.15, kDepth + 0.1}, paints.metal, 0.03f);
    lid.Up(0.01).Pitched(90).Panel({kWidth - 0.3, kDepth - 0.3}, paints.boards.Shaded(0.7f));
    for (Sketch side : lid.Mirrored()) {
        side.At(kWidth / 2 - 0.09f, 0, 0).Profile(Grown(vault, 0.055f), 0.3f, paints.metal, 0.03f);
        side.At(kWidth / 2 + 0.06f, 0, 0).Turned(90).Decal(Grown(vault, -0.1f), paints.boards);
    }
    return lid;
}

/// Hangs from the lid over the front of the coffer. Returns the middle of its face.
Sketch Clasp(Sketch lid, const Outline& shape, Paint metal) {
    const Sketch clasp = lid.At(0, -0.04, kDepth / 2 + 0.08f);
    clasp.Extrude(shape, 0.14f, metal, 0.035f);
    return clasp.At(0, 0, 0.07);
}

Outline Shield(float radius) {
    // Symmetric supplies the left half, so only points with x >= 0 are listed, from the bottom tip
    // to the top.
    return Symmetric({{0, -1.2 * radius}, {0.85 * radius, -0.5 * radius}, {radius, 0.75 * radius}, {0, 1.05 * radius}});
}

}  // namespace

void CommonChest(Sketch s) {
    const ChestPaints paints{kWood.Mixed(kCopper, 0.4f), kSteel, kLamplight};
    Coffer(s, paints);
    const Sketch lock = Clasp(Lid(s, paints, 0.5f, 5), Rectangle({0.46, 0.56}, 0.1f), kSilver);
    lock.Up(0.05).Disc(0.08f, kInk);
    lock.Decal(Symmetric({{0.06, -0.16}, {0.025, 0.04}}), kInk);
}

void RareChest(Sketch s) {
    const ChestPaints paints{kBlue, kSilver, kScreen};
    Coffer(s, paints);
    const Sketch lid = Lid(s, paints, 0.58f, 7);
    Gem(Clasp(lid, Shield(0.33f), kGold), 0.2f, kSky);
    // Sits just under the vault's limit of 0.14 + 0.58 = 0.72, so it has to follow a change of
    // rise.
    lid.At(0, 0.71, 0).Pitched(-90).Extrude(Star(0.33f, 0.16f), 0.14f, kGold, 0.03f);
    // Gem already pitches its axis forward by 90 degrees; the extra -90 here turns it to face up.
    for (Sketch side : lid.Mirrored()) Gem(side.At(0.91, 0.77, 0).Pitched(-90), 0.11f, kSky);
}

void EpicChest(Sketch s) {
    const ChestPaints paints{kPurple.Shaded(0.9f), kGold, kPink};
    Coffer(s, paints);
    const Sketch lid = Lid(s, paints, 0.62f, 9);
    Gem(Clasp(lid, Shield(0.38f), kGold), 0.25f, kRed.Mixed(kPink, 0.3f));
    for (Sketch side : lid.Mirrored()) {
        side.At(0.56, 0.12, kDepth / 2 + 0.09f)
            .Rolled(14)
            .Scaled({-0.3, 0.45, 1})
            .Extrude(Emblems::Wing(), 0.08f, kWall);
        Gem(side.At(0.91, 0.6, 0.56).Pitched(-42), 0.11f, kTeal);
    }
    const Sketch crown = lid.Up(0.68);
    crown.Cone(0.34f, 0.38f, 0.22f, kGold, 12);
    crown.Up(0.22).Dome(0.3f, 0.16f, kWine, 10);
    for (Sketch point : crown.Around(6)) {
        point.At(0, 0.2, 0.33).Pitched(15).Extrude({{-0.2, 0}, {0.2, 0}, {0, 0.3}}, 0.06f, kGold);
        // The beads sit on the tips: leaning 15 degrees, a point 0.3 high ends at 0.2 + 0.29 up
        // and 0.33 + 0.08 out.
        point.At(0, 0.5, 0.41).Ball(0.06f, kSnow, 6);
    }
}

}  // namespace Content
