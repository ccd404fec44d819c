/*
 * Sets the chest film up once and then replays it for whichever chest and train are asked for.
 * SetTrain comes before Play, because the light and the film's cues read the quality it stores.
 * The turntable's turning is done frame by frame, apart from the timeline.
 */
#include "ui/shop/chests/ChestShow.h"

#include "engine/animation/Timeline.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "theme/ModelView.h"
#include "theme/Palette.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"

namespace Railway {

// The models come before the scripts, which dereference the chests' holder, the lids and the
// turntable while they build their clips.
void ChestShow::OnCreate() {
    playableDirector = Object().Add<Timeline>();
    playableDirector->usesRealTime = true;
    BuildModels();
    ScriptDrop();
    ScriptShakes();
    ScriptBurst();
    ScriptTrain();
}

void ChestShow::BuildModels() {
    SceneObject& stage = modelView->Stage();
    const auto place = [this](const char* path, SceneObject& holder) -> SceneObject& {
        return modelView->Place(Template::Get(path).Instantiate(&holder), holder);
    };

    animBox = stage.AddChild("animBox");
    // Play picks a chest by its place in this list, so the order must match the chest indices.
    for (const char* path : {"Models/Props/ChestCommon", "Models/Props/ChestRare", "Models/Props/ChestEpic"}) {
        SceneObject& chest = place(path, *animBox);
        chest.SetLocalRotation(Euler({0, 160, 0}));
        chest.SetLocalScale(2.4f);
        boxModels.emplace_back(chest);
        lids.emplace_back(chest.FindDescendant("Lid"));
    }
    spinner = stage.AddChild("spinner");
    turntable = place("Models/Props/Turntable", *spinner);
    animTrain = spinner->AddChild("animTrain");
}

void ChestShow::SetTrain(int trainId) {
    const TrainQualityData& quality = QualityOf(trainId);
    qualityIndex = static_cast<int>(quality.qualityType);
    textQuality->SetColor(Theme::kQualityColors[qualityIndex]);
    textQuality->SetText(Loc::GetText(quality.IdtName));
    // The former train is hidden before its handle is overwritten, or it would stay on the
    // turntable beside the new one.
    ReleaseTrain();
    trainModel = modelView->Place(TrainsManager::Instance().GetSmallModel(trainId), *animTrain);
}

void ChestShow::ReleaseTrain() {
    if (trainModel) trainModel->SetActive(false);
    trainModel = nullptr;
}

void ChestShow::Play(int boxIndex) {
    // An index of -1 matches no chest, so they are all hidden.
    for (int i = 0; i < std::ssize(boxModels); ++i) boxModels[i]->SetActive(i == boxIndex);
    Stop();
    // From the start the light is that of quality 0 and the shakes raise it; at the end it is the
    // train's own.
    SetLight(boxIndex < 0 ? qualityIndex : 0);
    playableDirector->Play(boxIndex < 0 ? playableDirector->Duration() : 0);
}

void ChestShow::Stop() {
    playableDirector->Stop();
    for (ParticleSystem* effect : Object().GetAllInChildren<ParticleSystem>()) {
        effect->Stop();
        effect->Clear();
    }
}

float ChestShow::CurrentTime() const {
    return playableDirector->CurrentTime();
}

void ChestShow::SetLight(int quality) {
    // Just the colour changes; the alpha belongs to the film's fades.
    for (const auto& light : {halo, rays, floorLight, shockwave})
        light->SetColor(Theme::kQualityColors[quality].WithAlpha(light->Alpha()));
}

void ChestShow::OnUpdate() {
    constexpr float kDegreesPerSecond = 17;
    // Turning on from the current rotation keeps the angle that the film sets as the train leaps.
    // A full turn takes about 21 seconds.
    spinner->SetLocalRotation(spinner->LocalRotation() * Euler({0, kDegreesPerSecond * Time::RealDelta(), 0}));
}

void ChestShow::OnDisable() {
    ReleaseTrain();
}

}  // namespace Railway
