#pragma once

#include "theme/PageFwd.h"

namespace Railway {

class TaskItem;

/// The three normal tasks and the ad task, each with its reward.
class TaskPage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;

    /// Closes the page, and then goes to where that normal task is done.
    void OnJumpToClick(int taskIndex);

private:
    void OnCreate() override;
    void CheckDisplayAllTaskDoneDesc();
    void OnCloseClick();
    void JumpToInternal();

    Handle<Button> closeBtn, bgCloseBtn;
    std::vector<Handle<TaskItem>> taskItems;  // By slot.
    Handle<SceneObject> allTaskDoneDesc;
    int jumpToTaskIndex = -1;
};

}  // namespace Railway
