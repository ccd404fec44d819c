#pragma once

#include "framework/config/DefaultLanguage.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Orvane {

/// The switches of a build, from BuildConfig.json.
struct BuildConfig : ScriptableObjectSingleton<BuildConfig> {
    /// Tagged log lines and the developer console. The option --debug turns it on whatever the file says.
    bool Debug = true;
    /// Until the player chooses one.
    DefaultLanguage Language = DefaultLanguage::FollowSystem;
    std::string SceneName = "Game";
    Vector2 ReferenceResolution{720, 1280};
    /// No ads and no frame-rate label.
    bool IsScreenShotMode = false;
};

void from_json(const Json& json, BuildConfig& config);

}  // namespace Orvane
