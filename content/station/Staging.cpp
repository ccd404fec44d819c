/*
 * Gives the station's models their common tools for layout, ground, culling and chance. Rectangles
 * lie on the ground, with their y as the world's z. Spread, Posts and ForCells all take their
 * counts from StepsIn and stretch the step, so that the pieces fill the length exactly. Dice
 * derives its numbers from a place alone, so a model comes out the same at each bake.
 */
#include "content/station/Staging.h"

#include "content/station/NightMask.h"

namespace Content::Station {
namespace {

// Rounds to the nearest count, so a step may come out longer or shorter than asked: 10 in steps of
// 3 gives 3 steps of 3.33. The minimum of 1 keeps the callers from dividing by zero.
int StepsIn(float length, float step) {
    return std::max(1, Engine::RoundToInt(length / step));
}

}  // namespace

Sketch Along(const Sketch& s, const Rect& rect) {
    return At(s, rect.Center()).Turned(rect.Width() >= rect.Height() ? 180 : 90);
}

std::vector<Sketch> Spread(const Sketch& s, float length, float step) {
    const int count = StepsIn(length, step);
    return s.Row(count, {length / count, 0, 0});
}

// For a length of 10 and a step of 3, Spread gives the places -3.33, 0 and 3.33, and this gives
// -5, -1.67, 1.67 and 5.
std::vector<Sketch> Posts(const Sketch& s, float length, float step) {
    const int count = StepsIn(length, step);
    return s.Row(count + 1, {length / count, 0, 0});
}

void Fill(const Sketch& s, const Rect& rect, Paint paint) {
    constexpr float kFineCell = 2.6f;
    if (rect.IsEmpty()) return;
    // The unused column and row have defaults so that the same lambda serves both direct calls and
    // ForCells.
    const auto tile = [&](const Rect& part, int = 0, int = 0) {
        At(s, part.Center()).Tile(part.Size() + 0.02f, paint);
    };
    if (LengthOf(rect) < 1.5f * kFineCell) return tile(rect);
    for (const Rect& part : Without({rect}, Penumbra())) tile(part);
    for (const Rect& dusk : Penumbra())
        if (dusk.Overlaps(rect)) ForCells(dusk.Intersection(rect), Vector2(kFineCell), tile);
}

void Fill(const Sketch& s, const std::vector<Rect>& rects, Paint paint) {
    for (const Rect& rect : rects) Fill(s, rect, paint);
}

void Border(const Sketch& s, const Rect& rect, float width, Paint paint) {
    Fill(s, Without({rect}, std::array{Plan::Grown(rect, -width)}), paint);
}

void Block(const Sketch& s, const Rect& rect, float height, Paint paint, float chamfer) {
    At(s, rect.Center()).Box({rect.Width(), height, rect.Height()}, paint, chamfer);
}

void BlockShadow(const Sketch& s, const Rect& rect, float height) {
    At(s, rect.Center()).SunShadow(Rectangle(rect.Size()), height, 0, 0.2f);
}

// Goes row by row from `rect.min`. Callers that share one Dice between cells depend on this order.
// A rectangle smaller than a cell is still visited once.
void ForCells(const Rect& rect, Vector2 size, const std::function<void(Rect, int, int)>& visit) {
    const glm::ivec2 count{StepsIn(rect.Width(), size.x), StepsIn(rect.Height(), size.y)};
    const Vector2 cell = rect.Size() / Vector2(count);
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x; ++column)
            visit(Rect::FromSize(rect.min + cell * Vector2(column, row), cell), column, row);
}

Sketch AsDetail(const Sketch& s) {
    return s.Child("", kDetailsLayer);
}

Sketch AtNight(const Sketch& s) {
    return s.Child("", kNightLayer);
}

Model DrawForCamera(const Drawing& drawing, Detail detail) {
    const Vector3 look = Engine::Euler(Plan::kCameraAngles) * Engine::kForward;
    Model model = Draw(drawing, detail);
    for (Piece& piece : model.pieces) {
        std::vector<Vertex>& corners = piece.corners;
        auto kept = corners.begin();
        // Three corners in a row make a triangle, so their number must be a multiple of three.
        // Kept triangles move forward over dropped ones, and those seen edge-on are dropped too.
        for (auto first = corners.begin(); first != corners.end(); first += 3) {
            const Vector3 a = first[0].position, b = first[1].position, c = first[2].position;
            if (glm::dot(glm::cross(b - a, c - a), look) < 0)
                kept = kept == first ? kept + 3 : std::copy_n(first, 3, kept);
        }
        corners.erase(kept, corners.end());
    }
    std::erase_if(model.pieces, [](const Piece& piece) { return piece.corners.empty(); });
    return model;
}

// Places that agree to a tenth of a unit get the same sequence.
Dice::Dice(Vector2 place)
    : state(static_cast<std::uint32_t>(Engine::RoundToInt(place.x * 10)) * 73856093u ^
            static_cast<std::uint32_t>(Engine::RoundToInt(place.y * 10)) * 19349663u) {}

// The upper 24 bits fit a float exactly, so the share lies in [0, 1): Chance(0) always fails and
// Chance(1) always succeeds.
float Dice::Between(float low, float high) {
    return low + (high - low) * static_cast<float>(Next() >> 8) / (1 << 24);
}

// `count` must be positive, as the remainder by zero is undefined.
int Dice::Below(int count) {
    return static_cast<int>(Next() % static_cast<std::uint32_t>(count));
}

Vector2 Dice::In(const Rect& rect) {
    const float x = Between(rect.min.x, rect.max.x);
    return {x, Between(rect.min.y, rect.max.y)};
}

std::uint32_t Dice::Next() {
    std::uint32_t bits = state += 0x9E3779B9u;
    bits = (bits ^ bits >> 16) * 0x85EBCA6Bu;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35u;
    return bits ^ bits >> 16;
}

}  // namespace Content::Station
