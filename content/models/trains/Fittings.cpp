/*
 * Supplies the small parts that cars share: wheels, buffers, lamps, framed windows and badges,
 * plus the flank sketches that side details are drawn on. Wheels and windows are layered, with the
 * backing drawn first and the front piece on a sketch taken through Over. The style's badge picks
 * the emblem, and none draws nothing.
 */
#include "content/models/Emblems.h"
#include "content/models/trains/RollingStock.h"

namespace Content {

using namespace Palette;

std::array<Sketch, 2> Flanks(Sketch s, float x) {
    // The mirror comes before the turn, so on both flanks local x runs toward the car's front and
    // local z outward, and one position along x means the same place on either side.
    const auto [right, left] = s.Scaled({-1, 1, 1}).Mirrored();
    return {right.At(-x, 0, 0).Turned(-90), left.At(-x, 0, 0).Turned(-90)};
}

void Bogie(Sketch s, const TrainStyle& style) {
    s.Up(0.22).Box({2.2, 0.4, 1.9}, kCoal);
    for (Sketch flank : Flanks(s, 1.2f)) {
        for (Sketch wheel : flank.Up(0.4).Row(2, {1.1, 0, 0})) {
            wheel.Disc(0.43f, kCoal);
            wheel.Over().Disc(0.24f, style.grade == 3 ? kGold : kSteel, 6);
        }
    }
}

void Buffers(Sketch s, Paint beam) {
    s.Up(0.55).Box({2.6, 0.45, 0.2}, beam);
    for (Sketch side : s.Mirrored()) side.At(0.85, 0.78, 0.05).Pitched(90).Cone(0.1f, 0.21f, 0.3f, kSteel, 6);
}

void Headlamp(Sketch s, float radius, Paint rim, Paint light) {
    // The housing runs 0.32 forward from -0.2, so its mouth is at 0.12, where the light sits.
    s.At(0, 0, -0.2).Pitched(90).Cone(radius * 0.85f, radius, 0.32f, rim);
    s.At(0, 0, 0.12).Disc(radius * 0.78f, light);
}

void FramedWindow(Sketch s, const Outline& glass, Paint frame) {
    s.Decal(Grown(glass, 0.07f), frame);
    s.Over().Decal(glass, kCarWindow);
}

void BadgeOf(Sketch s, const TrainStyle& style, float size, Paint paint) {
    const Sketch badge = s.Over(2).Scaled(size);
    switch (style.badge) {
        case Badge::None: return;
        case Badge::Star: return badge.Decal(Star(0.58f, 0.25f), paint);
        case Badge::Moon: return badge.Decal(Emblems::Moon(), paint);
        case Badge::Flower: return badge.Decal(Emblems::Flower(), paint);
        case Badge::Bolt: return badge.Decal(Emblems::Bolt(), paint);
        case Badge::Crown: return badge.Decal(Emblems::Crown(), paint);
        case Badge::Wing: return badge.Scaled(0.75f).Decal(Emblems::Wing(), paint);
        case Badge::Heart: return badge.Decal(Emblems::Heart(), paint);
        case Badge::Drop: return badge.Decal(Emblems::Drop(), paint);
    }
}

}  // namespace Content
