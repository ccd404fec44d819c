#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

namespace Railway {

class FacilityController;

/// Picks a facility out for the page that is open: a pulsing copy lies over its model, or stands for the model that it
/// has yet to get, and the camera frames it above the page.
class FacilityFocus : public Component {
public:
    explicit FacilityFocus(FacilityController& facility) : facility(facility) {}

    void Focus();
    void DeFocus();
    bool IsFocusing() const { return isFocusing; }
    /// Follows a change of level. A main building gets no copy.
    void RefreshFocusModel();
    /// The same framing at once, for developers.
    void SetCamera();

private:
    struct Framing {
        Vector3 position;
        float size;
    };

    void FocusCamera();
    /// The middle and the size of the facility itself, and then of the view that shows it.
    Framing InitFocusPositionAndSize() const;
    const Framing& CalculateFinalPositionAndSize();
    void HideFocusModel();
    void Pulse(SceneObject& copy) const;
    void ShowEmptySpot(bool shown) const;

    FacilityController& facility;  // On the same object.
    bool isFocusing = false;
    Handle<SceneObject> focusModel;
    std::optional<Framing> framing;
};

}  // namespace Railway
