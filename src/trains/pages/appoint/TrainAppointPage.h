#pragma once

#include "theme/PageFwd.h"

namespace Railway {

class ClockTimeController;
class DestinationController;
class TrainComparison;

/// Gives the roster's chosen train a road and an hour in one go, and shows beforehand what that would change.
class TrainAppointPage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;
    void OnClose() override;

private:
    void OnCreate() override;
    void RefreshRoadAfterText();
    void RefreshSeatPercentText(int clock);
    void RefreshBtn(bool canAppoint);
    bool HasRoomOnRoad() const;
    void OnChangeClick();

    Handle<Button> bgCloseBtn, closeBtn, changeBtn;
    Handle<DestinationController> roads;
    Handle<ClockTimeController> hours;
    Handle<TrainComparison> comparison;
    int trainId = 0;
};

}  // namespace Railway
