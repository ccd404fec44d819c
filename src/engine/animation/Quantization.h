#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/Math.h"

// Positions and rotations as small integers. Header-only, since the baker writes what the game reads.
namespace Engine {

/// The numbers from `min` to `max`, in steps of `precision`.
struct BoundedRange {
    float min = -1, max = 1, precision = 0.001f;

    std::uint32_t Quantize(float value) const {
        return ToInt<std::uint32_t>(std::round((std::clamp(value, min, max) - min) / precision));
    }
    float Dequantize(std::uint32_t steps) const { return std::min(min + steps * precision, max); }
};

/// Reads unsigned integers stored in groups of seven bits, lowest first, with the top bit set when more follow.
class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    bool AtEnd() const { return bytes.empty(); }

    /// Throws `std::runtime_error` on damaged data, as do the other two.
    std::uint32_t ReadUnsigned() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32 && !AtEnd(); shift += 7) {
            const std::uint32_t byte = bytes.front();
            bytes = bytes.subspan(1);
            value |= (byte & 127) << shift;
            if (byte < 128) return value;
        }
        throw std::runtime_error("Quantized data is cut short or damaged");
    }

    Vector3 ReadVector(const std::array<BoundedRange, 3>& ranges) {
        Vector3 vector;
        for (int axis = 0; axis < 3; ++axis) vector[axis] = ranges[axis].Dequantize(ReadUnsigned());
        return vector;
    }

    /// "Smallest three": which of x, y, z and w is the largest, then the others, from which it follows.
    Quaternion ReadRotation(int bitsPerElement) {
        const std::uint32_t largest = ReadUnsigned();
        if (largest > 3) throw std::runtime_error("A quantized rotation is damaged");
        Vector4 q(0);
        for (std::uint32_t i = 0; i < 4; ++i)
            if (i != largest) q[i] = RotationRange(bitsPerElement).Dequantize(ReadUnsigned());
        q[largest] = std::sqrt(std::max(0.0f, 1 - glm::dot(q, q)));
        return {q.w, q.x, q.y, q.z};
    }

    /// What any but the largest element of a rotation can be. An even number of steps, so that 0 is one of them.
    static BoundedRange RotationRange(int bitsPerElement) {
        constexpr float kLimit = 0.70710678f;
        return {-kLimit, kLimit, 2 * kLimit / ((1 << bitsPerElement) - 2)};
    }

private:
    std::span<const std::uint8_t> bytes;
};

/// Writes what `BitReader` reads.
class BitWriter {
public:
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }

    void WriteUnsigned(std::uint32_t value) {
        for (; value >= 128; value >>= 7) bytes.push_back((value & 127) | 128);
        bytes.push_back(value);
    }

    void WriteVector(Vector3 vector, const std::array<BoundedRange, 3>& ranges) {
        for (int axis = 0; axis < 3; ++axis) WriteUnsigned(ranges[axis].Quantize(vector[axis]));
    }

    void WriteRotation(Quaternion rotation, int bitsPerElement) {
        Vector4 q{rotation.x, rotation.y, rotation.z, rotation.w};
        int largest = 0;
        for (int i = 1; i < 4; ++i)
            if (std::abs(q[i]) > std::abs(q[largest])) largest = i;
        if (q[largest] < 0) q = -q;
        WriteUnsigned(largest);
        for (int i = 0; i < 4; ++i)
            if (i != largest) WriteUnsigned(BitReader::RotationRange(bitsPerElement).Quantize(q[i]));
    }

private:
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine
