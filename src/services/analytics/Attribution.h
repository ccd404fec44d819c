#pragma once

#include <string>

#include "data/config/AttributionConfig.h"
#include "services/ads/VideoSceneId.h"

namespace Railway {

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
