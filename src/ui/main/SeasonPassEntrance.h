#pragma once

#include "theme/PageFwd.h"

namespace Engine {
class ParticleSystem;
}

namespace Railway {

/// The main page's way to the season pass. It tells what unlocks the pass, how far its level is or what waits there,
/// and how long the season lasts.
class SeasonPassEntrance : public Component {
public:
    View BuildLayout();
    void RefreshState();

private:
    void OnCreate() override;
    void OnEnable() override { RefreshState(); }
    void OnUpdate() override;
    void OnStarFlyDone();
    void OnSeasonPassClick();
    void ShowProgress();
    void ShowTip(const char* term, const Sprite* background);

    Handle<Button> seasonPassBtn;
    Handle<Image> bg, progressBarImage;
    Handle<SceneObject> countDownGo, lockedInfoGo, progressBarGo, TextTipGo;
    Handle<Label> countDownText, lockedInfoText, progressBarText, textTipText;
    Handle<ParticleSystem> starParticle;
    const Sprite* normalBg = nullptr;
    const Sprite* highlightBg = nullptr;

    float refreshTimeInterval = 0;
};

}  // namespace Railway
