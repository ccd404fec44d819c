/*
 * Counts, measures, merges and serializes triangles, which each piece stores as runs of three
 * corners. Add copies pieces and hands each copy to Transform, which keeps normals and winding in
 * step with the positions.
 */
#include "content/kit/Model.h"

namespace Content {
namespace {

template <class T>
void AppendBytes(std::string& bytes, const T* values, std::size_t count = 1) {
    bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

}  // namespace

int Model::Triangles() const {
    std::size_t corners = 0;
    for (const Piece& piece : pieces) corners += piece.corners.size();
    return static_cast<int>(corners / 3);
}

Bounds Model::Extent() const {
    Bounds bounds;
    for (const Piece& piece : pieces)
        for (const Vertex& corner : piece.corners)
            if (corner.color.a >= 1) bounds.Include(corner.position);
    return bounds;
}

void Model::Add(const Model& other, const Matrix& placement) {
    for (const Piece& piece : other.pieces) {
        pieces.push_back({0, piece.corners});
        Transform(pieces.back().corners, placement);
    }
}

std::string Model::Fingerprint() const {
    std::string bytes;
    bytes.reserve(Triangles() * 3 * sizeof(Vertex) + pieces.size() * 16);
    for (const Node& node : nodes) {
        bytes += node.name + '\n' + node.layer + '\n';
        AppendBytes(bytes, &node.parent);
        AppendBytes(bytes, &node.frame);
    }
    for (const Piece& piece : pieces) {
        // The count precedes the corners, so where one piece ends and the next starts is part of
        // the key too.
        const int header[] = {piece.node, static_cast<int>(piece.corners.size())};
        AppendBytes(bytes, header, 2);
        AppendBytes(bytes, piece.corners.data(), piece.corners.size());
    }
    return bytes;
}

void Transform(std::vector<Vertex>& corners, const Matrix& matrix) {
    if (matrix == Matrix(1)) return;
    const glm::mat3 linear(matrix);
    // Under uneven scaling only the inverse transpose keeps a normal square to its surface: with x
    // doubled, (1, 1, 0) turns toward (0.5, 1, 0) and not (2, 1, 0).
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& corner : corners) {
        corner.position = linear * corner.position + Vector3(matrix[3]);
        corner.normal = glm::normalize(forNormals * corner.normal);
    }
    // A mirror turns clockwise corners anticlockwise, so two of each three swap places.
    if (glm::determinant(linear) < 0)
        for (std::size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i + 1], corners[i + 2]);
}

}  // namespace Content
