/*
 * Finds a milestone's token in a map read from JSON; a missing one costs a warning and an empty
 * string, not a failure.
 */
#include "data/config/AttributionConfig.h"

#include "engine/core/Log.h"

namespace Railway {

std::string AttributionConfig::TokenOf(const std::string& milestone) const {
    if (const auto found = Tokens.find(milestone); found != Tokens.end()) return found->second;
    Log::Warning("AttributionConfig has no token for {}", milestone);
    return {};
}

void from_json(const Json& json, AttributionConfig& config) {
    ReadMember(json, "Tokens", config.Tokens);
}

}  // namespace Railway
