/*
 * Turns a pose into one placement per bone. Solve places body and head from their angles, then has
 * Reach find elbows and knees from where hands and ankles should be. Limb::Along makes each bone's
 * frame from the result.
 */
#include "content/characters/Skeleton.h"

using namespace Engine;

namespace Content::Characters {
namespace {

struct Limb {
    Vector3 root, joint, end;
    Vector3 hinge;

    Matrix Along(Vector3 from, Vector3 to) const {
        // Up points back to the start, so a limb drawn toward -y runs from `from` to `to`.
        const Vector3 up = glm::normalize(from - to);
        return Compose(from, LookRotation(glm::cross(hinge, up), up));
    }
};

/// Bends two bones so that they end at `target`, or as near to it as they reach. The joint gives way toward `bend`.
Limb Reach(Vector3 root, Vector3 target, float upper, float lower, Vector3 bend) {
    const Vector3 along = glm::normalize(target - root);
    const float span = std::min(glm::distance(root, target), upper + lower);
    const Vector3 aside = glm::normalize(bend - along * glm::dot(bend, along));
    // The law of cosines gives the joint's distance along the line. For two bones of 0.3 and a
    // span of 0.5 it is 0.25, with a bulge of about 0.17. Root and target must not coincide, as
    // the span is a divisor.
    const float toJoint = (span * span + upper * upper - lower * lower) / (2 * span);
    // At full stretch, rounding can push the difference below 0, and the root would not be a
    // number.
    const float bulge = std::sqrt(std::max(0.0f, upper * upper - toJoint * toJoint));
    return {root, root + along * toJoint + aside * bulge, root + along * span, glm::cross(aside, along)};
}

}  // namespace

Matrix Pose::Body() const {
    return Compose(hips, Euler(bodyAngles));
}

Matrix Pose::Head() const {
    return Body() * Compose({0, kNeckHeight, 0}, Euler(headAngles));
}

Placements Solve(const Pose& pose, Detail detail) {
    const bool isCoarse = detail == Detail::Coarse;
    Placements bones;
    const Matrix body = bones[kBody] = pose.Body();
    bones[kHead] = pose.Head();
    bones[kLuggage] = pose.luggage;
    // Out of sight inside the body, unless the right hand takes one of them below.
    bones[kCigarette] = bones[kSnack] = body * Compose({0, 0.15f, -0.06f});

    for (const Side side : kSides) {
        const float out = Outward(side);
        const Limb arm = Reach(TransformPoint(body, {out * kShoulder.x, kShoulder.y, 0}), pose.hands[side],
                               kUpperArmLength, kForearmLength, {out * 0.6f, -0.5f, -1});
        bones[On(side, kUpperArm)] = arm.Along(arm.root, isCoarse ? arm.end : arm.joint);
        bones[On(side, kForearm)] = arm.Along(arm.joint, arm.end);
        if (side == kRight && pose.held) bones[*pose.held] = Compose(arm.end, Euler(pose.heldAngles));

        // The hips move the legs, but the lean of the body does not turn their roots.
        const Limb leg =
            Reach(pose.hips + Vector3(out * kHipX, 0, 0), pose.ankles[side], kThighLength, kShinLength, {0, 0.5f, 1});
        // A stiff leg has to clear the front of the seat.
        const Vector3 stiffEnd = pose.isSeated ? Lerp(leg.joint, leg.end, 0.4f) : leg.end;
        bones[On(side, kThigh)] = leg.Along(leg.root, isCoarse ? stiffEnd : leg.joint);
        bones[On(side, kShin)] = leg.Along(leg.joint, leg.end);
        bones[On(side, kFoot)] = Compose(leg.end, Euler({pose.footPitch[side], out * 6, 0}));
    }
    return bones;
}

}  // namespace Content::Characters
