/*
 * Builds the clipped window and the ticker inside it. The origin lies 600 units left of the
 * window's right edge, so a ticker at 600 has its text begin exactly there.
 */
#include "engine/ui/Canvas.h"
#include "ui/main/HudViews.h"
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
    // A scroll begins at the window's right edge, however wide that is.
    View origin = View("Origin").CenterOn(kRightSide, {-kScrollFrom, 0}).Add(std::move(ticker));
    // Starts transparent. FreshData finds this group among the ticker's parents and fades it in
    // when there is text.
    return View("Board")
        .On("round_24", kHudShade)
        .Height(60)
        .GrowX()
        .With<CanvasGroup>([](CanvasGroup& group) { group.SetAlpha(0); })
        .Add(View("Window").Cover(Padding::Symmetric(18, 0)).Clipped().Add(std::move(origin)));
}

}  // namespace Railway
