#pragma once

#include "engine/ui/AnchoredRect.h"
#include "theme/PageFwd.h"

namespace Orvane {
struct TrainRecordData;
}

namespace Railway {

/// A train's picture on the ground of its quality, at whatever size the layout gives it.
class TrainPicture : public Control {
public:
    View BuildLayout();
    void Show(int trainId);
    /// Lifts the train above what is written on the lower part of its ground.
    void LeaveRoomBelow(float height);

private:
    Handle<Image> colorSquare, previewIcon;
};

/// The five places for a train's stars.
class TrainStars : public Control {
public:
    explicit TrainStars(float starSize) : starSize(starSize) {}

    View BuildLayout();
    void Show(int count);

private:
    float starSize;
    std::vector<Handle<Image>> stars;
};

/// A train as one of many: its picture with its stars, the badge of its route category and a mark while it is on the
/// timetable, and its name below. It takes no taps of its own: `Widget<TrainCard>(300.0f).Tappable()`.
class TrainCard : public Control {
public:
    /// Everything on the card is in proportion to `width`.
    explicit TrainCard(float width) : width(width) {}

    View BuildLayout();
    /// The badge is in colour only if `earnsBonus`.
    void Show(const TrainRecordData& train, bool earnsBonus);

private:
    float width;
    Handle<TrainPicture> picture;
    Handle<TrainStars> stars;
    Handle<Image> eliteIcon;
    Handle<SceneObject> runningState;
    Handle<Label> nameText;
};

}  // namespace Railway
