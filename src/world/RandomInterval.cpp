#include "world/RandomInterval.h"

#include "data/RecordLinks.h"
#include "engine/core/Time.h"
#include "framework/core/RandomUtil.h"

namespace Railway {

bool RandomInterval::Tick() {
    if (RecordLinks::Current().IsNovice()) return false;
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
