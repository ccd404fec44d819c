#include "theme/Theme.h"
#include "ui/main/district/DistrictPage.h"

namespace Railway {
using namespace Theme;

View DistrictPage::BuildSheet(View body, View underTitle) {
    // The picture stands in the room that the header leaves at its left, and rises above its edge.
    View title = Column(Value(kTitle.Sized(50)).Arrange(Align::Start).Bind(titleText, "titleText"),
                        std::move(underTitle), Icon("", 204).CenterOn(kLeftSide, {-24, 27}).Bind(titleImage))
                     .Gap(0)
                     .Pad({90, 0, 24, 0})
                     .GrowX();
    return Sheet(std::move(title), std::move(body), CloseButton().Bind(closeBtn, "closeBtn"),
                 OutsideButton().Bind(bgCloseBtn, "bgCloseBtn"));
}

View DistrictPage::BuildWarning() {
    return Widget<RequirementWarning>().Bind(warning).Bind(requireBtn, "requireBtn");
}

}  // namespace Railway
