#pragma once

#include <map>
#include <string>

#include "framework/core/ScriptableObjectSingleton.h"

namespace Railway {

/// The attribution service's token for each of our milestones, from AttributionConfig.json.
struct AttributionConfig : ScriptableObjectSingleton<AttributionConfig> {
    /// Empty, with a warning, for a milestone that has none.
    std::string TokenOf(const std::string& milestone) const;

    std::map<std::string, std::string> Tokens;
};

void from_json(const Json& json, AttributionConfig& config);

}  // namespace Railway
