/*
 * Fills the land on both sides of the station with houses, gardens, street lamps, fields and
 * woods. Town cuts what the streets leave over into lots, and Lot or Garden furnishes each one.
 * Countryside does the same beyond the last track and plants the verges between the tracks. Chance
 * is seeded from the corner of a lot or cell, so a change in one leaves its neighbours as they
 * were. Within a lot the draws follow a fixed order, and an extra draw changes all that come after
 * it.
 */
#include "content/station/Town.h"

#include "content/station/Props.h"
#include "content/station/Railway.h"

namespace Content::Station {
namespace {

using namespace Plan;

Rect GatehouseAt(float x) {
    return Span(x - 7, x + 7, kFarKerb - kPavementWidth - 1.6f, kKerb + kPavementWidth + 1.6f);
}

// The lot and then each cell shrink by 1 on every side, so plants in neighbouring cells stand at
// least 2 apart.
void Garden(const Sketch& s, const Rect& lot) {
    Dice dice(lot.min);
    ForCells(Plan::Grown(lot, -1), Vector2(5), [&](Rect cell, int, int) {
        const Vector2 place = dice.In(Plan::Grown(cell, -1));
        dice.Chance(0.7f) ? TreeAt(s, place) : Bush(At(s, place), 0.8f);
    });
}

void Lot(const Sketch& s, const Rect& lot) {
    constexpr Paint kCars[] = {kRed, kSky, kYellow, kSnow, kTeal};
    Dice dice(lot.min);
    if (dice.Chance(0.14f)) return Garden(s, lot);

    // Whatever stands just south of the main road stays low, or it would hide the buses.
    const bool beforeTheRoad = lot.max.y < kFarKerb && lot.max.y > kFarKerb - 8;
    const int storeys = 1 + dice.Below(beforeTheRoad ? 2 : 4);
    // A lot 12 wide gets a house of 7.4 to 8.6. With 0.8 left free on the west side, 2.6 to 3.8
    // remain on the east for the drive or the tree.
    const float width = lot.Width() - dice.Between(3.4f, 4.6f);
    // The cap applies after the draw, so the later draws don't depend on it.
    const float depth = std::min(lot.Height() - dice.Between(3.8f, 5.5f), storeys > 2 ? 9.0f : 7.5f);
    const Rect plot = Rect::FromSize(lot.min + Vector2(0.8f, 2.2f), {width, depth});
    Building(s, plot, storeys);

    const Sketch ground = s.Up(kStreetLevel);
    Fill(ground, Span(plot.min.x, plot.min.x + 2.4f, lot.min.y, plot.min.y), kStone);
    Hedge(s, Span(plot.min.x + 2.8f, plot.max.x, lot.min.y + 0.2f, lot.min.y + 0.9f), 0.7f);
    const float side = (plot.max.x + lot.max.x) / 2 + 0.3f;
    if (dice.Chance(0.35f)) {
        Fill(ground, Span(side - 1.3f, side + 1.3f, lot.min.y, lot.min.y + 6), kStone);
        ParkedCar(FacingSouth(AsDetail(s).At(side, kFloorLevel, lot.min.y + 3.2f)), dice.Of(kCars));
    } else {
        TreeAt(s, {side, lot.min.y + 2});
    }
    // Only where the yard behind the house is deep enough: a lot 12.5 deep with a house of 7.1
    // leaves 12.5 - 2.2 - 7.1 = 3.2, but a house of 7.5 leaves 2.8 and gets no tree.
    if (lot.max.y - plot.max.y > 3) TreeAt(s, {side - 1, lot.max.y - 1.6f});
}

void StreetLamps(const Sketch& s, const std::vector<Rect>& taken) {
    const Rect forecourt = Span(16, kDriveway.max.x + 1, kKerb, 0);
    for (float x = kScenery.min.x + 8; x < kScenery.max.x; x += 14) {
        // The two sides of the road are staggered by half the spacing of 14.
        for (Vector2 place : {Vector2(x, kFarKerb - 0.8f), Vector2(x + 7, kKerb + kPavementWidth + 0.2f)}) {
            const Rect foot = Around(place, Vector2(1));
            if (forecourt.Overlaps(foot) || std::ranges::any_of(taken, [&](const Rect& r) { return r.Overlaps(foot); }))
                continue;
            Lamp(At(s, place));
            LampLight(At(s, place));
        }
    }
}

void Field(const Sketch& s, const Rect& field, Dice& dice) {
    // The first crop is listed again at the end, which gives it two chances in five.
    constexpr Paint kCrops[] = {kYellow.Mixed(kPaleWood, 0.55f), kGrass.Mixed(kYellow, 0.35f),
                                kPurple.Mixed(kPaving, 0.6f), kLeaf.Mixed(kGrass, 0.5f),
                                kYellow.Mixed(kPaleWood, 0.55f)};
    const Paint crop = dice.Of(kCrops);
    // A furrow is as long as the field, so ForCells makes a single row or a single column. One
    // index stays 0, and the sum of both alternates the shades either way.
    const Vector2 furrow = dice.Chance(0.5f) ? Vector2(1.3f, field.Height()) : Vector2(field.Width(), 1.3f);
    ForCells(field, furrow, [&](Rect row, int column, int line) {
        Fill(s.Up(kStreetLevel), row, (column + line) % 2 == 0 ? crop : crop.Shaded(0.9f));
    });
    // Countryside insets a field by 1.5, so this hedge still lies within the field's own cell.
    Hedge(s, Span(field.min.x, field.max.x - 4, field.min.y - 1.1f, field.min.y - 0.2f));
    TreeAt(s, {field.max.x + 0.5f, field.min.y - 0.8f});
}

void Windmill(const Sketch& s) {
    s.SunShadow(Circle(2, 6), 7);
    s.Up(kGrassLevel).Cone(2.3f, 1.5f, 6.5f, kWall, 8);
    s.Up(6.3f).Cone(1.9f, 0, 2.2f, kBrick, 8);
    const Sketch hub = s.Up(6.2f).Turned(165).At(0, 0, 2.2f);
    hub.Extrude(Circle(0.35f, 6), 0.9f, kDarkWood);
    // Four arms at right angles. Each sail lies to one side of its arm and reaches from 1.3 to 4.5
    // along its length of 4.6.
    for (float angle : {25, 115, 205, 295}) {
        hub.Rolled(angle).Rod({0, 0, 0}, {0, 4.6f, 0}, 0.16f, kDarkWood);
        hub.Rolled(angle).At(0.55f, 2.9f, 0).Panel({1, 3.2f}, kSnow);
    }
}

}  // namespace

void Town(Sketch s) {
    std::vector<Rect> taken = Streets();
    const Rect gates[] = {GatehouseAt(kRoadEastEnd), GatehouseAt(kRoadWestEnd)};
    // Copied before the streets are widened below. StreetLamps needs the bare carriageways, since
    // the lamps beside the main road would overlap the widened ones and be left out.
    std::vector<Rect> built = taken;
    built.insert(built.end(), std::begin(gates), std::end(gates));
    StreetLamps(s, built);
    for (const Rect& gate : gates) Gatehouse(s, gate);

    for (Rect& street : taken) street = Plan::Grown(street, kPavementWidth);
    taken.push_back(StationGrounds());
    // The east-west streets are taken out first, so that each block is left in one piece.
    std::ranges::stable_partition(taken, [](const Rect& r) { return r.Width() > 200; });
    const Rect town{kScenery.min, {kScenery.max.x, 39.5f}};
    for (const Rect& block : Without({town}, taken)) {
        if (block.Width() < 9 || block.Height() < 9) continue;
        ForCells(block, {12, 12.5f}, [&](Rect lot, int, int) {
            const std::vector<Rect> free = Without({lot}, gates);
            // A lot that no gatehouse touches comes back whole and gets a house. One that is cut
            // gets only gardens on what remains.
            if (free.size() == 1 && free.front() == lot) return Lot(s, lot);
            // Garden takes 1 off each side twice, so a strip of 4.5 still leaves 0.5 to plant in,
            // while one under 4 would turn inside out.
            for (const Rect& rest : free)
                if (std::min(rest.Width(), rest.Height()) > 4.5f) Garden(s, rest);
        });
    }
}

void Countryside(Sketch s) {
    const float edge = TrackBed(kPlatformCount - 1).max.y;
    ForCells(Span(kScenery.min.x, kScenery.max.x, edge + 1, edge + 7), {4.6f, 6}, [&](Rect cell, int, int) {
        Dice dice(cell.min);
        const Vector2 place = dice.In(Plan::Grown(cell, -1.3f));
        dice.Chance(0.75f) ? TreeAt(s, place) : Bush(At(s, place), 0.9f);
    });
    ForCells(Span(kScenery.min.x, kScenery.max.x, edge + 8, kScenery.max.y), {25, 18},
             [&](Rect cell, int column, int row) {
                 Dice dice(cell.min);
                 // Every fourth cell of the row nearest the railway holds a windmill and a small
                 // house instead of a field.
                 if (row == 0 && column % 4 == 0) {
                     Windmill(At(s, cell.Center() + Vector2(6, 0)));
                     return Building(s, Around(cell.Center() - Vector2(5, 2), {8, 6}), 1);
                 }
                 dice.Chance(0.68f) ? Field(s, Plan::Grown(cell, -1.5f), dice) : Garden(s, cell);
             });

    // The verges between the tracks, beyond the platforms.
    for (int i = 0; i < kPlatformCount; ++i) {
        const Rect deck = PlatformDeck(i);
        ForCells(Span(kScenery.min.x, kScenery.max.x, deck.min.y + 1, deck.max.y - 1), {7, 3},
                 [&](Rect cell, int, int) {
                     // Skips the platform itself, with 4 to spare at its west end and 2 at its
                     // east.
                     if (cell.Overlaps(Span(deck.min.x - 4, deck.max.x + 2, deck.min.y, deck.max.y))) return;
                     Dice dice(cell.min);
                     const Vector2 place = dice.In(Plan::Grown(cell, -0.8f));
                     if (dice.Chance(0.55f)) return Bush(At(s, place), dice.Between(0.45f, 0.85f));
                     Flowers(AsDetail(s).Up(kGrassLevel), Around(place, {2.2f, 1.2f}), 1.6f);
                 });
    }
}

}  // namespace Content::Station
