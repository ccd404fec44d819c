#pragma once

#include "engine/animation/Easing.h"
#include "services/tutorial/steps/NoviceStepBase.h"

namespace Railway {

enum class GuideCameraType { Follow, Focus, DirectSet };
enum class GuideFollowType { FirstBus, FirstPassenger };

/// Moves the camera: at once, in a glide, or after the first bus until it has unloaded, or after the first passenger
/// until that one is being served.
class NoviceStepCamera : public NoviceStepBase {
public:
    void Execute() override;

    GuideCameraType guideCameraType = GuideCameraType::Follow;
    GuideFollowType guideFollowType = GuideFollowType::FirstBus;
    Vector3 offset;  ///< The point to look at.
    float size = 0;
    float focusTime = 0;
    Easing focusEase = Easing::Unset;
    /// Gives the camera's input lock the value `isDisableInput`, which outlasts the step.
    bool isChangeDisableInput = false;
    bool isDisableInput = false;

private:
    void Focus();
    Routine FollowFirstBus();
    Routine FollowFirstPassenger();
    void EndFollow();
};

}  // namespace Railway
