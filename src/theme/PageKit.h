#pragma once

// What nearly every page's code needs. For `.cpp` files only.
#include "data/config/AudioConfig.h"
#include "data/config/UIConfig.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/language/Loc.h"
#include "framework/pages/UIManager.h"

namespace Railway {

/// `PlaySound(&AudioConfig::UpgradeItem)`.
inline void PlaySound(AudioClip AudioConfig::*clip) {
    AudioManager::PlaySound(AudioConfig::Instance().*clip);
}
/// For a tap that acts.
inline void PlayClickSound() {
    PlaySound(&AudioConfig::ClickUI);
}
/// For closing and leaving.
inline void PlayCloseSound() {
    PlaySound(&AudioConfig::CloseUI);
}

}  // namespace Railway
