#pragma once

#include "engine/ui/ListView.h"
#include "theme/PageFwd.h"

namespace Railway {

class TrainPicture;

/// Marks a train's hour on a road's time line.
class TrainLineNode : public Control {
public:
    View BuildLayout();
    void Init(int trainId);

private:
    Handle<TrainPicture> picture;
    Handle<Image> colorArror;
};

/// A road's row: unlocked, with its figures and its day's trains; next to unlock, with its conditions; or hidden.
class TrainLineContent : public ListCell {
public:
    View BuildLayout();
    void SetData(int rowIndex, int rowRoadId);
    void RefreshCellView() override { RefreshNode(); }

private:
    // The time line, from its middle.
    static constexpr int timeLineWidth = 892;
    static constexpr int timeLinePosX = -446;
    static constexpr int nodePos = 88;
    static float PlaceOfHour(int hour) { return hour / 24.0f * timeLineWidth + timeLinePosX; }

    View BuildUnlockNode();
    View BuildLockNode();
    void OnCreate() override;
    void RefreshNode();
    void RefreshRoadInfo();
    void ShowHiddenRoad();
    void CalculateRoadCrowdState();
    void RefreshUnlockConditions();
    void RefreshMarkers();
    TrainLineNode& SpawnMarker();
    void SetTrainNodePos(int position, int clockTime);
    void OnUnlockClick();
    void OnSelectClick();

    Handle<Label> nameText, cashText, stateText, ticketText, noTrainText;
    Handle<Label> unlockRateText, unlockDescText, unlockCashText;
    Handle<Image> roadImage, bgColorImage, bgImage, stateImage;
    Handle<SceneObject> unlockNode, lockNode, unknowNode, timeLine;
    Handle<Button> unlockBtn, selectBtn;
    std::vector<Handle<TrainLineNode>> trainLineNodeCapacity;
    int index = 0, roadId = 0, unlockLevel = 0, unlockCash = 0;
};

}  // namespace Railway
