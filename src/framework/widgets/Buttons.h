#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "framework/Namespaces.h"

namespace Orvane {

/// A button that is usable only while a rewarded video is ready, and shows its child "adIcon" or "loadingIcon" to say
/// so. It starts no video itself: its click listeners do.
class AdButton final : public Button {
public:
    bool AdEnabled() const { return adEnabled; }
    /// Off, it is an ordinary button without the two icons.
    void SetAdEnabled(bool enabled);
    void CheckVideoState();
    void PlayShiny();

    std::string AdSceneId;

private:
    static constexpr float kCheckInterval = 3;  // Real seconds.

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void SetVideoReady(bool ready);
    void ShowIcons(bool adIcon, bool loadingIcon);

    bool adEnabled = true;
    bool isVideoReady = false;
    double lastCheckTime = 0;
};

/// A button that also tells of presses, long presses and double clicks.
class OrvaneButton final : public Button {
public:
    /// In scaled seconds.
    void SetLongPressThreshold(float value) { longPressThreshold = value; }

    Signal<> onPointerDown, onPointerUp, onLongPress, onDoubleClick;

private:
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    float longPressThreshold = 1;
    bool isStartPress = false;
    bool longPressTrigger = false;
    double curPressDownTime = 0;
};

/// Makes its object's image catch taps beyond its edges.
class TalvineExpandImagePadding final : public Component {
public:
    /// Negative values enlarge the area.
    void SetPadding(Padding value);

private:
    void OnCreate() override { SetPadding(padding); }

    Padding padding = Padding::All(-40);
};

}  // namespace Orvane
