#pragma once

#include "engine/audio/AudioClip.h"
#include "theme/PageFwd.h"

namespace Railway {

/// The first screen. It starts the framework, shows a bar and tips for three seconds while the game scene is prepared,
/// and then lets that scene in. If the start fails it stays, with the reason in place of the tips.
class SplashCanvas : public Component {
public:
    View BuildLayout();

private:
    static constexpr float kSeconds = 3;
    static constexpr float kSecondsPerTip = 2;
    static constexpr float kSecondsLeftAtConsent = 1.3f;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void StartFramework();
    void CountDown();
    void RefreshTips();
    std::string GetRandomTip() const;
    void OnAgeTipClick() { ShowAgeNotice(true); }
    void OnCloseAgeTipClick() { ShowAgeNotice(false); }
    void ShowAgeNotice(bool show);

    Handle<Label> versionNumber, textTips;
    Handle<Image> imageLoading;
    Handle<SceneObject> paneProgress, progressParent, paneLogo, paneLogoCn, rootPaneCn, paneAgeTipPop;
    Handle<Button> btnAgeTip, btnCloseAgeTip;
    AudioClip BGMLoading = AudioClip::Named("BGMLoading");

    float duration = kSeconds;
    float timer = 2.2f;  // Overdue, so that the first tip shows at once.
    std::string lastTip;
    int frameCount = 0;
    bool isProgressBreak = false;
    bool isPreLoadOver = false;
    bool isATTChecked = false;
};

}  // namespace Railway
