/*
 * Flattens Bezier curves into short straight pieces and notes how far along the path each sample
 * lies. Queries by distance look up a piece in that table and interpolate within it;
 * ClosestDistance goes the other way, from a point to a distance. Samples stay in the object's
 * space and are converted at each query, so the path follows its object.
 */
#include "engine/navigation/BezierPath.h"

#include <stdexcept>

#include "engine/core/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr int kSamplesPerCurve = 24;
// The direction is taken between two points this far to either side, so that it turns without steps.
constexpr float kDirectionReach = 0.5f;

}  // namespace

BezierPath::BezierPath(std::span<const Vector3> points) {
    // Four points make one curve and seven make two; five or six are refused.
    if (points.size() < 4 || points.size() % 3 != 1)
        throw std::invalid_argument("A Bezier path needs an anchor and three more points for each curve");
    samples = {points[0]};
    distances = {0};
    for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
        // Starts at 1 because step 0 is the end of the curve before, which is already stored.
        for (int step = 1; step <= kSamplesPerCurve; ++step) {
            const float t = float(step) / kSamplesPerCurve;
            const Vector3 sample = CubicBezier(points[i], points[i + 1], points[i + 2], points[i + 3], t);
            distances.push_back(distances.back() + glm::distance(samples.back(), sample));
            samples.push_back(sample);
        }
    }
}

std::vector<Vector3> BezierPath::Rounded(std::span<const Vector3> corners, float radius) {
    if (corners.empty()) return {};
    std::vector<Vector3> points{corners.front()};
    const auto curveTo = [&](Vector3 pull, Vector3 end) {
        // With 0.55, a right-angled bend comes close to a quarter circle.
        points.insert(points.end(), {Lerp(points.back(), pull, 0.55f), Lerp(end, pull, 0.55f), end});
    };
    // Pulling towards the midpoint keeps both handles on the line, so the curve is straight.
    const auto lineTo = [&](Vector3 end) { curveTo(Lerp(points.back(), end, 0.5f), end); };
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vector3 before = corners[i - 1], corner = corners[i], after = corners[i + 1];
        // A bend takes at most half of each leg, so neighbours cannot overlap: radius 3 on legs of
        // 4 and 10 becomes 2.
        const float bend = std::min({radius, glm::distance(corner, before) / 2, glm::distance(corner, after) / 2});
        lineTo(MoveTowards(corner, before, bend));
        curveTo(corner, MoveTowards(corner, after, bend));
    }
    lineTo(corners.back());
    return points;
}

Vector3 BezierPath::LocalPointAt(float distance) const {
    // Leaving out the first and last entries keeps `i - 1` and `i` valid for any distance. With
    // distances 0, 2 and 5, a distance of 3 gives `i` = 2, a third of the way along the second
    // piece.
    const auto i = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    return Lerp(samples[i - 1], samples[i], InverseLerp(distances[i - 1], distances[i], distance));
}

Vector3 BezierPath::PointAtDistance(float distance) const {
    return Object().ToWorld(LocalPointAt(distance));
}

Vector3 BezierPath::DirectionAtDistance(float distance) const {
    // Past an end, both points below could fall on that end and leave no direction.
    distance = std::clamp(distance, 0.0f, Length());
    return Normalized(PointAtDistance(distance + kDirectionReach) - PointAtDistance(distance - kDirectionReach));
}

float BezierPath::ClosestDistance(Vector3 point) const {
    const Vector3 local = Object().ToLocal(point);
    float nearest = std::numeric_limits<float>::max(), along = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const float t = ClosestFraction(samples[i - 1], samples[i], local);
        const float away = glm::distance(local, Lerp(samples[i - 1], samples[i], t));
        // On a tie the earlier piece of the path wins.
        if (away >= nearest) continue;
        nearest = away;
        along = Lerp(distances[i - 1], distances[i], t);
    }
    return along;
}

}  // namespace Engine
