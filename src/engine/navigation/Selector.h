#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

class Selector;

/// Something in the world that a tap selects, through a `BoxCollider` on its object or below it.
class Selectable : public Component {
protected:
    friend class Selector;

    virtual void OnSelected(Selector&) {}
    virtual void OnDeselected(Selector&) {}
};

/// Turns taps on the world, as the main camera shows it, into selections. A drag is no tap, and neither is a touch that
/// began over the controls. Each tap deselects what was selected, so tapping a thing again selects it again.
class Selector final : public Component {
public:
    Selectable* Selected() const { return selected.Get(); }
    /// None only deselects.
    void Select(Selectable* target);

    /// The colliders that a tap can hit, and that hide those behind them.
    LayerMask layers = kAllLayers;

private:
    void OnUpdate() override;

    Handle<Selectable> selected;
};

}  // namespace Engine
