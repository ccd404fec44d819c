/*
 * Lays out the page for a built district and binds each changing widget to a handle of the page,
 * through which it can be filled, shown or hidden later. BuildLayout puts the stats, the facility
 * scroller, the details and the actions in one column and hands it to BuildSheet along with the
 * rating bar. No game data is read here: the bound texts and bars start without a value. Widgets
 * that take turns are all built at once and share a size or an area.
 */
#include "theme/Particles.h"
#include "theme/Theme.h"
#include "ui/main/district/FacilityPreviewScrollerController.h"
#include "ui/main/district/FacilityRefitPage.h"
#include "ui/main/district/StatRow.h"

namespace Railway {
using namespace Theme;
namespace {

/// One for each kind of stat that a facility can show.
constexpr int kStatRows = 6;
// Shared by both priced buttons and the top-level badge, so that one can take the place of another
// without shifting the row. The height is also that of the level pane beside them.
constexpr float kActionWidth = 372, kActionHeight = 144;

// The rows are made up front, however many stats there are to show, because StatRow::Show fills
// and activates an existing row and creates none.
View StatRows(StatRow::Look look, std::vector<Handle<StatRow>>& rows) {
    return Row(Repeat(kStatRows, [&](int) { return Widget<StatRow>(look).Bind(rows); }));
}

// Speed, gravity and lifetime belong together. A star thrown straight up at 900 against a gravity
// of 2000 turns after about 0.45 seconds, drag aside, and it lives for at least 0.5, so slow stars
// begin to fall before they vanish.
View Sparks() {
    return Particles({.sprite = "fx_star",
                      .colors = {kBuy, Color::Hex(0xFFE27A), Color::Hex(0xFF9F2E), kGo},
                      .burst = 14,
                      .shapeScale = {240, 30, 0},
                      .spread = 55,
                      .lifetime = {0.5f, 0.85f},
                      .speed = {900, 1800},
                      .size = {36, 66},
                      .angle = {0, 360},
                      .spin = {-300, 300},
                      .gravity = {0, -2000, 0},
                      .drag = 1.2f,
                      .endSize = 0.5f});
}

View PricedButton(ButtonColor color, View caption, const char* currency, View price) {
    return BigButton(color, Column(std::move(caption), Amount(currency, std::move(price))).Gap(-6))
        .Pad({18, 18, 18, 6})
        .Size(kActionWidth, kActionHeight);
}

}  // namespace

View FacilityRefitPage::BuildLayout() {
    View rating = Row(Icon("icon_rating", 48), ProgressBar(BarFill(kBuy).Bind(ratingFill),
                                                           Value(kTiny.Outlined()).Bind(ratingText, "ratingText")))
                      .Gap(6);
    return BuildSheet(Column(StatRows(StatRow::Look::Plain, districtPropertyItem).Named("DistrictStats").Pad(kStep, 0),
                             Widget<FacilityPreviewScrollerController>().Bind(facilityPreviewScrollerController),
                             BuildDetails(), BuildActions())
                          .Gap(kStep),
                      std::move(rating));
}

// As high for every facility, so that nothing moves under the finger when another is selected.
View FacilityRefitPage::BuildDetails() {
    // The pill and the bar inside it have handles of their own: timeSliderObject covers the clock,
    // the text and the bar, while timeSlider is the bar alone, so the bar can be hidden with the
    // time still on view.
    View time = Pill(kInset, Icon("icon_clock", 42), Value(kSmall.Colored(kInk)).Bind(upCostTimeText, "upCostTimeText"),
                     ProgressBar(BarFill(kGo).Bind(timeSliderFill), {}, 30).Width(180).NoGrow().Bind(timeSlider));
    View name = Value(kHeading).Arrange(Align::Start).GrowX().Bind(facilityNameText, "facilityNameText");
    View info = Paragraph({}, kTiny).Arrange(Align::Start, Align::Start).Bind(facilityInfoText, "facilityInfoText");
    // The parts add up to 60 + 72 + 96 = 228 with no gap. The last is a minimum that matches a
    // boxed StatRow, so the space stays even if no row is active.
    return Column(Row(std::move(name), time.Bind(timeSliderObject)).Pad(kStep, 0).Height(60),
                  Column(std::move(info)).Pad(kStep, 0).Height(72),
                  StatRows(StatRow::Look::Boxed, facilityPropertyItem).Named("FacilityStats").MinHeight(96))
        .Gap(0);
}

View FacilityRefitPage::BuildActions() {
    View level = Inset(Row(Text("Refit_Level", kSmall).Arrange(Align::Start).GrowX(),
                           Value(kHeading.Colored(kHeader)).Bind(facilityLevelText, "facilityLevelText"),
                           Value(kSmall).Bind(maxLevelText)),
                       ProgressBar(BarFill(kGo).Bind(levelFill)))
                     .Gap(3)
                     .Pad({24, 6, 24, 0});
    // This caption is a bound value that the page has to set, unlike the fixed term on the
    // accelerate button.
    View upgrade = PricedButton(Green, Value(CaptionStyle(Green, 34)).Bind(upgradeDescText), "propertyMoney",
                                Value(CaptionStyle(Green)).Bind(upCostCashText, "upCostCashText"));
    View accelerate = PricedButton(Purple, Text("Refit_Finish", CaptionStyle(Purple, 34)), "gemIcon",
                                   Value(CaptionStyle(Purple)).Bind(accelerateText));
    View topLevel = Row(Icon("icon_crown", 84), Text("Refit_TopLevel", kNumber.Colored(kBuyInk)))
                        .On("round_24", kBuy)
                        .Pad(18, 0)
                        .Size(kActionWidth, kActionHeight)
                        .Shining();
    // The level pane and the warning cover the same area, so one hides the other if both are
    // active. The sparks are placed from the top right corner and moved left by half of 372, that
    // is 186, which centres them over the button at the right end.
    return Row(Stack(level.Cover().Bind(levelPane), BuildWarning().Cover()).Height(kActionHeight).GrowX(),
               upgrade.Shining().Bind(upgradeBtn, "upgradeBtn"), accelerate.Bind(accelerateBtn, "accelerateBtn"),
               topLevel.Bind(levelMaxImage, "levelMaxImage"),
               Sparks().CenterOn(kTopRight, {-kActionWidth / 2, -kStep}).Bind(sparks));
}

}  // namespace Railway
