#pragma once

#include <string>

namespace Orvane::AndroidUtils {

/// From the package manager, or from `AppConfig` off Android.
int GetVersionCode();
std::string GetVersionName();

/// Has the activity remove the logo that covers the start.
void HideLogo();

}  // namespace Orvane::AndroidUtils
