#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include <tsl/ordered_map.h>

namespace Engine {

using TextMap = tsl::ordered_map<std::string, std::string>;

/// A class or method that does not exist, or an exception that the Java side threw.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps a java.util.HashMap alive. The default is Java's null.
struct JavaMap {
    std::shared_ptr<void> reference;
};
using JavaArgument = std::variant<int, std::string, JavaMap>;
using JavaArguments = std::initializer_list<JavaArgument>;

/// A Java class whose static methods can be called. A method is chosen by its name and the types of the arguments.
class JavaClass {
public:
    virtual ~JavaClass() = default;

    virtual void Call(const char* method, JavaArguments arguments = {}) = 0;
    virtual bool CallBool(const char* method, JavaArguments arguments = {}) = 0;
    virtual int CallInt(const char* method, JavaArguments arguments = {}) = 0;
    /// Java's null reads as the empty text.
    virtual std::string CallText(const char* method, JavaArguments arguments = {}) = 0;
};

/// The way from the game to the Android runtime, for the main thread. Only an Android host installs one. The way back
/// is a message to a scene object, which arrives between frames.
class AndroidBridge {
public:
    struct PackageInfo {
        std::string versionName;
        int versionCode = 0;
    };

    virtual ~AndroidBridge() = default;

    /// None on the desktop.
    static AndroidBridge* Current();
    /// For the rest of the run.
    static void Install(std::unique_ptr<AndroidBridge> bridge);

    /// `name` is written with dots.
    virtual std::unique_ptr<JavaClass> Bind(const std::string& name) = 0;
    /// Puts the entries in their order.
    virtual JavaMap MakeMap(const TextMap& entries) = 0;
    /// Of the app's own package, from the package manager.
    virtual PackageInfo OwnPackage() = 0;
};

}  // namespace Engine
