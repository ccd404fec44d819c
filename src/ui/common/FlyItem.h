#pragma once

#include "data/NamedEnum.h"
#include "engine/ui/AnchoredRect.h"
#include "theme/ViewFwd.h"

namespace Engine {
class Image;
class ParticleSystem;
}  // namespace Engine

namespace Railway {

/// What flies, and to which counter. The `Shop` kinds and `Ticket` go to the shop's own counters. The `Particle` kinds
/// are trails to a point of the caller's choice; there is none for `ParticleGift`.
NAMED_ENUM(FlyItemType, Star, Cash, Diamond, KeyNormal, KeyRare, KeyEpic, CashShop, DiamondShop, Ticket, ParticleGift,
           ParticleDiamond, ParticleCash, ParticleTicket, ParticleDiamondPop);

/// A pooled thing that jumps aside, flies to its target and shrinks into it, in real time.
class FlyingControl : public Control {
protected:
    /// Both are local points of the parent. It calls back and switches itself off at the end.
    void Fly(Vector2 source, Vector2 target, Action onFlyDone);

    float outRadius = 1;
    float outTimer = 1;  ///< Seconds.
    float flyTimer = 1;
    /// The share by which one flight may be quicker or slower, so that a handful lands as a stream.
    float flyTimerSpread = 0;
};

/// One icon of a reward.
class FlyItem : public FlyingControl {
public:
    View BuildLayout();
    void Init(FlyItemType flyItemType, Vector2 sourceLocalPos, Vector2 targetLocalPos, Action onFlyDone);

private:
    Handle<Image> itemImage;
};

/// A reward that draws a trail of its like behind it.
class FlyItemParticle : public FlyingControl {
public:
    explicit FlyItemParticle(FlyItemType reward) : reward(reward) {}
    View BuildLayout();
    void Init(Vector2 sourceLocalPos, Vector2 targetLocalPos, Action onFlyDone);

private:
    FlyItemType reward;
    Handle<ParticleSystem> ps;
};

/// The name of the reward's sprite.
const char* SpriteOf(FlyItemType type);

}  // namespace Railway
