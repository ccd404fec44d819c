/*
 * Lays out the question with its price, and binds the confirm button and the two buttons that
 * cancel. DiamondInit swaps the sprite of the confirm button, so that button's own object has to
 * carry an Image.
 */
#include "theme/Theme.h"
#include "ui/common/DiamondCostPage.h"

namespace Railway {
using namespace Theme;

View DiamondCostPage::BuildLayout() {
    return Dialog(Title("DiamondCost_Title"),
                  Column(Icon("shop_diamonds_2", 240), Paragraph().Bind(coinText, "coinText"),
                         Row(TextButton(White, "Common_Cancel").EvenWidth().Bind(clickCloseBtn, "clickCloseBtn"),
                             TextButton(Blue, "Shop7").EvenWidth().Bind(clickNormalBtn, "clickNormalBtn"))
                             .Gap(24))
                      .Gap(36),
                  CloseButton().Bind(closeBtn, "closeBtn"));
}

}  // namespace Railway
