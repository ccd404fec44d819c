#pragma once

#include "framework/core/Singleton.h"

namespace Railway {

/// The game clock, which is saved as `RecordData::GameHour` and `GameMinute`. Each full hour pays the subsidy and the
/// tickets, sends out the trains and saves.
class GameTimeManager : public Singleton<GameTimeManager> {
public:
    /// While this is set the clock stands still; trains that are on their way go on.
    static bool Pause();
    static void SetPause(bool pause);

    /// Lets every train run again.
    static void ResetAllTrainsState();

private:
    void OnUpdate() override;
    static void ChangeHour();

    float timeElapsed = 0;  // Toward the next game minute.
};

}  // namespace Railway
