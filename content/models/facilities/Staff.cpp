/*
 * Draws the member of staff who belongs to a workplace. A table maps the workplace to a uniform,
 * which decides colours, hat and whether there is an apron or a tie. The trunk and legs are drawn
 * straight into the given sketch, while the head and arms go into named children placed at the
 * neck and shoulders. A workplace without a uniform is an error.
 */
#include "content/models/facilities/Staff.h"

#include "content/common/Bake.h"

namespace Content {
namespace {

using namespace Palette;
using enum Cfg::railway::FacilityType;

enum class Hat { Peaked, Toque, Beret, Bun };

struct Uniform {
    Cfg::railway::FacilityType workplace;
    Paint shirt;
    /// Of the apron, or of the tie where there is none.
    Paint accent;
    bool apron;
    Hat hat;
    Paint skin, hair;
};

constexpr Paint kFair = Paint::Hex(0xFBD3B0), kTan = Paint::Hex(0xE0A574), kBrown = Paint::Hex(0xA96F48);

// Searched from the top by workplace, so one row each is enough and a second would be ignored. The
// values follow the order of the fields in Uniform.
constexpr Uniform kUniforms[] = {
    {ConsultationDesk, kBlue, kRed, false, Hat::Peaked, kFair, kDarkWood},
    {MetalDetector, kNavy, kYellow, false, Hat::Peaked, kBrown, kCoal},
    {PortableScanner, kNavy, kYellow, false, Hat::Peaked, kTan, kCopper},
    {StationHallInformationDesk, kTeal, kSnow, false, Hat::Bun, kTan, kCoal},
    {SupermarketCheckoutCounter, kYellow, kGreen, true, Hat::Bun, kFair, kCopper},
    {BookstoreCheckoutCounter, kPurple, kWall, false, Hat::Bun, kBrown, kSilver},
    {CafeteriaCheckoutCounter, kSnow, kRed, true, Hat::Toque, kTan, kDarkWood},
    {CoffeeHouseCheckoutCounter, kWall, kDarkWood, true, Hat::Beret, kFair, kCoal},
};

// The crown's origin is above the head, so hats start at negative heights to sit down over it. The
// cap takes the shirt's colour and the bun the hair's, but the toque and beret have their own.
void Headwear(Sketch crown, const Uniform& uniform) {
    switch (uniform.hat) {
        case Hat::Peaked:
            crown.Up(-0.1).Lathe({{0.23, 0}, {0.24, 0.07}, {0.29, 0.15}}, uniform.shirt);
            crown.At(0, -0.09, 0.14).Pitched(10).Patch(Arc(0.21f, 0, 180, 4), kInk);
            crown.At(0, -0.02, 0.24).Disc(0.05f, kGold, 5);
            break;
        case Hat::Toque: crown.Up(-0.08).Lathe({{0.2, 0}, {0.19, 0.14}, {0.28, 0.22}, {0.18, 0.33}}, kSnow); break;
        case Hat::Beret: crown.Up(-0.07).Rolled(12).Lathe({{0.22, 0}, {0.29, 0.06}, {0.1, 0.15}}, kWine); break;
        case Hat::Bun: crown.At(0, 0.04, -0.12).Ball(0.12f, uniform.hair, 6); break;
    }
}

void Head(Sketch neck, const Uniform& uniform) {
    const Sketch head = neck.Up(0.22).Pitched(-12);  // Looks up a little, so that the camera sees the face.
    head.Ball(0.25f, uniform.skin);
    // Tipped back so that the hair leaves the face free.
    head.At(0, 0.01, -0.01).Pitched(-38).Dome(0.29f, 0.28f, uniform.hair);
    for (Sketch side : head.Mirrored()) side.Turned(22).At(0, 0.02, 0.236).Panel({0.045, 0.07}, kInk);
    Headwear(head.At(0, 0.28, -0.02).Pitched(-6), uniform);
}

void Arm(Sketch shoulder, float outward, const Uniform& uniform) {
    // Rolling by 180 degrees makes up point down the arm, so the hand at 0.36 begins where the
    // sleeve ends, below the shoulder. The undersides are asked for because they now face upward.
    const Sketch arm = shoulder.WithUndersides().Pitched(-18).Rolled(180 + outward);
    arm.Up(-0.04).Taper({0.14, 0.4, 0.16}, {0.12, 0.13}, uniform.shirt);
    arm.Up(0.36).Box({0.11, 0.12, 0.12}, uniform.skin);
}

}  // namespace

void StaffFigure(Sketch s, Cfg::railway::FacilityType workplace) {
    const auto uniform = std::ranges::find(kUniforms, workplace, &Uniform::workplace);
    // Checked before anything is drawn, so a failure leaves the sketch as it was.
    if (uniform == std::end(kUniforms))
        throw BakeError(fmt::format("the staff of {} have no uniform", NameOf(workplace)));

    s.SetLayer("Passengers");
    s.RoundShadow(0.3f);
    for (Sketch side : s.Mirrored()) {
        side.At(0.11, 0, 0.04).Box({0.17, 0.1, 0.3}, kCoal);
        side.At(0.11, 0.1, 0).Taper({0.15, 0.5, 0.17}, {0.2, 0.24}, kSlate);
    }
    s.Up(0.58).Box({0.48, 0.6, 0.32}, uniform->shirt, 0.08f);
    const Sketch chest = s.At(0, 0.85, 0.16);
    if (uniform->apron) {
        chest.Decal(Symmetric({{0.2, -0.42}, {0.19, 0}, {0.11, 0.22}}), uniform->accent);
    } else {
        chest.Decal(Symmetric({{0, -0.08}, {0.055, 0}, {0.03, 0.25}}), uniform->accent);
        chest.At(0.11, 0.13, 0).Panel({0.08, 0.05}, kGold);
    }
    Head(s.Up(1.17).Child("Head", "Passengers"), *uniform);
    // Not done with Mirrored, because each arm has a name of its own. The opposite signs spread
    // them to either side.
    Arm(s.At(0.29, 1.08, 0).Child("ArmRight", "Passengers"), 8, *uniform);
    Arm(s.At(-0.29, 1.08, 0).Child("ArmLeft", "Passengers"), -8, *uniform);
}

}  // namespace Content
