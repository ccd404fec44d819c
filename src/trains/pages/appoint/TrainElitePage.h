#pragma once

#include "theme/PageFwd.h"

namespace Railway {

class TrainComparison;

/// Changes the route category of the roster's chosen train, for diamonds.
class TrainElitePage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;
    void OnClose() override;

private:
    static constexpr int kOptionCount = 4;

    /// Stands for the row of the category table at the same position.
    struct RoadNode {
        Handle<Button> button;
        Handle<Image> icon;
        Handle<Label> name;
        Handle<SceneObject> currentMark, yellowSquare;
    };

    void OnCreate() override;
    void ResetRoadNode(int eliteRoadId);
    void OnElite(int option);
    void RefreshEliteColor();
    void OnChange();
    /// Nothing for the category that the train has already.
    int Price() const;

    Handle<Button> bgCloseBtn, closeBtn, changeBtn;
    Handle<Label> priceText;
    Handle<TrainComparison> comparison;
    RoadNode roadNodes[kOptionCount];
    int trainId = 0;
    int selectedId = 0;
};

}  // namespace Railway
