/*
 * Builds the dialog for the offline income: the amount, the limit card, the two bonus buttons and
 * the plain collect button. Amounts and limits are bound and filled when the page opens, while
 * fixed captions come from text terms.
 */
#include "framework/widgets/TalvineNumberRoller.h"
#include "ui/common/RewardButtons.h"
#include "ui/main/offers/OffLineEarningPage.h"
#include "ui/shop/ShopViews.h"

namespace Railway {
using namespace Theme;
using Talvine::UI::TalvineNumberRoller;

View OffLineEarningPage::BuildLayout() {
    // The roller is bound instead of the label, as the page gives it a target to count towards and
    // doesn't write the text itself.
    View amount =
        Value(kHuge.Colored(kGoInk))
            .With<TalvineNumberRoller>([](auto& roller) { roller.format = TalvineNumberRoller::Format::Gold; })
            .Bind(cashRoller, "cashRoller");
    // The whole amount row is bound as cashTrans, whose position is where Collect starts the
    // flying icons.
    View earned = Inset(Text("Offline_Earned", kSmall),
                        Amount("propertyMoney", std::move(amount), 96).Gap(18).Bind(cashTrans, "cashTrans"));

    View price = Amount("gemIcon", Value(CaptionStyle(Purple, 36)).Bind(diamondText, "diamondText"));
    View twice = BigButton(Purple, Value(CaptionStyle(Purple), "x2"), Pill(kInk.WithAlpha(0.35f), std::move(price)));
    View bonuses = Row(twice.Gap(24).EvenWidth().Bind(doubleBtn, "doubleBtn"),
                       Widget<RewardButtons>(VideoSceneId::offline).EvenWidth().Bind(adBtn, "adBtn"));

    // The collect button is bound as closeBtn: closing the page through it pays the plain income.
    return Dialog(Title("Offline_Title"),
                  Column(OfferArt("art_offline", kHeader, 348), Paragraph().Bind(offLineTimeText, "offLineTimeText"),
                         earned.Gap(0), BuildLimit(), bonuses.Gap(24),
                         TextButton(Blue, "Offline_Collect").Bind(closeBtn, "closeBtn")));
}

View OffLineEarningPage::BuildLimit() {
    View words = Column(Value(kNumber).Arrange(Align::Start).Bind(limitTimeText, "limitTimeText"),
                        Paragraph({}, kTiny).Arrange(Align::Start).Bind(offLineMaxText, "offLineMaxText"));
    // The tip sits below the row, outside it, and is hidden by ShowTimeAway while the limit isn't
    // reached.
    return Card(Row(Icon("manager_1", 132), words.Gap(0).EvenWidth(),
                    SmallTextButton(Yellow, "Offline_Hire").Bind(hireBtn, "hireBtn"))
                    .Gap(18),
                Paragraph({}, kTiny.Colored(kWarnInk)).Bind(limitTipText, "limitTipText"))
        .Gap(kStep);
}

}  // namespace Railway
