/*
 * Builds the top strip as two rows: four gauges for cash, diamonds, power and rating, and under
 * them the clock button beside the train board. Small builders make the parts of a gauge;
 * BuildLayout puts them together and binds the handles through which the page later writes its
 * figures. A box in the middle of the screen marks where flying coins start.
 */
#include "engine/render/ParticleSystem.h"
#include "framework/widgets/TalvineNumberRoller.h"
#include "ui/common/CoinFly2D.h"
#include "ui/common/FlyItemManager.h"
#include "ui/main/HudViews.h"
#include "ui/main/MainInfoBarPage.h"
#include "ui/main/TrainInfoBar.h"

namespace Railway {
using namespace Theme;
using Roller = Talvine::UI::TalvineNumberRoller;

namespace {

constexpr float kGaugeHeight = 60;

// The text may shrink but not grow, so a long number still fits its share of the row.
View Figure() {
    return Value(kNumber.Sized(36).Colored(kWhite)).With<Label>([](Label& label) {
        label.SetFit(Label::Fit::ShrinkOnly);
    });
}

View RollingFigure(Roller::Format format) {
    return Figure().Then([format](SceneObject& object) { object.Add<Roller>(format); });
}

View AddButton() {
    return GlyphButton(Green, "glyph_plus", kGaugeHeight);
}

View GaugeIcon(const char* icon, View sparks = {}) {
    return Icon(icon, 78).CenterOn(kLeftSide, {24, 0}).Add(std::move(sparks));
}

/// A counter that is small enough for four in a row. Its share of the row does not depend on its number.
View Gauge(float share, View icon, View value, View button = {}) {
    // Padding on the right keeps the figure clear of the button: 60 + 3 = 63 with one, 15 without.
    // The 63 on the left does the same for the icon, which is 78 wide and centred at 24, and so
    // ends at 24 + 39 = 63.
    const float end = button.IsNothing() ? 15 : kGaugeHeight + 3;
    return Row(value.GrowX(), std::move(icon), button.Pin(kRightSide))
        .Named("Gauge")
        .On("pill", kHudShade)
        .Solid()
        .Height(kGaugeHeight)
        .Pad({63, 0, end, 0})
        .EvenWidth(share);
}

void AnimateRating(SceneObject& object) {
    // The trigger's name must match the one that RateCalculate sets. The last key brings the scale
    // back to 1, so the icon is left at its own size.
    object.Add<Animator>()
        .AddState("swell", Clip(0.4f).Scale(object, {{0, 1}, {0.3f, 1.35f, Easing::OutQuad}, {1, 1, Easing::OutBack}}))
        .OnTrigger("Play");
}

}  // namespace

View MainInfoBarPage::BuildLayout() {
    // Must be a reference: the icons are to be bound into the component's own list, not into a
    // copy.
    auto& flyTargets = Object().Add<FlyItemTarget>().Targets;
    View gauges = Row(Gauge(30, GaugeIcon("propertyMoney", Sparks("fx_spark", kGo).Bind(psCash)).Bind(flyTargets),
                            RollingFigure(Roller::Format::Gold).Bind(subsidyRoller, "subsidyText"),
                            AddButton().Bind(btnAddCash, "btnAddCash")),
                      Gauge(25, GaugeIcon("gemIcon", Sparks("fx_spark", kDiamond).Bind(psDiamond)).Bind(flyTargets),
                            RollingFigure(Roller::Format::Diamond).Bind(diamondRoller, "diamondText"),
                            AddButton().Bind(diamondAddBtn, "diamondAddBtn")),
                      Gauge(24.5f, GaugeIcon("icon_power"), Figure().Bind(powerText, "powerText")),
                      Gauge(17,
                            GaugeIcon("icon_rating", Sparks("fx_star", kBuy).Bind(rateParticle))
                                .Then(AnimateRating)
                                .Bind(rateAnimator),
                            Figure().Bind(rateText, "rateText")))
                      .Gap(21)
                      .Pad({6, 0, 0, 0});
    View timetable =
        Row(SmallButton(Blue, Icon("icon_timetable", 72), Value(CaptionStyle(Blue)).Bind(timeText, "timeText"))
                .MinWidth(kTouchSize)
                .Bind(trainTimeTableBtn, "trainTimeTableBtn"),
            TrainInfoBar::Board())
            .Pad({0, 0, kTouchSize + kStep, 0});  // Leaves room for the main page's settings button.

    // The first row starts 18 + 60 = 78 above kClockRowTop, so that after its height and the gap
    // the second row begins exactly there.
    return Hud(Stack(View("CoinSource").CenterOn(kMiddle).Size(240).With<CoinFlyBox2D>().Bind(coinFlyBox2D),
                     Column(std::move(gauges), std::move(timetable))
                         .Gap(18)
                         .Pad(kHudMargin, 0)
                         .Dock(kTop, kClockRowTop - 18 - kGaugeHeight)));
}

}  // namespace Railway
