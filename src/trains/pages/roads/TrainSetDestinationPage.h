#pragma once

#include "theme/PageFwd.h"

namespace Railway {

class TrainAvailableHorzontalController;
class TrainSetDestinationController;

/// Which train runs on which road. Nothing reaches the record until the player confirms, which leads on to the
/// timetable.
class TrainSetDestinationPage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;
    /// Turns to the road at this position.
    void JumpToCell(int index);

private:
    void OnCreate() override;
    void OnCloseClick();
    void OnConfirmClick();

    Handle<Button> closeBtn, cancelBtn, confirmBtn;
    Handle<TrainSetDestinationController> trainSetDestinationController;
    Handle<TrainAvailableHorzontalController> trainAvailableHorzontalController;
};

}  // namespace Railway
