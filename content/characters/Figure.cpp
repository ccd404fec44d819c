/*
 * Draws the body parts of a passenger, choosing shapes and paints by clothes. DrawFigure opens a
 * child node for each bone and hands it to the function for that part, which draws around the
 * bone's origin, with limbs running down along -y. The fine figure has separate upper and lower
 * limbs, while the coarse one draws a whole arm or leg on its upper bone. The placements must
 * therefore be solved for the same detail as the sketch.
 */
#include "content/characters/Figure.h"

namespace Content::Characters {
namespace {

using namespace Palette;
using enum Clothes;

bool HasSkirts(const Person& person) {
    return person.clothes == Dress || person.clothes == Coat;
}

bool HasShortSleeves(const Person& person) {
    return person.clothes == Shirt || person.clothes == Shorts || person.clothes == Dress;
}

Paint Shoes(const Person& person) {
    switch (person.clothes) {
        case Suit:
        case Coat: return kCoal.Shaded(0.8f);
        case Jacket:
        case Dungarees: return kDarkWood;
        case Dress: return kWine;
        default: return kSnow;
    }
}

/// What shows on the chest, which is flat from `s` up for 0.25.
void Bib(Sketch s, const Person& person) {
    const Outline neckline{{0, 0.03}, {0.1, 0.25}, {-0.1, 0.25}};
    switch (person.clothes) {
        case Suit:
            s.Decal(neckline, kSnow);
            // The tie overlaps the shirt front in the same plane, so it goes one layer over it.
            s.Over().Decal({{0, -0.01}, {0.04, 0.06}, {0, 0.25}, {-0.04, 0.06}}, person.trim);
            break;
        case Jacket: s.Up(0.035).Panel({0.13, 0.44}, person.trim); break;
        case Coat: s.At(0.05, 0.14, 0).Panel({0.09, 0.22}, person.trim); break;
        case Dungarees: s.Up(0.09).Panel({0.27, 0.18}, person.legs); break;
        case Shirt:
        case Shorts: s.Up(0.13).Disc(0.075f, person.trim, 5); break;
        default: break;
    }
}

void Torso(Sketch s, const Person& person) {
    const float width = 0.255f * person.girth, depth = person.Depth();
    const Paint top = person.top;
    if (s.IsCoarse()) {
        const Vector2 hem = HasSkirts(person) ? Vector2(1.12, -0.18) : Vector2(1, -0.04);
        // The shoulders end inside the head, which saves a lid.
        return Shell(s,
                     {RingAtY(Rectangle(Vector2(width, depth) * 1.9f * hem.x), hem.y),
                      RingAtY(Rectangle({0.38, 0.28}), kNeckHeight + 0.08f)},
                     {top});
    }

    const Outline plan =
        Symmetric({{width * 0.6, -depth}, {width, -depth * 0.35}, {width, depth * 0.35}, {width * 0.6, depth}});
    const Vector2 neck{0.55, kNeckHeight + 0.02};
    // Five rings make four bands; the fourth reuses the last paint, so the shoulders match the
    // top. There is no bib on stripes.
    if (person.clothes == Striped)
        return Shell(s, Stack(plan, {{1, -0.08}, {1, 0.1}, {1, 0.2}, {1, 0.37}, neck}), {top, person.trim, top});

    const Vector2 hem = HasSkirts(person) ? Vector2(1.3, -0.21) : Vector2(0.97, -0.08);
    const bool isTuckedIn = person.clothes == Shirt || person.clothes == Shorts || person.clothes == Dungarees;
    // The bands are hem to 0.11, chest to 0.37 and shoulders to the neck. Clothes that are tucked
    // in show the paint of the legs in the first, and skirts have their trim in the last.
    Shell(s, Stack(plan, {hem, {1, 0.11}, {1, 0.37}, neck}),
          {isTuckedIn ? person.legs : top, top, HasSkirts(person) ? person.trim : top});
    // The bib needs a flat chest. From 0.115 it ends at 0.365, inside the band from 0.11 to 0.37,
    // where the scale stays 1 and the front lies at exactly `depth`.
    Bib(s.At(0, 0.115, depth), person);
}

void UpperArm(Sketch s, const Person& person) {
    const Paint sleeve = person.top.Shaded(0.94f);
    Spindle(s.Fine(), 5, {{0, 0.075}, {0.095, 0}, {0.078, -kUpperArmLength - 0.03}}, {sleeve});
    // Stands for the whole arm, as the coarse upper arm bone points at the hand: sleeve down to
    // -0.33, then skin. Forearm draws nothing when coarse.
    Spindle(s.Coarse(), 3, {{0, 0.12}, {0.125, -0.33}, {0, -0.52}}, {sleeve, person.skin});
}

void Forearm(Sketch s, const Person& person) {
    const Paint sleeve = HasShortSleeves(person) ? person.skin : person.top.Shaded(0.94f);
    // Starts 0.04 above the elbow, inside the upper arm, which runs 0.03 past it, so that no gap
    // opens when the arm bends. The sleeve ends 0.07 before the wrist.
    Spindle(s.Fine(), 5, {{0.07, 0.04}, {0.078, 0.07 - kForearmLength}, {0.066, -0.06 - kForearmLength}},
            {sleeve, person.skin}, person.skin);
}

void Thigh(Sketch s, const Person& person) {
    const Paint cloth = person.clothes == Dress ? person.top : person.legs;
    Spindle(s.Fine(), 5, {{0.125, 0.02}, {0.105, -kThighLength}, {0, -kThighLength - 0.085}}, {cloth, person.legs});

    // Flat in front, where it runs out into the shoe.
    std::vector<Ring> rings = Stack({{-1, 0.6}, {1, 0.6}, {0, -1.1}}, {{0.125, 0}, {0.115, 0.15 - kHipHeight}});
    // The last point of the triangle is the rear one. Lowered from 0.15 to 0.02 above the ground,
    // it becomes the heel, and the next ring puts its three points in one place as the tip of the
    // shoe. Rings are joined point by point, so that one needs three points too.
    rings.back().back().y -= 0.13f;
    rings.emplace_back(3, Vector3(0, 0.01f - kHipHeight, 0.24));
    Shell(s.Coarse(), rings, {person.legs, Shoes(person)});
}

void Shin(Sketch s, const Person& person) {
    Spindle(s.Fine(), 5, {{0.092, 0.055}, {0.088, -kShinLength - 0.02}},
            {person.clothes == Shorts ? person.skin : person.legs});
}

void Foot(Sketch s, const Person& person) {
    const Outline sole{{-0.09, -0.1}, {0.09, -0.1}, {0.085, 0.19}, {-0.085, 0.19}};
    const Ring upper{{-0.085, 0.04, -0.09}, {0.085, 0.04, -0.09}, {0.07, 0, 0.16}, {-0.07, 0, 0.16}};
    // A painter of its own closes both ends, whereas a list of paints would leave the first ring,
    // here the sole, open.
    Shell(s.Fine(), {RingAtY(sole, -kAnkleHeight), upper}, [&](int, int) { return Shoes(person); });
}

void Cigarette(Sketch s) {
    Spindle(s.Fine().Pitched(90), 3, {{0.034, -0.04}, {0.034, 0.17}, {0, 0.23}}, {kSnow.Glowing(0.3f), kRed.Glowing()});
}

void Snack(Sketch s) {
    const Paint crust = kCopper.Mixed(kYellow, 0.35f).Glowing(0.2f);
    Spindle(s.Fine().Up(0.04), 5, {{0, -0.05}, {0.11, 0.03}, {0, 0.11}}, {kRed.Glowing(0.2f), crust});
}

}  // namespace

void DrawFigure(Sketch s, const Person& person, const Placements& bones) {
    const auto on = [&](Bone bone) { return s.WithUndersides().Placed(bones[bone]).Child(kBoneNames[bone]); };
    Torso(on(kBody), person);
    DrawHead(on(kHead), person);
    for (const Side side : kSides) {
        UpperArm(on(On(side, kUpperArm)), person);
        Forearm(on(On(side, kForearm)), person);
        Thigh(on(On(side, kThigh)), person);
        Shin(on(On(side, kShin)), person);
        Foot(on(On(side, kFoot)), person);
    }
    DrawLuggage(s.Placed(bones[kLuggage]).Child(kBoneNames[kLuggage]), person);
    // Both are drawn for every passenger. Solve hides the one that is not held inside the body.
    Cigarette(on(kCigarette));
    Snack(on(kSnack));
}

}  // namespace Content::Characters
