#include "theme/Theme.h"
#include "trains/pages/TrainCard.h"
#include "trains/pages/roster/DestinationTrainController.h"
#include "trains/pages/roster/TrainMainPage.h"

namespace Railway {
using namespace Theme;

View DestinationTrainNodeContent::BuildLayout() {
    return Stack(Widget<TrainCard>(300.0f).Bind(card),
                 Icon("icon_arrow_up", 72).CenterOn(kRightSide, {-36, -6}).Bobbing().Bind(buildPlus, "buildPlus"))
        .Tappable()
        .Bind(btn);
}

View DestinationTrainNodeCellView::BuildLayout() {
    return Row(Repeat(DestinationTrainController::numberOfCellsPerRow,
                      [this](int) { return Widget<DestinationTrainNodeContent>().Bind(rowCellViews); }))
        .Gap(18)
        .Pad(24, 0)
        .Arrange(Align::Start);
}

View DestinationTrainController::BuildLayout() {
    return List(kVertical, 18, Padding::Symmetric(0, 24)).Bind(previewScroller);
}

View TrainMainPage::BuildLayout() {
    return TallDialog(
        Title("Roster_Title"),
        Column(Inset(Widget<DestinationTrainController>().Bind(destinationTrainController, "previewScroller")).Pad(0),
               Row(Amount("icon_trains", Text("Roster_Count", kNumber).Bind(countText, "countText"), 84), SpacerX(),
                   BigButton(Yellow, Icon("icon_chest", 84), Text("Roster_GetTrains", CaptionStyle(Yellow)))
                       .Bind(getTrainBtn, "getTrainBtn"))
                   .Pad(12, 0)),
        CloseButton().Bind(closeBtn, "closeBtn"), OutsideButton().Bind(bgCloseBtn, "bgCloseBtn"));
}

}  // namespace Railway
