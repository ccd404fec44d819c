#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed, y up, z forward, and angles are degrees. Header-only, since the baker shares it.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};
inline const Quaternion kNoRotation{1, 0, 0, 0};

/// The one way from a real number to an integer: toward zero, saturating, and 0 for not-a-number.
template <class Integer = int>
constexpr Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
/// Halves go to the even neighbour.
inline double RoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between `from` (0) and `to` (1), clamped.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A step toward `to` of at most `maxDistance`, for numbers and vectors.
template <class T>
T MoveTowards(const T& from, const T& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

inline Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

/// Turns about z, then x, then y.
inline Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

/// The inverse of Euler, each angle in 0..360.
inline Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    const bool straightUpOrDown = std::abs(sinPitch) > 0.99999f;
    const Vector3 radians{std::asin(sinPitch),
                          straightUpOrDown ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                          straightUpOrDown ? 0 : std::atan2(m[0][1], m[1][1])};
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

/// The rotation that points z along `forward`; none for a zero vector.
inline Quaternion LookRotation(Vector3 forward, Vector3 up = kUp) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return kNoRotation;
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

inline Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

/// Scales, then rotates, then moves.
inline Matrix Compose(Vector3 position, Quaternion rotation = kNoRotation, Vector3 scale = Vector3(1)) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vector4(m[0] * scale.x, 0), Vector4(m[1] * scale.y, 0), Vector4(m[2] * scale.z, 0), Vector4(position, 1)};
}
inline Vector3 TransformPoint(const Matrix& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}
inline Vector3 TransformVector(const Matrix& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0);
}

/// As seen on screen (sRGB), each channel 0..1, alpha not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1 and brighter above; alpha stays.
    constexpr Color Shaded(float factor) const {
        return {Clamp01(r * factor), Clamp01(g * factor), Clamp01(b * factor), a};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
    Vector2 min, max;

    static Rect FromSize(Vector2 min, Vector2 size) { return {min, min + size}; }
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty and grows round what it is told to include.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    bool IsEmpty() const { return max.x < min.x; }
    Vector3 Size() const { return IsEmpty() ? Vector3(0) : max - min; }
    Vector3 Center() const { return IsEmpty() ? Vector3(0) : (min + max) * 0.5f; }
    bool Contains(Vector3 p) const { return glm::clamp(p, min, max) == p && !IsEmpty(); }
    void Include(Vector3 point) { Include({point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// The box round this one after it has been moved, turned and scaled.
    Bounds Transformed(const Matrix& m) const {
        if (IsEmpty()) return *this;
        const glm::mat3 reach{glm::abs(Vector3(m[0])), glm::abs(Vector3(m[1])), glm::abs(Vector3(m[2]))};
        return Around(TransformPoint(m, Center()), reach * Size());
    }
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    Vector3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
