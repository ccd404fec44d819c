/*
 * Decides when the player has reached a milestone and sends its token, which `AttributionConfig`
 * finds by the milestone's name. Three kinds of mark avoid repeats in different ways. Counter
 * marks compare a counter of the record with an exact count, rating marks compare the rating
 * before and after a change, and revenue marks leave a note in the record once sent. The first two
 * therefore rely on being called once for each change, while the revenue check can be repeated
 * freely.
 */
#include "services/analytics/Attribution.h"

#include "data/record/RecordManager.h"
#include "engine/core/Log.h"
#include "framework/analytics/AnalyticsManager.h"

namespace Railway {
namespace Attribution {
namespace {

enum class Window { Ever, FirstDay, ThreeDays };

/// Reached when the counter comes to `count` within the window. Its token is filed under the counter's name.
struct CounterMark {
    std::string_view counter;
    int count;
    Window window;
};

constexpr CounterMark kCounterMarks[] = {
    {"VideoSuccCount_profitAdd", 1, Window::ThreeDays},
    {"VideoSuccCount_loan", 6, Window::ThreeDays},
    {"VideoSuccCount_quickAccess", 3, Window::ThreeDays},
    {"BuyTotalCount", 1, Window::Ever},
    {"DiamondTrainBoxTotalCount", 1, Window::ThreeDays},
    {"DiamondUsedCount", 2, Window::FirstDay},
    {"UseDiamondToShortenWaitTime", 2, Window::ThreeDays},
    {"UpgradeArea", 3, Window::FirstDay},
    {"chestopen_index_2", 1, Window::Ever},
    {"buy_times_shopwindow_train_Blue", 1, Window::Ever},
    {"buy_times_shopwindow_train_Purple", 1, Window::Ever},
    {"buy_times_shopwindow_train_Orange", 1, Window::Ever},
};

constexpr int kRatingMarks[] = {10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130, 140,
                                150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 270, 280,
                                290, 300, 325, 350, 375, 400, 425, 450, 475, 500, 525, 550, 575, 600};
constexpr int kFirstDayRatingMark = 59;

// In the order in which they are sent.
constexpr float kAdRevenueMarks[] = {0.01f, 0.25f, 0.04f, 0.15f, 0.5f, 0.7f, 1.0f, 0.3f, 0.4f, 0.6f, 0.8f, 0.9f};
constexpr float kTotalRevenueMarks[] = {0.32f, 0.15f, 0.37f, 0.73f, 1.3f, 0.9f, 1.1f, 1.5f, 1.7f, 1.9f};

void Send(const std::string& milestone) {
    AnalyticsManager::AdjustSetEvent(AttributionConfig::Instance().TokenOf(milestone));
}

// `Ever` is open at any time; the other two windows ask the record how old the game is.
bool IsOpen(Window window) {
    const RecordData& record = RecordManager::Data();
    return window == Window::Ever || (window == Window::FirstDay ? record.IsFirstDay() : record.IsIn3Day());
}

// Call it once after each addition. Equality stands in for a "sent" flag: the sixth loan video
// within the three days sends the token and the seventh does not, but a second call at six would
// send it again. If the sixth comes after the window has closed, nothing is sent.
void CheckCounterMark(const std::string& counter) {
    for (const CounterMark& mark : kCounterMarks)
        if (mark.counter == counter && RecordManager::Data().GetAnalyticsData(counter) == mark.count &&
            IsOpen(mark.window))
            Send(counter);
}

void CheckRevenueMarks(std::string_view family, std::span<const float> marks, double revenue) {
    RecordData& record = RecordManager::Data();
    for (const float mark : marks) {
        // Goes on instead of stopping, because the marks are not sorted. Ad revenue of 0.05 sends
        // 0.01, passes over 0.25 and still reaches 0.04.
        if (revenue < mark) continue;
        // Two decimals are part of the milestone's name: the mark 0.5 is looked up as
        // "AdRevenue_0.50".
        const std::string token = AttributionConfig::Instance().TokenOf(fmt::format("{}_{:.2f}", family, mark));
        // The note is filed under the token, not the mark, so marks that shared a token would be
        // sent once between them.
        if (record.GetAnalyticsData("Adjust_" + token) != 0) continue;
        AnalyticsManager::AdjustSetEvent(token);
        record.SetAnalyticsData("Adjust_" + token, 1);
    }
}

// Relies on the enum's order: a placement must lie from `freeBox` up to, but not including,
// `PARSE_ERROR` to have milestones.
bool IsPlacement(VideoSceneId sid) {
    return sid >= VideoSceneId::freeBox && sid < VideoSceneId::PARSE_ERROR;
}

}  // namespace

void Count(const std::string& counter) {
    RecordManager::Data().AddAnalyticsData(counter, 1);
    CheckCounterMark(counter);
}

void OnVideoButton(VideoSceneId sid) {
    if (!IsPlacement(sid) || sid == VideoSceneId::profitAdd) return;
    // The offline earnings' button has no token of its own.
    Send((sid == VideoSceneId::offline ? "Video_" : "VideoButton_") + NameOf(sid));
}

void OnVideoWatched(VideoSceneId sid) {
    // Sent for a video of unknown placement too; the milestones below need a real one.
    Send("Video");
    if (!IsPlacement(sid)) return;
    Send("Video_" + NameOf(sid));
    // Only checks: the caller, `OnGetReward`, has already raised this counter.
    CheckCounterMark("VideoSuccCount_" + NameOf(sid));
}

void OnRating(int previous, int rating) {
    // A mark counts if it lies above `previous` and not above `rating`. Going from 95 to 120 sends
    // 100, 110 and 120; going on from 120 to 125 sends nothing.
    const auto isPassed = [&](int mark) { return previous < mark && rating >= mark; };
    for (const int mark : kRatingMarks)
        if (isPassed(mark)) Send("Rating_" + std::to_string(mark));
    if (isPassed(kFirstDayRatingMark) && IsOpen(Window::FirstDay)) Send("FirstDayRating");
}

// The whole body is guarded, so a standard exception from a lookup is logged and the caller
// carries on with its own report.
void CheckRevenueAdjust() try {
    if (!IsOpen(Window::FirstDay)) return;
    const RecordData& record = RecordManager::Data();
    CheckRevenueMarks("AdRevenue", kAdRevenueMarks, record.adRevenue);
    CheckRevenueMarks("TotalRevenue", kTotalRevenueMarks, record.adRevenue + record.iapRevenue);
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
}

}  // namespace Attribution
}  // namespace Railway
