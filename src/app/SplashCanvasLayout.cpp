#include "app/SplashCanvas.h"
#include "engine/ui/Canvas.h"
#include "theme/Theme.h"

namespace Railway {
using namespace Theme;

View SplashCanvas::BuildLayout() {
    View progress = Column(Row(Paragraph({}, kBody.Outlined()).Bind(textTips, "textTips")).MinHeight(108),
                           ProgressBar(BarFill(kBuy).Bind(imageLoading, "imageLoading").With<Image>([](Image& fill) {
                               fill.SetFillAmount(0);
                           }),
                                       {}, 54));
    View ageNotice = Panel(
        Title("Splash_AgeTitle"),
        Column(Paragraph("Splash_AgeText"), Row(TextButton(Green, "Shop7").Bind(btnCloseAgeTip, "btnCloseAgeTip")))
            .Gap(36));

    return Stack(CoverPicture("splash_backdrop"),
                 Picture("logo").Pin(kTop, {0, -192}).Bobbing().Bind(paneLogo, "paneLogo"),
                 Stack(Value(kHuge.Sized(120).Outlined(kBuy), "奥凡铁路")
                           .Pin(kTop, {0, -312})
                           .Bind(paneLogoCn, "paneLogoCn"))
                     .Cover()
                     .Bind(rootPaneCn, "rootPaneCn"),
                 Stack(progress.Width(864).Bind(paneProgress, "paneProgress"))
                     .Pin(kBottom, {0, 132})
                     .Bind(progressParent, "progressParent"),
                 Value(kTiny.Outlined()).Pin(kBottomRight, {-36, 36}).Bind(versionNumber, "versionNumber"),
                 SmallButton(White, Value(CaptionStyle(White, 36), "3+"))
                     .MinWidth(kTouchSize)
                     .Pin(kBottomLeft, {36, 36})
                     .Bind(btnAgeTip, "btnAgeTip"),
                 Dimmed(ageNotice).Cover().Bind(paneAgeTipPop, "paneAgeTipPop"))
        .With<Canvas>();
}

}  // namespace Railway
