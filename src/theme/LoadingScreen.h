#pragma once

#include "theme/PageFwd.h"

// The look that the splash and the loading page share.
namespace Railway::Theme {

/// The illustration over the whole screen, with these in their places on it.
View LoadingScreen(View logo, View progress, View version);
/// A tip over an empty bar.
View LoadingProgress(Handle<Label>& textTips, Handle<Image>& bar, const char* barName);

}  // namespace Railway::Theme
