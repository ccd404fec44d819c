/*
 * Lays out the notice as a dialog with a shield above its text, and binds the two buttons that
 * OnCreate listens to.
 */
#include "theme/Theme.h"
#include "ui/common/AttPop.h"

namespace Railway {
using namespace Theme;

View AttPop::BuildLayout() {
    return Dialog(
        Title("Att_Title"),
        Column(Icon("icon_shield", 192), Paragraph("Att_Desc"), Row(TextButton(Green, "Shop7").Bind(btnOk, "btnOk")))
            .Gap(36),
        CloseButton().Bind(btnClose, "btnClose"));
}

}  // namespace Railway
