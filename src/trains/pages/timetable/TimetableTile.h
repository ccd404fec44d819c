#pragma once

#include "engine/ui/AnchoredRect.h"
#include "theme/PageFwd.h"

namespace Railway {

/// A train as the timetable shows it, in a slot or waiting for one: its picture, its road and what it is doing now.
class TimetableTile : public Control {
public:
    View BuildLayout();
    void Show(int trainId);

private:
    Handle<Image> previewIcon, colorSquare, destinationBg;
    Handle<Label> nameText;
    Handle<SceneObject> useMask, boardingMask;
};

}  // namespace Railway
