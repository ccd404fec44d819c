#pragma once

#include "content/sounds/Wave.h"

namespace Content {

struct Score;

/// Plays the score on the General MIDI sound font and mixes its voices at their levels. The whole is as loud as it
/// happens to come out.
Wave Perform(const Score& score);

}  // namespace Content
