#pragma once

#include "engine/ui/AnchoredRect.h"
#include "framework/Namespaces.h"

namespace Railway {

/// Slides its rectangle into place from a point of the screen each time it is shown. It expects to be anchored at its
/// parent's pivot.
class RankTipAnchoredMove : public Control {
public:
    /// In shares of the screen, from its bottom left corner to the right and downwards.
    Vector2 screenPercent{1, 0.3f};

private:
    void OnEnable() override;
};

}  // namespace Railway
