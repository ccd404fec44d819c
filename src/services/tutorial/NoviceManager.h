#pragma once

#include "framework/core/Singleton.h"

namespace Railway {

/// The state of the tutorial. The record keeps a flag for each of its phases, by these names.
class NoviceManager : public Singleton<NoviceManager> {
public:
    static constexpr auto kStartPhase = "StartPhase";
    static constexpr auto kLinePhase = "LinePhase";
    static constexpr auto kSeasonPhase = "SeasonPhase";

    /// True until the opening phase is finished. Meanwhile nothing is saved, and the station and the pages hold back.
    static bool IsNovice();
};

}  // namespace Railway
