#pragma once

#include <vector>

#include "content/characters/Cast.h"
#include "content/characters/Skeleton.h"

namespace Content::Characters {

/// A motion that loops.
struct Clip {
    const char* name;
    float seconds;
    int frameCount;
    /// The posture at a phase from 0 to 1.
    Pose (*poseAt)(const Person&, float phase);
};

/// `walkingSpeed` is what the stride is fitted to, so that a foot on the ground stays where it is.
std::vector<Clip> Clips(float walkingSpeed);
/// The posture that a figure is modelled in.
Pose Standing(const Person& person);

}  // namespace Content::Characters
