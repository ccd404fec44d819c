/*
 * Creates one animated mascot and shares him among all portraits. Build sets up the model with a
 * looping clip of small movements and a wave. Each portrait carries a MascotStand, which fetches
 * him onto its own stage whenever it is enabled, so an earlier portrait loses him.
 */
#include "services/tutorial/guide/TrainMasterRenderer.h"

#include "engine/animation/Animator.h"
#include "theme/ModelView.h"
#include "theme/View.h"

namespace Railway {
using namespace Theme;

namespace {

/// Calls the station master onto the stage of its object's view.
class MascotStand : public Component {
    void OnEnable() override {
        // The ModelView must be on the same object, as Portrait arranges.
        const ModelView& view = *Object().Get<ModelView>();
        view.Place(TrainMasterRenderer::Instance().Object(), view.Stage());
    }
};

/// Between two values and back, so many times.
Curve Swing(float from, float to, int times) {
    // Two times give the keys from, to, from, to, from at 0, 0.25, 0.5, 0.75 and 1. It ends where
    // it began, so a loop shows no jump. The count must be at least 1, because it is a divisor.
    std::vector<Curve::Key> keys;
    for (int half = 0; half <= 2 * times; ++half)
        keys.push_back({static_cast<float>(half) / (2 * times), half % 2 ? to : from, Easing::InOutSine});
    return Curve(std::move(keys));
}

Clip Fidget(SceneObject& model, float seconds, int beats) {
    Clip clip(seconds);
    clip.Turn(*model.FindDescendant("Head"), Swing(-5, 5, beats))
        .Turn(*model.FindDescendant("Tail"), Swing(-16, 16, 2 * beats), kUp)
        .Turn(*model.FindDescendant("ArmLeft"), Swing(0, -10, beats))
        .Scale(model, Swing(1, 1.02f, 2 * beats));
    return clip;
}

}  // namespace

void TrainMasterRenderer::Build() {
    SceneObject& object = Scene::Create("TrainMaster");
    object.SetActive(false);
    object.Add<TrainMasterRenderer>();
    SceneObject& model = Template::Get("Models/Props/Mascot").Instantiate(&object);
    model.SetLocalRotation(Euler({0, 165, 0}));

    constexpr Easing kSoft = Easing::InOutSine;
    // The arm rises to 120, dips to 85 twice and is down again at 0.44, about 2.1 of the 4.8
    // seconds.
    const Curve wave{{0, 0},
                     {0.08f, 120, kSoft},
                     {0.14f, 85, kSoft},
                     {0.2f, 120, kSoft},
                     {0.26f, 85, kSoft},
                     {0.32f, 120, kSoft},
                     {0.44f, 0, kSoft}};
    Animator& animator = object.Add<Animator>();
    animator.usesRealTime = true;
    animator.AddState("greet", Fidget(model, 4.8f, 2).Turn(*model.FindDescendant("ArmRight"), wave))
        .AtStart()
        .Looping();
}

View TrainMasterRenderer::Portrait(float size) {
    return Widget<ModelView>(ModelView::Framing{.height = 2.4f, .lookAtY = 1.05f, .pitch = 8})
        .With<MascotStand>()
        .Size(size);
}

}  // namespace Railway
