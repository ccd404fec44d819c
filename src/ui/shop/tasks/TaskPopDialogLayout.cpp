#include "engine/ui/Canvas.h"
#include "theme/Theme.h"
#include "ui/shop/tasks/TaskPopDialog.h"

namespace Railway {
using namespace Theme;

View TaskPopDialog::BuildLayout() {
    constexpr int kOverPopUps = 20'000;
    View words = Column(Text("Task_Toast", kNumber.Colored(kGoInk)).Arrange(Align::Start),
                        Paragraph({}, kBody.Sized(34)).Arrange(Align::Start).Bind(taskDesc, "taskDesc"));
    View banner = Row(SelectionFrame(kGo), Stack(Rays(162), Icon("icon_check", 108).Pulsing()), words.Gap(0).GrowX())
                      .On("round_24")
                      .Gap(30)
                      .Pad(36, 24)
                      .Width(1032);
    // The banner lies over the ticker: any lower, it would hide the facility whose upgrade has completed the task.
    return View("Page")
        .Cover()
        .With<Canvas>([](Canvas& layer) {
            layer.overrideSorting = true;
            layer.sortingOrder = kOverPopUps;
        })
        .Add(banner.Pin(kTop, {0, -114}).Bind(popPanel, "popPanel"));
}

}  // namespace Railway
