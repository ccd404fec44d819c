/*
 * Sends rewards to their counters as flying icons or as a particle trail. Both kinds draw their
 * objects from pools that `Init` creates, so `Init` must come before any flight. Points are first
 * converted to the local space of the manager's own object; an icon's goal comes from `TargetOf`,
 * which finds a counter on its page and remembers it. The icons of one call share a countdown, and
 * the last to land runs the callback and then the announcement.
 */
#include "ui/common/FlyItemManager.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/Messenger.h"
#include "theme/PageKit.h"

namespace Railway {
namespace {

// `ParticleDiamondPop` differs from `ParticleDiamond` only in its event. Keys and shop kinds make
// a sound but send no event, so their callers learn of the landing through the callback alone.
void AnnounceArrival(FlyItemType type) {
    using enum FlyItemType;
    switch (type) {
        case Star: return Messenger::Broadcast("OnStarFlyDone");
        case Cash: PlaySound(&AudioConfig::GetMoney); return Messenger::Broadcast("OnFlyDone", std::string("Cash"));
        case Diamond:
        case ParticleDiamondPop:
            PlaySound(&AudioConfig::GetGem);
            return Messenger::Broadcast("OnFlyDone", std::string("Diamond"));
        case KeyNormal:
        case KeyRare:
        case KeyEpic: return PlaySound(&AudioConfig::GetKey);
        case CashShop:
        case Ticket:
        case ParticleCash:
        case ParticleTicket: return PlaySound(&AudioConfig::GetMoney);
        case DiamondShop:
        case ParticleDiamond: return PlaySound(&AudioConfig::GetGem);
        case ParticleGift: return;
    }
}

}  // namespace

void FlyItemManager::Init() {
    rect = AnchoredRect::Of(Object());
    // On a second call this would replace the icon pool, while `try_emplace` below would keep the
    // particle pools that exist.
    itemPool.emplace(*itemPrefab, 9, &Object());
    particlePools.try_emplace(FlyItemType::ParticleDiamond, *particleDiamondPrefab, 1, &Object());
    particlePools.try_emplace(FlyItemType::ParticleCash, *particleCashPrefab, 1, &Object());
    particlePools.try_emplace(FlyItemType::ParticleTicket, *particleTicketPrefab, 1, &Object());
}

void FlyItemManager::FlyFromScreenPoint(FlyItemType flyItemType, Vector2 sourceScreenPos, int count, Action onFlyDone) {
    // A screen point that cannot be converted makes the icons start from the local origin.
    const Vector2 source = rect->ScreenToLocal(sourceScreenPos).value_or(Vector2(0));
    const Vector2 target = LocalPointOf(TargetOf(flyItemType).Object().Position());
    // The counter is shared so that copies of this action count together: with a count of 3 the
    // first two landings leave 2 and 1 and return, and the third reaches 0 and goes on. The
    // comparison with `ParticleGift` depends on the order of the enumerators, so take care when
    // adding one.
    const Action arrival = [=, flying = std::make_shared<int>(count)] {
        if (--*flying > 0) return;
        if (onFlyDone) onFlyDone();
        if (flyItemType < FlyItemType::ParticleGift) AnnounceArrival(flyItemType);
    };
    for (int i = 0; i < count; ++i)
        itemPool->GetPooledObject()->Get<FlyItem>()->Init(flyItemType, source, target, arrival);
}

void FlyItemManager::FlyFromWorldPos(FlyItemType flyItemType, Vector3 sourceWorldPos, int count, Action onFlyDone) {
    FlyFromScreenPoint(flyItemType, UIManager::UICamera().WorldToScreenPoint(sourceWorldPos), count,
                       std::move(onFlyDone));
}

void FlyItemManager::FlyParticleFromWorldPos(FlyItemType flyItemType, Vector3 sourceWorldPos, Vector3 targetWorldPos,
                                             Action onFlyDone) {
    // The pop kind borrows the plain diamond pool, but the original kind is what the landing
    // announces. A kind without a pool is logged, and its callback does not run.
    const auto found =
        particlePools.find(flyItemType == FlyItemType::ParticleDiamondPop ? FlyItemType::ParticleDiamond : flyItemType);
    if (found == particlePools.end()) return Log::Error(" No pool for : {} ! ", Cfg::NameOf(flyItemType));

    FlyItemParticle& trail = *found->second.GetPooledObject()->Get<FlyItemParticle>();
    trail.Init(LocalPointOf(sourceWorldPos), LocalPointOf(targetWorldPos), [=] {
        AnnounceArrival(flyItemType);
        if (onFlyDone) onFlyDone();
    });
}

void FlyItemManager::FlyBetween(FlyItemType flyItemType, Handle<ParticleSystem> start, Handle<ParticleSystem> end) {
    start->Play();
    // The flight outlasts this call, so each handle is tested again on arrival.
    FlyParticleFromWorldPos(flyItemType, start->Object().Position(), end->Object().Position(), [start, end] {
        if (start) start->Stop();
        if (end) end->Play();
    });
}

AnchoredRect& FlyItemManager::TargetOf(FlyItemType type) {
    const UIConfig& pages = UIConfig::Instance();
    switch (type) {
        case FlyItemType::Star: return TargetOnPage(starTarget, pages.MainPage, 0);
        case FlyItemType::Cash: return TargetOnPage(cashTarget, pages.MainInfoBarPage, 0);
        case FlyItemType::Diamond: return TargetOnPage(diamondTarget, pages.MainInfoBarPage, 1);
        case FlyItemType::CashShop: return TargetOnPage(cashShopTarget, pages.ShopPage, 0);
        case FlyItemType::DiamondShop: return TargetOnPage(diamondShopTarget, pages.ShopPage, 1);
        case FlyItemType::Ticket: return TargetOnPage(ticketTarget, pages.ShopPage, 2);
        default: return *keyTarget;
    }
}

AnchoredRect& FlyItemManager::TargetOnPage(Handle<AnchoredRect>& known, const TemplateRef& page, std::size_t index) {
    if (const UIBasePage* found = known ? nullptr : UIManager::GetPage(page)) {
        const auto* counters = found->Object().GetInChildren<FlyItemTarget>(Search::InactiveToo);
        if (counters && index < counters->Targets.size()) known = counters->Targets[index];
    }
    return known ? *known : *spareTarget;
}

Vector2 FlyItemManager::LocalPointOf(Vector3 worldPos) const {
    return Object().ToLocal(worldPos);
}

}  // namespace Railway
