#pragma once

#include "framework/analytics/AnalyticsManager.h"

// Shared by the files of `AnalyticsUtil`.
namespace Railway::AnalyticsUtil {

/// Sends a named event, with the parameters that describe the player after its own.
void VYNEvent(const std::string& eventId, TextMap params);

}  // namespace Railway::AnalyticsUtil
