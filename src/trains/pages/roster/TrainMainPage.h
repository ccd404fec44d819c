#pragma once

#include "theme/PageFwd.h"

namespace Railway {

class DestinationTrainController;

/// Every train that the player owns, as cards.
class TrainMainPage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;
    void OnClose() override;

private:
    void OnCreate() override;
    void OnGetTrain();

    Handle<Button> bgCloseBtn, closeBtn, getTrainBtn;
    Handle<Label> countText;
    Handle<DestinationTrainController> destinationTrainController;
};

}  // namespace Railway
