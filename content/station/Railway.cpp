/*
 * Builds the railway part of the station by drawing into the sketch that the caller passes in.
 * Railway lays a track and a bare deck per platform, then the footbridge; Platform dresses deck 0
 * according to its look, on top of what Railway has drawn. Pieces drawn separately meet because
 * they read the same rectangles and levels from the plan, such as PlatformDeck, TrackBed,
 * BridgeDeck and BridgeStairs. Here x runs east and z north, and the y of a Rect is the world's z.
 * Track i lies just north of deck i.
 */
#include "content/station/Railway.h"

#include "content/station/Props.h"

namespace Content::Station {
namespace {

using namespace Plan;

constexpr float kRailHeight = 0.13f;
// The surface of the ballast, worked out downwards from the rail top. A change to kRailHeight
// therefore sinks the bed and leaves the running surface where it was.
constexpr float kBedLevel = kRailTop - kRailHeight - 0.03f;
constexpr float kHalfGauge = 0.78f;
/// Room for the whole of a train at either end of its run.
constexpr float kHalfLine = 315;
constexpr Paint kBridgePaint = kBlue.Mixed(kTeal, 0.25f);
constexpr Paint kDeckPaint = kPaleWood.Mixed(kWall, 0.45f);

// Exactly one lamp glows: the lower, green one if clear, otherwise the upper, red one. The other
// is painted in a dark shade so that it still reads as a lamp.
void Signal(const Sketch& s, bool clear) {
    s.Up(kGrassLevel).Box({0.5f, 0.4f, 0.5f}, kStone);
    s.Rod({0, 0, 0}, {0, 2.8f, 0}, 0.13f, kSilver);
    const Sketch head = FacingEast(s.Up(3.1f));
    head.Extrude(Rectangle({0.6f, 1.15f}, 0.15f), 0.3f, kCoal);
    head.At(0, 0.25f, 0.15f).Disc(0.18f, clear ? kWine.Shaded(0.6f) : kRed.Glowing());
    head.At(0, -0.25f, 0.15f).Disc(0.18f, clear ? kGreen.Glowing() : kPine.Shaded(0.6f));
}

/// The parapet of a flight or of the deck, from one foot point to another: a girder with a rail on posts.
void Parapet(const Sketch& s, Vector3 from, Vector3 to) {
    const Vector3 up = Engine::kUp;
    // Half the girder's thickness, pointing sideways. The two foot points must differ on the
    // ground: if one stood straight above the other, the cross product would be zero and could not
    // be normalised.
    const Vector3 across = glm::normalize(glm::cross(to - from, up)) * 0.1f;
    const auto section = [&](Vector3 at) {
        return Ring{at - across - up * 0.4f, at + across - up * 0.4f, at + across + up * 0.25f,
                    at - across + up * 0.25f};
    };
    s.Loft({section(from), section(to)}, kBridgePaint);
    s.Rod(from + up, to + up, 0.1f, kSnow);
    // At least one bay, so that the division below holds for a very short run. A run of 6 gives 4
    // bays and 5 posts, as both ends get one.
    const int bays = std::max(1, Engine::RoundToInt(glm::distance(from, to) / 1.5f));
    for (int i = 0; i <= bays; ++i) {
        const Vector3 foot = glm::mix(from, to, static_cast<float>(i) / bays);
        s.Rod(foot, foot + up, 0.07f, kSnow, 3);
    }
}

/// Drawn rising along +z from the middle of its foot.
void Flight(const Sketch& s, float width, float run) {
    constexpr int kSteps = 16;
    const float tread = run / kSteps, rise = kBridgeHeight / kSteps;
    // Runs to kSteps inclusive: the first tread lies at the foot and the last at kBridgeHeight -
    // 0.02, flush with the deck that Footbridge draws.
    for (int i = 0; i <= kSteps; ++i) {
        // The slope that passengers walk on passes through the middle of each tread.
        const Sketch step = s.At(0, rise * i - 0.02f, tread * i);
        step.Tile({width, tread}, kDeckPaint.Shaded(i % 2 == 0 ? 1 : 0.84f));
        FacingSouth(step.At(0, -rise / 2, -tread / 2)).Panel({width, rise}, kDeckPaint.Shaded(0.78f));
    }
    for (Sketch side : s.Mirrored()) Parapet(side, {width / 2 + 0.1f, 0.1f, 0}, {width / 2 + 0.1f, kBridgeHeight, run});
    // The brick wedge begins 0.8 behind the foot and ends 0.5 below the top, which keeps its slope
    // under the line of the treads.
    s.Profile({{0.8f, 0}, {run, 0}, {run, kBridgeHeight - 0.5f}}, width + 0.2f, kBrick);
}

// Stops at kBridgeHeight - 0.3, the underside of the deck block in Footbridge. The arch decal
// starts at 0.5, the top of the stone plinth.
void Pier(const Sketch& s, const Rect& ground) {
    Block(s, ground, kBridgeHeight - 0.3f, kBrick);
    Block(s, Plan::Grown(ground, 0.06f), 0.5f, kStone);
    const Sketch face = FacingEast(s.At(ground.max.x, 0.5f, ground.Center().y));
    face.Decal(Symmetric({{0.6f, 0}, {0.6f, 1.7f}, {0.4f, 2.1f}, {0.02f, 2.25f}}), kBrick.Shaded(0.8f));
}

void NumberPlate(const Sketch& s, int number) {
    s.Extrude(Rectangle({1.2f, 1.2f}, 0.2f), 0.16f, kSnow.Glowing(0.6f));
    // The plate is centred on its origin, so its front lies at 0.08, half of its 0.16 depth.
    s.At(0, 0, 0.08f).Decal(Rectangle({1.02f, 1.02f}, 0.16f), kNavy.Glowing());
    s.At(0, 0, 0.08f).Over().Lettering(std::to_string(number), 0.72f, kSnow.Glowing());
}

void Deck(const Sketch& s, int index) {
    const Rect deck = PlatformDeck(index);
    Block(s.Up(kBedLevel), deck, kStreetLevel - kBedLevel, kStone.Mixed(kSteel, 0.12f));
    // Lamps share the list of bench positions with Platform, which puts its benches 0.5 west of
    // each entry. The lamp at 1.35 east thus stands 1.85 from its bench.
    for (float x : kPlatformBenchesX) {
        const Sketch lamp = s.At(kHaltX + x + 1.35f, 0, deck.min.y + 0.75f);
        if (std::abs(x) > 15) continue;  // Under a canopy.
        Lamp(lamp);
        LampLight(lamp);
    }
    AtNight(s)
        .At(kHaltX + 7, 0, deck.Center().y + 0.6f)
        .Scaled({2.4f, 1, 1})
        .LightPool(3, kLamplight.Translucent(0.4f));
    const Sketch post = s.At(deck.max.x + 0.6f, 0, deck.min.y + 0.75f);
    post.Rod({0, kGrassLevel, 0}, {0, 2.2f, 0}, 0.12f, kSlate);
    NumberPlate(FacingSouth(post.Up(2.7f)), index + 1);
    // The two signals of a deck show opposite aspects: at index 0 the western one is clear and the
    // eastern one red, at index 1 the reverse. The eastern ones are staggered, 9, 12 and so on
    // beyond the deck's end.
    Signal(s.At(deck.min.x - 2, 0, deck.max.y - 0.6f), index % 2 == 0);
    Signal(s.At(deck.max.x + 9 + 3 * index, 0, deck.max.y - 0.6f), index % 2 == 1);
}

/// A roof over the back of the deck. One of glass lets the locomotive be seen behind it.
void Canopy(const Sketch& s, float length, int look, bool glazed) {
    const Paint roof = look == 1 ? kBrick : look == 2 ? kBlue : kTeal;
    const Paint frame = look == 3 ? kGold : kSnow;
    s.At(0, 0, -0.4f).SunShadow(Rectangle({length, 1.6f}), 1.6f, 0.6f, glazed ? 0.07f : 0.16f);
    for (Sketch post : s.Row(2, {length - 0.6f, 0, 0})) post.Box({0.2f, 3, 0.2f}, look == 1 ? kDarkWood : frame);
    const Sketch top = s.At(0, 2.95f, -0.4f);
    if (look == 1) {
        top.Profile({{-1.3f, 0}, {1.3f, 0}, {0, 0.7f}}, length, roof);
    } else {
        // Halving the height flattens the arch of radius 1.3 to a rise of 0.65. The ribs are drawn
        // in the same scaled sketch, so they follow the flattened curve.
        const Sketch vault = top.Scaled({1, 0.5f, 1});
        vault.Profile(Arc(1.3f, 0, 180, 4), length, glazed ? kGlass.Translucent(0.3f) : roof);
        for (Sketch rib : Posts(vault, length, 2.4f)) rib.Profile(ArcBand(1.4f, 0.22f, 0, 180, 4), 0.16f, frame);
    }
    top.At(0, -0.08f, 1.32f).Box({length, 0.2f, 0.12f}, roof);
    for (Sketch tooth : Spread(top.At(0, -0.08f, 1.38f), length, 0.55f))
        tooth.Decal({{-0.27f, 0}, {0.27f, 0}, {0, -0.28f}}, look == 3 ? frame : roof);
}

void ClosedPlatform(const Sketch& s, const Rect& deck) {
    Dice dice(deck.min);
    for (float x : {-16, -7, 2, 19}) {
        const Sketch place = s.At(kHaltX + x, 0, deck.max.y - 1);
        Barrier(FacingSouth(place), 2.8f);
        TrafficCone(place.At(2.2f, 0, -0.3f));
    }
    ForCells(Plan::Grown(deck, -1), {2.8f, 3}, [&](Rect cell, int, int) {
        const Sketch weeds = At(s, dice.In(cell), kFloorLevel);
        weeds.Scaled({1.6f, 1, 1}).Patch(Circle(0.5f, 6), kStone.Mixed(kGrass, 0.5f));
        Bush(weeds, 0.22f, kGrass.Shaded(0.9f));
    });
}

}  // namespace

Rect TrackBed(int index) {
    return Around({kHaltX, TrackZ(index)}, {2 * kHalfLine, kTrackBedWidth});
}

void Track(Sketch s, int index, float west, float east) {
    // Clips in x alone: the range 0 to 1000 is meant to contain the bed's whole width, so a track
    // must lie within it.
    const Rect bed = TrackBed(index).Intersection(Span(west, east, 0, 1000));
    const Sketch ballast = s.Up(kBedLevel);
    const Sketch line = At(ballast, bed.Center());
    Fill(ballast.Over(-1), bed, kBallast);
    Fill(ballast.Over(2), Span(west, east, bed.max.y - 0.3f, bed.max.y), kBallast.Shaded(0.8f));
    for (Sketch sleeper : Spread(line, bed.Width(), 0.95f))
        sleeper.Tile({0.36f, 2.3f}, kDarkWood.Mixed(kBallast, 0.35f));
    for (Sketch side : line.FrontAndBack()) {
        side.At(0, 0, kHalfGauge).Box({bed.Width(), kRailTop - kBedLevel, 0.13f}, kSlate.Mixed(kSteel, 0.3f));
        side.At(0, kRailTop - kBedLevel - 0.005f, kHalfGauge).Tile({bed.Width(), 0.14f}, kSilver);
    }
    // The wall of the cutting, seen from the south. Its extra 0.04 makes it overlap the bed and
    // the grass level by 0.02 each, which closes the seams.
    FacingSouth(s.At(bed.Center().x, (kBedLevel + kGrassLevel) / 2, bed.max.y + 0.02f))
        .Panel({bed.Width(), kGrassLevel - kBedLevel + 0.04f}, kStone);
}

void Footbridge(Sketch s) {
    const Rect deck = BridgeDeck();
    const std::vector<Stairs> flights = BridgeStairs();
    Block(s.Up(kBridgeHeight - 0.3f), deck, 0.28f, kDeckPaint);
    ForCells(deck, {deck.Width(), 0.9f}, [&](Rect board, int, int row) {
        if (row % 2 == 0) Fill(s.Up(kBridgeHeight - 0.02f), board, kDeckPaint.Shaded(0.94f));
    });
    const auto corner = [](float x, float z) { return Vector3(x, kBridgeHeight, z); };
    Parapet(s, corner(deck.max.x + 0.1f, deck.min.y), corner(deck.max.x + 0.1f, deck.max.y + 0.1f));
    Parapet(s, corner(deck.min.x, deck.max.y + 0.1f), corner(deck.max.x, deck.max.y + 0.1f));
    // Where the next piece of western parapet starts. Flights landing on that side must come in
    // order from south to north: with a deck from 0 and flights at 10 to 14 and 20 to 24, the
    // pieces run from 0 to 9.9 and from 14.1 to 19.9.
    float south = deck.min.y;
    for (const Stairs& stairs : flights) {
        const Rect& ground = stairs.ground;
        if (stairs.top == Side::North) {
            Flight(s.At(ground.Center().x, 0, ground.min.y), ground.Width(), ground.Height());
            continue;
        }
        Flight(s.At(ground.min.x, 0, ground.Center().y).Turned(90), ground.Height(), ground.Width());
        Pier(s, Span(deck.min.x, deck.max.x, ground.min.y, ground.max.y));
        Parapet(s, corner(deck.min.x - 0.1f, south), corner(deck.min.x - 0.1f, ground.min.y - 0.1f));
        south = ground.max.y + 0.1f;
    }
}

void Railway(Sketch s) {
    for (int i = 0; i < kPlatformCount; ++i) {
        ForCells(TrackBed(i), {19, kTrackBedWidth}, [&](Rect part, int, int) { Track(s, i, part.min.x, part.max.x); });
        Deck(s, i);
        const Rect deck = PlatformDeck(i);
        // The bridge's shadow, shifted east of the deck that casts it. It is laid on each platform
        // and, at bed level, on each track but the last.
        const Rect shade = Span(BridgeDeck().min.x + 1.3f, BridgeDeck().max.x + 1.5f, deck.min.y, deck.max.y);
        Fill(s.Over(5), shade, kShadow.Translucent(0.16f));
        if (i + 1 < kPlatformCount)
            Fill(s.Up(kBedLevel).Over(5), Span(shade.min.x, shade.max.x, deck.max.y, TrackBed(i).max.y),
                 kShadow.Translucent(0.16f));
    }
    Footbridge(s);
}

void Platform(Sketch s, int look) {
    const Rect deck = PlatformDeck(0);
    if (look == 0) return ClosedPlatform(s, deck);

    const Paint paving = (look == 1 ? kPaving : look == 2 ? kWall.Shaded(0.95f) : kWall.Mixed(kPaleWood, 0.3f));
    const Paint pattern = look == 1 ? paving.Mixed(kWood, 0.2f) : paving.Mixed(look == 2 ? kSky : kBrick, 0.25f);
    const Sketch floor = s.Up(kFloorLevel);
    Fill(floor, deck, paving);
    // The chequerboard ends 0.9 short of the edge, leaving plain paving beneath the yellow line
    // (0.45 to 0.75) and the white one (0 to 0.25).
    ForCells(Span(deck.min.x, deck.max.x, deck.min.y, deck.max.y - 0.9f), Vector2(1.85f),
             [&](Rect cell, int column, int row) {
                 if ((column + row) % 2 == 0) Fill(floor.Over(), cell, pattern);
             });
    Fill(floor.Over(), Span(deck.min.x, deck.max.x, deck.max.y - 0.25f, deck.max.y), kSnow.Glowing(0.4f));
    Fill(floor.Over(), Span(deck.min.x, deck.max.x, deck.max.y - 0.75f, deck.max.y - 0.45f), kYellow.Glowing(0.6f));
    // The arrow tips end 0.85 from the edge, just clear of the yellow line.
    for (float x : kTrainDoorsX)
        floor.Over(2)
            .At(kHaltX + x, 0, deck.max.y - 1.15f)
            .Patch({{-0.45f, -0.25f}, {0.45f, -0.25f}, {0, 0.3f}}, kGreen.Glowing(0.6f));

    // Turned to face south, so x runs the other way: an entry x becomes 0.5 - x here, and the
    // canopy at -18.4 stands east of kHaltX. The benches are turned back to face the track.
    const Sketch back = FacingSouth(s.At(kHaltX, 0, deck.min.y + 0.75f));
    for (float x : kPlatformBenchesX)
        Bench(back.At(0.5f - x, 0, 0).Turned(180), look == 1 ? kWood : look == 2 ? kRed : kWine);
    Canopy(back.At(-18.4f, 0, 0), 4.4f, look, false);
    if (look >= 2) Canopy(back.At(17, 0, 0), 9, look, true);
    if (look >= 2) FlowerBed(s, Span(deck.max.x - 1.2f, deck.max.x - 0.3f, deck.min.y + 1.6f, deck.max.y - 1));
    if (look == 3) Clock(back.At(0.65f, 2.3f, 0.2f), 0.45f, kGold);
}

}  // namespace Content::Station
