/*
 * Works out where passengers can walk. Fixtures, walls, subway entrances and stairs are gathered
 * as rectangles, widened where they need a margin, and cut out of the pavements; what remains is
 * the walkable ground. The plan check measures points against that result and also claims the
 * fixtures' own ground. Facilities are not cut out here, so a seat inside a facility's footprint
 * can still count as walkable.
 */
#include "content/plan/Ground.h"

#include "content/plan/Site.h"

namespace Content::Plan {
namespace {

using enum Fixture::Type;

// Also makes a thin wall wider than a cell of the navigation mesh, which would otherwise close over it.
constexpr float kClearance = 0.15f;

// The full width in x and depth in z. Lamps and bins share the default; a flower bed does not need
// an entry, because Bed is given its ground directly.
Vector2 SizeOf(Fixture::Type type) {
    switch (type) {
        case Tree: return {1.8f, 1.8f};
        case Bench: return {2, 0.7f};
        case Timetable: return {1.3f, 0.4f};
        case Trolley:
        case Crates: return {1.5f, 0.9f};
        case Plant:
        case Armchair: return {0.8f, 0.8f};
        default: return {0.5f, 0.5f};
    }
}

Fixture Put(Fixture::Type type, float x, float z, int level = 1) {
    return {type, Around({x, z}, SizeOf(type)), level};
}

Fixture Bed(Rect ground, int level = 1) {
    return {FlowerBed, ground, level};
}

/// The stairs with their parapets, and the pier at their top.
Rect GroundUnder(const Stairs& stairs) {
    // Two cells of the navigation mesh: it would join the lowest steps to the ground across a narrower gap.
    constexpr float kParapet = 0.5f;
    const Rect& r = stairs.ground;
    // These stairs climb north, so the parapets widen them in x and the pier adds 0.4 beyond the
    // top.
    if (stairs.top == Side::North) return Span(r.min.x - kParapet, r.max.x + kParapet, r.min.y, r.max.y + 0.4f);
    // Any other top is handled as stairs along x. Parapets widen them in z, and the ground is
    // blocked from their west end to the far edge of the bridge deck, not just to the last step.
    return Span(r.min.x, BridgeDeck().max.x, r.min.y - kParapet, r.max.y + kParapet);
}

}  // namespace

// Positions are in world coordinates and chosen by district type, so two districts of one type
// would get the same fixtures in the same place. The level does not affect the ground a fixture
// takes.
std::vector<Fixture> FixturesOf(DistrictType district) {
    switch (district) {
        case DistrictType::StationEntrance:
            return {Bed(Span(34.5f, 43, 0.7f, 1.8f)),
                    Bed(Span(53, 57.6f, 0.7f, 1.8f)),
                    Bed(Span(27, 33, 1, 2), 2),
                    Put(Tree, 19.4f, -6),
                    Put(Tree, 32.4f, -7.2f),
                    Put(Tree, 56.5f, -2.6f),
                    Put(Timetable, 42.2f, -0.9f),
                    Put(Trolley, 52.6f, -7.3f),
                    Bed(Span(55.5f, 58.5f, -7.9f, -6.7f)),
                    Put(Tree, 61.6f, 10.2f, 3),
                    Put(Lamp, 21.5f, -8.2f),
                    Put(Lamp, 40, -8.2f),
                    Put(Lamp, 50.5f, -8.2f),
                    Put(Lamp, 58.8f, 10.5f),
                    Put(Bench, 36.2f, -7.4f),
                    Put(Bench, 55.4f, 0.2f, 2),
                    Put(Bin, 48.8f, -7.4f),
                    Put(Plant, 43.6f, 1.3f, 4),
                    Put(Plant, 52.4f, 1.3f, 4)};
        case DistrictType::TicketCenter:
            return {Put(Plant, 57.1f, 2.9f),      Put(Tree, 42.6f, 8.7f),      Put(Trolley, 55.2f, 3.2f),
                    Put(Timetable, 43.9f, 12.4f), Put(Plant, 34.9f, 13.6f, 2), Put(Bin, 44.7f, 15.2f),
                    Put(Bench, 40.8f, 2.9f),      Put(Plant, 42.9f, 2.9f, 3)};
        case DistrictType::SecurityCheckpoint: return {Put(Plant, 32.9f, 16.9f), Put(Bin, 45.2f, 16.8f)};
        case DistrictType::StationHall:
            // The beds fill the gaps between neighbouring chairs. Chairs at x = 20.1 and 25.1
            // leave 21.9 to 23.3 free, and a bed covers 22.2 to 23. Moving a chair therefore means
            // moving its bed.
            return {Put(Plant, 14.8f, 48.4f),
                    Put(Plant, 14.9f, 28.9f, 2),
                    Put(Plant, 45.1f, 37, 3),
                    Put(Plant, 45.1f, 41, 2),
                    Put(Bin, 42.2f, 39),
                    Put(Bin, 17.8f, 43.2f, 2),
                    Bed(Span(22.2f, 23, 33.9f, 35.7f), 4),
                    Bed(Span(22.2f, 23, 42.3f, 44.1f), 3),
                    Bed(Span(37, 37.8f, 42.3f, 44.1f), 2),
                    Put(Tree, 30, 31.6f),
                    Put(Tree, 43.6f, 44, 4),
                    Put(Timetable, 33, 35.6f),
                    Put(Trolley, 41.6f, 36.6f),
                    Put(Trolley, 17.2f, 46.4f, 3),
                    Put(Timetable, 26, 31.8f, 2),
                    Bed(Span(37, 37.8f, 38.1f, 39.9f)),
                    Bed(Span(22.2f, 23, 38.1f, 39.9f), 2)};
        case DistrictType::BoardingArea:
            return {Put(Tree, -4.4f, 53.6f),    Put(Tree, 8, 53.6f, 2),  Put(Bench, -1.2f, 53.8f),
                    Put(Bench, 4.8f, 53.8f, 3), Put(Trolley, 11, 54.2f), Put(Timetable, 33.4f, 55.6f),
                    Put(Lamp, 1.8f, 53.8f),     Put(Lamp, 39.2f, 50.9f)};
        case DistrictType::Supermarket:
            return {Put(Plant, 61.1f, 28.9f, 2), Put(Bin, 46.8f, 35.2f), Put(Crates, 47.4f, 37.4f),
                    Put(Crates, 56.4f, 28.95f, 3)};
        case DistrictType::Restroom: return {Put(Plant, 14.9f, 27.1f, 2), Put(Bin, 23.1f, 17.9f)};
        case DistrictType::Bookstore:
            return {Put(Plant, 0.9f, 35.1f),     Put(Plant, 0.9f, 24.9f, 3),     Put(Plant, 13.1f, 35.1f, 2),
                    Put(Armchair, 10.9f, 28.4f), Put(Armchair, 12.2f, 28.4f, 2), Put(Plant, 13, 25, 4)};
        case DistrictType::Cafeteria:
            return {Put(Plant, -3.1f, 36.9f, 2), Put(Plant, -3.1f, 41, 3), Put(Bin, 13.2f, 43.4f)};
        case DistrictType::CoffeeHouse: return {Put(Plant, 54.9f, 52.1f), Put(Plant, 59.1f, 46.1f, 3)};
        case DistrictType::SmokingRoom: return {Put(Plant, 24.9f, 17.9f, 2), Put(Bin, 31.2f, 17.8f)};
        default: return {};
    }
}

std::vector<Rect> SubwayWalls(const Rect& subway, Side mouth) {
    // Shrinking moves all four sides in by a wall's thickness; the next statement moves the
    // mouth's side back out to the edge. Cutting this from the full rectangle leaves three walls.
    // Only East and West are told apart, and any side but East opens to the west.
    Rect inside = Grown(subway, -kWallThickness);
    (mouth == Side::East ? inside.max.x : inside.min.x) = mouth == Side::East ? subway.max.x : subway.min.x;
    return Without({subway}, std::array{inside});
}

std::vector<Rect> WalkableGround() {
    std::vector<Rect> obstacles = SubwayWalls(kForecourtSubway, Side::East);
    std::ranges::copy(SubwayWalls(kConcourseSubway, Side::West), std::back_inserter(obstacles));
    for (const District& district : Districts()) {
        // The fixtures of all levels are taken out at once, so the ground does not change when a
        // district rises in level.
        for (const Wall& wall : WallsOf(district)) obstacles.push_back(wall.ground);
        for (const Fixture& fixture : FixturesOf(district.type)) obstacles.push_back(fixture.ground);
    }
    // Must come before the stairs are added, because GroundUnder already includes their margin. A
    // wall gains 0.15 on each side, 0.3 in total.
    for (Rect& obstacle : obstacles) obstacle = Grown(obstacle, kClearance);
    for (const Stairs& stairs : BridgeStairs()) obstacles.push_back(GroundUnder(stairs));
    return Without(Pavements(), obstacles);
}

}  // namespace Content::Plan
