#pragma once

namespace Railway {

/// For `GameConfig::QuickAccessDuration` seconds after its video, the quick pass shortens every wait. Call this in each
/// frame of a wait: `isApplied`, which the wait clears at its start, sees to it that it is shortened once.
void ApplyQuickPass(float& duration, bool& isApplied);

}  // namespace Railway
