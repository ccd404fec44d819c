/*
 * Puts together the view of a district's build page: an info line, a picture beside the
 * requirements and the countdown, the warning, and the action buttons. Parts that change at run
 * time are bound here to handles of the page, which is how its other methods reach them. The frame
 * and the warning come from DistrictPage, whose BuildSheet and BuildWarning also bind the buttons
 * that DistrictPage::OnCreate subscribes to, so a layout without them would leave those handles
 * empty.
 */
#include "engine/text/LocalizedLabel.h"
#include "theme/Theme.h"
#include "ui/common/RewardButtons.h"
#include "ui/main/district/DistrictBuildPage.h"

namespace Railway {
using namespace Theme;
namespace {

// Shared by the build button, the finish button and the video offer, so that the last two match
// side by side.
constexpr float kActionHeight = 144;

}  // namespace

View DistrictBuildPage::BuildLayout() {
    View picture = Stack(Rays(480, kWhite), Icon("", 336).Bind(districtIcon))
                       .On("round_24", Color::Hex(0xBFE3F7))
                       .Size(360, 336)
                       .Clipped();
    View info = Paragraph({}, kSmall.Sized(30)).With<LocalizedLabel>().Bind(infoText, "infoText");
    View build = BigButton(Green, Icon("icon_hammer", 84), Text("Refit_Build", CaptionStyle(Green, 52)))
                     .Height(kActionHeight)
                     .Shining();
    // Aligned to the top because the offer beside it is taller by the line of text under its
    // buttons. Centred, the two would no longer be level.
    View finish =
        BigButton(Purple,
                  Column(Text("Refit_Finish", CaptionStyle(Purple, 34)),
                         Amount("gemIcon", Value(CaptionStyle(Purple)).Bind(diamondCountText, "diamondCountText"))
                             .Bind(priceBadge))
                      .Gap(-6))
            .Size(360, kActionHeight)
            .AlignY(Align::Start);
    View offer = Column(Widget<RewardButtons>(VideoSceneId::accessBuild).Height(kActionHeight).Bind(reward),
                        Value(kTiny).Bind(textAdLeft, "textAdLeft"))
                     .Gap(6);
    return BuildSheet(
        Column(Stack(std::move(info)).MinHeight(60),
               Row(std::move(picture), BuildRequirements().Bind(requireNode), BuildCountdown().Bind(paneUpgradeCd))
                   .Gap(24),
               BuildWarning().MinHeight(108), build.Bind(upgradeBtn, "upgradeBtn"),
               Row(finish.Bind(btnDiamond, "btnDiamond"), offer.GrowX()).Gap(24).Bind(paneBuilding)),
        {});
}

View DistrictBuildPage::BuildRequirements() {
    // Takes the handle by reference, since Bind has to fill the page's own member and not a copy.
    const auto fact = [](const char* icon, const char* term, Handle<Label>& value, const char* name) {
        return Fact(Icon(icon, 54), Text(term, kSmall), Value(kNumber.Sized(36)).Bind(value, name));
    };
    return Inset(fact("icon_lock", "Build_Needs", preDistrictRequire, "preDistrictRequire"), Divider(),
                 fact("icon_power", "Stat_CostPower", preDistrictPowerRequire, "preDistrictPowerRequire"), Divider(),
                 fact("icon_clock", "Stat_UpCostTime", preDistrictTimeRequire, "preDistrictTimeRequire"), Divider(),
                 fact("propertyMoney", "Stat_UpCostCash", preDistrictCashRequire, "preDistrictCashRequire"))
        .Gap(6)
        .AlignY(Align::Stretch)
        .GrowX();
}

View DistrictBuildPage::BuildCountdown() {
    return Inset(Value(kBody).Bind(underConstructionText, "underConstructionText"),
                 Row(Icon("icon_clock", 84).Pulsing(), Value(kHuge).Bind(textBuildingCd, "textBuildingCd")),
                 ProgressBar(BarFill(kGo).Shining().Bind(imageProgress), {}, 54))
        .Gap(24)
        .Pad(36, 24)
        .AlignY(Align::Stretch)
        .GrowX();
}

}  // namespace Railway
