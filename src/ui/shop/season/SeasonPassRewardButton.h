#pragma once

#include "theme/PageFwd.h"
#include "ui/shop/season/SeasonRewardPayer.h"

namespace Railway {

enum class SeasonPassRewardState { Locked, CanClaim, Claimed };

/// One track's reward in a row of the season's list. A tap claims it, or else tells what it is.
class SeasonPassRewardButton : public Component {
public:
    explicit SeasonPassRewardButton(bool isPaid) : isPaid(isPaid) {}

    View BuildLayout();
    /// Shows the reward of that row of the season's table.
    void RefreshRewardState(int rowIndex);

private:
    void OnCreate() override;
    void OnRewardClick();
    void ClaimReward();
    /// The level has been reached, and only the pass is missing.
    bool WaitsForPass() const;

    const bool isPaid;
    Handle<Button> rewardButton;
    Handle<Image> rewardIcon;
    Handle<Label> rewardCountText, rewardNameText, bubbleTipText;
    Handle<SceneObject> bgMask, lockedTip, claimedTip, canClaimTip, bubble;
    Handle<SceneObject> superRewardParticle1, superRewardParticle2;

    int index = 0;
    int level = 0;
    SeasonPrize prize;
    SeasonPassRewardState rewardState = SeasonPassRewardState::Locked;
};

}  // namespace Railway
