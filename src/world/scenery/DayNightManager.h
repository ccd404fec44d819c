#pragma once

#include <memory>

#include "engine/animation/Curve.h"
#include "framework/core/Singleton.h"

namespace Engine {
class Texture;
}

namespace Railway {

enum class DayNightState { Day, Night };

/// Darkens the station with the game clock and switches the lamps at dusk and dawn.
class DayNightManager : public Singleton<DayNightManager> {
public:
    void Init();
    /// Applies the game clock's hour and minute to the shaders and the lamps.
    void SetNightColor();
    static DayNightState CurrentState();
    /// Also switches the street lamps.
    static void SetCurrentState(DayNightState state);

    // Set by the scene. The curves run from midnight (0) to midnight (1).
    Curve nightRatioCurve;
    Gradient colorGradient;
    std::shared_ptr<Texture> maskMap;  ///< The ground that stays lit.
    float maskHalfLength = 600;
    Handle<SceneObject> streetLamp;

private:
    void OnUpdate() override;

    // Two thresholds, so that the lamps do not flicker while the light hovers around one.
    static constexpr float kDusk = 0.8f;
    static constexpr float kDawn = 0.2f;

    int hourOfDay = -1;
    int minuteOfHour = -1;
    bool isInit = false;
};

/// Shows an object only at night.
class DayNightSwitchItem : public Component {
public:
    Handle<SceneObject> items;

private:
    void OnUpdate() override;
};

}  // namespace Railway
