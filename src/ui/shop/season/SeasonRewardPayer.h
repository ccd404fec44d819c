#pragma once

#include "data/config/StoreConfig.h"
#include "data/tables/Enums.h"
#include "theme/PageFwd.h"

namespace Engine {
class ParticleSystem;
}

namespace Railway {

enum class FlyItemType;

/// What one track of the season gives at one level.
struct SeasonPrize {
    SeasonRewardType type{};
    int count = 0;
    int trainId = 0;
    std::string desc;  ///< A term; may be empty.
    bool isPaid = false;
};

/// On the season's page: pays a claimed reward, each kind with a show of its own.
class SeasonRewardPayer : public Component {
public:
    /// The effects, which cover the page.
    View BuildEffects();
    /// `iconPosition` is where the reward stands in the list. Does not save.
    void Pay(const SeasonPrize& prize, Vector3 iconPosition);

    /// On the page's counters.
    Handle<ParticleSystem> cashDestParticle, diamondDestParticle;

private:
    void PayOfflineHours(int hours);
    static void PayKeysFrom(Vector3 position, const SeasonPrize& prize, StoreConfig::KeyType keyType, FlyItemType icon);
    static void PayBuilding();
    static void PayTrain(const SeasonPrize& prize);

    Handle<ParticleSystem> cashBigParticle, diamondBigParticle, adTicketParticle, normalParticleDest;
    Handle<Label> offlineDurationTip;
    TaskId hideTip{};
};

}  // namespace Railway
