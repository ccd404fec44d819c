/*
 * Builds the splash screen's tree of views and binds its parts to the handles that SplashCanvas
 * works with at run time. The logos, the progress bar and the age notice are made first and then
 * set into the common loading screen.
 */
#include "app/SplashCanvas.h"
#include "engine/ui/Canvas.h"
#include "theme/LoadingScreen.h"
#include "theme/Theme.h"

namespace Railway {
using namespace Theme;

View SplashCanvas::BuildLayout() {
    View logos = Stack(Picture("logo").Bind(paneLogo, "paneLogo"),
                       Stack(Value(kHuge.Sized(120).Outlined(kBuy), "奥凡铁路").Bind(paneLogoCn, "paneLogoCn"))
                           .Bind(rootPaneCn, "rootPaneCn"));
    // The pane and its parent are bound separately, because OnStart attaches the one to the other
    // through these handles.
    View progress = Stack(LoadingProgress(textTips, imageLoading, "imageLoading").Bind(paneProgress, "paneProgress"))
                        .Bind(progressParent, "progressParent");
    View ageButton = SmallButton(White, Value(CaptionStyle(White, 36), "3+")).MinWidth(kTouchSize);
    // The notice is added last, dimmed and over the whole screen. OnStart hides it until the age
    // button is clicked.
    View ageNotice = Panel(
        Title("Splash_AgeTitle"),
        Column(Paragraph("Splash_AgeText"), Row(TextButton(Green, "Shop7").Bind(btnCloseAgeTip, "btnCloseAgeTip")))
            .Gap(36));

    return LoadingScreen(logos, progress, Value(kTiny.Outlined()).Bind(versionNumber, "versionNumber"))
        .Add(ageButton.Pin(kBottomLeft, {24, 24}).Bind(btnAgeTip, "btnAgeTip"))
        .Add(Dimmed(ageNotice).Cover().Bind(paneAgeTipPop, "paneAgeTipPop"))
        .With<Canvas>();
}

}  // namespace Railway
