#pragma once

#include <string>
#include <vector>

#include "content/kit/Palette.h"

namespace Content {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Color color;
    float glow = 0;
};

/// The triangles of one shape, three corners each, clockwise from outside and in the model's own space.
struct Piece {
    int node = 0;
    std::vector<Vertex> corners;
};

/// A part that the game can find by name, to move or hide it.
struct Node {
    std::string name;
    std::string layer;  ///< Empty for the default layer.
    int parent = -1;
    Matrix frame{1};  ///< The node's origin and axes in the model's own space.
};

/// Geometry that stands on y = 0 and faces +z. It is drawn with a Sketch.
struct Model {
    std::vector<Node> nodes{Node{}};  ///< The root comes first, and a parent before its children.
    std::vector<Piece> pieces;

    int Triangles() const;
    /// The box round all that is opaque.
    Bounds Extent() const;
    /// Adds the geometry of another model, without its nodes, to the root.
    void Add(const Model& other, const Matrix& placement = Matrix(1));
    /// Everything that the model consists of, as a key for `Cached`.
    std::string Fingerprint() const;
};

/// Moves, turns, scales or mirrors triangles, keeping their outside out.
void Transform(std::vector<Vertex>& corners, const Matrix& matrix);

}  // namespace Content
