#pragma once

#include "data/tables/Enums.h"
#include "engine/animation/Tween.h"
#include "engine/core/DateTime.h"
#include "theme/PageFwd.h"

namespace Railway {

class TaskPage;

/// One slot's row on the tasks page. It follows its task's progress, and pays the reward when that is claimed.
class TaskItem : public Component {
public:
    /// The ad task's row looks different, and tells when it is renewed.
    explicit TaskItem(bool hasCountDown) : hasCountDown(hasCountDown) {}

    View BuildLayout();
    void Init(int slot, TaskPage& page);

    static const Sprite* GetRewardIcon(TaskRewardType rewardType);
    static Color GetRewardDescColor(TaskRewardType rewardType);

private:
    struct Reward {
        TaskRewardType type;
        int count;
    };

    View BuildButtons();

    void OnCreate() override;
    void OnUpdate() override;
    void RefreshState();
    void RefreshNormalTask();
    void RefreshAdTask();
    /// Answers whether the task is done.
    bool ShowProgress(int progress, int target, bool canJump);
    Reward GetReward() const;

    void OnJumpToClick();
    void OnReclaimClick();
    void OnItemFlyDone(Reward reward);
    static void AddReward(TaskRewardType rewardType, int count);
    void BuildSequence();

    const bool hasCountDown;
    Handle<AnchoredRect> bgRect;
    Handle<Image> bgImage, statusFlag, subjectIcon, rewardIcon;
    Handle<Label> descText, rewardDescText, countDownText;
    Handle<SceneObject> btnsItem;
    Handle<Label> progressDescText, progressDescTextSmall;  // Each is the caption of its bar.
    std::vector<Handle<Image>> progressFills;
    Handle<Button> reclaimBtn, jumpBtn;
    Handle<Label> reclaimDescText;
    Color normalBgColor, highlightBgColor;

    int slotIndex = 0;
    int taskIndex = -1;
    Handle<TaskPage> taskPage;
    Tween sequence;
    DateTime adTaskEnd;  // As of the claim: the ad task may be renewed while its reward is in the air.
    /// False from a claim until the row has slid out. It shows the old task so long, and takes no second claim.
    bool enableAutoFresh = true;
};

}  // namespace Railway
