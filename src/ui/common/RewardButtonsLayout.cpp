/*
 * Stacks the three buttons in one place, each hidden until `RewardButtons::Show` activates the one
 * that applies.
 */
#include "theme/Theme.h"
#include "ui/common/RewardButtons.h"

namespace Railway {
using namespace Theme;

View RewardButtons::BuildLayout() {
    const bool isBig = size == Size::Big;
    const float iconSize = isBig ? 84 : 60;
    const TextStyle style = CaptionStyle(Green, isBig ? 44 : 34);
    // Runs once per button, so `captions` and `details` gather three labels each, and `SetCaption`
    // and `SetDetail` reach them all.
    const auto button = [&](View icon) {
        View words = Column(Text(term, style).Bind(captions, "caption"),
                            Value(style.Sized(kSmallestText)).Hidden().Bind(details, "detail"));
        return (isBig ? BigButton(Green) : SmallButton(Green)).Add(std::move(icon)).Add(words.Gap(-6)).Hidden();
    };

    // The fixed size keeps the caption from shifting when icon and spinner change places.
    View video = Stack(Icon("freeAds_big", iconSize).Bind(hasAds, "hasAds"), Spinner().Hidden().Bind(noAds, "noAds"))
                     .Size(iconSize);
    View ticket =
        Icon("icon_ticket", iconSize)
            .Add(Value(kTiny.Outlined()).CenterOn(kBottomRight, {-18, 12}).Bind(textTicketCount, "textTicketCount"));
    return Stack(button(video).Shining().With<UIRefresh>().Bind(adUIRefresh).Bind(btnAd, "btnAd"),
                 button(ticket).Bind(btnTicket, "btnTicket"),
                 button(Icon("icon_no_ads", iconSize)).Bind(btnSkipAd, "btnSkipAd"))
        .Arrange(Align::Stretch, Align::Stretch);
}

}  // namespace Railway
