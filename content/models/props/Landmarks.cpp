/*
 * Draws four standalone buildings: two trains on plinths, a clock tower and a flower stall. Both
 * monuments go through one routine and differ in train style, stone and plaque, while the tower
 * and the stall are stacked by hand and share the flower beds with them. Heights are plain numbers
 * in which a part starts about where the one below ends, so resizing one part means moving those
 * above it.
 */
#include "content/models/facilities/Furnishings.h"
#include "content/models/props/Props.h"
#include "content/models/trains/Trains.h"

namespace Content {
namespace {

using namespace Palette;

void FlowerBed(Sketch s, float width, Paint blossom) {
    s.Box({width, 0.3, 0.55}, kLeaf, 0.12f);
    for (int i = 0; Sketch bloom : s.Up(0.27).Row(Engine::ToInt(width / 0.4f), {0.38, 0, 0})) {
        // Blooms alternate between front and back, and each third one, starting with the first, is
        // white whatever the blossom paint.
        bloom.At(0, 0, i % 2 ? 0.1 : -0.08).Lathe({{0.06, 0}, {0.17, 0.1}, {0, 0.18}}, i % 3 ? blossom : kSnow, 5);
        ++i;
    }
}

/// A train on a plinth, with its nose toward -x.
void Monument(Sketch s, const TrainStyle& style, Paint stone, std::string_view plaque) {
    s.Shadow({8.8, 4.6});
    s.Box({9, 0.25, 4.9}, kPaving.Shaded(0.94f), 0.08f);
    s.At(0, 0.25, -0.35).Box({8.2, 0.6, 3.2}, stone);
    s.At(0, 0.85, -0.35).Box({8.5, 0.18, 3.5}, kWall, 0.07f);
    // The quarter turn brings the train's front from +z to -x. At 0.84 scale the 9.6 long track
    // covers 8.06, inside the 8.5 wide slab.
    const Sketch track = s.At(0, 1.36, -0.35).Turned(-90).Scaled(0.84f);
    DisplayTrack(track, 9.6f);
    LeadingCar(track, style);

    Sign(s.At(0, 0.25, 2).Pitched(-30), {2.2, 0.8}, kGold, plaque, kDarkWood);
    for (Sketch side : s.Mirrored()) {
        FlowerBed(side.At(2.55, 0.25, 1.85), 2.3f, style.IsSteam() ? kRed : kPurple);
        side.At(4.1, 0.25, 2).Cone(0.16f, 0.07f, 1.1f, kSlate, 6);
        side.At(4.1, 1.52, 2).Ball(0.24f, kLamplight);
    }
}

void Belfry(Sketch s) {
    for (Sketch corner : s.Corners(1.05, 1.05)) corner.Box({0.4, 1.7, 0.4}, kWall);
    for (Sketch face : s.Around(4)) face.At(0, 0.95, 1.05).Extrude(ArcBand(1.05f, 0.25f, 20, 160, 5), 0.3f, kWall);
    s.Up(0.35).Lathe({{0.62, 0}, {0.42, 0.3}, {0.34, 0.8}, {0, 1.05}}, kGold, 10);
    s.Up(1.7).Box({2.9, 0.25, 2.9}, kWall, 0.08f);
    s.Up(1.95).Lathe({{1.95, 0}, {1.05, 0.8}, {0.5, 2}, {0.08, 3.1}}, kTeal.Mixed(kPine, 0.3f), 4);
    // Covers the tip of the spire, which ends at 1.95 + 3.1 = 5.05.
    s.Up(5.15).Ball(0.22f, kGold);
    s.Rod({0, 5, 0}, {0, 6.2, 0}, 0.07f, kGold);
    s.Up(5.65).Extrude({{0, 0}, {-0.9, 0.25}, {0, 0.5}}, 0.05f, kRed);
}

void Bouquet(Sketch s, Paint blossom) {
    s.Cone(0.17f, 0.24f, 0.32f, kSilver, 6);
    s.Up(0.3).Cone(0.18f, 0.32f, 0.16f, kLeaf, 6);
    for (Sketch bloom : s.Up(0.5).Around(3)) bloom.At(0, 0, 0.16).Ball(0.16f, blossom, 5);
}

}  // namespace

void SteamMonument(Sketch s) {
    Monument(s, {TrainShape::Steam, Front::Mogul, Roof::Vents, Windows::Arched, Badge::Star, 1, kPine, kGold}, kBrick,
             "1887");
}

void BulletMonument(Sketch s) {
    Monument(s, {TrainShape::HighSpeed, Front::Arrow, Roof::Fins, Windows::Ribbon, Badge::Wing, 3, kSnow, kGold}, kNavy,
             "RECORD");
}

void ClockTower(Sketch s) {
    s.Shadow({4.8, 4.8});
    s.Box({4.9, 0.22, 4.9}, kPaving.Shaded(0.94f), 0.07f);
    s.Up(0.22).Box({3.4, 1.1, 3.4}, kWall, 0.12f);
    s.Up(1.32).Box({2.8, 4.4, 2.8}, kBrick);
    for (Sketch corner : s.Up(1.32).Corners(1.3, 1.3)) corner.Box({0.42, 4.4, 0.42}, kWall);
    // The upper two courses close joints. The shaft ends at 1.32 + 4.4 = 5.72, within the course
    // at 5.6, whose top, 5.88, carries the clock room; that room's 2.42 reaches 8.3, and the last
    // course ends at 8.58, where the belfry stands.
    for (float y : {3.3f, 5.6f, 8.3f}) s.Up(y).Box({y < 5 ? 3.15 : 3.6, 0.28, y < 5 ? 3.15 : 3.6}, kWall, 0.09f);
    s.Up(5.88).Box({3.15, 2.42, 3.15}, kPaleWood.Mixed(kWall, 0.5f));
    const Outline arch = Symmetric({{0.35, -0.55}, {0.35, 0.3}, {0.18, 0.55}});
    for (Sketch face : s.Around(4)) {
        Clock(face.At(0, 7, 1.62), 1.08f, kGold);
        for (float y : {2.35f, 4.55f}) {
            face.At(0, y, 1.4).Decal(Grown(arch, 0.12f), kWall);
            face.At(0, y, 1.4).Over().Decal(arch, kLamplight.Mixed(kGlass, 0.5f));
        }
        // Lies on the diagonal, so the four quarter turns fill the four corners with one plant
        // each.
        Plant(face.At(2.05, 0.22, 2.05).Scaled(1.3f), kBrick);
        FlowerBed(face.At(0, 0.22, 2.05), 2.4f, kPink);
    }
    Belfry(s.Up(8.58));
}

void FlowerStall(Sketch s) {
    s.Shadow({4.4, 3.2});
    s.Box({4.9, 0.1, 3.9}, kPaleWood, 0.04f);
    const Sketch hut = s.At(0, 0.1, -1);
    hut.Box({3.6, 2.6, 1.6}, kWall, 0.06f);
    hut.At(0, 1.6, 0.8).Panel({3.1, 1.1}, kLamplight.Mixed(kCopper, 0.3f));
    hut.Up(2.6).Profile({{-1, 0}, {1, 0}, {0, 0.8}}, 4, kPine, 0.05f);
    Sign(hut.At(0, 2.72, 0.85), {2.9, 0.65}, kPink.Shaded(0.92f), "FLOWERS");
    Awning(hut.At(0, 2.62, 0.9), 3.9f, 0.8f, kPink);
    for (Sketch side : hut.Mirrored()) {
        side.At(1.8, 1.6, 0).Turned(90).Panel({0.8, 0.8}, kGlass.Glowing());
        FlowerBed(side.At(2.02, 0.85, 0).Turned(90).Scaled(0.75f), 1.3f, kRed);
    }
    // The front step is 0.25 high at z = 0.95, the back one 0.7 high at z = 0.25; being 0.7 deep,
    // they touch. Bouquet numbers run 0 to 4 and then 4 to 8, so the back row doesn't start like
    // the front one.
    for (int step = 0; step < 2; ++step) {
        const Sketch shelf = s.At(0, 0.1, 0.95f - 0.7f * step);
        const float height = 0.25f + 0.45f * step;
        shelf.Box({3.4, height, 0.7}, kWood, 0.03f);
        for (int i = 4 * step; Sketch bucket : shelf.Up(height).Row(5, {0.66, 0, 0})) Bouquet(bucket, Assorted(i++));
    }
    for (Sketch side : s.Mirrored()) Plant(side.At(2.1, 0.1, 1.3).Scaled(1.3f), kBrick);
}

}  // namespace Content
