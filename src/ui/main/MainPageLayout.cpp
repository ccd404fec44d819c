/*
 * Builds the main page's controls and binds them to the handles that the page's other methods use.
 * Local builders make the repeated pieces, four member methods make the dock and the groups of
 * offers, and BuildLayout pins these to the edges of the screen. What shows later is decided
 * elsewhere through the bound handles, so the nesting matters: offers are hidden through their
 * parents, and the dock's animation finds its parts by name.
 */
#include "engine/ui/Canvas.h"
#include "theme/Particles.h"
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

// The height of the painted ground. A place in the dock is 4 steps higher, and the ground stops 4
// steps short of the top, so the icons rise above it.
constexpr float kDockHeight = 138;
/// Clears the icons that stand out of the dock.
constexpr float kAboveDock = kDockHeight + 6 * kStep;
// Starts 18 below the information bar, the same distance as between that bar's two rows.
constexpr float kBelowInfoBar = kInfoBarHeight + 18;

/// A place in the dock, with its icon standing out over the top.
View Destination(const char* icon, const char* term, View badge = {}, View highlight = {}) {
    // Drawn from back to front: the well, the highlight with the same insets so that it covers the
    // well exactly, the name, the icon, and the badge on top. Badge and highlight may be left out,
    // as the statistics place does with both.
    return Stack(View("Well").On("round_36", kInk.WithAlpha(0.2f)).Cover({6, kStep, 6, 60}),
                 highlight.Cover({6, kStep, 6, 60}), Text(term, kTitle.Sized(34)), Icon(icon, 126).Pin(kTop),
                 badge.CenterOn(kTop, {60, -21}))
        .Named("Destination")
        .Height(kDockHeight + 4 * kStep)
        .EvenWidth()
        .Arrange(Align::Center, Align::End)
        .Pad({kStep, 21, kStep, 0})
        .Tappable();
}

/// While a chest waits, the shop's icon wobbles now and then, and wears a badge.
void AnimateShop(SceneObject& tile) {
    // Both names must exist below the tile, since the results are dereferenced at once. That is
    // why this runs on the built tile.
    SceneObject& icon = *tile.FindDescendant("Icon");
    SceneObject& badge = *tile.FindDescendant("Badge");
    // Makes a callback for a clip. It holds a reference to the badge itself and not to a local, so
    // it stays valid after this function returns, for as long as the badge lives.
    const auto showBadge = [&badge](bool isShown) { return [&badge, isShown](float) { badge.SetActive(isShown); }; };
    const Curve wobble{{0, 0}, {0.06f, 9}, {0.14f, -9}, {0.22f, 6}, {0.3f, 0}};
    Animator& animator = tile.Add<Animator>();
    animator.usesRealTime = true;
    // Sets the angle to 0 as well as hiding the badge, so an icon that is caught in mid-wobble is
    // straightened when the last chest is opened.
    animator.AddState("idle", Clip().Turn(icon, {{0, 0}}).Pose(badge, showBadge(false))).When("active", false);
    // The wobble's keys end at 0.3 with an angle of 0, so the icon rests upright for the remainder
    // of the loop.
    animator.AddState("calling", Clip(2).Turn(icon, wobble).Pose(badge, showBadge(true)))
        .When("active", true)
        .Looping();
}

/// Something for sale: its picture over a small caption.
View PurchaseButton(const char* icon, View caption) {
    // Three discs make the rims: 120 over 114 leaves 3 of ink, and 114 over 102 leaves a band of 6
    // before the coloured middle.
    View medal = Stack(Glyph("disc", 120, kInk), Glyph("disc", 114), Glyph("disc", 102, Color::Hex(0xFFE9A8)),
                       Icon(icon, 90).Shining());
    // The negative gap slides the caption's pill 18 up over the medal's lower edge.
    return Column(std::move(medal), Pill(kHudShade, caption.MaxWidth(14 * kStep)).Pad(kStep, 2))
        .Named("PurchaseButton")
        .Gap(-18)
        .Arrange(Align::Center)
        .MinWidth(kOfferTileSize)
        .Tappable();
}

