/*
 * Builds the dialog: chest picture, description, countdown row and the buttons. The countdown and
 * the buttons are bound to the handles that ChangeMode switches, so the layout has to exist before
 * that call.
 */
#include "ui/common/RewardButtons.h"
#include "ui/shop/ShopViews.h"
#include "ui/shop/chests/ShopFreeBoxAffirmPop.h"

namespace Railway {
using namespace Theme;

View ShopFreeBoxAffirmPop::BuildLayout() {
    View countdown = Inset(Row(Icon("icon_clock"), Text("Chests_NextFree").Bind(timeText, "timeText")));
    // Both share one spot, since ChangeMode shows either the free button or the reward buttons.
    View buttons = Stack(TextButton(Green, "Chests_OpenFree").Shining().Bind(btnFree, "btnFree"),
                         Widget<RewardButtons>(VideoSceneId::freeBox, "Chests_OpenNow").Bind(reward));
    return Dialog(
        Title("Chests_Normal"),
        Column(ShopArt(Icon("chest_common", 390).Bobbing(), kQualityColors[0], 450), Paragraph("Chests_FreeDesc"),
               countdown.Bind(timeNode, "timeNode"), buttons.Arrange(Align::Stretch)),
        CloseButton().Bind(closeBtn, "closeBtn"));
}

}  // namespace Railway
