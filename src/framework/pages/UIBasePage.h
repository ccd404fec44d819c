#pragma once

#include "engine/scene/Component.h"
#include "framework/Namespaces.h"

namespace Engine {
class Animator;
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Orvane {

/// Base of every screen and pop-up. Opening and closing lock all input for half a second while the page animates.
/// Pages are opened through `UIManager`; an override of `OnOpen` or `OnClose` calls the one here.
class UIBasePage : public Component {
public:
    virtual void OnOpen();
    virtual void OnClose();
    /// True while the page is closing too.
    bool IsOpened() const;
    /// Between `OnClose` and the end of its animation.
    bool IsClosing() const { return isClosing && IsOpened(); }

    /// A pop-up lies above all that was opened before it, on a dimmed backdrop.
    bool IsPopUp = false;
    Signal<> OnOpenStart, OnOpenComplete, OnCloseStart, OnCloseComplete;

    static constexpr auto AnimParamOpen = "Open";
    static constexpr auto AnimParamClose = "Close";

protected:
    Handle<Canvas> canvas;
    Handle<CanvasGroup> canvasGroup;
    Handle<Animator> animator;

private:
    // Whatever the animation's own length.
    static constexpr float kTransitionSeconds = 0.5f;
    static constexpr float kBackdropAlpha = 0.87f;
    static constexpr float kBackdropFadeSeconds = 0.3f;

    void Init();
    void AllowInput(bool allow);
    void Animate(const char* trigger, Routine completion);
    Routine DelayOpenDone();
    Routine DelayCloseDone();
    void OnOpenDone();
    void OnCloseDone();
    void TakeBackdrop();
    void FadeBackdrop(float alpha);
    void ReleaseBackdrop();

    Handle<CanvasGroup> popUpBg;
    bool isClosing = false;
};

}  // namespace Orvane
