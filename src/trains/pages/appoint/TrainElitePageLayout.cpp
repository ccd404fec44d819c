/*
 * Builds the category dialog: a description, the category cards in two columns, the comparison and
 * the priced change button. Bind fills the page's handles, through which OnCreate hooks up the
 * buttons and the refresh methods change what is shown.
 */
#include "theme/Theme.h"
#include "trains/pages/appoint/TrainComparison.h"
#include "trains/pages/appoint/TrainElitePage.h"

namespace Railway {
using namespace Theme;

View TrainElitePage::BuildLayout() {
    // Card i fills roadNodes[i], which must match row i of the category table. Names count from
    // one, so card 0 is elite1Btn.
    const auto option = [this](int i) {
        RoadNode& node = roadNodes[i];
        return Card(Icon({}, 132).Bind(node.icon), Value(kNumber).Bind(node.name),
                    Icon("icon_check", 66).Pin(kTopRight, {-12, -12}).Bind(node.currentMark, "currentMark"),
                    SelectionFrame().Bind(node.yellowSquare, "yellowSquare"))
            .Named(fmt::format("elite{}Btn", i + 1))
            .Tappable()
            .Bind(node.button);
    };
    return Dialog(Title("TrainInfo_Category"),
                  Column(Paragraph("Elite_Desc"), Grid(2, Repeat(kOptionCount, option)),
                         Widget<TrainComparison>().Bind(comparison),
                         Row(BigButton(Purple, Text("TrainInfo_Change", CaptionStyle(Purple)),
                                       Amount("gemIcon", Value(CaptionStyle(Purple)).Bind(priceText, "priceText")))
                                 .Bind(changeBtn, "changeBtn"))),
                  CloseButton().Bind(closeBtn, "closeBtn"), OutsideButton().Bind(bgCloseBtn, "bgCloseBtn"));
}

}  // namespace Railway
