/*
 * Reads the audio settings from JSON and draws random music, testing for an empty list before the
 * draw.
 */
#include "data/config/AudioConfig.h"

#include "data/config/ConfigFormat.h"
#include "framework/core/RandomUtil.h"

namespace Railway {

AudioClip AudioConfig::GetRandomMusic() const {
    return GameBGM.empty() ? AudioClip() : ListExtensions::GetRandomItem(GameBGM);
}

void from_json(const Json& json, AudioConfig& config) {
    Cfg::ConfigJson::Read(json, config);
}

}  // namespace Railway
