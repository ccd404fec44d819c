/*
 * Adds behaviour to plain buttons through the engine's callbacks. The ad button polls for a video
 * until one is ready, then stops until it is clicked or enabled again. The other button turns the
 * order down, update, up, click into signals, with two flags carrying the state of a press from
 * one callback to the next.
 */
#include "framework/widgets/Buttons.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shine.h"
#include "framework/ads/AdsManager.h"

namespace Orvane {

void AdButton::OnCreate() {
    Button::OnCreate();
    onClick.Add(*this, [this] {
        // A click uses up the video: the button locks, shows the loading icon, and is next checked
        // after a full interval.
        if (adEnabled) SetVideoReady(false);
    });
}

void AdButton::OnEnable() {
    isVideoReady = false;
    if (adEnabled) CheckVideoState();
}

void AdButton::OnUpdate() {
    // Real time keeps the checks going while the game's time is stopped.
    if (adEnabled && !isVideoReady && Time::RealElapsed() - lastCheckTime >= kCheckInterval) CheckVideoState();
}

void AdButton::SetAdEnabled(bool enabled) {
    adEnabled = enabled;
    ShowIcons(enabled, enabled);
}

void AdButton::CheckVideoState() {
    SetVideoReady(AdsManager::IsRewardVideoReady());
    if (auto* animator = Object().Get<Animator>()) animator->SetEnabled(isVideoReady);
    if (auto* uiShiny = Object().Get<Shine>()) uiShiny->SetEnabled(isVideoReady);
}

void AdButton::PlayShiny() {
    if (auto* uiShiny = Object().Get<Shine>()) uiShiny->Play();
}

void AdButton::SetVideoReady(bool ready) {
    // Noted for clicks as well as checks, since both restart the interval.
    lastCheckTime = Time::RealElapsed();
    isVideoReady = ready;
    ShowIcons(ready, !ready);
    SetInteractable(ready);
}

void AdButton::ShowIcons(bool adIcon, bool loadingIcon) {
    if (SceneObject* icon = Object().FindDescendant("adIcon")) icon->SetActive(adIcon);
    if (SceneObject* icon = Object().FindDescendant("loadingIcon")) icon->SetActive(loadingIcon);
}

void OrvaneButton::OnUpdate() {
    // With a threshold of 1, a press at 10.0 becomes long in the first usable frame after 11.0.
    if (!isStartPress || Time::Elapsed() <= curPressDownTime + longPressThreshold || !IsUsable()) return;
    longPressTrigger = true;
    // Ends the wait, so a press gives one long press however long it lasts.
    isStartPress = false;
    onLongPress();
}

void OrvaneButton::OnPointerDown(const PointerEvent& event) {
    if (!IsUsable()) return;
    Button::OnPointerDown(event);
    onPointerDown();
    curPressDownTime = Time::Elapsed();
    isStartPress = true;
    longPressTrigger = false;
}

// The release comes before its click, so it leaves `longPressTrigger` for the click to see.
void OrvaneButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    isStartPress = false;
    if (IsUsable()) onPointerUp();
}

void OrvaneButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    // Leaving the button cancels the wait, and also the mark that would swallow a click.
    isStartPress = longPressTrigger = false;
}

void OrvaneButton::OnPointerClick(const PointerEvent& event) {
    // The exchange clears the mark even when the button is unusable, so a long press swallows one
    // click and no later one.
    if (std::exchange(longPressTrigger, false) || !IsUsable()) return;
    if (event.clickCount == 2) onDoubleClick();
    if (event.clickCount == 1) onClick();
}

void TalvineExpandImagePadding::SetPadding(Padding value) {
    padding = value;
    if (auto* image = Object().Get<Image>()) image->raycastPadding = padding;
}

}  // namespace Orvane
