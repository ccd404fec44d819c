#pragma once

#include "engine/ui/AnchoredRect.h"
#include "theme/PageFwd.h"

namespace Railway {

class TrainPicture;
class TrainStars;

/// A train as the road assignment shows it: how much it earns, and whether the road in view doubles that.
class RoadTrainTile : public Control {
public:
    View BuildLayout();
    void Show(int trainId);

private:
    Handle<TrainPicture> picture;
    Handle<TrainStars> stars;
    Handle<Label> nameText;
    Handle<Image> colorBg, eliteIcon;
    Handle<SceneObject> useMask;
};

}  // namespace Railway
