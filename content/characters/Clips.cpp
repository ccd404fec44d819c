/*
 * Makes looping motions as functions from a phase to a pose. Each starts from Upright or Seated
 * and then sets the angles of body and head. Carry and ToMouth come after the angles they depend
 * on, since luggage on a back hangs from the body and the lips move with the head. Hands and
 * ankles are targets in the figure's own space, toward which the skeleton bends the limbs. Waves
 * take whole multiples of the phase and pulses rest at both ends, so a loop closes without a jump.
 */
#include "content/characters/Clips.h"

#include "content/characters/Figure.h"
#include "content/plan/Kinds.h"

using namespace Engine;

namespace Content::Characters {
namespace {

/// The ground that two steps cover.
constexpr float kStride = 1.3f;
/// The share of that time for which a foot is planted.
constexpr float kStance = 0.46f;
/// How fast a passenger plays "Walk" at its own speed.
constexpr float kWalkPlayback = 1.2f;

float Sine(float phase) {
    return std::sin(2 * kPi * phase);
}

float Cosine(float phase) {
    return std::cos(2 * kPi * phase);
}

/// Eases from 0 to 1 after `from`, and back to 0 before `to`.
float Pulse(float phase, float from, float to, float ease) {
    // The two ramps must not overlap, so `to - from` has to be at least twice `ease`. Pulse(phase,
    // 0.05, 0.6, 0.2) climbs until 0.25, holds 1 until 0.4 and is back at 0 from 0.6 on.
    return glm::smoothstep(from, from + ease, phase) - glm::smoothstep(to - ease, to, phase);
}

/// How far from the middle a hand hangs clear of the body.
float HandX(const Person& person) {
    return 0.255f * person.girth + 0.115f;
}

/// Puts the luggage where the back or the left hand has it.
void Carry(Pose& pose, const Person& person, float bagSwing = 0) {
    Vector3& hand = pose.hands[kLeft];
    if (person.CarriesOnBack()) {
        // Hangs from the body, so hips and body angles must be set before this call. A pack 0.22
        // deep sinks 0.01 into the back.
        pose.luggage = pose.Body() * Compose({0, 0, -person.Depth() - 0.1f});
    } else if (person.luggage == Luggage::Trolley) {
        hand = {-HandX(person) - 0.12f, kTrolleyGrip + 0.02f, 0.08f};
        pose.luggage = Compose({hand.x, 0, hand.z}, Euler({0, 90, 0}));
    } else if (person.luggage != Luggage::None) {
        hand.x -= 0.04f;
        // The swing is applied at the hand and the drop after it, so the bag turns about its grip
        // and not about its feet, which hang 0.45 below the hand.
        pose.luggage = Compose(hand, Euler({bagSwing, 0, 0})) * Compose({0, -kBagGrip - 0.03f, 0});
    }
}

void PutDown(Pose& pose, float x, float z) {
    pose.luggage = Compose({x, 0, z}, Euler({0, 8, 0}));
}

Pose Upright(const Person& person, float breath) {
    Pose pose;
    pose.hips.y += 0.008f * (breath - 1);
    // The camera looks from above, and a raised chin shows it the face.
    pose.headAngles.x = -7;
    for (const Side side : kSides) {
        pose.hands[side] = {Outward(side) * HandX(person), 0.57f + 0.012f * breath, 0.04f};
        pose.ankles[side] = {Outward(side) * (kHipX + 0.01f), kAnkleHeight, 0};
    }
    return pose;
}

/// Looks to one side, then to the other.
float Glance(float phase) {
    return Pulse(phase, 0.1f, 0.45f, 0.12f) - 0.7f * Pulse(phase, 0.55f, 0.9f, 0.12f);
}

Pose Idle(const Person& person, float phase) {
    Pose pose = Upright(person, Sine(2 * phase));
    pose.hips.x = 0.015f * Sine(phase);
    pose.bodyAngles = {0, 5 * Glance(phase), 1.5f * Sine(phase)};
    pose.headAngles.y = 24 * Glance(phase);
    Carry(pose, person);
    return pose;
}

// `phase` is the foot's own: it lands at 0, lifts off at kStance and swings forward until 1. While
// planted it goes back at a constant kStride per cycle, from 0.299 to -0.299, as the ground does.
// The branches meet at both ends, with a lift of 0.09 and a pitch of 32 at lift-off, 0 and -18 at
// landing. Change one and the other must follow, or the foot jumps.
void Step(Pose& pose, Side side, float phase) {
    const float reach = kStride * kStance / 2;
    Vector3& ankle = pose.ankles[side];
    if (phase < kStance) {
        const float heelLift = glm::smoothstep(0.6f, 1.0f, phase / kStance);
        ankle.z = reach - kStride * phase;
        ankle.y += 0.09f * heelLift;
        pose.footPitch[side] = 32 * heelLift - 18 * (1 - glm::smoothstep(0.0f, 0.3f, phase / kStance));
    } else {
        const float swing = (phase - kStance) / (1 - kStance);
        ankle.z = -reach * Cosine(swing / 2);
        ankle.y += 0.09f * (1 - swing) + 0.1f * Sine(swing / 2);
        pose.footPitch[side] = Lerp(32.0f, -18.0f, swing * swing);
    }
    // The body leans into its walk.
    ankle.z -= 0.04f;
}

Pose Walk(const Person& person, float phase) {
    Pose pose = Upright(person, 0);
    const float swing = Cosine(phase);
    pose.hips = {-0.015f * Sine(phase), kHipHeight - 0.042f - 0.03f * Cosine(2 * phase), 0};
    pose.bodyAngles = {5, 8 * swing, 2.5f * Sine(phase)};
    pose.headAngles += Vector3(-4, -6 * swing, -1.5f * Sine(phase));
    for (const Side side : kSides) {
        Step(pose, side, glm::fract(phase + (side == kLeft ? 0 : 0.5f)));
        const bool isLaden = side == kLeft && person.luggage != Luggage::None && !person.CarriesOnBack();
        // Arms swing against the legs: at phase 0 the left foot is in front, while an empty left
        // hand is 0.42 * sin(0.75), about 0.29, behind its middle.
        const float angle = Outward(side) * swing * (isLaden ? 0.3f : 0.75f);
        pose.hands[side].y = pose.hips.y + kShoulder.y - 0.42f * std::cos(angle);
        pose.hands[side].z = 0.05f + 0.42f * std::sin(angle);
    }
    Carry(pose, person, 10 * swing);
    if (person.luggage == Luggage::Trolley) {
        const float tilt = 28 + Cosine(2 * phase);
        // Replaces what Carry has set, so it must come after it. The hand is derived from the
        // tilted trolley and thus stays on the grip while the tilt wavers between 27 and 29
        // degrees.
        pose.luggage = Compose({-HandX(person) - 0.05f, 0.03f, -0.53f}, Euler({tilt, 0, 0}));
        pose.hands[kLeft] = TransformPoint(pose.luggage, {0, kTrolleyGrip, 0});
    }
    return pose;
}

/// With the hands on the knees and the feet dangling.
Pose Seated(const Person& person, float phase) {
    Pose pose;
    pose.isSeated = true;
    pose.hips = {0, Plan::kSeatHeight + 0.09f, 0.06f};
    pose.bodyAngles.x = -3 + Sine(2 * phase);
    pose.headAngles.x = -4;
    for (const Side side : kSides) {
        const float kick = glm::radians(32 + 13 * Outward(side) * Sine(2 * phase));
        const Vector3 knee = pose.hips + Vector3(Outward(side) * (kHipX + 0.02f), 0, kThighLength);
        pose.ankles[side] = knee + kShinLength * Vector3(0, -std::cos(kick), std::sin(kick));
        // A foot does not inherit the turn of its shin, so the kick is subtracted here to make it
        // follow the leg.
        pose.footPitch[side] = 12 - glm::degrees(kick);
        pose.hands[side] = knee + Vector3(Outward(side) * 0.07f * person.girth, 0.16f, 0);
    }
    PutDown(pose, -0.42f, 0.58f);
    return pose;
}

Pose Sit(const Person& person, float phase) {
    Pose pose = Seated(person, phase);
    pose.headAngles += Vector3(0, -26, 4) * Glance(phase);
    return pose;
}

/// Moves the right hand from where it rests to an offset from the lips, as far as `lift` (0..1) says.
void ToMouth(Pose& pose, Vector3 rest, Vector3 offset, float lift) {
    // Head() is built from the angles of both body and head, so these must be final. The z added
    // below is 0 at either end of the lift and 0.06 halfway, which bends the path into an arc.
    pose.hands[kRight] = Lerp(rest, TransformPoint(pose.Head(), kMouth + offset), lift);
    pose.hands[kRight].z += 0.06f * Sine(lift / 2);
}

Pose Eat(const Person& person, float phase) {
    Pose pose = Seated(person, 0);
    const float bite = Pulse(phase, 0.05f, 0.6f, 0.2f);
    pose.bodyAngles.x = 4 + 5 * bite;
    pose.headAngles.x = -9 + 4 * bite + 3 * Sine(5 * phase) * (1 - bite);
    pose.hands[kLeft] = {-0.22f, 0.86f, 0.48f};
    ToMouth(pose, {0.22f, 0.87f, 0.48f}, {0.07f, -0.09f, 0.08f}, bite);
    pose.held = kSnack;
    return pose;
}

/// A draw, and then the smoke blown upward.
void Smoke(Pose& pose, float phase) {
    const float draw = Pulse(phase, 0.05f, 0.55f, 0.17f);
    pose.headAngles += Vector3(5, 12, 0) * draw + Vector3(-14, -14, 0) * Pulse(phase, 0.5f, 0.95f, 0.15f);
    ToMouth(pose, pose.hips + Vector3(0.38f, 0.3f, 0.28f), {0.04f, -0.03f, 0.07f}, draw);
    pose.held = kCigarette;
    pose.heldAngles = Lerp(Vector3(-40, 35, 0), Vector3(-10, 15, 0), draw);
}

Pose SmokeSit(const Person& person, float phase) {
    Pose pose = Seated(person, phase);
    Smoke(pose, phase);
    return pose;
}

Pose SmokeStand(const Person& person, float phase) {
    Pose pose = Upright(person, Sine(phase));
    pose.bodyAngles = {-3, -6, 2};
    Carry(pose, person);
    Smoke(pose, phase);
    return pose;
}

Pose Wash(const Person& person, float phase) {
    Pose pose = Upright(person, 0);
    pose.hips.z = 0.06f;
    pose.bodyAngles = {13, 3 * Sine(phase), 0};
    pose.headAngles.x = 2;
    for (const Side side : kSides) {
        const float out = Outward(side);
        pose.ankles[side].z = 0.08f;
        // `out` flips the sign of both waves, so the hands circle half a turn apart.
        pose.hands[side] = {out * 0.07f, 0.9f + out * 0.045f * Cosine(phase), 0.52f + out * 0.05f * Sine(phase)};
    }
    if (person.CarriesOnBack())
        Carry(pose, person);
    else
        PutDown(pose, -HandX(person) - 0.1f, -0.1f);
    return pose;
}

}  // namespace

// "Walk" is timed for playback at kWalkPlayback. At a walking speed of 1.3 it lasts 1.2 seconds,
// is played in 1, and a planted foot then goes back by 1.3 per second. The speed is a divisor and
// must not be 0.
std::vector<Clip> Clips(float walkingSpeed) {
    // With these frame counts all kinds together fit one animation texture.
    return {
        {"Idle", 4, 56, Idle},
        {"Walk", kWalkPlayback * kStride / walkingSpeed, 28, Walk},
        {"Sit", 4, 56, Sit},
        {"Eat", 2, 36, Eat},
        {"SmokeSit", 2.6f, 40, SmokeSit},
        {"SmokeStand", 2.6f, 40, SmokeStand},
        {"Wash", 0.6f, 14, Wash},
    };
}

// At phase 0 the waves and glances of Idle are 0, so the figure stands level and looks straight
// ahead.
Pose Standing(const Person& person) {
    return Idle(person, 0);
}

}  // namespace Content::Characters
