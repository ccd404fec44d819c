/*
 * Reads the build's switches, letting the command line turn debugging on and refusing an unknown
 * language.
 */
#include "framework/config/BuildConfig.h"

#include "engine/scene/Application.h"

namespace Orvane {

void from_json(const Json& json, BuildConfig& config) {
    ReadMember(json, "Debug", config.Debug);
    // After the read, which could otherwise overwrite the option.
    config.Debug |= Application::Current().Options().debug;

    // Starts as the present language's name, which converts back to the same value if it is left
    // alone.
    std::string language(NameOf(config.Language));
    ReadMember(json, "Language", language);
    const auto named = DefaultLanguageNamed(language);
    if (!named) throw std::invalid_argument("Language: the game has none called " + language);
    config.Language = *named;

    ReadMember(json, "SceneName", config.SceneName);
    ReadMember(json, "ReferenceResolution", config.ReferenceResolution);
    ReadMember(json, "IsScreenShotMode", config.IsScreenShotMode);
}

}  // namespace Orvane
