/*
 * Carries a facility's own space into the world and works out where a district's walls stand.
 * WallsOf lays four strips just inside the edge of the floor and hands them to Without, which cuts
 * out the doorways and leaves the stretches between.
 */
#include "content/plan/Plan.h"

#include "content/common/Bake.h"

namespace Content::Plan {

Vector3 Facility::ToWorld(Vector3 local) const {
    // Rounded, so that a quarter turn leaves no noise in the baked files.
    return glm::round((position + Engine::AngleAxis(yaw, Engine::kUp) * local) * 1000.0f) / 1000.0f;
}

// A turn can swap the corners, so they are sorted again: at yaw 180 about the origin, (1, 2) to
// (3, 4) becomes (-3, -4) to (-1, -2). Only for quarter turns do two corners bound the whole
// shape.
Rect Facility::ToWorld(const Rect& local) const {
    const Vector2 a = FromAbove(ToWorld(OnGround(local.min)));
    const Vector2 b = FromAbove(ToWorld(OnGround(local.max)));
    return {glm::min(a, b), glm::max(a, b)};
}

const District& DistrictOf(DistrictType type) {
    for (const District& district : Districts())
        if (district.type == type) return district;
    throw BakeError("the plan has no district of type " + std::string(NameOf(type)));
}

std::vector<Wall> WallsOf(const District& district) {
    if (!district.hasWalls) return {};
    std::vector<Rect> doorways;
    for (const District& any : Districts()) doorways.insert(doorways.end(), any.doorways.begin(), any.doorways.end());

    const Rect outer = district.floor;
    const Rect inner = Grown(outer, -kWallThickness);
    // Each corner belongs to one strip (both northern ones to the north wall), so no ground is
    // covered twice.
    const Wall sides[] = {
        {Side::North, Span(outer.min.x, outer.max.x, inner.max.y, outer.max.y)},
        {Side::West, Span(outer.min.x, inner.min.x, outer.min.y, inner.max.y)},
        {Side::South, Span(inner.min.x, outer.max.x, outer.min.y, inner.min.y)},
        {Side::East, Span(inner.max.x, outer.max.x, inner.min.y, inner.max.y)},
    };
    std::vector<Wall> walls;
    for (const Wall& side : sides)
        for (const Rect& stretch : Without({side.ground}, doorways)) walls.push_back({side.side, stretch});
    return walls;
}

std::vector<Rect> Without(std::vector<Rect> rects, std::span<const Rect> holes) {
    constexpr float kSliver = 0.001f;
    for (const Rect& hole : holes) {
        std::vector<Rect> rest;
        for (const Rect& rect : rects) {
            const Rect cut = rect.Intersection(hole);
            if (cut.Width() < kSliver || cut.Height() < kSliver) {
                rest.push_back(rect);
                continue;
            }
            // Up to four pieces stay: full-width ones south and north of the cut, then those west
            // and east beside it. A wall 10 long with a hole right through it from 4 to 6 keeps 0
            // to 4 and 6 to 10.
            for (const Rect& piece :
                 {Span(rect.min.x, rect.max.x, rect.min.y, cut.min.y),
                  Span(rect.min.x, rect.max.x, cut.max.y, rect.max.y),
                  Span(rect.min.x, cut.min.x, cut.min.y, cut.max.y), Span(cut.max.x, rect.max.x, cut.min.y, cut.max.y)})
                if (piece.Width() > kSliver && piece.Height() > kSliver) rest.push_back(piece);
        }
        rects = std::move(rest);
    }
    return rects;
}

}  // namespace Content::Plan
