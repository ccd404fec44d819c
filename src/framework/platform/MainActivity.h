#pragma once

#include "engine/platform/AndroidBridge.h"
#include "framework/Namespaces.h"

namespace Orvane {

/// The static methods of our Android activity, which hosts the ad networks, billing and analytics. Until it is bound,
/// calls are dropped and questions get false, 0 or the empty text.
class MainActivity {
public:
    /// Whether this run has an activity, and so takes the Android handlers instead of the simulating ones.
    static bool Exists() { return AndroidBridge::Current() != nullptr; }

    /// Does nothing where there is no activity.
    void Bind() {
        if (Exists()) type = AndroidBridge::Current()->Bind("com.orvane.sdk.MainActivity");
    }
    bool IsBound() const { return type != nullptr; }

    void Call(const char* method, JavaArguments arguments = {}) const {
        if (type) type->Call(method, arguments);
    }
    bool CallBool(const char* method) const { return type && type->CallBool(method); }
    int CallInt(const char* method) const { return type ? type->CallInt(method) : 0; }
    std::string CallText(const char* method, JavaArguments arguments) const {
        return type ? type->CallText(method, arguments) : "";
    }

private:
    std::unique_ptr<JavaClass> type;
};

}  // namespace Orvane
