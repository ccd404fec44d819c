/*
 * Builds the views of the season screen: the page itself, the payer's effects, a row of the list
 * and the reward button that stands twice in each row. Widgets are bound here to the handles that
 * the refresh code later fills, colours, shows or hides, so many labels and icons start empty. The
 * payer has to be added before the header is built, because the header binds its sparkles to the
 * payer's handles. Row height and spine width are shared constants, so that the track heads, the
 * connecting lines and the cards keep fitting together.
 */
#include "ui/shop/CounterViews.h"
#include "ui/shop/season/SeasonPassPage.h"
#include "ui/shop/season/SeasonPassRewardButton.h"
#include "ui/shop/season/SeasonPassScrollerController.h"

namespace Railway {
using namespace Theme;

namespace {

constexpr Color kGround = Color::Hex(0x1B2B4A);
constexpr Color kBanner = Color::Hex(0x6B46C8);
constexpr Color kFreeCard = Color::Hex(0xE4F0FF);
constexpr Color kPaidCard = Color::Hex(0xFFDB6E);

// The length of the connecting line, the spine and the height of the reward cards are all derived
// from this. The 106 and 36 taken off it below must be checked again when it changes.
constexpr float kRowHeight = 228;
/// The column of level numbers between the two tracks.
constexpr float kSpineWidth = 120;

/// A level's number on its disc. The disc is the first picture inside.
View LevelDisc(View number, Color color) {
    return Stack(Glyph("disc", 96, color).CenterOn(kMiddle), std::move(number)).On("disc").Size(108);
}

// Starts whenever its object is turned on and then loops, so RefreshRewardState needs only
// SetActive to run it or stop it.
View Twinkles() {
    return Effect({.sprite = "fx_star",
                   .playsOnEnable = true,
                   .loops = true,
                   .rate = 5,
                   .shapeScale = {180, 150, 0},
                   .lifetime = {0.7f, 1.1f},
                   .speed = {6, 24},
                   .size = {24, 48},
                   .spin = {-90, 90}});
}

}  // namespace

View SeasonPassPage::BuildLayout() {
    // Added to the page's own object, above all rows, so that a reward button deep in the list
    // reaches it with GetInParents.
    payer = Object().Add<SeasonRewardPayer>();
    View list = List(kVertical, 0, {24, 24, 24, kStep})
                    .With<SeasonPassScrollerController>()
                    .Bind(seasonPassScrollerController, "seasonPassScrollerController");
    View top = Column(BuildBanner(), BuildTrackHeads()).Pad({24, kStep, 24, 24});
    return FullScreen(BuildHeader(),
                      Column(std::move(top), std::move(list), BuildNavButton(), payer->BuildEffects()).Gap(0), kGround);
}

View SeasonPassPage::BuildHeader() {
    using Format = Talvine::UI::TalvineNumberRoller::Format;
    const auto plus = [] { return GlyphButton(Green, "glyph_plus", 72); };
    // The sparkle beside each counter is where the payer's particles land: cash flies to the first
    // and diamonds to the second.
    return Row(LandingCounter("propertyMoney", Roller(Format::Gold).Bind(cashText, "cashText"),
                              Sparkle().Bind(payer->cashDestParticle), plus().Bind(btnAddCash, "btnAddCash"))
                   .Width(420),
               LandingCounter("gemIcon", Roller(Format::Diamond).Bind(diamondText, "diamondText"),
                              Sparkle().Bind(payer->diamondDestParticle), plus().Bind(diamondAddBtn, "diamondAddBtn"))
                   .Width(336),
               SpacerX(), CloseButton().Bind(closeBtn, "closeBtn"))
        .Gap(36)
        .Pad({kStep, 0, 0, 0});
}

View SeasonPassPage::BuildBanner() {
    View bar = Row(Icon("icon_star", 96),
                   ProgressBar(BarFill(kBuy).Bind(progressBarForeground),
                               Value(kNumber.Sized(36).Outlined()).Bind(progressText, "progressText"), 54),
                   LevelDisc(Value(kHeading.Outlined()).Bind(nextLevelText, "nextLevelText"), kHeader));
    View countdown = Pill(kInk.WithAlpha(0.5f), Icon("icon_clock", 48),
                          Value(kSmall.Colored(kWhite)).Bind(endTimeDescText, "endTimeDescText"));
    View words = Column(Value(kHuge.Outlined(kBuy)).Bind(seasonTitleText, "seasonTitleText"),
                        countdown.AlignX(Align::Center), Paragraph("SeasonPassHint", kSmall.Colored(kWhite)));
    // The progress bar and the top-level text share one place, and RefreshExpLevelPanel shows just
    // one of them. The fixed height of 108, the size of the level disc, keeps the banner from
    // changing its size when they swap.
    return Column(Row(Stack(Rays(540, kWhite.WithAlpha(0.3f)), Picture("art_season_pass").Size(360, 270).Bobbing()),
                      words.Gap(kStep).GrowX()),
                  Stack(bar.GrowX().Bind(progressBar, "progressBar"),
                        Text("SeasonPassTopLevel", kHeading.Outlined()).Bind(progressMaxText, "progressMaxText"))
                      .Height(108))
        .On("round_36", kBanner)
        .Clipped()
        .Gap(0)
        .Pad(24, 18);
}

View SeasonPassPage::BuildTrackHeads() {
    View free = Row(Icon("icon_gift", 78), Text("SeasonPassFree", kNumber.Colored(kWhite)))
                    .On("round_24", kWhite.WithAlpha(0.1f))
                    .Pad(24, 0)
                    .Height(120);
    View buy = SmallButton(
                   Yellow, Icon("icon_crown", 72),
                   Paragraph({}, CaptionStyle(Yellow, 36)).GrowX().Bind(buySeasonPassDescText, "buySeasonPassDescText"),
                   Badge().Bind(buySeasonButtonTip, "buySeasonButtonTip"))
                   .Height(120)
                   .Shining()
                   .Bind(buySeasonButton, "buySeasonButton");
    // The gap is the spine's width plus one step on either side, which puts the heads over the
    // free and the paid column. The order, free before paid, must match that of the buttons in a
    // row.
    return Row(free.EvenWidth(), buy.EvenWidth()).Gap(kSpineWidth + 2 * kStep);
}

View SeasonPassPage::BuildNavButton() {
    // The button may widen with its description, but stops at the page's width less four steps.
    View button = SmallButton(Purple, Icon({}, 84).Bind(superRewardIcon),
                              Value(CaptionStyle(Purple, 38)).Bind(superRewardDesc, "superRewardDesc"),
                              Glyph("glyph_next").Then([](SceneObject& arrow) {
                                  // A quarter turn about z makes the arrow point along the
                                  // vertical list instead of across it.
                                  arrow.SetLocalRotation(Euler({0, 0, -90}));
                              }))
                      .Height(120)
                      .MaxWidth(kPageSize.x - 4 * kStep)
                      .Pad({30, kStep, 30, 0})
                      .Bind(superRewardNavBtn, "superRewardNavBtn");
    // RefreshNavButton hides the button's parent, which is this wrapper, so the padding disappears
    // together with the button. Without the wrapper the parent would be the page's column, and the
    // list would be hidden too.
    return Stack(std::move(button)).Pad(18);
}

View SeasonRewardPayer::BuildEffects() {
    // PayOfflineHours shows and hides the parent of the bound label, so the label must stay a
    // direct child of this row.
    View tip = Row(SelectionFrame(), Icon("icon_offline", 132),
                   Paragraph({}, kHeading).GrowX().Bind(offlineDurationTip, "offlineDurationTip"));
    // The effects lie over the whole column and take no place in it. The three fountains are where
    // flights start. The sparkle at the bottom is where tickets land, as they have no counter on
    // this page.
    return View("Effects")
        .Cover()
        .Add(Fountain("propertyMoney").Bind(cashBigParticle))
        .Add(Fountain("gemIcon").Bind(diamondBigParticle))
        .Add(Fountain("icon_ticket").Bind(adTicketParticle))
        .Add(Sparkle().CenterOn(kBottom).Bind(normalParticleDest))
        .Add(tip.On("round_24").Gap(24).Pad(36).Width(840).CenterOn(kMiddle).Hidden());
}

View SeasonPassRewardCellItem::BuildLayout() {
    // Each row draws the stretch of line that leads to it, from the rim of the disc above to the rim of its own.
    View line = View("Line").With<Image>().Size(24, kRowHeight - 106).CenterOn(kTop);
    // The line is 228 - 106 = 122 long and centred on the row's top edge, so 61 of it lies in this
    // row and 61 in the row above. A disc of 108 in the middle of the row begins at 114 - 54 = 60,
    // so the line just reaches under its rim.
    View spine =
        Stack(line.Bind(topLine, "topLine"), Rays(204).Bind(superAnim, "superAnim"),
              LevelDisc(Value(kHeading.Outlined()).Bind(levelText, "levelText"), kGo).Then([this](SceneObject& disc) {
                  // SetData colours this inner picture, while the rim around it keeps its own
                  // look. The index 0 relies on LevelDisc adding the picture before the number.
                  levelDisc = disc.Child(0).Get<Image>();
              }));
    // The bottom line is 6 high and shifted by half of that, so it lies across the border with the
    // next row. SetData shows it on the current level only, where it parts the reached levels from
    // the others.
    return Row(View("Line").On("pill", kGo).Height(6).Dock(kBottom, -3).Bind(bottomLine, "bottomLine"),
               Widget<SeasonPassRewardButton>(false).EvenWidth().Bind(freeButton, "freeButton"),
               spine.Size(kSpineWidth, kRowHeight),
               Widget<SeasonPassRewardButton>(true).EvenWidth().Bind(paidButton, "paidButton"));
}

View SeasonPassRewardButton::BuildLayout() {
    // The lock and the check mark use the same corner, which works because a reward is never
    // locked and claimed at once.
    const auto corner = [](const char* icon) { return Icon(icon, 60).CenterOn(kTopRight, {-24, -18}); };
    const auto veil = [](Color color) { return View("Veil").On("raised_card", color).Cover(); };
    // The rays lie behind the icon and the twinkles in front of it. They have separate handles,
    // but are switched on and off together.
    View picture = Stack(Rays(216, kWhite).Bind(superRewardParticle1), Icon({}, 138).Bind(rewardIcon),
                         Twinkles().Bind(superRewardParticle2));
    View words = Column(Value(kHeading.Sized(44)).Bind(rewardCountText, "rewardCountText"),
                        Paragraph({}, kTiny.Colored(isPaid ? kBuyInk : kMutedInk)).Bind(rewardNameText));
    // The pill only looks like a button. The tap is taken by the whole card, which is bound to
    // `rewardButton` below.
    View claim = SelectionFrame(kGo).Add(Pill(kGo, Text("Common_Button_Receive", CaptionStyle(Green, 32)))
                                             .Pad(30, 3)
                                             .CenterOn(kBottom, {0, 15})
                                             .Pulsing());
    // The layers follow the picture and the words so that they cover them, and the bubble comes
    // last to lie over the others. The card is 228 - 36 = 192 high, which leaves a gap of 36
    // between the cards of neighbouring rows.
    return Row(std::move(picture), words.Gap(0).GrowX(), veil(kGround.WithAlpha(0.16f)).Bind(bgMask, "bgMask"),
               corner("icon_lock").Bind(lockedTip, "lockedTip"),
               veil(kWhite.WithAlpha(0.5f)).Add(corner("icon_check")).Bind(claimedTip, "claimedTip"),
               claim.Bind(canClaimTip, "canClaimTip"),
               Stack(Paragraph({}, kSmall.Colored(kInk)).Bind(bubbleTipText, "bubbleTipText"))
                   .On("round_24")
                   .Pad(18, 6)
                   .Cover({kStep, 18, kStep, kStep})
                   .Bind(bubble, "bubble"))
        .On("raised_card", isPaid ? kPaidCard : kFreeCard)
        .Height(kRowHeight - 36)
        .Pad({18, kStep, 18, 0})
        .Tappable()
        .Bind(rewardButton);
}

}  // namespace Railway
