#pragma once

#include "engine/ui/ListView.h"
#include "theme/PageFwd.h"

namespace Railway {

class TimetableTile;

enum class PlatformContentState {
    Add,     ///< Free, and offered to the selected train.
    Lock,    ///< The platform is not open.
    Unlock,  ///< Free.
    HasContent
};

/// One slot of the timetable: a platform during an hour.
class platformContent : public Control {
public:
    View BuildLayout();
    void SetData(int slotIndex, PlatformContentState state, int trainId);

    /// The hour times the number of platforms, plus the platform.
    int Index() const { return index; }

    Signal<platformContent&> OnCellClickCallback;

private:
    void OnCreate() override;
    void OnCellButtonClicked();

    Handle<Button> cellBtn, addBtn;
    Handle<TimetableTile> unlockState;
    Handle<SceneObject> freeState, addState, lockState, removeAvailable;
    int index = 0;
};

/// One hour of the timetable.
class TrainTimeCellView : public ListCell {
public:
    View BuildLayout();
    void RefreshCellView() override;

private:
    void OnCreate() override;

    std::vector<Handle<platformContent>> levelRowCellViews;
    Handle<Label> clockText;
};

}  // namespace Railway
