#pragma once

#include <memory>
#include <vector>

#include "data/config/StoreConfig.h"

namespace Orvane {

/// What the record and the tables ask of the running game. `app/` installs a subclass that calls the managers. This
/// class itself answers for a game that has none of them, from the record and the tables alone.
class RecordLinks {
public:
    virtual ~RecordLinks() = default;

    static RecordLinks& Current();
    /// For the rest of the run.
    static void Install(std::unique_ptr<RecordLinks> links);

    /// The level at which a facility stands in the world.
    virtual int LiveLevel(int districtId, int facilityId);
    /// Whether the opening tutorial is unfinished, during which nothing is saved.
    virtual bool IsNovice() { return false; }

    /// The three trains of the daily offer. Asked while the record loads, before any manager is initialised.
    virtual std::vector<int> GetDailyTrains();
    /// Gives a newly owned train its route category.
    virtual void GetRandomEliteRoad(int trainId);

    virtual void OnCashEarned(int /*amount*/) {}
    virtual void OnGetKey(StoreConfig::KeyType /*keyType*/, int /*count*/) {}
};

}  // namespace Orvane
