/*
 * Adds up frame time until it passes a randomly drawn interval, then starts over with a new one.
 */
#include "world/RandomInterval.h"

#include "engine/core/Time.h"
#include "framework/core/RandomUtil.h"
#include "services/tutorial/NoviceManager.h"

namespace Railway {

bool RandomInterval::Tick() {
    if (NoviceManager::IsNovice()) return false;
    // Drawn at the first counted tick, so a range set after construction is used.
    if (spawnInterval == 0) Draw();
    timeElapsed += Time::Delta();
    if (timeElapsed <= spawnInterval) return false;
    timeElapsed = 0;
    Draw();
    return true;
}

void RandomInterval::Draw() {
    spawnInterval = RandomUtil::RandomFloat(spawnIntervalRange.x, spawnIntervalRange.y);
}

}  // namespace Railway
