/*
 * Reads the app's own version through the bridge, or from `AppConfig` where there is none, and
 * passes the wish to hide the logo on to the activity.
 */
#include "framework/platform/AndroidUtils.h"

#include "engine/core/Log.h"
#include "framework/config/AppConfig.h"
#include "framework/platform/MainActivity.h"

namespace Orvane::AndroidUtils {
namespace {

AndroidBridge::PackageInfo OwnPackage() {
    if (AndroidBridge* bridge = AndroidBridge::Current()) return bridge->OwnPackage();
    return {AppConfig::Instance().Version, AppConfig::Instance().BundleVersionCode};
}

}  // namespace

int GetVersionCode() {
    return OwnPackage().versionCode;
}

std::string GetVersionName() {
    return OwnPackage().versionName;
}

void HideLogo() {
    Log::Info(" HideLogo ");
    // Bound just for this call. Without an activity it stays unbound and drops the call.
    MainActivity activity;
    activity.Bind();
    activity.Call("HideLogo");
}

}  // namespace Orvane::AndroidUtils
