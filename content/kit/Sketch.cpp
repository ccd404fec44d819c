/*
 * Carries a drawing position by value and adds geometry to a model that copies of the sketch share
 * by pointer. Placing and flag methods return a changed copy, so a frame gathers the moves in call
 * order. Geometry from the solids and flat shapes ends in Triangles, which applies the frame, the
 * muting and the underside test in one place.
 */
#include "content/kit/Sketch.h"

using namespace Engine;

namespace Content {
namespace {

// The camera looks 45 degrees down, so it cannot see a face whose normal points further down than this.
constexpr float kLowestVisibleNormal = -0.75f;

/// The origin and directions of a frame, without its scale and mirroring.
Matrix Rigid(const Matrix& frame) {
    return Compose(frame[3], LookRotation(frame[2], Normalized(Vector3(frame[1]))));
}

}  // namespace

Model Draw(const Drawing& drawing, Detail detail) {
    Model model;
    // Sketches point at this local model, so the drawing must not keep one after it returns.
    drawing(Sketch(model, detail));
    return model;
}

Sketch Sketch::Placed(const Matrix& placement) const {
    Sketch moved = *this;
    moved.frame = frame * placement;
    return moved;
}

Sketch Sketch::At(Vector3 offset) const {
    Sketch moved = *this;
    // The offset runs along the frame's own axes, scale included: after Scaled(2), At(1, 0, 0)
    // moves by 2.
    moved.frame[3] = frame * Vector4(offset, 1);
    return moved;
}

Sketch Sketch::Turned(float degrees) const {
    return Placed(glm::mat4_cast(AngleAxis(degrees, kUp)));
}

Sketch Sketch::Pitched(float degrees) const {
    return Placed(glm::mat4_cast(AngleAxis(degrees, kRight)));
}

Sketch Sketch::Rolled(float degrees) const {
    return Placed(glm::mat4_cast(AngleAxis(degrees, kForward)));
}

Sketch Sketch::Scaled(Vector3 factors) const {
    Sketch scaled = *this;
    scaled.frame = glm::scale(frame, factors);
    return scaled;
}

std::vector<Sketch> Sketch::Corners(float x, float z) const {
    std::vector<Sketch> corners;
    for (const Sketch& side : Mirrored())
        for (const Sketch& quarter : side.FrontAndBack()) corners.push_back(quarter.At(x, 0, z));
    return corners;
}

std::vector<Sketch> Sketch::Row(int count, Vector3 step) const {
    std::vector<Sketch> places;
    // A count of 3 gives steps -1, 0 and 1, and a count of 4 gives -1.5 to 1.5.
    for (int i = 0; i < count; ++i) places.push_back(At(step * (i - (count - 1) / 2.0f)));
    return places;
}

std::vector<Sketch> Sketch::Around(int count) const {
    std::vector<Sketch> turns;
    for (int i = 0; i < count; ++i) turns.push_back(Turned(360.0f * i / count));
    return turns;
}

Sketch Sketch::OnlyIf(bool condition) const {
    Sketch result = *this;
    // Muting only adds up: a later OnlyIf(true) does not bring a muted sketch back.
    result.muted = muted || !condition;
    return result;
}

Sketch Sketch::WithUndersides() const {
    Sketch result = *this;
    result.undersides = true;
    return result;
}

Sketch Sketch::Over(int layers) const {
    Sketch result = *this;
    result.flatLayer += layers;
    return result;
}

Sketch Sketch::Child(std::string name, std::string layer) const {
    if (muted) return *this;
    Sketch child = *this;
    // Read before the push, so that it is the index of the new node.
    child.node = static_cast<int>(model->nodes.size());
    model->nodes.push_back({std::move(name), std::move(layer), node, Rigid(frame)});
    return child;
}

void Sketch::SetLayer(std::string layer) const {
    if (!muted) model->nodes[node].layer = std::move(layer);
}

int Sketch::Sides(int wanted) const {
    if (detail == Detail::Fine || wanted <= 4) return wanted;
    // Of 8 wanted sides Medium keeps 6 and Coarse 4; of 12 they keep 8 and 6.
    return IsCoarse() ? std::max(4, (wanted + 2) / 4 * 2) : std::min(wanted, std::max(6, wanted * 2 / 3));
}

void Sketch::Insert(const Model& other) const {
    for (const Piece& piece : other.pieces) Triangles(piece.corners);
}

void Sketch::Triangles(std::vector<Vertex> corners) const {
    if (muted) return;
    Transform(corners, frame);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vector3 origin = corners[i].position;
        const Vector3 normal = glm::cross(corners[i + 1].position - origin, corners[i + 2].position - origin);
        const float size = glm::length(normal);
        // The normal's length is twice the triangle's area, so scaling the limit by it saves a
        // division.
        if (size < 1e-7f || (!undersides && normal.y < kLowestVisibleNormal * size)) continue;
        for (std::size_t corner = i; corner < i + 3; ++corner) corners[kept++] = corners[corner];
    }
    corners.resize(kept);
    // One call makes at most one piece, the unit that Thinned clears as a whole.
    if (kept > 0) model->pieces.push_back({node, std::move(corners)});
}

}  // namespace Content
