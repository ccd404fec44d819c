/*
 * Turns stacked rings into smoothly shaded surfaces. Spindle and the Shell with a list of paints
 * both lead to the Shell with a painter, which lofts into a sketch of its own, changes the corners
 * and passes the triangles on to `s`.
 */
#include <numeric>

#include "content/characters/Figure.h"

namespace Content::Characters {

void Shell(const Sketch& s, const std::vector<Ring>& rings, const LoftPainter& painter) {
    for (const Piece& piece : Draw([&](Sketch whole) { whole.WithUndersides().Loft(rings, painter); }).pieces) {
        std::vector<Vertex> corners = piece.corners;
        // Drops faces painted kOpen before the normals are summed, so that an absent lid does not
        // bend the shading at the rim.
        std::erase_if(corners, [](const Vertex& corner) { return corner.color.a == 0; });
        // One normal for all corners at a point also makes them one vertex, and so one pixel of each baked frame.
        std::vector<Vertex> rounded = corners;
        for (Vertex& corner : rounded) {
            // Each direction counts once, or a flat side made of two triangles would weigh double.
            // Normals are read from `corners`, as those in `rounded` are being overwritten.
            std::vector<Vector3> faces;
            for (const Vertex& other : corners)
                if (other.position == corner.position && std::ranges::count(faces, other.normal) == 0)
                    faces.push_back(other.normal);
            corner.normal = glm::normalize(std::accumulate(faces.begin(), faces.end(), Vector3(0)));
        }
        s.Triangles(std::move(rounded));
    }
}

void Shell(const Sketch& s, const std::vector<Ring>& rings, const std::vector<Paint>& bands, Paint lid) {
    Shell(s, rings, [&](int band, int side) {
        if (side < 0) return band == 0 ? kOpen : lid;
        // Bands beyond the list repeat its last paint, so the list must not be empty.
        return bands[std::min<std::size_t>(band, bands.size() - 1)];
    });
}

std::vector<Ring> Stack(const Outline& plan, const std::vector<Vector2>& line) {
    std::vector<Ring> rings;
    for (const Vector2& step : line) {
        Ring& ring = rings.emplace_back();
        // The scale acts on x and z alike; 0 draws the ring together into a point, which closes
        // the shell.
        for (const Vector2& point : plan) ring.emplace_back(point.x * step.x, step.y, point.y * step.x);
    }
    return rings;
}

void Spindle(const Sketch& s, int sides, const std::vector<Vector2>& line, const std::vector<Paint>& bands, Paint lid) {
    Shell(s, Stack(Circle(1, sides), line), bands, lid);
}

}  // namespace Content::Characters
