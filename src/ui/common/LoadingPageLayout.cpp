/*
 * Dresses the page in the theme's loading screen and binds the labels and bar that `LoadingPage`
 * fills.
 */
#include "theme/LoadingScreen.h"
#include "theme/Theme.h"
#include "ui/common/LoadingPage.h"

namespace Railway {
using namespace Theme;

View LoadingPage::BuildLayout() {
    return Curtain(LoadingScreen(Picture("logo"), LoadingProgress(textTips, progressBar, "progressBar"),
                                 Value(kTiny.Outlined()).Bind(version, "version")));
}

}  // namespace Railway
