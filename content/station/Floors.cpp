/*
 * Paints a district's floor as flat layers. Floor takes two tones from TonesOf, fills the ground,
 * lets Pattern choose among the small tiling functions, and then adds borders, runners, rugs,
 * chevrons and a rose. The tiling functions paint only the pieces that differ from the ground, so
 * it must be filled as well. What lies on top is settled by the layer each step is given. Higher
 * levels bring stronger colour, in some rooms finer tiles, and more decoration.
 */
#include "content/station/Floors.h"

namespace Content::Station {
namespace {

using Plan::DistrictType;

struct Tones {
    Paint ground, pattern;
};

Outline Diamond(Vector2 size) {
    return {{-size.x / 2, 0}, {0, -size.y / 2}, {size.x / 2, 0}, {0, size.y / 2}};
}

void Chequers(const Sketch& s, const Rect& ground, float size, Paint paint) {
    ForCells(ground, Vector2(size), [&](Rect cell, int column, int row) {
        if ((column + row) % 2 == 0) Fill(s, cell, paint);
    });
}

void Diamonds(const Sketch& s, const Rect& ground, float size, float share, Paint paint) {
    ForCells(ground, Vector2(size),
             [&](Rect cell, int, int) { At(s, cell.Center()).Patch(Diamond(cell.Size() * share), paint); });
}

// Each line is drawn once across the whole ground, by the first row or column of cells, and the
// outer edge gets none: 3 by 2 cells give two lines one way and one the other.
void Joints(const Sketch& s, const Rect& ground, float size, float width, Paint paint) {
    ForCells(ground, Vector2(size), [&](Rect cell, int column, int row) {
        if (row == 0 && column > 0) Fill(s, Around({cell.min.x, ground.Center().y}, {width, ground.Height()}), paint);
        if (column == 0 && row > 0) Fill(s, Around({ground.Center().x, cell.min.y}, {ground.Width(), width}), paint);
    });
}

void Stripes(const Sketch& s, const Rect& ground, float width, Paint paint) {
    ForCells(ground, {width, ground.Height()}, [&](Rect cell, int column, int) {
        if (column % 2 == 1) Fill(s, cell, paint);
    });
}

/// Staggered rows, in which each piece is of the ground's tone or one of two others.
void Courses(const Sketch& s, const Rect& ground, Vector2 piece, Tones tones) {
    // Started from the ground's corner, so the pattern depends on the place and not on what was
    // drawn before.
    Dice dice(ground.min);
    ForCells(ground, {ground.Width(), piece.y}, [&](Rect course, int, int row) {
        // Odd rows start half a piece early, 0.95 for a piece of 1.9, and the intersection trims
        // what sticks out at either end.
        for (float x = course.min.x - (row % 2) * piece.x / 2; x < course.max.x; x += piece.x)
            if (const int tone = dice.Below(4); tone > 1)
                Fill(s,
                     Around({x + piece.x / 2, course.Center().y}, Vector2(piece.x, course.Height()) - 0.06f)
                         .Intersection(course),
                     tones.ground.Mixed(tones.pattern, tone == 2 ? 0.5f : 1));
    });
}

// Each cell holds two planks side by side, turned by a quarter from one cell to the next. In a
// cell of 1.7 they lie 0.425 to each side of the centre and measure 1.7 * 0.3 - 0.06 = 0.45 by
// 1.64.
void Parquet(const Sketch& s, const Rect& ground, Paint paint) {
    ForCells(ground, Vector2(1.7f), [&](Rect cell, int column, int row) {
        const Vector2 across = (column + row) % 2 == 0 ? Vector2(1, 0) : Vector2(0, 1);
        for (float side : {-0.25f, 0.25f})
            Fill(s, Around(cell.Center() + across * cell.Size() * side, cell.Size() * (1.0f - across * 0.7f) - 0.06f),
                 paint);
    });
}

Tones TonesOf(const Plan::District& district, int level) {
    const Paint accent{district.accent};
    // Level 1 gives 0.66, level 4 gives 0.99 and level 5 gives 1.1, which is capped at 1 below so
    // that the mix doesn't overshoot the pattern's colour.
    const float strength = 0.55f + 0.11f * level;
    const auto tones = [&](Paint ground, Paint pattern) {
        return Tones{ground, ground.Mixed(pattern, std::min(strength, 1.0f))};
    };
    switch (district.type) {
        case DistrictType::StationEntrance: return tones(kPaving, kPaving.Mixed(kBrick, 0.36f));
        case DistrictType::BoardingArea: return tones(kPaving, kPaving.Mixed(kSteel, 0.4f));
        case DistrictType::StationHall: return tones(kWall.Shaded(0.96f), kPaleWood.Mixed(kWall, 0.15f));
        case DistrictType::ElectricRoom: return tones(kSteel.Mixed(kSilver, 0.45f), kSteel.Shaded(0.9f));
        case DistrictType::Bookstore: return tones(kPaleWood, kWood.Mixed(kPaleWood, 0.25f));
        case DistrictType::CoffeeHouse: return tones(kWood.Mixed(kPaleWood, 0.3f), kWood.Mixed(kDarkWood, 0.3f));
        case DistrictType::SmokingRoom: return tones(kSilver.Mixed(accent, 0.35f), kSilver.Mixed(accent, 0.55f));
        case DistrictType::Restroom: return tones(kSnow.Mixed(accent, 0.42f).Shaded(0.96f), kSnow);
        case DistrictType::TicketCenter:
            return tones(kWall.Mixed(kSnow, 0.4f).Shaded(0.97f), kSnow.Mixed(accent, 0.3f));
        default: return tones(kSnow.Mixed(accent, 0.13f).Shaded(0.95f), kSnow.Mixed(accent, 0.42f).Shaded(0.95f));
    }
}

void Pattern(const Sketch& s, const Plan::District& district, const Rect& ground, int level) {
    const Tones tones = TonesOf(district, level);
    const Paint dots = tones.ground.Mixed({district.accent}, 0.6f);
    switch (district.type) {
        case DistrictType::StationEntrance:
        case DistrictType::BoardingArea: return Courses(s, ground, {1.9f, 1.1f}, tones);
        case DistrictType::TicketCenter: return Diamonds(s, ground, level >= 3 ? 1.75f : 2.35f, 1, tones.pattern);
        case DistrictType::SecurityCheckpoint: return Stripes(s, ground, level >= 3 ? 0.8f : 1.55f, tones.pattern);
        case DistrictType::StationHall:
            Chequers(s, ground, 2, tones.pattern);
            return Diamonds(s.Over().OnlyIf(level >= 2), Plan::Grown(ground, -2), 4, 0.16f, dots);
        case DistrictType::ElectricRoom: return Joints(s, ground, 2, 0.09f, tones.pattern);
        case DistrictType::Supermarket: return Chequers(s, ground, level >= 3 ? 1.05f : 1.6f, tones.pattern);
        case DistrictType::Restroom: return Joints(s, ground, level >= 3 ? 0.8f : 1.2f, 0.08f, tones.pattern);
        case DistrictType::Bookstore: return Courses(s, ground, {3, 0.5f}, tones);
        case DistrictType::Cafeteria:
            Joints(s, ground, 1.6f, 0.07f, tones.pattern);
            // Insetting the ground by half a cell moves the cell centres onto the crossings of the
            // joints: 0.8 + 0.8 = 1.6, one cell from the edge. The station hall's inset of 2 with
            // cells of 4 does the same for its chequers of 2.
            return Diamonds(s.Over(), Plan::Grown(ground, -0.8f), 1.6f, 0.4f, level >= 3 ? dots : tones.pattern);
        case DistrictType::CoffeeHouse: return Parquet(s, ground, tones.pattern);
        default: return Diamonds(s, ground, 1.3f, 0.62f, tones.pattern);
    }
}

/// A compass rose.
void Inlay(const Sketch& s, float radius, Paint accent, int level) {
    s.Patch(Circle(radius, 20), accent);
    s.Over().Patch(Circle(radius * 0.86f, 20), kWall);
    // At level 5 the star turns gold and the centre takes the accent, so the two stay apart in
    // colour.
    s.Over(2).Patch(Star(radius * 0.8f, radius * 0.36f, 8), level >= 5 ? kGold : accent);
    s.Over(3).Patch(Circle(radius * 0.2f, 8), level >= 5 ? accent : kYellow);
}

/// A runner under each queue that the level allows, with a dot for every place.
void QueueRunners(const Sketch& s, const Plan::District& district, int level, Paint paint) {
    for (const Plan::Facility& facility : district.facilities) {
        const Plan::Kind& kind = Plan::KindOf(facility.type);
        if (kind.pointType != Plan::PointType::Queue || facility.districtLevel > level) continue;
        const Sketch local = s.At(facility.position).Turned(facility.yaw);
        // The places must run from head to tail along local z, with the tail's z the greater, and
        // there must be at least one. From z 1 to z 4 the runner is 3.95 long, 0.475 past each
        // end.
        const Vector3 head = kind.points.front().position, tail = kind.points.back().position;
        local.At((head + tail) / 2.0f).Patch(Rectangle({1.05f, tail.z - head.z + 0.95f}, 0.18f), paint);
        for (const Plan::Spot& place : kind.points) local.At(place.position).Over().Patch(Circle(0.15f, 6), kSnow);
    }
}

/// A rug under each bank of seats, and one in the reading corner.
void Rugs(const Sketch& s, DistrictType district, Paint paint) {
    std::vector<Rect> rugs;
    if (district == DistrictType::StationHall) rugs = {Span(17.2f, 27.5f, 33, 45), Span(32.5f, 42.7f, 37.3f, 45)};
    if (district == DistrictType::Bookstore) rugs = {Span(10.2f, 13.1f, 25.4f, 29.2f)};
    for (const Rect& rug : rugs) {
        At(s, rug.Center()).Patch(RoundedRectangle(rug.Size(), 0.9f), paint);
        At(s, rug.Center()).Over().Patch(RoundedRectangle(rug.Size() - 0.5f, 0.7f), paint.Mixed(kSnow, 0.3f));
    }
}

/// Chevrons that lead from the forecourt to the trains.
void Wayfinding(const Sketch& s, const Rect& ground, Paint paint) {
    for (Vector2 place : {Vector2(48, 3.6f), {41, 13.6f}, {41, 16.9f}, {39, 29.6f}, {30, 47.2f}, {25, 51.8f}}) {
        // The places form one route through several districts. Each call draws those on its own
        // ground and leaves the rest to the other floors.
        if (!ground.Contains(place)) continue;
        for (Sketch chevron : At(s, place).Row(2, {0, 0, 0.65f}))
            chevron.Patch({{-0.8f, -0.4f}, {0, 0.05f}, {0.8f, -0.4f}, {0.8f, -0.02f}, {0, 0.43f}, {-0.8f, -0.02f}},
                          paint);
    }
}

}  // namespace

void Floor(Sketch s, const Plan::District& district, const Rect& ground, int level) {
    const Tones tones = TonesOf(district, level);
    const Paint accent = tones.ground.Mixed({district.accent}, 0.8f);
    // Layers count from here: the pattern takes 1 and 2, borders and rugs 3, and runners, chevrons
    // and roses start at 4. A new step must fit into that order, or it covers or is covered by the
    // wrong one.
    const Sketch floor = s.Up(kFloorLevel).Over(-1);
    Fill(floor, ground, tones.ground);
    Pattern(floor.Over(), district, ground, level);
    if (level >= 2) Border(floor.Over(3), Plan::Grown(ground, -0.3f), level >= 3 ? 0.5f : 0.22f, accent);
    if (level >= 5) Border(floor.Over(3), Plan::Grown(ground, -0.95f), 0.14f, kGold);

    const Sketch inlay = floor.Over(4);
    // The blue rooms have blue furniture, which would merge with a runner of their own colour.
    const bool blue = district.accent.b > 0.8f && district.accent.r < 0.4f;
    QueueRunners(inlay, district, level, blue ? kYellow.Mixed(kPaleWood, 0.45f) : accent);
    Rugs(floor.Over(3), district.type, tones.ground.Mixed({district.accent}, 0.45f + 0.06f * level));
    Wayfinding(inlay, ground, kOrange);
    switch (district.type) {
        case DistrictType::StationHall: return Inlay(At(inlay, {30, 41}), 1.9f + 0.08f * level, accent, level);
        case DistrictType::StationEntrance:
            // A district may have several grounds, with a call for each; the comparison keeps the
            // rose to the one that is its floor.
            return Inlay(At(inlay, {48, -2.6f}).OnlyIf(ground == district.floor), 2 + 0.15f * level, accent, level);
        case DistrictType::BoardingArea:
        case DistrictType::ElectricRoom:
        case DistrictType::TicketCenter:
        case DistrictType::SecurityCheckpoint: return;
        default: {
            // Read at every level, so these rooms need at least one standing area. The rose fills
            // its shorter side: 3 by 2.4 gives a radius of 1.2, while a side of 1.8 or less gets
            // none.
            const Rect& entry = district.standing.front();
            const float radius = std::min(entry.Width(), entry.Height()) / 2;
            if (level >= 4 && radius > 0.9f) Inlay(At(inlay, entry.Center()), radius, accent, level);
        }
    }
}

void Flagstones(Sketch s, const Rect& ground, Paint paint, Vector2 stone) {
    Fill(s, ground, paint);
    // Painted pieces have either this darker shade or the tone halfway to it; the rest keep the
    // paint.
    Courses(s.Over(), ground, stone, {paint, paint.Shaded(0.94f)});
}

}  // namespace Content::Station
