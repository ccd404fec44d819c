#pragma once

#include "engine/scene/Template.h"
#include "theme/PageFwd.h"

namespace Orvane {
struct TrainRecordData;
}

namespace Railway {

class TrainStars;

/// The train that was tapped in the roster: what it is, where it runs and what a departure earns. Copies of it are
/// spent here on stars.
class TrainInfoPage : public UIBasePage {
public:
    /// The factors of a departure's income. Those of the run change only while a timetabled train is shown.
    struct Figures {
        float TrainAdd = 0;
        float SeatPercent = 0;
        int TicketPrice = 0;
        int EliteValue = 1;
    };
    /// Of the train that was shown last, for the pages that open from here.
    static Figures& Shown();

    View BuildLayout();
    void OnOpen() override;
    void OnClose() override;

private:
    void OnCreate() override;
    void ShowTrain(const TrainRecordData& train);
    void ShowRun(const TrainRecordData& train);
    void RefreshStars(const TrainRecordData& train);
    void RefreshIncome(const TrainRecordData& train);
    void OnUp();
    void OnElite();
    void OnAppoint();
    void GoOnTo(const TemplateRef& page);

    Handle<Button> bgCloseBtn, closeBtn, upBtn, eliteBtn, appointBtn;
    Handle<Label> titleText, descText, destinationText, setOutTimeText, eliteRoadText, trainHoldText;
    Handle<Label> trainAddText, seatPercentText, ticketPriceText, eliteAddText, profitText;
    Handle<Image> detailIcon, smallBgIcon, smallPreviewIcon, linePerkIcon, elitePerkIcon, perkIcon;
    Handle<SceneObject> noSetText, destinationNode, buildPlus;
    Handle<TrainStars> stars;
    int trainId = 0;
};

}  // namespace Railway
