#pragma once

#include <string>

#include "engine/core/Signal.h"

/// What the game may know of the machine it runs on, and what it may ask of it.
namespace Engine::Device {

struct SystemInfo {
    std::string operatingSystem, processor, model, name, type;
    std::string identifier;  ///< The same on every run; a digest that gives nothing about the machine away.
    int processorCount = 0;
    int memoryMegabytes = 0;
};
SystemInfo System();

/// Empty, and zero, while nothing is shown; zero also for what the driver does not tell.
struct GraphicsInfo {
    std::string name, type, version, vendor;
    int deviceId = 0, vendorId = 0, memoryMegabytes = 0;
    bool isHardware = false;
    float dpi = 0;
    int displayWidth = 0, displayHeight = 0, refreshRate = 0;
};
/// The window fills it in.
GraphicsInfo& Graphics();

/// The user's language as a tag such as "de-DE" or "zh-TW". It is "en" until the host sets it, so that scripted runs
/// are the same everywhere.
const std::string& Language();
void SetLanguage(std::string tag);
/// The same in English: "German", "ChineseSimplified", "ChineseTraditional", or "Chinese" without a script or a region.
/// The tag itself for a language that has no name here.
std::string LanguageName();

/// Asks the host to open a web, mail or store link. Any other kind of address is refused with a warning.
void OpenUrl(const std::string& url);
/// For the host, which opens the links that passed.
Signal<const std::string&>& OnOpenUrl();

}  // namespace Engine::Device
