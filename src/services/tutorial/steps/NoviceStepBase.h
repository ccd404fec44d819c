#pragma once

#include "engine/ui/AnchoredRect.h"
#include "framework/Namespaces.h"
#include "services/tutorial/guide/GuideTipType.h"

namespace Railway {

/// One thing that the tutorial does or waits for. Its object is active from `Execute` until it hands over to the next
/// step, and its rectangle is the hole of the mask when it points at something.
class NoviceStepBase : public Control {
public:
    /// An override calls this first.
    virtual void Execute();
    /// Ends the step and starts the next. An override calls this last, or not at all if the step is to go on.
    virtual void PostExecute();

    /// How fast the game runs during the step.
    float timescale = 1;

protected:
    /// Takes all input away, without dimming anything.
    static void Block();
    static void SetPassThrough(bool isOn);
    void Highlight(GuideTipType tip);
    /// Moves the step's rectangle to where that object of the world is seen, and `lift` canvas units up.
    void PlaceOver(const SceneObject& object, float lift = 0);
};

}  // namespace Railway
