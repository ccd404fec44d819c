/*
 * Multiplies a wait's duration by the configured factor if the video is recent enough.
 */
#include "world/QuickPass.h"

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"

namespace Railway {

void ApplyQuickPass(float& duration, bool& isApplied) {
    const DateTime watchedAt = RecordManager::Data().QuickPassAdWatchMoment;
    if (isApplied || watchedAt == DateTime()) return;
    const GameConfig& config = GameConfig::Instance();
    if (TotalSeconds(DateTime::Now() - watchedAt) > config.QuickAccessDuration) return;
    // Set only on success, so a video watched halfway through a wait still shortens it.
    isApplied = true;
    duration *= config.QuickAccessPercent;
}

}  // namespace Railway
