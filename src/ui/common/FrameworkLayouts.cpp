/*
 * Describes the framework's screens as views and registers a builder for each under a template
 * path. Given an object, a builder adds the screen's component to it, lets the matching `LayoutOf`
 * compose the view and tie its controls to the component's handles, and then builds that view into
 * the object. The screens share a few helpers and three sorting orders, which rise from ads
 * through dialogs to the console. What the controls do is left to the components.
 */
#include "ui/common/FrameworkLayouts.h"

#include "engine/gui/GuiWindow.h"
#include "engine/ui/Canvas.h"
#include "framework/ads/AdsDummyCanvas.h"
#include "framework/config/BuildConfig.h"
#include "framework/console/FrameRateMonitor.h"
#include "framework/console/GMManager.h"
#include "framework/dialogs/ModalDialogs.h"
#include "framework/widgets/LinkOpener.h"
#include "theme/Theme.h"

namespace Railway {
using namespace Theme;

namespace {

// All of these lie over every page.
constexpr int kAdsOrder = 30'000;
// Above the ads, so that a dialog is not covered by one.
constexpr int kDialogOrder = 31'000;
// The highest of the three, which keeps the console's button within reach over ads and dialogs.
constexpr int kConsoleOrder = 32'750;

/// A screen of its own that lets taps through. Pin things to it.
View Overlay(int sortingOrder) {
    // The order is captured by value because the canvas is set up when the view is built, after
    // this function has returned.
    return View("Overlay").With<Canvas>([=](Canvas& canvas) {
        canvas.SetReferenceResolution(BuildConfig::Instance().ReferenceResolution);
        canvas.sortingOrder = sortingOrder;
    });
}

/// Where an ad would play.
View BlankScreen() {
    return Column(Glyph("glyph_video", 168, kMutedInk), Text("Ads_NotReal", kNumber.Colored(kInset)))
        .On("raised_card", kInk)
        .Height(432)
        .Pad(36)
        .Arrange(Align::Center);
}

// Serves both the banner and the native ad. It sets no size of its own, since the banner is given
// a height and the native ad gets its size from outside.
View AdStrip() {
    return Row(Glyph("glyph_video", 60), Text("Ads_NotReal", kSmall.Colored(kWhite)))
        .With<Image>()
        .Tint(kInk)
        .Solid()
        .Gap(24)
        .Pad(kStep);
}

View LayoutOf(AdsDummyCanvas& ads) {
    // There is one way out of this ad, the continue button. The rewarded one below has two, bound
    // to separate handles, so that the component can tell a claimed reward from an early close.
    View interstitial = Panel(
        Title("Ads_BreakTitle"),
        Column(BlankScreen(), Row(TextButton(Blue, "Ads_Continue").Bind(ads.closeInterstitial, "closeInterstitial")))
            .Gap(36));
    View rewarded =
        Panel(Title("Ads_VideoTitle"),
              Column(BlankScreen(), Paragraph("Ads_VideoDesc"),
                     Row(TextButton(Green, "Ads_GetReward").Shining().Bind(ads.getVideoReward, "getVideoReward")))
                  .Gap(36),
              CloseButton().Bind(ads.closeRewardedVideo, "closeRewardedVideo"));
    // The caller gives its size, so only the rectangle is pinned: a pinned view would shrink to its content.
    View native = AdStrip()
                      .Add(GlyphButton(Red, "glyph_close", 60).Bind(ads.closeNativeAd, "closeNativeAd"))
                      .With<AnchoredRect>([](AnchoredRect& rect) { rect.Pin(kTopLeft); });

    // Each kind of ad has a handle of its own and can be switched without touching the others. The
    // native strip lies in a container that covers the overlay, so its top left pin counts from
    // the corner of the whole area.
    return Overlay(kAdsOrder)
        .Add(AdStrip().Height(144).Dock(kBottom).Bind(ads.bannerObject, "bannerObject"))
        .Add(View("Container")
                 .Cover()
                 .Add(native.Bind(ads.nativeObject, "nativeObject"))
                 .Bind(ads.nativeContainer, "nativeContainer"))
        .Add(Dimmed(std::move(interstitial)).Cover().Bind(ads.interstitialObject, "interstitialObject"))
        .Add(Dimmed(std::move(rewarded)).Cover().Bind(ads.rewardedVideoObject, "rewardedVideoObject"));
}

// This component has no controls to bind, so the parameter serves only to choose the overload.
View LayoutOf(AdsInterVideoTipCanvas&) {
    return Modal(kAdsOrder, Row(Spinner(), Text("Ads_BreakTitle", kHeading.Outlined())).Gap(24));
}

// Unlike the rating dialog, this one adds no close button: agreeing is the button it offers.
View LayoutOf(PrivacyCanvas& dialog) {
    return Modal(kDialogOrder,
                 Panel(Title("Privacy_Title"),
                       Column(Icon("icon_shield", 192),
                              Paragraph("Privacy_Desc").With<LinkOpener>().Bind(dialog.linkOpener, "linkOpener"),
                              Row(TextButton(Green, "Privacy_Agree").Bind(dialog.btnAgree, "btnAgree")))
                           .Gap(36)));
}

View LayoutOf(RateCanvas& dialog) {
    return Modal(kDialogOrder, Panel(Title("Rate_Title"),
                                     Column(Picture("art_rate"), Paragraph("Rate_Desc"),
                                            Row(TextButton(Green, "Rate_Now").Bind(dialog.marketBtn, "marketBtn")))
                                         .Gap(36),
                                     CloseButton().Bind(dialog.closeBtn, "closeBtn")));
}

// The paragraph is left empty for the component to fill. The button borrows the term "Shop7",
// which `UIManager::CommonPopSingle` also uses for its single button.
View LayoutOf(CADPACanvas& dialog) {
    return Modal(kDialogOrder, Panel(Title("AgeRating_Title"),
                                     Column(Icon("icon_info", 168), Paragraph().Bind(dialog.infoText, "infoText"),
                                            Row(TextButton(Green, "Shop7").Bind(dialog.btnOK, "btnOK")))
                                         .Gap(36)));
}

// At the left edge, which the window leaves free.
View LayoutOf(GMManager& console) {
    // The minimum width keeps a button with such a short caption large enough to tap.
    return Overlay(kConsoleOrder)
        .Add(Pill(kShade, Value(kTiny).Bind(console.fps, "fps")).Pin(kBottomLeft, {6, 6}))
        .Add(SmallButton(Blue, Value(CaptionStyle(Blue, 36), "GM"))
                 .MinWidth(kTouchSize)
                 .Pin(kLeftSide, {kStep, -300})
                 .Bind(console.gmButton, "gmButton"))
        .Add(View("Window").Cover().With<GuiWindow>().Bind(console.window, "window"));
}

View MonitorLayout() {
    // The label is built from inside this callback because its handle belongs to the monitor,
    // which does not exist before then.
    View bars = View("Bars").Size(480, 144).With<FrameRateMonitor>([](FrameRateMonitor& monitor) {
        Value(kTiny.Outlined()).Pin(kTop).Bind(monitor.summary).BuildUnder(monitor.Object());
    });
    return Stack(std::move(bars)).With<Image>().Tint(kShade).Pad(kStep).Pin(kBottomRight, {-kStep, kStep});
}

// The component is added first, since the layout binds to its fields. `T` selects the overload, so
// a new screen needs a `LayoutOf` declared above this template and a line in
// `RegisterFrameworkTemplates`.
template <class T>
void RegisterScreen(const std::string& path) {
    Template::Register(path, [](SceneObject& object) { LayoutOf(object.Add<T>()).BuildInto(object); });
}

}  // namespace

// Has to run before any of these paths is asked for.
void RegisterFrameworkTemplates() {
    RegisterScreen<AdsDummyCanvas>("UI/AdsDummyCanvas");
    RegisterScreen<AdsInterVideoTipCanvas>("UI/AdsInterVideoTipCanvas");
    RegisterScreen<PrivacyCanvas>("UI/PrivacyCanvas");
    RegisterScreen<RateCanvas>("UI/RateCanvas");
    RegisterScreen<CADPACanvas>("UI/CADPACanvas");
    RegisterScreen<GMManager>("UI/GMCanvas");
    // Registered directly, because the monitor component sits on the inner "Bars" view and not on
    // the root object.
    Template::Register("UI/FrameRateMonitor", [](SceneObject& object) { MonitorLayout().BuildInto(object); });
}

}  // namespace Railway
