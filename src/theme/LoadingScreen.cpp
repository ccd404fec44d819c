/*
 * Composes the loading screen from the caller's three parts and builds a progress panel whose
 * label and bar the caller reaches through handles.
 */
#include "theme/LoadingScreen.h"

#include "theme/Theme.h"

namespace Railway::Theme {

View LoadingScreen(View logo, View progress, View version) {
    return Stack(CoverPicture("splash_backdrop"), logo.Pin(kTop, {0, -168}).Bobbing(), progress.Pin(kBottom, {0, 144}),
                 version.Pin(kBottomRight, {-36, 36}));
}

View LoadingProgress(Handle<Label>& textTips, Handle<Image>& bar, const char* barName) {
    // Starts at 0, so the bar is empty until the caller fills it through the handle.
    View fill = BarFill(kBuy).With<Image>([](Image& image) { image.SetFillAmount(0); }).Bind(bar, barName);
    return Column(Row(Paragraph({}, kBody.Colored(kWhite)).Bind(textTips, "textTips")).MinHeight(96),
                  ProgressBar(fill, {}, 48))
        .On("round_36", kShade)
        .Gap(kStep)
        .Pad(30, 24)
        .Width(924);
}

}  // namespace Railway::Theme
