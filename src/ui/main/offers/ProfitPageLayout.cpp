/*
 * Builds the boost dialog from top to bottom: the pitch, the time bar, the video buttons, the
 * diamond bonus and a hint about buildings that leads to the shop. The handles bound here are the
 * ones that ProfitPage's refresh methods switch and fill, so a part that is hidden at run time
 * still has to be built.
 */
#include "ui/main/offers/ProfitPage.h"
#include "ui/shop/ShopViews.h"
#include "ui/shop/sections/GoodsViews.h"

namespace Railway {
using namespace Theme;

View ProfitPage::BuildLayout() {
    View pitch =
        Column(Paragraph("Main_BoostHint", kHeading.Sized(56).Colored(kGoInk)), Paragraph("Offer_Boost_Desc", kSmall));
    View head =
        Row(ShopArt(Picture("art_boost").Size(360, 270).Bobbing(), kBuy, 300).Width(384), pitch.Gap(kStep).EvenWidth());
    return BuildDialog("Offer_Boost_Title", Column(head.Gap(24), BuildTimeBar(), BuildRewardButtons("Offer_Boost_Add"),
                                                   BuildBonus(), BuildBuildingsHint()));
}

View ProfitPage::BuildTimeBar() {
    // Over each third of the bar stands what a video adds while the bar ends there.
    const auto step = [](Handle<Label>& label, const char* name) {
        return Value(kNumber.Colored(kHeader)).EvenWidth().Bind(label, name);
    };
    // The marks at one and two thirds split the bar evenly, in line with the three labels above,
    // which share the width equally. On a two-hour bar each third is 40 minutes.
    const auto mark = [](float share) {
        return View("Mark").With<Image>().Tint(kInset).Size(6, 72).CenterOn({share, 0.5f});
    };
    View bar = ProgressBar(BarFill(kGo).Bind(sliderImage, "sliderImage"),
                           Value(kNumber.Outlined()).Bind(leftTimeText, "leftTimeText"), 72);
    return Inset(Row(step(addTimeText1, "addTimeText1"), step(addTimeText2, "addTimeText2"),
                     step(addTimeText3, "addTimeText3")),
                 bar.Add(mark(1 / 3.0f)).Add(mark(2 / 3.0f)))
        .Gap(6);
}

View ProfitPage::BuildBonus() {
    // The check marks gather in videoPoints, and RefreshVideoPoints shows those whose index is
    // below the video count: with 2 videos watched, the points numbered 1 and 2 are checked.
    const auto point = [this](int i) {
        return Stack(Value(kSmall, std::to_string(i + 1)), Icon("icon_check", 66).Bind(videoPoints, "videoPoint"))
            .On("round_24", kInset)
            .Height(84)
            .EvenWidth();
    };
    const TextStyle caption = CaptionStyle(Purple, 36);
    // One button holds two faces: the claim caption while the bonus can be claimed, and the clock
    // during the cooldown. While the diamonds fly neither is shown.
    View claim =
        SmallButton(Purple, Amount("gemIcon", Text("Offer_Claim", caption)).Bind(imageDiamond, "imageDiamond"),
                    Amount("icon_clock", Value(caption).Bind(cdText, "cdText")).Bind(cdGameObject, "cdGameObject"));
    View prize = Amount("gemIcon", Value(kNumber.Colored(kDiamond), fmt::format("x{}", kBonusDiamonds)));
    return Card(Fact({}, TextWith("Offer_Boost_Bonus", std::to_string(kVideosForBonus), kBody),
                     prize.Bind(diamondText, "diamondText")),
                Row(Repeat(kVideosForBonus, point), claim.Width(240).Shining().Bind(btnDiamond, "btnDiamond"))
                    .Height(kTouchSize))
        .Gap(kStep);
}

View ProfitPage::BuildBuildingsHint() {
    // Takes the place of the Go button once both buildings are owned, as FillOffer shows exactly
    // one of the two.
    View complete = Stack(Icon("icon_check", 84)).Size(180, kTouchSize).With<Button>();
    return Card(Row(Icon("special_1001", 132),
                    Paragraph("Offer_Boost_Forever", kSmall).Arrange(Align::Start).EvenWidth(),
                    SmallTextButton(Blue, "Offer_Go").Bind(btnGO, "btnGO"), complete.Bind(btnComplete, "btnComplete"))
                    .Gap(18));
}

}  // namespace Railway
