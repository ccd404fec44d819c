#pragma once

#include <cstdint>

#include "content/kit/Sketch.h"
#include "content/plan/Site.h"

// What the station's models share. They are drawn in world space and never turned, so each has a south and an east
// face for the camera and needs no others.
namespace Content::Station {

using namespace Palette;
using Engine::Rect;
using Plan::Around;
using Plan::Side;
using Plan::Span;
using Plan::Without;

/// The heights of the ground's layers. All lie under y = 0, where the facilities put their own markings and shadows.
inline constexpr float kGrassLevel = -0.15f;
inline constexpr float kStreetLevel = -0.11f;
inline constexpr float kFloorLevel = -0.06f;

inline constexpr Paint kStone = kPaving.Shaded(0.88f);

inline Sketch At(const Sketch& s, Vector2 point, float y = 0) {
    return s.At(point.x, y, point.y);
}
inline Sketch FacingSouth(const Sketch& s) {
    return s.Turned(180);
}
inline Sketch FacingEast(const Sketch& s) {
    return s.Turned(90);
}
/// At the middle of a long rectangle, with x along it and z toward the camera.
Sketch Along(const Sketch& s, const Rect& rect);
inline float LengthOf(const Rect& rect) {
    return std::max(rect.Width(), rect.Height());
}
/// As many places about `step` apart as fit along x in `length`, centred on the origin.
std::vector<Sketch> Spread(const Sketch& s, float length, float step);
/// The fence posts of the same spread: one more, with both ends included.
std::vector<Sketch> Posts(const Sketch& s, float length, float step);

/// Paints the ground. Neighbours overlap by a hair, so that no crack opens between them, and where the night's
/// lamplight fades the ground is cut finer.
void Fill(const Sketch& s, const Rect& rect, Paint paint);
void Fill(const Sketch& s, const std::vector<Rect>& rects, Paint paint);
/// A band along the inside of a rectangle's edges.
void Border(const Sketch& s, const Rect& rect, float width, Paint paint);
void Block(const Sketch& s, const Rect& rect, float height, Paint paint, float chamfer = 0);
void BlockShadow(const Sketch& s, const Rect& rect, float height);
/// Cuts a rectangle into cells of about `size` and visits each with its column and row.
void ForCells(const Rect& rect, Vector2 size, const std::function<void(Rect, int, int)>& visit);

/// In the landscape: what the game leaves out when it runs slowly, and what it shows only at night.
Sketch AsDetail(const Sketch& s);
Sketch AtNight(const Sketch& s);

/// The drawing without the faces that look away from the game's camera.
Model DrawForCamera(const Drawing& drawing, Detail detail = Detail::Fine);

/// The same numbers on every machine, unlike the standard distributions.
class Dice {
public:
    explicit Dice(Vector2 place);

    float Between(float low, float high);
    bool Chance(float share) { return Between(0, 1) < share; }
    int Below(int count);
    Vector2 In(const Rect& rect);
    template <class T, std::size_t N>
    const T& Of(const T (&choices)[N]) {
        return choices[Below(N)];
    }

private:
    std::uint32_t Next();

    std::uint32_t state;
};

inline constexpr const char* kDetailsLayer = "Details";
inline constexpr const char* kNightLayer = "Night";

}  // namespace Content::Station
