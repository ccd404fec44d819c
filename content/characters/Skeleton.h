#pragma once

#include <array>
#include <optional>

#include "content/kit/Sketch.h"

// The one skeleton of all passengers. A figure faces +z, so its right side is +x.
namespace Content::Characters {

/// Each left bone is followed by its right one. A limb's bone starts at its joint and runs down its own -y.
enum Bone {
    kBody,
    kHead,
    kUpperArm,
    kForearm = kUpperArm + 2,
    kThigh = kForearm + 2,
    kShin = kThigh + 2,
    kFoot = kShin + 2,
    kLuggage = kFoot + 2,
    kCigarette,
    kSnack,
    kBoneCount
};
inline constexpr std::array<const char*, kBoneCount> kBoneNames = {
    "Body",  "Head",  "UpperArmL", "UpperArmR", "ForearmL", "ForearmR",  "ThighL", "ThighR",
    "ShinL", "ShinR", "FootL",     "FootR",     "Luggage",  "Cigarette", "Snack",
};

enum Side { kLeft, kRight };
inline constexpr Side kSides[] = {kLeft, kRight};
/// The direction along x in which a side lies.
constexpr float Outward(Side side) {
    return side == kLeft ? -1 : 1;
}

constexpr Bone On(Side side, Bone leftBone) {
    return static_cast<Bone>(side == kLeft ? leftBone : leftBone + 1);
}

inline constexpr float kThighLength = 0.27f;
inline constexpr float kShinLength = 0.26f;
inline constexpr float kAnkleHeight = 0.09f;
inline constexpr float kHipHeight = kAnkleHeight + kShinLength + kThighLength;
inline constexpr float kHipX = 0.12f;
/// From the hips.
inline constexpr float kNeckHeight = 0.5f;
inline constexpr Vector2 kShoulder{0.26f, 0.4f};
inline constexpr float kUpperArmLength = 0.22f;
/// To the middle of the hand.
inline constexpr float kForearmLength = 0.25f;

/// A posture as an animator thinks of it: where the hands and feet go. Elbows and knees follow.
struct Pose {
    Vector3 hips{0, kHipHeight, 0};
    Vector3 bodyAngles{0};
    Vector3 headAngles{0};  ///< Against the body.
    std::array<Vector3, 2> hands;
    std::array<Vector3, 2> ankles;
    std::array<float, 2> footPitch{};  ///< Positive points the toes down.
    bool isSeated = false;

    Matrix luggage{1};
    /// What the right hand holds, if anything; the other things wait out of sight, inside the body.
    std::optional<Bone> held;
    Vector3 heldAngles{0};

    Matrix Body() const;
    Matrix Head() const;
};

/// Where each bone is, relative to the figure.
using Placements = std::array<Matrix, kBoneCount>;
/// A coarse figure has no elbows or knees, so there the upper bone of a limb points at the limb's end.
Placements Solve(const Pose& pose, Detail detail);

}  // namespace Content::Characters
