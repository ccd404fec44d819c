#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "services/tutorial/steps/NoviceStepBase.h"

namespace Engine {
class ScrollView;
}

// The steps that take place among the controls. Their waits are in real time.
namespace Railway {

/// The station master says something.
class NoviceStepDialog : public NoviceStepBase {
public:
    void Execute() override;

    std::vector<std::string> IDTs;
    bool isAnimIn = true;
    bool isAnimOut = true;
    AudioClip voiceClip;
};

/// Waits for a tap on a control of a page, or without a page on whatever lies under the step's own rectangle.
class NoviceStepButton : public NoviceStepBase {
public:
    void Execute() override;

    TemplateRef page;
    int targetIndex = 0;  ///< Among the page's `UIGuideTargets`.
    GuideTipType guideTipType = GuideTipType::CircleLeft;
    float waitDuration = 0.6f;
    /// For a page that may close by itself: the step then goes on without its tap.
    bool endsWithPage = false;

private:
    void OnUpdate() override;
    void Cover(const AnchoredRect& control);

    double startTime = 0;
};

/// Waits until the player has scrolled a page's list far enough, and stops the list exactly there.
class NoviceStepScroller : public NoviceStepBase {
public:
    void Execute() override;
    void PostExecute() override;

    TemplateRef page;
    int targetIndex = 0;
    /// The hole is the step's own rectangle, not the list's.
    bool customGuideRect = false;
    float scrollerTargetPosition = 0;  ///< From 0 at the list's start to 1 at its end.
    float waitDuration = 0.4f;

private:
    Routine Run();

    Handle<ScrollView> list;  // Once the hole is open.
};

}  // namespace Railway
