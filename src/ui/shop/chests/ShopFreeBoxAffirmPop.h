#pragma once

#include "theme/PageFwd.h"

namespace Railway {

class RewardButtons;

/// Offers a normal chest: for nothing, or for a video while the next free one cools down.
class ShopFreeBoxAffirmPop : public UIBasePage {
public:
    enum class Mode { Free, Video };

    View BuildLayout();
    /// Right after opening.
    void ChangeMode(Mode newMode);
    void OnClose() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowCountdown();

    void OnFreeClicked();
    /// For the ad-free button too.
    void OnAdClicked();
    void OnTicketClicked();
    void OnVideoReward();
    void OnCloseClicked();

    Handle<Button> closeBtn, btnFree;
    Handle<RewardButtons> reward;
    Handle<SceneObject> timeNode;
    Handle<Label> timeText;
    Mode mode = Mode::Free;
    float timer = 0;
};

}  // namespace Railway
