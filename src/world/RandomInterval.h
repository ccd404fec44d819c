#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Railway {

/// The beat of the passers-by and of the passing traffic, which wait until the opening tutorial is over.
class RandomInterval {
public:
    /// Counts this frame, and tells whether the next one is due.
    bool Tick();

    Vector2 spawnIntervalRange{5, 10};  ///< In seconds.

private:
    void Draw();

    float spawnInterval = 0;  // 0 until the first is drawn.
    float timeElapsed = 2;
};

}  // namespace Railway
