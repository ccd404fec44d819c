#pragma once

#include <vector>

#include "data/record/RecordParts.h"
#include "framework/core/Singleton.h"

namespace Railway {

/// Brings the game up when its scene starts, and banks the time that the player spends away from it. Since it calls on
/// every layer, its body is app/GameManager.cpp.
class GameManager : public Singleton<GameManager> {
public:
    /// Whether the start-up sequence has run to its end.
    static bool Initted() { return PerRun<Progress>().isInitted; }

    /// The trains of the pack that is being revealed, and the position of the one on show: -1 outside a reveal.
    std::vector<TrainRecordData> TrainRecordDataList;
    int isTrainPackGetIndex = -1;

private:
    struct Progress {
        bool isInitted = false;
    };

    void OnStart() override;
    void OnPause(bool isPause) override;

    static void InitManagers();
    static void BankTimeAway();
};

}  // namespace Railway
