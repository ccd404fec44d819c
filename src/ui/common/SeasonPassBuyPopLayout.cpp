/*
 * Composes the thank-you dialog from a picture over rays, a text and the button that
 * `SeasonPassBuyPop` listens to.
 */
#include "theme/Theme.h"
#include "ui/common/SeasonPassBuyPop.h"

namespace Railway {
using namespace Theme;

View SeasonPassBuyPop::BuildLayout() {
    return Dialog(Title("SeasonBought_Title"),
                  Column(Stack(Rays(480), Picture("art_season_pass")).Pad(0, 36), Paragraph("SeasonBought_Desc"),
                         Row(TextButton(Green, "SeasonBought_Go").Shining().Bind(btnOk, "btnOk")))
                      .Gap(36));
}

}  // namespace Railway
