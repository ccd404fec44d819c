#pragma once

#include "engine/ui/AnchoredRect.h"
#include "theme/PageFwd.h"

namespace Engine {
class ParticleSystem;
class Timeline;
}  // namespace Engine

namespace Railway {
namespace Theme {
class ModelView;
}

/// The film of a chest's opening. The chest drops and shakes three times, its light rising through the qualities up to
/// that of the train; then it bursts, and the train leaps out and lands on a turntable, where it goes on turning.
/// It runs in real time.
class ChestShow : public Control {
public:
    // Seconds of the film.
    static constexpr float kTimeBoxDrop = 0.5f;
    static constexpr float kTimeSoundOpen = 1.85f;
    static constexpr float kTimeTrainLands = 3.2f;
    /// The lower part of the screen is clear for the train's card.
    static constexpr float kTimeAnimUIIn = 4;

    View BuildLayout();

    void SetTrain(int trainId);
    /// From the start, with that chest. A negative index shows the end.
    void Play(int boxIndex);
    void Stop();
    float CurrentTime() const;

private:
    void BuildModels();

    // The film's acts. (ChestShowFilm.cpp)
    void ScriptDrop();
    void ScriptShakes();
    void ScriptBurst();
    void ScriptTrain();
    void SetLight(int quality);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void ReleaseTrain();

    Handle<Timeline> playableDirector;
    int qualityIndex = 0;

    Handle<Theme::ModelView> modelView;
    /// `animBox` holds the chests; `animTrain` holds the train and leaps; `spinner` turns that and the turntable.
    Handle<SceneObject> animBox, animTrain, spinner, turntable, trainModel;
    std::vector<Handle<SceneObject>> boxModels, lids;

    Handle<AnchoredRect> scene;  // The models with their lights and effects.
    Handle<Image> halo, rays, floorLight, shockwave, flash, banner;
    Handle<Label> textQuality;
    /// By quality.
    std::vector<Handle<ParticleSystem>> particlesBoxDown, particlesShake, particlesOpen, particlesLand, particlesFog;
};

}  // namespace Railway
