/*
 * Holds notification titles and descriptions in one list for each of three languages, and reads
 * them from JSON.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/ScriptableObjectSingleton.h"

namespace Orvane {

struct NotificationItem {
    std::string Title;
    std::string Desc;
};

/// Texts for the device's notifications. The game sends none itself.
struct NotificationsConfig {
    std::vector<NotificationItem> EnglishItems;
    std::vector<NotificationItem> ChineseItems;
    std::vector<NotificationItem> ChineseTraditionalItems;
};

// Reads one entry of the lists below. It is inline, as is the next one, because several sources
// may include this header.
inline void from_json(const Json& json, NotificationItem& item) {
    ReadMember(json, "Title", item.Title);
    ReadMember(json, "Desc", item.Desc);
}

inline void from_json(const Json& json, NotificationsConfig& config) {
    ReadMember(json, "EnglishItems", config.EnglishItems);
    ReadMember(json, "ChineseItems", config.ChineseItems);
    ReadMember(json, "ChineseTraditionalItems", config.ChineseTraditionalItems);
}

}  // namespace Orvane
