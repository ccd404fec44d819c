/*
 * Groups milestone ids as plain strings in one base type, which three services' types share. Every
 * id starts empty, and `AnalyticsManager::AdjustSetEvent` drops an empty id, so an unfilled
 * milestone sends nothing that way.
 */
#pragma once

#include <string>

namespace Orvane {

/// The ids that an attribution service knows fixed milestones by. The game's own tokens are in its analytics catalogue.
struct AdEventConfig {
    std::string ShowSplashSuccess, ShowRewardVideoSuccess, ShowInterVideoSuccess;
    std::string FirstDay_ShowRewardVideoTimes_1, FirstDay_ShowRewardVideoTimes_2, FirstDay_ShowRewardVideoTimes_3,
        FirstDay_ShowRewardVideoTimes_5, FirstDay_ShowRewardVideoTimes_10;
    std::string FirstDay_ShowInterVideoTimes_1, FirstDay_ShowInterVideoTimes_2, FirstDay_ShowInterVideoTimes_3,
        FirstDay_ShowInterVideoTimes_5, FirstDay_ShowInterVideoTimes_10;
    std::string ShowRewardVideoTimes_1, ShowRewardVideoTimes_2, ShowRewardVideoTimes_3, ShowRewardVideoTimes_5,
        ShowRewardVideoTimes_10;
    std::string ShowInterVideoTimes_1, ShowInterVideoTimes_2, ShowInterVideoTimes_3, ShowInterVideoTimes_5,
        ShowInterVideoTimes_10;
    // Levels 1 to 15 each have an id, then only 30, 50, 100, 300 and 500; level 16, for example,
    // has no member of its own.
    std::string LevelPass, LevelPass1, LevelPass2, LevelPass3, LevelPass4, LevelPass5, LevelPass6, LevelPass7,
        LevelPass8, LevelPass9, LevelPass10, LevelPass11, LevelPass12, LevelPass13, LevelPass14, LevelPass15,
        LevelPass30, LevelPass50, LevelPass100, LevelPass300, LevelPass500;
    std::string Signin1, Signin2, Signin3, Signin4, Signin5, Signin6, Signin7, Signin8, Signin9, Signin10;
};

// These add no members, yet are distinct types, so a function that takes one will not accept
// another.
struct AdjustAdEventConfig : AdEventConfig {};
struct TrackingIOAdEventConfig : AdEventConfig {};
struct UMengAdEventConfig : AdEventConfig {};

}  // namespace Orvane
