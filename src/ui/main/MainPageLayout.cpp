#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleGraphic.h"
#include "ui/common/FlyItemManager.h"
#include "ui/main/HudViews.h"
#include "ui/main/MainPage.h"
#include "ui/main/RankTipAnchoredMove.h"
#include "ui/main/SeasonPassEntrance.h"
#include "ui/main/SlidePane.h"
#include "ui/main/StarCollectButton.h"

// The hourly bars have the left side to themselves, below the season pass; what is for sale or on offer keeps to the
// right. That way nothing meets even when everything shows at once.
namespace Railway {
using namespace Theme;

namespace {

constexpr float kDockHeight = 144;
/// Clears the icons that stand out of the dock.
constexpr float kAboveDock = kDockHeight + 7 * kStep;
constexpr float kBelowInfoBar = kInfoBarHeight + 18;

/// A tile of the dock, with its icon standing out over the top.
View Destination(View icon, const char* term, View badge = {}) {
    return Stack(Text(term, kSmall.Colored(kInk)), icon.CenterOn(kTop, {0, -15}), std::move(badge))
        .Named("Destination")
        .On("button_big_white")
        .Height(138)
        .EvenWidth()
        .Arrange(Align::Center, Align::End)
        .Pad({9, 21, 9, 0})
        .Tappable();
}

View DockIcon(const char* sprite) {
    return Icon(sprite, 132);
}

/// While a chest waits, the shop's icon wobbles now and then, and wears a badge.
void AnimateShop(SceneObject& tile) {
    SceneObject& icon = *tile.FindDescendant("Icon");
    SceneObject& badge = *tile.FindDescendant("Badge");
    const auto showBadge = [&badge](bool isShown) { return [&badge, isShown](float) { badge.SetActive(isShown); }; };
    const Curve wobble{{0, 0}, {0.06f, 9}, {0.14f, -9}, {0.22f, 6}, {0.3f, 0}};
    Animator& animator = tile.Add<Animator>();
    animator.usesRealTime = true;
    animator.AddState("idle", Clip().Turn(icon, {{0, 0}}).Pose(badge, showBadge(false))).When("active", false);
    animator.AddState("calling", Clip(2).Turn(icon, wobble).Pose(badge, showBadge(true)))
        .When("active", true)
        .Looping();
}

/// Something for sale: its picture over a small caption.
View PurchaseButton(const char* icon, View caption) {
    return Column(Icon(icon, 108).Shining(), Pill(kShade, caption.MaxWidth(14 * kStep)).Pad(kStep, 2))
        .Named("PurchaseButton")
        .Gap(-kStep)
        .Arrange(Align::Center)
        .MinWidth(kOfferTileSize)
        .Tappable();
}

/// A speech bubble whose tail points to the left.
View SideHint(const char* term) {
    View tail = Picture("tail").CenterOn(kLeftSide, {-9, 0}).Then([](SceneObject& object) {
        object.SetLocalRotation(AngleAxis(-90, kForward));
    });
    return Stack(Paragraph(term, kSmall.Colored(kInk)).MaxWidth(40 * kStep), std::move(tail))
        .On("round_24")
        .Pad(24, 15)
        .Bobbing();
}

View Confetti() {
    return View("Confetti")
        .CenterOn(kMiddle, {0, -240})
        // Over the pop-up in which the pack was bought.
        .With<Canvas>([](Canvas& canvas) {
            canvas.overrideSorting = true;
            canvas.sortingOrder = 20'000;
        })
        .With<ParticleGraphic>([](ParticleGraphic& graphic) {
            graphic.Particles().settings = {.sprite = "fx_confetti",
                                            .colors = {kGo, kBuy, kDiamond, kWarn, kHeader},
                                            .usesRealTime = true,
                                            .duration = 0.3f,
                                            .burst = 60,
                                            .rate = 130,
                                            .spread = 40,
                                            .lifetime = {1.6f, 2.4f},
                                            .speed = {1000, 2800},
                                            .size = {30, 54},
                                            .angle = {0, 360},
                                            .spin = {-400, 400},
                                            .gravity = {0, -1300, 0},
                                            .drag = 1.8f};
        });
}

/// Marks the point that the camera looks at.
View Crosshair() {
    return View("Crosshair")
        .CenterOn(kMiddle)
        .Add(View("Across").With<Image>().Tint(kWarn).Size(240, 3))
        .Add(View("Upright").With<Image>().Tint(kWarn).Size(3, 240));
}

}  // namespace

View MainPage::Destinations() {
    const TextStyle count = kSmall.Colored(kWhite);
    View highlight = SelectionFrame().Cover(Padding::All(-6)).Pulsing().Bind(taskHighlight, "taskHighlight");
    View tasks =
        Destination(DockIcon("icon_tasks"), "Main_Tasks",
                    Badge(Value(count).Bind(taskDotTipCount, "taskDotTipCount")).Bind(taskDotTip, "taskDotTip"))
            .Add(std::move(highlight))
            .Then([this](SceneObject&) { taskHighlight->SetSiblingIndex(0); });
    return Row(View("Ground").On("header").Cover({-kStep, -2 * kStep, -kStep, 0}).Solid(),
               tasks.Bind(taskBtn, "taskBtn"),
               Destination(DockIcon("icon_trains"), "Main_Trains",
                           Badge(Glyph("glyph_arrow_up", 30)).Bind(trainUpTip, "trainUpTip"))
                   .Bind(trainBtn, "trainBtn"),
               Destination(DockIcon("icon_lines"), "Main_Lines",
                           Badge(Value(count, "!")).Bind(lineDotTip, "lineDotTip"))
                   .Bind(trainRoadBtn, "trainRoadBtn"),
               Destination(DockIcon("icon_statistics"), "Main_Statistics").Bind(statisticsBtn, "statisticsBtn"),
               Destination(DockIcon("icon_shop"), "Main_Shop", Badge(Value(count, "!")))
                   .Then(AnimateShop)
                   .Bind(animShop)
                   .Bind(shopBtn, "shopBtn"))
        .Named("Dock")
        .Arrange(Align::Center, Align::End)
        .Pad({kHudMargin, 18, kHudMargin, -42})
        .Width(kPageSize.x);
}

View MainPage::PurchaseOffers() {
    const TextStyle caption = kTiny.Colored(kWhite);
    return Column(Stack(IconButton("icon_settings", {}, kTouchSize).Bind(settingsBtn, "settingsBtn"))
                      .Width(kOfferTileSize),
                  Stack(PurchaseButton("icon_gift", Text("Main_Gift", caption)).Bind(btnGift, "btnGift")),
                  Stack(PurchaseButton("icon_crown", Value(caption.Colored(kBuy)).Bind(textOnceCd, "textOnceCd"))
                            .Bind(btnOnce, "btnOnce")),
                  Stack(PurchaseButton("icon_no_ads", Text("Main_NoAds", caption)).Bind(btnNoAds, "btnNoAds")))
        .Gap(kStep)
        .Arrange(Align::Center);
}

View MainPage::RewardedOffers() {
    // Each keeps its own place, so that none moves from under a finger when another comes.
    const auto place = [](float row) { return Vector2(0, row * (kOfferTileSize + 2 * kStep)); };
    View bus =
        Stack(OfferTile("icon_extra_passengers", "Main_Passengers").Pin(kRightSide).Bind(btnPassenger, "btnPassenger"))
            .Size(kOfferTileSize)
            .CenterOn(kMiddle)
            .With<RankTipAnchoredMove>([](RankTipAnchoredMove& move) {
                move.screenPercent = {1.2f, -0.4f};
            })
            .Hidden();
    return View("RewardedOffers")
        .Add(Widget<SlidePaneExCash>().Pin(kBottomRight, place(0)).Bind(slidePaneExCash).Bind(btnLoan, "btnLoan"))
        .Add(Widget<SlidePaneQucikPass>()
                 .Pin(kBottomRight, place(1))
                 .Bind(slidePaneQucikPass)
                 .Bind(btnQuick, "btnQuick"))
        .Add(View("BusStop")
                 .Size(kOfferTileSize)
                 .CenterOn(kBottomRight, place(2) + Vector2(-0.5f, 0.5f) * kOfferTileSize)
                 .Add(std::move(bus)));
}

View MainPage::BoostOffer() {
    View plate = Column(Text("Main_Boost", CaptionStyle(Green, 30)).MaxWidth(16 * kStep),
                        Value(kTiny.Outlined(kBuy)).Bind(boostProfitCountDownText, "boostProfitCountDownText"))
                     .On("button_big_green")
                     .Gap(0)
                     .Arrange(Align::Center, Align::End)
                     .Pad({kStep, 18, kStep, 0})
                     .MinWidth(13 * kStep)
                     .Height(80)
                     .Add(Icon("icon_boost", 108).Pin(kTop, {0, 81}))
                     .Bind(boostProfitCountDownBg);
    return Stack(Stack(std::move(plate)).Pad({0, 0, 0, 72}).Tappable().Bind(btnBoostProfit, "btnBoostProfit"),
                 SideHint("Main_BoostHint")
                     .Pin(kLeftSide)
                     .With<AnchoredRect>([](AnchoredRect& rect) {
                         rect.SetAnchors(kBottomRight, kBottomRight);
                         rect.SetAnchoredPosition({30, 60});
                     })
                     .Bind(tipBoostProfit, "tipBoostProfit")
                     .Hidden());
}

View MainPage::BuildLayout() {
    auto& flyTargets = Object().Add<FlyItemTarget>().Targets;
    View news = Column(Widget<SeasonPassEntrance>().Bind(seasonPassEntrance).Hidden(),
                       View("HourlyBars").Size(1).Bind(infoBarParent))
                    .Gap(18)
                    .Arrange(Align::Start);
    return Hud(
        Stack(news.Pin(kTopLeft, {kHudMargin, -kBelowInfoBar}),
              PurchaseOffers().Pin(kTopRight, {-kHudMargin, -kBelowInfoBar}),
              RewardedOffers().Pin(kBottomRight, {-kHudMargin, kAboveDock + kOfferTileSize + 2 * kStep}),
              Widget<StarCollectButton>()
                  .CenterOn(kBottomRight, Vector2(-kHudMargin, kAboveDock) + Vector2(-0.5f, 0.5f) * kOfferTileSize)
                  .Bind(flyTargets),
              BoostOffer().Pin(kBottomLeft, {kHudMargin, kAboveDock}), Destinations().Pin(kBottom),
              Confetti().Bind(psGift), Crosshair().Bind(cameraTip, "cameraTip").Hidden())
            .With<CanvasGroup>()
            .Bind(controls));
}

}  // namespace Railway
