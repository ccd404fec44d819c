/*
 * Draws the head, with face, hair and hat, in a space that starts at the neck and is scaled by
 * kHeadScale. Skull gives one outline for each detail, and skin, hair and crowns are stacked from
 * multiples of it, so they fit each other. When fine, the hair closes the top of the skull or
 * stops where the hat sits. When coarse, CoarseHead merges face, hair and crown into two simple
 * shells. Features and Headwear follow in both cases and add what belongs to that detail.
 */
#include "content/characters/Figure.h"

namespace Content::Characters {
namespace {

using namespace Palette;

constexpr float kFaceDepth = 0.27f;
constexpr float kBrow = 0.39f;

/// Where a hat sits: pushed back, so that the face shows from above.
Matrix HatSeat(const Sketch& s) {
    return Engine::Compose({0, kBrow + 0.02f, 0}, Engine::Euler({s.IsCoarse() ? 0 : -9, 0, 0}));
}

/// The head from above. Its front is flat, to take the face.
Outline Skull(const Sketch& s) {
    if (s.IsCoarse()) return Symmetric({{0.2, -0.3}, {0.35, 0}, {0.21, kFaceDepth}});
    return Symmetric({{0.14, -0.28}, {0.3, -0.12}, {0.3, 0.11}, {0.18, kFaceDepth}});
}

void Features(Sketch s, const Person& person) {
    const Sketch face = s.At(0, 0, kFaceDepth);
    const Paint dark = kInk.Shaded(0.7f);
    for (const Sketch& side : face.Mirrored()) {
        const Sketch eye = side.At(0.095, 0.255, 0);
        eye.Coarse().Panel({0.06, 0.095}, dark);
        if (person.face == Face::Sunglasses) {
            // The eye is 0.095 from the middle, so the edge at -0.095 meets its mirror image and
            // the two lenses join.
            eye.Fine().Decal({{-0.095, 0.05}, {-0.04, -0.055}, {0.06, -0.055}, {0.085, 0.05}}, dark);
            continue;
        }
        // Two layers up, because the frame lies on the face and the tinted lens one layer over it;
        // the pupil has to show through both.
        eye.Fine().Over(2).Scaled({1, 1.35, 1}).Disc(0.034f, dark, 5);
        if (person.face == Face::Glasses) {
            eye.Fine().Disc(0.098f, kDarkWood.Shaded(0.6f), 6);
            eye.Fine().Over().Disc(0.072f, person.skin.Mixed(kGlass, 0.45f), 6);
        }
        if (person.face == Face::Plain)
            side.Fine().At(0.135, 0.165, 0).Panel({0.07, 0.04}, person.skin.Mixed(kRed, 0.35f));
    }

    // kMouth already contains kHeadScale and this sketch is scaled as well, so the factor is
    // divided out: 0.126 / 0.9 = 0.14.
    const Sketch mouth = face.Fine().Up(kMouth.y / kHeadScale).Over();
    if (person.face == Face::Moustache || person.face == Face::Beard)
        mouth.Decal({{-0.12, -0.02}, {0.12, -0.02}, {0.06, 0.05}, {-0.06, 0.05}}, person.hairPaint);
    else
        mouth.Decal({{-0.05, 0.025}, {-0.025, -0.015}, {0.025, -0.015}, {0.05, 0.025}}, kWine);
}

/// How far down the hair reaches at the back and over the ears, and how far it stands off the head there.
struct Haircut {
    float nape, ears, fullness;
};

Haircut HaircutOf(Hair hair) {
    switch (hair) {
        case Hair::Bob: return {0.04, 0.07, 1.2};
        case Hair::Long: return {-0.16, -0.02, 1.17};
        case Hair::Afro: return {0.1, 0.2, 1.15};
        default: return {0.1, 0.27, 1.04};
    }
}

Ring Hairline(const Outline& skull, Haircut cut) {
    Ring ring;
    for (const Vector2& point : skull) {
        // An exact comparison works because Skull stores kFaceDepth itself in its front points. A
        // skull scaled before this test would lose its forehead.
        const bool isForehead = point.y == kFaceDepth;
        // The hairline slants across the forehead, from about 0.35 at x = -0.18 to 0.39 at x =
        // 0.18. Behind it, points with positive depth belong to the ears and the others to the
        // nape.
        const float y = isForehead ? kBrow - 0.02f + point.x * 0.12f : point.y > 0 ? cut.ears : cut.nape;
        const Vector2 out = point * (isForehead ? 1.04f : cut.fullness);
        ring.emplace_back(out.x, y, out.y);
    }
    return ring;
}

/// The hair above the hairline.
std::vector<Ring> Mop(const Sketch& s, const Person& person) {
    const Outline skull = Skull(s);
    if (person.hat != Hat::None) {
        Ring underHat = RingAtY(skull, 0);
        // Tilted like the hat, so the hair ends along the rim and does not pierce the crown.
        for (Vector3& point : underHat) point = Engine::TransformPoint(HatSeat(s), point);
        return {underHat};
    }
    if (person.hair == Hair::Afro) return Stack(skull, {{1.36, 0.46}, {1.05, 0.66}, {0, 0.75}});
    std::vector<Ring> rings = Stack(skull, {{1.12, 0.44}, {0.8, 0.58}, {0, 0.63}});
    // Takes the front points of the middle ring, at 0.8 * 0.27 = 0.216, and leaves those at the
    // sides, at 0.8 * 0.11 = 0.088. A scale below about 0.74 would leave the quiff without points.
    if (person.hair == Hair::Quiff)
        for (Vector3& point : rings[1])
            if (point.z > 0.2f) point += Vector3(0, 0.05f + point.x * 0.2f, 0.16f);
    return rings;
}

void Tuft(Sketch s, float radius, float length, Paint paint) {
    Spindle(s.Fine(), 5, {{radius * 0.6, 0}, {radius, length * 0.45}, {radius * 0.75, length * 0.85}, {0, length}},
            {paint});
}

void FineHair(Sketch s, const Person& person) {
    const Outline skull = Skull(s);
    const Paint paint = person.hairPaint;
    if (person.hair == Hair::Bald) {
        Shell(s, Stack(skull, {{1, kBrow}, {0.78, 0.52}, {0, 0.58}}), {person.skin});
        return Shell(s, Stack(skull, {{1.02, 0.14}, {1.14, 0.33}, {0.96, 0.42}}), [&](int, int side) {
            // `side` joins a point of the skull to the next, the last one to the first. The sum of
            // their depths is -0.01 over the ears and 0.38 at the temples, so the fringe ends
            // between the two.
            const bool isBehind = side >= 0 && skull[side].y + skull[(side + 1) % skull.size()].y < 0.2f;
            return isBehind ? paint : kOpen;
        });
    }

    std::vector<Ring> rings = Mop(s, person);
    rings.insert(rings.begin(), Hairline(skull, HaircutOf(person.hair)));
    Shell(s, rings, {paint});
    if (person.hair == Hair::Bun) Tuft(s.At(0, 0.5, -0.12).Pitched(-25), 0.16f, 0.28f, paint);
    if (person.hair == Hair::Ponytail) Tuft(s.At(0, 0.48, -0.27).Pitched(-150), 0.13f, 0.46f, paint);
}

bool HasBrim(Hat hat) {
    return hat == Hat::Trilby || hat == Hat::Sunhat || hat == Hat::HardHat;
}

/// The faces round the back take the hair's colour, so that one band is both face and hair.
void CoarseHead(Sketch s, const Person& person) {
    const Outline skull = Skull(s);
    const bool framesFace = person.hair == Hair::Bob || person.hair == Hair::Long;
    std::vector<Ring> rings = Stack(skull, {{1, 0.02}, {1, kBrow}});
    for (Vector3& point : rings.front()) {
        // The jaw narrows at the front for all. Hair that frames the face keeps its full width
        // beside it.
        if (point.z == kFaceDepth || !framesFace) point.x *= 0.82f;
        if (point.z < kFaceDepth && person.hair == Hair::Long) point.y -= 0.16f;
    }
    Shell(s, rings, [&](int, int side) {
        if (side < 0) return kOpen;
        const float depth = (skull[side].y + skull[(side + 1) % skull.size()].y) / 2;
        // The sides have mean depths of -0.3, -0.15, 0.135 and 0.27. With framing hair all but the
        // front one are hair, otherwise just those behind the middle.
        return depth < (framesFace ? kFaceDepth : 0) ? person.hairPaint : person.skin;
    });

    if (HasBrim(person.hat))
        return Spindle(s.Up(kBrow), 5, {{0.31, 0}, {0.23, 0.24}}, {person.hatPaint.Shaded(0.88f)}, person.hatPaint);
    const Paint paint = person.hat != Hat::None     ? person.hatPaint
                        : person.hair == Hair::Bald ? person.skin
                                                    : person.hairPaint;
    const float fullness = person.hair == Hair::Afro ? 1.25f : 1.04f;
    rings = Stack(skull, {{fullness, kBrow - 0.02}, {fullness * 0.68, 0.28 + fullness * 0.3}});
    // Pulls the front points out into a peak. They pass the test because the fullness puts them at
    // 0.27 * 1.04 = 0.281, just beyond kFaceDepth.
    if (person.hat == Hat::Cap)
        for (Vector3& point : rings.front())
            if (point.z > kFaceDepth) point += Vector3(0, 0.03, 0.14);
    Shell(s, rings, {paint}, paint);
}

void Brim(Sketch s, float radius, Paint paint) {
    // Five corners cover less than ten, so the coarse brim is wider: for a radius of 0.42 the
    // areas are about 0.50 and 0.52.
    s.Patch(s.IsCoarse() ? Circle(radius + 0.04f, 5) : Circle(radius, 10), paint);
}

void Headwear(Sketch s, const Person& person) {
    const Paint paint = person.hatPaint;
    const Outline skull = Skull(s);
    const Sketch seat = s.Placed(HatSeat(s));
    // Fine only, as CoarseHead has its own crown. A line that does not end at scale 0 leaves a
    // hole on top and needs a `lid`, as for the trilby and the sunhat.
    const auto crown = [&](const std::vector<Vector2>& line, const std::vector<Paint>& bands, Paint lid = kOpen) {
        Shell(seat.Fine(), Stack(skull, line), bands, lid);
    };
    switch (person.hat) {
        case Hat::None: break;
        case Hat::Cap:
            crown({{1.1, -0.04}, {0.92, 0.16}, {0, 0.25}}, {paint});
            seat.Fine().Patch(Symmetric({{0.24, 0.2}, {0.17, 0.47}}), paint.Shaded(0.8f));
            break;
        case Hat::Beanie:
            crown({{1.12, -0.06}, {1.12, 0.06}, {0.8, 0.21}, {0, 0.28}}, {paint.Shaded(0.85f), paint});
            Spindle(seat.Fine().Up(0.24), 4, {{0, 0}, {0.11, 0.08}, {0, 0.17}}, {kSnow});
            break;
        case Hat::Trilby:
            Brim(seat, 0.42f, paint);
            crown({{1, 0}, {0.95, 0.08}, {0.8, 0.24}}, {person.trim.Mixed(kCoal, 0.6f), paint}, paint);
            break;
        case Hat::Sunhat:
            Brim(seat, 0.5f, paint);
            crown({{1.02, 0}, {0.95, 0.08}, {0.65, 0.2}}, {kRed, paint}, paint);
            break;
        case Hat::Beret: crown({{1.06, -0.03}, {1.28, 0.07}, {0.7, 0.18}, {0, 0.21}}, {paint}); break;
        case Hat::HardHat:
            Brim(seat, 0.39f, paint.Shaded(0.9f));
            crown({{1.05, 0}, {0.85, 0.18}, {0, 0.27}}, {paint});
            break;
    }
}

}  // namespace

void DrawHead(Sketch neck, const Person& person) {
    const Sketch s = neck.Scaled(kHeadScale);
    if (s.IsCoarse()) {
        CoarseHead(s, person);
    } else {
        const Paint jaw = person.face == Face::Beard ? person.hairPaint : person.skin;
        const float cheeks = person.face == Face::Beard ? 0.16f : 0.11f;
        // Has no lid: the hair, the bald scalp or the hat covers the top. A beard is the jaw band
        // in the hair's paint, raised from 0.11 to 0.16.
        Shell(s, Stack(Skull(s), {{0.72, -0.02}, {1, cheeks}, {1, kBrow}}), {jaw, person.skin});
        FineHair(s, person);
    }
    Features(s, person);
    Headwear(s, person);
}

}  // namespace Content::Characters
