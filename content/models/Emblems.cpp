/*
 * Gives each figure as a list of points in order round its edge. Figures passed through Symmetric
 * spell out just the half where x is zero or more, starting at the bottom. Moon and Flower are
 * joined from arcs instead.
 */
#include "content/models/Emblems.h"

namespace Content::Emblems {

Outline Bolt() {
    return {{0.16, -0.5}, {0.04, -0.08}, {0.3, -0.08}, {-0.16, 0.5}, {-0.04, 0.08}, {-0.3, 0.08}};
}

Outline Crown() {
    return Symmetric({{0.45, -0.4}, {0.62, 0.32}, {0.26, 0.02}, {0, 0.5}});
}

Outline Heart() {
    return Symmetric({{0, -0.5}, {0.5, 0.05}, {0.48, 0.34}, {0.24, 0.46}, {0, 0.26}});
}

Outline Moon() {
    // The outer edge runs from 50 to 310 degrees and the inner one back from 250 to 110, so the
    // joined list goes once round the crescent.
    Outline moon = Arc(0.5f, 50, 310, 6);
    for (Vector2 point : Arc(0.33f, 250, 110, 3)) moon.push_back(point + Vector2(0.15, 0));
    return moon;
}

Outline Drop() {
    return Symmetric({{0.14, -0.5}, {0.33, -0.32}, {0.32, -0.06}, {0, 0.5}});
}

Outline Flower() {
    Outline flower;
    for (int petal = 0; petal < 5; ++petal) {
        // Petal 0 has its notch at -18 degrees and its rim from -2 to 38; the next notch falls at
        // 54, midway to the next rim at 70.
        const float angle = 72.0f * petal;
        flower.push_back(Arc(0.2f, angle - 18, 0, 1).front());
        for (Vector2 point : Arc(0.52f, angle - 2, angle + 38, 1)) flower.push_back(point);
    }
    return flower;
}

Outline Plus() {
    return Symmetric({{0.16, -0.5}, {0.16, -0.16}, {0.5, -0.16}, {0.5, 0.16}, {0.16, 0.16}, {0.16, 0.5}});
}

Outline Arrow() {
    return {{-0.5, -0.16}, {0.05, -0.16}, {0.05, -0.42}, {0.55, 0}, {0.05, 0.42}, {0.05, 0.16}, {-0.5, 0.16}};
}

Outline Wing() {
    return {{1, -0.4}, {0.6, 0.4}, {-1.4, 0.4}, {-0.1, 0.14}, {-0.9, 0}, {0.1, -0.14}, {-0.4, -0.4}};
}

}  // namespace Content::Emblems
