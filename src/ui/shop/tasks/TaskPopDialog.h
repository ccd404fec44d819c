#pragma once

#include "engine/animation/Tween.h"
#include "theme/PageFwd.h"

namespace Railway {

/// The banner that crosses the screen when a task is done. It lies over all pages and takes no taps.
class TaskPopDialog : public UIBasePage {
public:
    View BuildLayout();
    // It comes at any moment, so both leave the lock on input as another page's animation has it.
    void OnOpen() override;
    void OnClose() override;

    /// Starts the banner, which has just been opened, from the left. It closes by itself.
    void Init(int slotIndex, int taskIndex);

private:
    void BuildSequence();

    Handle<AnchoredRect> popPanel;
    Handle<Label> taskDesc;
    Tween sequence;
};

}  // namespace Railway
