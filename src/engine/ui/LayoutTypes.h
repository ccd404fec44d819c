#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace Engine {

/// Indexes a vector.
enum Axis { kHorizontal = 0, kVertical = 1 };
inline constexpr Axis kAxes[] = {kHorizontal, kVertical};

/// Where a thing goes in the room that it is given. The start is the left, or the top.
enum class Align { Start, Center, End, Stretch };

/// Distances inward from the four edges of a rectangle; negative ones go outward.
struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Padding All(float distance) { return {distance, distance, distance, distance}; }
    static constexpr Padding Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }
    float Start(Axis axis) const { return axis == kHorizontal ? left : top; }
    float Total(Axis axis) const { return axis == kHorizontal ? left + right : bottom + top; }
    Rect Inset(Rect rect) const { return {rect.min + Vector2(left, bottom), rect.max - Vector2(right, top)}; }
};

/// The room that a control asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  ///< Its share of the room that is left when every neighbour has its preferred size.
    float max = std::numeric_limits<float>::infinity();
};

/// A component that knows how large its object wants to be. All widths are settled before any height is asked for.
/// The answers are remembered until the object's AnchoredRect::InvalidateLayout is called.
class LayoutContent {
public:
    virtual LayoutSize MeasureWidth() const = 0;
    virtual LayoutSize MeasureHeight(float width) const = 0;

protected:
    ~LayoutContent() = default;
};

}  // namespace Engine
