/*
 * Lays out the rating dialog, a picture and a text above two buttons of even width, and binds the
 * three handles that OnCreate subscribes to.
 */
#include "theme/Theme.h"
#include "ui/shop/settings/RatePage.h"

namespace Railway {
using namespace Theme;

View RatePage::BuildLayout() {
    // There is no OutsideButton, so a tap beside the dialog reaches no handler of this page.
    return Dialog(Title("Rate_Title"),
                  Column(Picture("art_rate"), Paragraph("Rate_Desc"),
                         Row(TextButton(Blue, "Rate_Feedback").EvenWidth().Bind(btnFeedBack, "btnFeedBack"),
                             TextButton(Green, "Rate_Now").EvenWidth().Shining().Bind(btnRate, "btnRate"))
                             .Gap(24))
                      .Gap(36),
                  CloseButton().Bind(btnClose, "btnClose"));
}

}  // namespace Railway
