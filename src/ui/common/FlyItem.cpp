/*
 * Moves reward icons and particle trails from a source to a target, and maps each kind of reward
 * to its sprite. Both Init functions hand over to FlyingControl::Fly, which runs the whole flight
 * as one sequence and then switches the object off for its next use.
 */
#include "ui/common/FlyItem.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "theme/Pictures.h"

namespace Railway {

// Kinds that differ only in their target or their trail share a sprite. ParticleGift leaves the
// switch and gets the gift icon.
const char* SpriteOf(FlyItemType type) {
    using enum FlyItemType;
    switch (type) {
        case Star: return "icon_star";
        case Cash:
        case CashShop:
        case ParticleCash: return "propertyMoney";
        case Diamond:
        case DiamondShop:
        case ParticleDiamond:
        case ParticleDiamondPop: return "gemIcon";
        case KeyNormal: return "key1";
        case KeyRare: return "key2";
        case KeyEpic: return "key3";
        case Ticket:
        case ParticleTicket: return "icon_ticket";
        case ParticleGift: break;
    }
    return "icon_gift";
}

void FlyingControl::Fly(Vector2 source, Vector2 target, Action onFlyDone) {
    constexpr float kShrinkSeconds = 0.1f;
    GetRect().SetAnchoredPosition(source);
    // The flight before ended at scale 0, so a reused object would stay invisible without this.
    Object().SetLocalScale(1);
    const Vector2 aside = Vector2{Random::Range(-1, 1), Random::Range(-1, 1)} * outRadius;
    // With the values of FlyItem, 0.55 s and a spread of 0.35, flights take between about 0.36 and
    // 0.74 s.
    const float flySeconds = flyTimer * (1 + Random::Range(-1, 1) * flyTimerSpread);
    Sequence(*this)
        .Append(Tween::Slide(GetRect(), source + aside, outTimer))
        .Append(Tween::Slide(GetRect(), target, flySeconds))
        .Append(Tween::Scale(Object(), 0, kShrinkSeconds))
        .InRealTime()
        .OnComplete([this, onFlyDone = std::move(onFlyDone)] {
            // First, so that it is back in its pool whatever the callback does.
            SetActive(false);
            if (onFlyDone) onFlyDone();
        });
}

void FlyItem::Init(FlyItemType flyItemType, Vector2 sourceLocalPos, Vector2 targetLocalPos, Action onFlyDone) {
    itemImage->SetSprite(&Theme::SpriteNamed(SpriteOf(flyItemType)));
    // After SetSprite, because the size comes from the sprite.
    itemImage->SetNativeSize();
    Fly(sourceLocalPos, targetLocalPos, std::move(onFlyDone));
}

void FlyItemParticle::Init(Vector2 sourceLocalPos, Vector2 targetLocalPos, Action onFlyDone) {
    // Fly puts the object at the source at once, so the trail that starts next does not begin
    // where the last flight ended.
    Fly(sourceLocalPos, targetLocalPos, std::move(onFlyDone));
    ps->Play();
}

}  // namespace Railway
