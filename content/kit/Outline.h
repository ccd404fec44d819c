#pragma once

#include <array>
#include <vector>

#include "content/kit/Palette.h"

namespace Content {

/// A closed flat figure that does not cross itself. It may run either way round and need not be convex.
using Outline = std::vector<Vector2>;

/// These are centred on the origin.
Outline Rectangle(Vector2 size, float cutCorners = 0);
Outline RoundedRectangle(Vector2 size, float radius, int steps = 2);
/// A regular polygon with a flat side at the bottom.
Outline Circle(float radius, int sides);
Outline Star(float radius, float innerRadius, int points = 5);

/// Points on a circle round the origin from one angle to another, anticlockwise from +x, both ends included.
Outline Arc(float radius, float fromDegrees, float toDegrees, int steps);
/// A curved strip, such as an arch.
Outline ArcBand(float radius, float thickness, float fromDegrees, float toDegrees, int steps);
/// A figure from its right half, which is given from the bottom to the top.
Outline Symmetric(Outline half);
/// Every edge moved outward by `distance`, or inward when that is negative.
Outline Grown(const Outline& outline, float distance);
Outline ConvexHull(Outline points);

/// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline);
/// Triangles that fill the outline, as indices, running the same way round as it does.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace Content
