#pragma once

#include "engine/core/DateTime.h"
#include "theme/PageFwd.h"

namespace Railway {

/// An offer that slides in at the edge of the main page once its cooldown has run out, and leaves when the player has
/// opened it. The page drives it, so that it counts while its own object is switched off.
class SlidePane : public Component {
public:
    /// Brings it in or takes it out.
    virtual void RefreshBtnState();
    /// Each frame. The cooldown runs in real time.
    virtual void UpdateCD();
    /// The wait is the same after a refusal (`isShort`) as after a reward.
    void ResetCD(bool isShort);

protected:
    enum class State { New, Shown, Waiting, Running, JustEnded };

    View Frame(View button);
    virtual float Cooldown() const = 0;

    Handle<Button> btn;
    Handle<Animator> anim;
    State state = State::New;
    bool isStopCd = false;  // While the offer's page is open.

private:
    Routine HideAfterSlide();

    float cd = 0;
};

/// Offers the loan.
class SlidePaneExCash : public SlidePane {
public:
    View BuildLayout();

private:
    void OnCreate() override;
    float Cooldown() const override;
    void OnExCashPageOpen(bool isOpen) { isStopCd = isOpen; }
};

/// Offers the quick pass, and shows the seconds that are left of one that runs.
class SlidePaneQucikPass : public SlidePane {
public:
    View BuildLayout();
    void RefreshBtnState() override;
    void UpdateCD() override;

private:
    void OnCreate() override;
    void OnDisable() override;
    float Cooldown() const override;
    void OnQuickPassPageOpen(bool isOpen) { isStopCd = isOpen; }
    void OnSwithQuickPass(bool isOn);
    void WaitForNextOffer();

    Handle<SceneObject> paneQucikPassing;
    Handle<Label> textQucikPassCd;
    DateTime timeQucikPassing;  // When a pass last started or ended.
};

}  // namespace Railway
