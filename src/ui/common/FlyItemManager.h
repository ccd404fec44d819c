#pragma once

#include <map>

#include "framework/core/Singleton.h"
#include "framework/pool/Pool.h"
#include "ui/common/FlyItem.h"

namespace Engine {
class ParticleSystem;
}

namespace Railway {

/// On a page, the counters that rewards fly to. `MainPage`: the star meter. `MainInfoBarPage`: cash, diamonds.
/// `ShopPage`: cash, diamonds, tickets.
struct FlyItemTarget : Component {
    std::vector<Handle<AnchoredRect>> Targets;
};

/// Flies rewards over all pages to their counters. It only shows them: paying is the caller's business.
class FlyItemManager : public Singleton<FlyItemManager> {
public:
    View BuildLayout();
    void Init();

    /// When the last icon has landed come the callback, the kind's sound and its event: "OnStarFlyDone", or
    /// "OnFlyDone" with "Cash" or "Diamond". With a count below 1 none of them does.
    void FlyFromScreenPoint(FlyItemType flyItemType, Vector2 sourceScreenPos, int count, Action onFlyDone = {});
    // World positions are those of controls.
    void FlyFromWorldPos(FlyItemType flyItemType, Vector3 sourceWorldPos, int count, Action onFlyDone = {});
    /// Here the sound, and for `ParticleDiamondPop` the event, come before the callback.
    void FlyParticleFromWorldPos(FlyItemType flyItemType, Vector3 sourceWorldPos, Vector3 targetWorldPos,
                                 Action onFlyDone = {});
    /// A particle flight from one effect, which plays meanwhile, to another, which plays on arrival.
    void FlyBetween(FlyItemType flyItemType, Handle<ParticleSystem> start, Handle<ParticleSystem> end);

    /// The counter that this kind flies to.
    AnchoredRect& TargetOf(FlyItemType type);

    /// Keys have no counter on a page. They fly to the bottom of the screen unless this is pointed elsewhere.
    Handle<AnchoredRect> keyTarget;

private:
    AnchoredRect& TargetOnPage(Handle<AnchoredRect>& known, const TemplateRef& page, std::size_t index);
    Vector2 LocalPointOf(Vector3 worldPos) const;

    Handle<AnchoredRect> rect;
    const Template* itemPrefab = nullptr;
    const Template* particleDiamondPrefab = nullptr;
    const Template* particleCashPrefab = nullptr;
    const Template* particleTicketPrefab = nullptr;

    Handle<AnchoredRect> starTarget, cashTarget, diamondTarget, cashShopTarget, diamondShopTarget, ticketTarget;
    Handle<AnchoredRect> spareTarget;  // Stands in for the counter of a page that has never been opened.

    std::optional<Pool> itemPool;
    std::map<FlyItemType, Pool> particlePools;
};

}  // namespace Railway
