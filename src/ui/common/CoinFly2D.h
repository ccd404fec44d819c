#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Template.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/Namespaces.h"

namespace Railway {

/// One coin of a burst: it waits, then flies spinning to where the target was, in game time.
class CoinFly2D : public Component {
public:
    /// At the end it switches itself off and calls back.
    void StartFly(const SceneObject& target, float flySeconds, float waitSeconds, Action callback);

    /// The share of the way, by the share of the time.
    Curve distCurve{{0, 0}, {1, 1, Easing::InQuad}};
    float distAngle = 360;

private:
    void OnEnable() override { moving = false; }
    void OnUpdate() override;

    bool moving = false;
    float waitTime = 0.35f;
    float flyTime = 0.5f;
    double startTime = 0;
    Vector3 startPos, targetPos;
    Action flyEndCallback;
};

/// A rectangle from which a burst of coins can fly. It switches itself off when the last one has arrived.
class CoinFlyBox2D : public Control {
public:
    static constexpr auto kCoinTemplate = "FlyCoin";

    void SetFlyCoinTargetUI(const SceneObject& tar, Action allFlyEnd, Action firstFlyEnd);
    void SetCallBack(Action allFlyEnd, Action firstFlyEnd);
    /// From `min` to `max` coins, times the rate.
    void GenCoins(float rate);

    int min = 10;
    int max = 16;
    float flyTime = 0.5f;
    TemplateRef coin{kCoinTemplate};

private:
    void OnEnable() override { countTotal = countFlying = 0; }
    SceneObject& Target();
    void StartCoin(std::size_t index);
    void OnStepEnd();

    Handle<SceneObject> target;
    Action firstFlyEndCallback, allFlyEndCallback;
    std::vector<Handle<CoinFly2D>> coinObjs;
    int countTotal = 0;
    int countFlying = 0;
};

}  // namespace Railway
