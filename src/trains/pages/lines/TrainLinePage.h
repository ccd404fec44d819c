#pragma once

#include "theme/PageFwd.h"

namespace Railway {

class TrainLineController;

/// The railway's roads: those that run, the next one to unlock, and a hint of the one after it.
class TrainLinePage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;
    void OnClose() override;
    void OpenCongratsPanel(const std::string& lineName, const Sprite* sprite);

private:
    static constexpr auto Play = "Play";

    View BuildCongratsPanel();
    void OnCreate() override;
    void OnConfirm();
    void OnCongratsClick();

    Handle<Button> bgCloseBtn, closeBtn, confirmBtn, congratsOK;
    Handle<TrainLineController> lines;
    Handle<SceneObject> congratsPanel;
    Handle<Animator> congratsAnimator;
    Handle<Label> trainLineName;
    Handle<Image> trainLineBg;
};

}  // namespace Railway
