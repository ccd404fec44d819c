#pragma once

#include "engine/platform/AndroidBridge.h"
#include "framework/Namespaces.h"

namespace Orvane {

/// The static methods of our Android activity, which hosts the ad networks, billing and analytics. Until it is bound,
/// calls are dropped and questions get false, 0 or the empty text. So do calls that the activity answers with an
/// exception, or that it lacks, with a warning.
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
        Ask(method, false, [&] {
            type->Call(method, arguments);
            return true;
        });
    }
    bool CallBool(const char* method) const {
        return Ask(method, false, [&] { return type->CallBool(method); });
    }
    int CallInt(const char* method) const {
        return Ask(method, 0, [&] { return type->CallInt(method); });
    }
    std::string CallText(const char* method, JavaArguments arguments) const {
        return Ask(method, std::string(), [&] { return type->CallText(method, arguments); });
    }

private:
    template <class Answer, class Question>
    Answer Ask(const char* method, Answer neutral, Question question) const {
        if (!type) return neutral;
        try {
            return question();
        } catch (const JavaError& error) {
            Warn(method, error);
            return neutral;
        }
    }
    static void Warn(const char* method, const JavaError& error);

    std::unique_ptr<JavaClass> type;
};

}  // namespace Orvane
