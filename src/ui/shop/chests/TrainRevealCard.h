#pragma once

#include "data/record/RecordParts.h"
#include "engine/ui/AnchoredRect.h"
#include "theme/PageFwd.h"

namespace Railway {

class TrainPicture;
class TrainStars;

/// Introduces the train that came out of a chest: as new, or as one more copy toward its next star.
class TrainRevealCard : public Control {
public:
    View BuildLayout();
    void Show(const TrainRecordData& train);

private:
    void ShowCopies(const TrainRecordData& train);

    Handle<TrainPicture> picture;
    Handle<TrainStars> stars;
    Handle<Label> textName, textType, textDesc, textCopies;
    Handle<Image> imageFrame, imageType, copiesFill;
    Handle<SceneObject> iconNew, iconCopy, newHint, copies;
};

}  // namespace Railway
