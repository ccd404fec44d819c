#pragma once

// Times as the save record spells them.

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "framework/Namespaces.h"

namespace Orvane {

/// "2026-03-04T05:06:07.89", followed by the zone's offset for a local time and by Z for UTC.
std::string ToIsoText(DateTime time);
/// A text with an offset becomes the local time of that moment. Nothing for a text that is no time.
std::optional<DateTime> ParseIsoText(std::string_view text);

/// "-1.02:03:04.5000000", without the days and the fraction when there are none.
std::string ToSpanText(TimeSpan span);
std::optional<TimeSpan> ParseSpanText(std::string_view text);

}  // namespace Orvane
