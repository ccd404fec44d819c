#pragma once

#include "engine/animation/Tween.h"
#include "theme/PageFwd.h"

namespace Railway {

class TrainTimeController;
class TrainTimeTableAvailableController;

/// The station's day, hour by hour and platform by platform. In its edit mode a panel slides in with the trains that
/// wait for a slot; the changes count only when they are confirmed.
class TrainTimeTablePage : public UIBasePage {
public:
    /// Of all 24 rows.
    static constexpr int TimeTableHeight = 4656;

    View BuildLayout();
    void OnOpen() override;
    void OnClose() override;

private:
    // The table's heights on a screen of the pages' own shape. A taller screen adds its spare room to both.
    static constexpr int TimeTableViewOriginHeight = 1380;
    static constexpr int kEditingHeight = 1142;
    static constexpr float duration = 0.5f;
    static constexpr float totalGameMin = 24 * 60;

    void OnCreate() override;
    void OnUpdate() override;
    void OnModify();
    void OnConfirm();
    void OnCancel();
    void SetEditing(bool isEditing, float seconds);
    void SetTableHeight(float height);
    void ShowPlatforms();
    void ShowAdvice();
    void FollowTable();

    Handle<Button> closeBtn, modifyBtn, confirmBtn, cancelBtn;
    Handle<TrainTimeController> table;
    Handle<TrainTimeTableAvailableController> waitingTrains;
    Handle<AnchoredRect> unscheduledTrainList, TimeTableRect, ArrorRect, containerObject;
    Handle<Label> adviceText, waitingCountText, scheduledText;
    Handle<SceneObject> waitingBadge, noTrainsNote, platformAdvice;
    std::vector<Handle<Image>> platformSigns;

    int unscheduledTrainListY = 0;
    float editingShown = 0;  // How far the panel is in, from 0 to 1.
    Tween slide;

    float timeElapsed = 0;
    float percentage = 0;  // Of the day, as the arrow shows it.
};

}  // namespace Railway
