#pragma once

#include "framework/tween/TweenCase.h"
#include "theme/PageFwd.h"
#include "world/indicators/WorldItem.h"

namespace Railway {

/// The cash bubble that pops up over a special building now and then. A tap pays a share of the daily profit.
class SpectialBuildingShop : public WorldItem {
public:
    /// Makes each "<model>_WithBubble" known as a template: that model with a bubble over it.
    static void RegisterBuildings();

    View BuildLayout();

private:
    static constexpr int kFramesBetweenBubbles = 40 * 60;

    void OnStart() override;
    void OnUpdate() override;
    void OnClaimClick();
    void OnCashFlyDone() { cashAnim->SetActive(false); }
    bool IsBubbleHidden() const;

    Handle<Button> cashClaim;
    Handle<Label> cashCount;
    Handle<SceneObject> cashAnim;
    Handle<TweenCase> growing;  // A tap ends it, or it would bring the paid bubble back.
    int framesElapsed = 0;
};

}  // namespace Railway
