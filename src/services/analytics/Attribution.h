#pragma once

#include <map>
#include <string>

#include "framework/core/ScriptableObjectSingleton.h"
#include "services/ads/VideoSceneId.h"

namespace Railway {

/// The attribution service's token for each of our milestones, from AttributionConfig.json.
struct AttributionConfig : ScriptableObjectSingleton<AttributionConfig> {
    /// Empty, with a warning, for a milestone that has none.
    std::string TokenOf(const std::string& milestone) const;

    std::map<std::string, std::string> Tokens;
};

void from_json(const Json& json, AttributionConfig& config);

/// The milestones that `AnalyticsUtil` reports to the attribution service.
namespace Attribution {

/// Adds one to a named counter of the record. Some counters are a milestone at a certain count.
void Count(const std::string& counter);

void OnVideoButton(VideoSceneId sid);
void OnVideoWatched(VideoSceneId sid);
void OnRating(int previous, int rating);
/// Sends each of the first day's revenue marks that has been reached since the last check.
void CheckRevenueAdjust();

}  // namespace Attribution
}  // namespace Railway
