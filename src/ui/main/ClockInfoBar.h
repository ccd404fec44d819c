#pragma once

#include "engine/text/LocalizedLabel.h"
#include "theme/PageFwd.h"

namespace Railway {

/// A line of the hour's takings. It slides in from the left, slides out again, and then goes back to its pool. A change
/// of language while it shows tells it again.
class ClockInfoBar : public Component {
public:
    View BuildLayout();

protected:
    /// The text made from the term's translation.
    void Show(std::string_view term, LocalizedLabel::Formatter text);

private:
    void OnCreate() override;
    void FitText();
    void PlayAnim();
    void AnimReturn();
    void AnimEnd();
    /// Plays the slide, and `next` after so many seconds. A bar that is out of sight ends at once instead.
    void Slide(float from, float speed, float seconds, void (ClockInfoBar::*next)());

    Handle<Label> label;
    Handle<Animator> anim;
};

class ClockInfoBar_Subsidy : public ClockInfoBar {
public:
    void Init();
};

class ClockInfoBar_TrainProfit : public ClockInfoBar {
public:
    /// `platformIndex` counts from 1. The platform must still hold the passengers of the hour that has ended.
    void Init(int platformIndex, int trainId);
};

}  // namespace Railway