/// A speech bubble whose tail points to the left.
View SideHint(const char* term) {
    // The tail is turned by a quarter to face left, and its middle lies 9 outside the bubble's
    // edge, so that it stands out.
    View tail = Picture("tail").CenterOn(kLeftSide, {-9, 0}).Then([](SceneObject& object) {
        object.SetLocalRotation(AngleAxis(-90, kForward));
    });
    return Stack(Paragraph(term, kSmall.Colored(kInk)).MaxWidth(40 * kStep), std::move(tail))
        .On("round_24")
        .Pad(24, 15)
        .Bobbing();
}

View Confetti() {
    // The burst throws 60 pieces at once, and the rate adds about 130 * 0.3 = 39 more, so some 99
    // fly. Real time keeps them falling while game time is stopped.
    return Particles({.sprite = "fx_confetti",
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
                      .drag = 1.8f})
        .CenterOn(kMiddle, {0, -240})
        .With<Canvas>([](Canvas& canvas) {
            // Over the pop-up in which the pack was bought.
            canvas.overrideSorting = true;
            // Has to stay above the sorting order of any page that can sell a pack, or the
            // confetti would fall behind it.
            canvas.sortingOrder = 20'000;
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
    // The count and its badge have separate handles: CheckDisplayTaskDotTip writes the one and
    // shows or hides the other.
    View finishedTasks = Badge(Value(count).Bind(taskDotTipCount, "taskDotTipCount")).Bind(taskDotTip, "taskDotTip");
    View highlight = View("Highlight").On("round_36", kBuy).Shining().Bind(taskHighlight, "taskHighlight");
    View upgrade = Badge(Glyph("glyph_arrow_up", 30)).Bind(trainUpTip, "trainUpTip");
    View idleTrains = Badge(Value(count, "!")).Bind(lineDotTip, "lineDotTip");
    // The ground's lower edge lies below the screen.
    View ground = View("Ground").On("header").Cover({0, -2 * kStep, 0, 4 * kStep}).Solid();
    // The ground comes first so that the places are drawn over it. The shop's badge has no handle,
    // because the animator that AnimateShop adds switches it; that animator must be there for
    // animShop to be bound to it.
    return Row(std::move(ground),
               Destination("icon_tasks", "Main_Tasks", finishedTasks, highlight).Bind(taskBtn, "taskBtn"),
               Destination("icon_trains", "Main_Trains", upgrade).Bind(trainBtn, "trainBtn"),
               Destination("icon_lines", "Main_Lines", idleTrains).Bind(trainRoadBtn, "trainRoadBtn"),
               Destination("icon_statistics", "Main_Statistics").Bind(statisticsBtn, "statisticsBtn"),
               Destination("icon_shop", "Main_Shop", Badge(Value(count, "!")))
                   .Then(AnimateShop)
                   .Bind(animShop)
                   .Bind(shopBtn, "shopBtn"))
        .Named("Dock")
        .Gap(0)
        .Pad(kStep, 0)
        .Width(kPageSize.x);
}

View MainPage::PurchaseOffers() {
    const TextStyle caption = kTiny.Colored(kWhite);
    View timeLeft = Value(caption.Colored(kBuy)).Bind(textOnceCd, "textOnceCd");
    // The Stack round each button is its parent for ShowOffer. Without it the parent would be the
    // whole column, and hiding one offer would hide the other two.
    return Column(Stack(PurchaseButton("icon_gift", Text("Main_Gift", caption)).Bind(btnGift, "btnGift")),
                  Stack(PurchaseButton("icon_crown", timeLeft).Bind(btnOnce, "btnOnce")),
                  Stack(PurchaseButton("icon_no_ads", Text("Main_NoAds", caption)).Bind(btnNoAds, "btnNoAds")))
        .Gap(kStep)
        .Arrange(Align::Center);
}

// Each keeps its own place, counted up from the star meter, so that none moves from under a finger when another comes.
View MainPage::Rewards() {
    // Places are 14 steps apart and tiles 12 high, which leaves 2 steps between them. Place 0 has
    // its centre 6 steps up and place 2 has it 6 + 28 = 34 steps up. The shift of half a tile to
    // the left keeps the right edges on the group's corner.
    const auto inPlace = [](float place, View content) {
        return content.CenterOn(kBottomRight, {-kOfferTileSize / 2, kOfferTileSize / 2 + place * 14 * kStep});
    };
    // Starts hidden, as the offer begins with a countdown.
    View bus = View("Bus")
                   .Size(kOfferTileSize)
                   .Add(OfferTile("icon_extra_passengers", "Main_Passengers").Pin(kRightSide))
                   .Bind(btnPassenger, "btnPassenger")
                   .With<RankTipAnchoredMove>([](RankTipAnchoredMove& move) {
                       move.screenPercent = {1.2f, -0.42f};
                   })
                   .Hidden();
    // The star button is added to the page's own list of fly targets, as the information bar does
    // with its cash and diamond icons.
    return View("Rewards")
        .Add(inPlace(0, Widget<StarCollectButton>().Bind(Object().Add<FlyItemTarget>().Targets)))
        .Add(inPlace(1, Widget<SlidePaneExCash>().Bind(slidePaneExCash).Bind(btnLoan, "btnLoan")))
        .Add(inPlace(2, Widget<SlidePaneQucikPass>().Bind(slidePaneQucikPass).Bind(btnQuick, "btnQuick")))
        .Add(inPlace(3, View("BusStop").Add(std::move(bus))));
}

View MainPage::BoostOffer() {
    // The height of 80 is for the name alone; RefreshBoostProfitBtn sets 120 through
    // boostProfitCountDownBg while the time left is shown, so a change here must be made there
    // too.
    View plate = Column(Text("Main_Boost", CaptionStyle(Green, 30)).MaxWidth(16 * kStep),
                        Value(kTiny.Outlined(kBuy)).Bind(boostProfitCountDownText, "boostProfitCountDownText"))
                     .On("button_big_green")
                     .Gap(0)
                     .Arrange(Align::Center, Align::End)
                     .Pad({kStep, 18, kStep, 0})
                     .MinWidth(13 * kStep)
                     .Height(80)
                     .Add(Icon("icon_boost", 120).Pin(kTop, {0, 90}))
                     .Bind(boostProfitCountDownBg);
    // The button and its hint share the outer Stack, which is the button's parent, so hiding the
    // offer also takes the hint away. The 72 above the plate makes room for the icon that stands
    // over it and lets taps there count.
    return Stack(Stack(std::move(plate)).Pad({0, 0, 0, 72}).Tappable().Bind(btnBoostProfit, "btnBoostProfit"),
                 SideHint("Main_BoostHint")
                     .Pin(kLeftSide)
                     .With<AnchoredRect>([](AnchoredRect& rect) {
                         // Must follow Pin, which would otherwise set the anchors again. The
                         // bubble then hangs from the group's lower right corner, moved by 30 to
                         // the right and 60 up, with its tail towards the button.
                         rect.SetAnchors(kBottomRight, kBottomRight);
                         rect.SetAnchoredPosition({30, 60});
                     })
                     .Bind(tipBoostProfit, "tipBoostProfit")
                     .Hidden());
}

View MainPage::BuildLayout() {
    // The season pass starts hidden, so CheckDisplaySeasonPassButton sees its first showing as a
    // change and reports it. The holder of the bars has a token size of 1, because TakeBar places
    // the bars by offsets from it and not by the column's layout.
    View news = Column(Widget<SeasonPassEntrance>().Bind(seasonPassEntrance).Hidden(),
                       View("HourlyBars").Size(1).Bind(infoBarParent))
                    .Gap(18)
                    .Arrange(Align::Start);
    View settings = SmallButton(White, Icon("icon_settings", 66)).MinWidth(kTouchSize).Pad({0, kStep, 0, 0});
    // The confetti and the crosshair come last, to lie over the controls. One CanvasGroup encloses
    // the whole Stack, so HideForTutorial can fade the controls and switch off their taps in one
    // place, without touching the group that opening and closing use.
    return Hud(Stack(news.Pin(kTopLeft, {kHudMargin, -kBelowInfoBar}),
                     settings.Pin(kTopRight, {-kHudMargin, -kClockRowTop}).Bind(settingsBtn, "settingsBtn"),
                     PurchaseOffers().Pin(kTopRight, {-kHudMargin, -kBelowInfoBar}),
                     Rewards().Pin(kBottomRight, {-kHudMargin, kAboveDock}),
                     BoostOffer().Pin(kBottomLeft, {kHudMargin, kAboveDock}), Destinations().Pin(kBottom),
                     Confetti().Bind(psGift), Crosshair().Bind(cameraTip, "cameraTip").Hidden())
                   .With<CanvasGroup>()
                   .Bind(controls));
}

}  // namespace Railway
