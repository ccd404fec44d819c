#pragma once

#include "framework/core/Singleton.h"

namespace Railway {

/// What the station is paid each game hour for being there.
class SubsidyManager : public Singleton<SubsidyManager> {
public:
    static int TotalSubsidy();
    /// Pays one hour's. Special buildings raise it, and the boost does not.
    static void AddSubsidy();
};

}  // namespace Railway
