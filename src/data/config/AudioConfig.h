#pragma once

#include <vector>

#include "data/Fields.h"
#include "engine/audio/AudioClip.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Railway {

/// The game's tunes and sounds, which AudioConfig.json names.
struct AudioConfig : ScriptableObjectSingleton<AudioConfig> {
    /// One of `GameBGM`, or no clip when that is empty.
    AudioClip GetRandomMusic() const;

    std::vector<AudioClip> GameBGM;
    AudioClip GuideBGM;

    AudioClip ProgressSpeedUp, CashHint, StarPop, BuildingComplete, BusWhistle;
    AudioClip ClickUI, ClickBuilding, CloseUI, Scroll;
    AudioClip EarnMoney, Firework, GetMoney, GetGem, GetKey, GetPack, TaskComplete, UpgradeItem;
    AudioClip BoxDrop, OpenChest;
    /// A train is revealed, from the lowest quality to the highest.
    AudioClip TrainNormal, TrainRare, TrainEpic, TrainLegend;
    AudioClip StationBroadcast, TrainDepart, UpgradeTrain, TrainLineUnlock;

    FIELDS(GameBGM, GuideBGM, ProgressSpeedUp, CashHint, StarPop, BuildingComplete, BusWhistle, ClickUI, ClickBuilding,
           CloseUI, Scroll, EarnMoney, Firework, GetMoney, GetGem, GetKey, GetPack, TaskComplete, UpgradeItem, BoxDrop,
           OpenChest, TrainNormal, TrainRare, TrainEpic, TrainLegend, StationBroadcast, TrainDepart, UpgradeTrain,
           TrainLineUnlock);
};

void from_json(const Json& json, AudioConfig& config);

}  // namespace Railway
