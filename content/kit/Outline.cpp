/*
 * Builds flat figures as lists of points, and measures, grows and triangulates them. Rounded
 * rectangles and bands are put together from Arc, whose points come from Polar. Grown and
 * Triangulate first ask SignedArea which way the outline runs, so they take either direction.
 */
#include "content/kit/Outline.h"

#include <numeric>

namespace Content {
namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Vector2 Polar(float radius, float degrees) {
    return radius * Vector2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

}  // namespace

Outline Rectangle(Vector2 size, float cutCorners) {
    // With one step, each corner's arc has only its two ends, which makes a straight cut.
    if (cutCorners > 0) return RoundedRectangle(size, cutCorners, 1);
    const Vector2 half = size / 2.0f;
    return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
}

Outline RoundedRectangle(Vector2 size, float radius, int steps) {
    radius = std::min(radius, std::min(size.x, size.y) * 0.49f);
    Outline outline;
    float angle = 0;
    // Rectangle starts at the top right and runs anticlockwise, which matches quarter turns that
    // start at 0 degrees.
    for (Vector2 centre : Rectangle(size - 2 * radius)) {
        for (Vector2 point : Arc(radius, angle, angle + 90, steps)) outline.push_back(centre + point);
        angle += 90;
    }
    return outline;
}

Outline Circle(float radius, int sides) {
    Outline outline;
    // Half a step puts an edge, not a point, at the bottom: four sides give -45, 45, 135 and 225
    // degrees.
    for (int i = 0; i < sides; ++i) outline.push_back(Polar(radius, 360 * (i + 0.5f) / sides - 90));
    return outline;
}

Outline Star(float radius, float innerRadius, int points) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i)
        outline.push_back(Polar(i % 2 ? innerRadius : radius, 90 + 180.0f * i / points));
    return outline;
}

Outline Arc(float radius, float fromDegrees, float toDegrees, int steps) {
    Outline points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(Polar(radius, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    return points;
}

Outline ArcBand(float radius, float thickness, float fromDegrees, float toDegrees, int steps) {
    Outline outline = Arc(radius, fromDegrees, toDegrees, steps);
    for (Vector2 point : Arc(radius - thickness, toDegrees, fromDegrees, steps)) outline.push_back(point);
    return outline;
}

Outline Symmetric(Outline half) {
    // Going backwards continues from the top down the left side. Points on the axis are their own
    // mirror image and are not repeated.
    for (std::size_t i = half.size(); i-- > 0;)
        if (half[i].x != 0) half.emplace_back(-half[i].x, half[i].y);
    return half;
}

Outline Grown(const Outline& outline, float distance) {
    if (SignedArea(outline) < 0) distance = -distance;
    const std::size_t count = outline.size();
    Outline grown;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 in = Engine::Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vector2 out = Engine::Normalized(outline[(i + 1) % count] - outline[i]);
        // Makes both neighbouring edges move by the full distance: at a square's corner the mitre
        // is (1, 1), which is longer than 1. The floor of 0.4 shortens the spikes where the
        // outline turns by more than about 127 degrees.
        const Vector2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.4f);
        grown.push_back(outline[i] + distance * Vector2(mitre.y, -mitre.x));
    }
    return grown;
}

Outline ConvexHull(Outline points) {
    std::ranges::sort(points, {}, [](Vector2 p) { return std::pair(p.x, p.y); });
    Outline hull;
    for (int half = 0; half < 2; ++half) {
        const std::size_t start = hull.size();
        for (Vector2 point : points) {
            while (hull.size() >= start + 2 && Cross(hull.back() - hull.end()[-2], point - hull.back()) <= 1e-6f)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of each half is also the first of the other.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    const float way = SignedArea(outline) < 0 ? -1 : 1;
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto earAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto canClip = [&](std::array<int, 3> ear) {
        const Vector2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        // An ear must bulge outward and hold no other point. Points equal to one of its corners
        // are let through, since the corners themselves are in left.
        return way * Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int index) {
                   const Vector2 p = outline[index];
                   return p != a && p != b && p != c && way * Cross(b - a, p - a) >= 0 &&
                          way * Cross(c - b, p - b) >= 0 && way * Cross(a - c, p - c) >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // When no ear qualifies, i stops at the last corner and that is clipped anyway, so each
        // round removes one point and n points give n - 2 triangles.
        std::size_t i = 0;
        while (i + 1 < left.size() && !canClip(earAt(i))) ++i;
        triangles.push_back(earAt(i));
        left.erase(left.begin() + i);
    }
    return triangles;
}

}  // namespace Content
