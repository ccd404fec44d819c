/*
 * Gathers pieces of geometry into as few batches as their drawing order allows. Begin starts a new
 * list, then Add and AddQuads pass each piece to Place, which moves it to clip space, drops it if
 * it cannot show, and appends it to the batch that BatchFor picks. Only then are the indices
 * added, counted from the piece's first vertex in that batch. Batches and covers run in parallel,
 * and only the first batchCount of them are in use.
 */
#include "engine/render/DrawList.h"

namespace Engine {

void DrawList::Begin(const Matrix& matrix) {
    toClip = matrix;
    // The old batches stay allocated and are emptied when BatchFor takes them up again.
    batchCount = 0;
}

void DrawList::Add(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                   const Matrix& transform, Color tint) {
    Batch* batch = Place(state, vertices, transform, tint);
    if (!batch) return;
    // Place has already appended the vertices, so the piece starts that many before the end.
    const auto first = static_cast<std::uint32_t>(batch->vertices.size() - vertices.size());
    for (const std::uint32_t index : indices) batch->indices.push_back(first + index);
}

void DrawList::AddQuads(const DrawState& state, std::span<const DrawVertex> vertices, const Matrix& transform,
                        Color tint) {
    Batch* batch = Place(state, vertices, transform, tint);
    if (!batch) return;
    const auto end = static_cast<std::uint32_t>(batch->vertices.size());
    // Each four vertices, in order around the quad, make two triangles that share the diagonal
    // from the first to the third. Fewer than four left over get no indices.
    for (auto i = static_cast<std::uint32_t>(end - vertices.size()); i + 4 <= end; i += 4)
        batch->indices.insert(batch->indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

DrawList::Batch* DrawList::Place(const DrawState& state, std::span<const DrawVertex> vertices, const Matrix& transform,
                                 Color tint) {
    const Matrix matrix = toClip * transform;
    const bool isTinted = tint != kWhite;
    // A material's shader may paint what its vertices leave clear.
    bool shows = state.material != nullptr;
    bool hasEffects = false;
    Bounds bounds;
    moved.assign(vertices.begin(), vertices.end());
    for (DrawVertex& vertex : moved) {
        const Vector4 point = matrix * Vector4(vertex.position, 1);
        // A piece that reaches behind the viewer is dropped whole, before any batch is touched.
        if (point.w <= 0) return nullptr;
        vertex.position = Vector3(point.x / point.w, point.y / point.w, 0);
        bounds.Include(vertex.position);
        if (isTinted) vertex.color = vertex.color.ToColor() * tint;
        shows |= vertex.color.a > 0;
        hasEffects |= vertex.effect != Vector4(0);
    }
    // Only the part inside the clip square counts for overlaps, though the vertices are stored
    // uncut.
    const Rect area = Rect{bounds.min, bounds.max}.Intersection({{-1, -1}, {1, 1}});
    if (!shows || area.IsEmpty() || (state.clip && state.clip->IsEmpty())) return nullptr;

    const std::size_t index = BatchFor(state, area);
    Cover& cover = covers[index];
    cover.whole = {glm::min(cover.whole.min, area.min), glm::max(cover.whole.max, area.max)};
    cover.pieces.push_back(area);
    Batch& batch = batches[index];
    batch.hasEffects |= hasEffects;
    batch.vertices.insert(batch.vertices.end(), moved.begin(), moved.end());
    return &batch;
}

std::size_t DrawList::BatchFor(const DrawState& state, const Rect& area) {
    // The earliest batch that will do leaves the most room for the pieces that will lie on top of this one.
    std::size_t found = batchCount;
    // Walks from the newest batch down and stops at the first that the piece overlaps, since it
    // must not slip beneath that one. With batches S, T and a new piece of state S, it joins the
    // first batch if it is clear of T, or else opens a third. The overlapped batch itself will do
    // if its state matches, as later pieces are appended after earlier ones.
    for (std::size_t i = batchCount; i-- > 0;) {
        if (batches[i].state == state) found = i;
        if (covers[i].Overlaps(area)) break;
    }
    if (found < batchCount) return found;

    if (batchCount == batches.size()) {
        batches.emplace_back();
        covers.emplace_back();
    }
    Batch& batch = batches[batchCount];
    batch.state = state;
    batch.hasEffects = false;
    // clear keeps the capacity, so later lists can reuse the memory.
    batch.vertices.clear();
    batch.indices.clear();
    covers[batchCount].whole = area;
    covers[batchCount].pieces.clear();
    return batchCount++;
}

bool DrawList::Cover::Overlaps(const Rect& area) const {
    // The bounding box is a quick first test. It also spans gaps between the pieces, so an overlap
    // with it has to be confirmed piece by piece.
    return whole.Overlaps(area) && std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.Overlaps(area); });
}

}  // namespace Engine
