#include "engine/ui/Canvas.h"
#include "theme/Theme.h"
#include "ui/main/TrainInfoBar.h"

namespace Railway {
using namespace Theme;

View ClockTrainItem::BuildLayout() {
    return Value(kSmall).Bind(infoText, "infoText");
}

View TrainInfoBar::Board() {
    View ticker = View("TrainInfoBar").CenterOn(kMiddle).Size(1).With<TrainInfoBar>([](TrainInfoBar& bar) {
        Widget<ClockTrainItem>().Pin(kLeftSide).Bind(bar.clockTrainItem).BuildUnder(bar.Object());
    });
    return View("Board")
        .On("round_24", kShade)
        .Height(60)
        .GrowX()
        .With<CanvasGroup>([](CanvasGroup& group) { group.SetAlpha(0); })
        .Add(View("Window").Cover(Padding::Symmetric(18, 0)).Clipped().Add(std::move(ticker)));
}

}  // namespace Railway
