#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

namespace Cfg::railway {
struct TrainData;
}

namespace Railway {

class PlatformController;

enum class TrainState { Idle, GetIn, DropOffPassenger, PassengerOnBoarding, Depart };

/// One visit of a pooled train: it rolls in, lets passengers off, calls the seat holders to its doors and leaves. The
/// visit is timed by the minutes of `GameConfig`, so it keeps pace with the game hour.
class TrainController : public Component {
public:
    /// Starts the visit, at the end of which the train goes back to `TrainsManager`.
    void Init(int platformId, int trainId, SceneObject& trainModel);

    /// One for the whole station: trains that are launched together do everything together.
    static TrainState State();

    int TrainId() const { return trainId; }
    void SetTrainId(int id) { trainId = id; }
    const Cfg::railway::TrainData& TbTrainData() const { return *tbTrainData; }
    void SetTbTrainData(const Cfg::railway::TrainData& row) { tbTrainData = &row; }
    SceneObject& TrainModel() const { return *trainModel; }
    void SetTrainModel(SceneObject& model) { trainModel = model; }
    int PlatformId() const { return platformId; }
    void SetPlatformId(int id) { platformId = id; }

private:
    Vector3 HaltPosition() const;
    void CloseBoardingWindow();
    void DropOff();
    void CallToDoors();
    void Depart();
    void EndVisit();

    int trainId = 0;
    const Cfg::railway::TrainData* tbTrainData = nullptr;
    Handle<SceneObject> trainModel;
    int platformId = 0;
    Handle<PlatformController> platformController;
};

}  // namespace Railway
