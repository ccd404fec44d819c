/*
 * Throws a burst of coins from a rectangle to a target and reports the first and the last arrival.
 * GenCoins sets the counters and starts the coins, each coin moves itself in OnUpdate, and each
 * landing comes back through OnStepEnd. Set the target and the callbacks before GenCoins, because
 * a coin notes the target's position when it starts and does not follow it afterwards.
 */
#include "ui/common/CoinFly2D.h"

#include "engine/core/Time.h"
#include "framework/core/RandomUtil.h"

namespace Railway {
namespace {

/// From -0.5 to 0.5, and mostly near 0.
float RandomDeviation() {
    return RandomUtil::RandomBoxMuller(0.5f, 0.1667f) - 0.5f;
}

}  // namespace

void CoinFly2D::StartFly(const SceneObject& target, float flySeconds, float waitSeconds, Action callback) {
    flyTime = flySeconds;
    waitTime = waitSeconds;
    flyEndCallback = std::move(callback);
    moving = true;
    startPos = Object().Position();
    targetPos = target.Position();
    startTime = Time::Elapsed();
}

void CoinFly2D::OnUpdate() {
    // Negative while the coin still waits. With a wait of 0.35 and a flight of 0.5, the coin rests
    // at 0.25 s; at 0.6 s it is halfway through its time, has turned 180 degrees and, with the
    // default curve, has covered a quarter of the way.
    const float flown = static_cast<float>(Time::Elapsed() - startTime) - waitTime;
    if (!moving || flown < 0) return;
    if (flown < flyTime) {
        Object().SetPosition(LerpUnclamped(startPos, targetPos, distCurve.Evaluate(flown / flyTime)));
        Object().SetLocalRotation(Euler({0, flown / flyTime * distAngle, 0}));
        return;
    }
    moving = false;
    SetActive(false);
    // Taken out of the member before the call, so that the callback can start a new flight with a
    // callback of its own.
    if (const Action callback = std::exchange(flyEndCallback, {})) callback();
}

void CoinFlyBox2D::SetFlyCoinTargetUI(const SceneObject& tar, Action allFlyEnd, Action firstFlyEnd) {
    SetCallBack(std::move(allFlyEnd), std::move(firstFlyEnd));
    Target().SetPosition(tar.Position());
}

void CoinFlyBox2D::SetCallBack(Action allFlyEnd, Action firstFlyEnd) {
    allFlyEndCallback = std::move(allFlyEnd);
    firstFlyEndCallback = std::move(firstFlyEnd);
}

SceneObject& CoinFlyBox2D::Target() {
    // Made on first use and then kept, as a child of the box.
    if (!target) target = Object().AddChild("target");
    return *target;
}

void CoinFlyBox2D::GenCoins(float rate) {
    // Has to come before the counters are set, because OnEnable resets both to 0.
    SetActive(true);
    // Rounded up: a draw of 12 at a rate of 1.2 is 14.4 and gives 15 coins.
    countTotal = countFlying = CeilToInt(static_cast<float>(RandomUtil::RandomInt(min, max)) * rate);
    for (int i = 0; i < countTotal; ++i) StartCoin(i);
}

void CoinFlyBox2D::StartCoin(std::size_t index) {
    // Coins are kept and used again by later bursts. GenCoins counts up from 0, so the index is at
    // most one past the end and the list grows by one coin at a time.
    if (index == coinObjs.size()) coinObjs.emplace_back(coin->Instantiate(&Object()).Get<CoinFly2D>());
    CoinFly2D& flier = *coinObjs[index];
    // Before StartFly, because the coin's OnEnable clears `moving` and would stop the flight.
    flier.SetActive(true);
    flier.Object().SetLocalPosition({Vector2{RandomDeviation(), RandomDeviation()} * GetRect().Size(), 0});
    // Waits are spread around 0.35 s, from 0.25 to 0.45, so that the coins leave one after
    // another.
    flier.StartFly(Target(), flyTime, RandomDeviation() * 0.2f + 0.35f, WhileAlive(*this, &CoinFlyBox2D::OnStepEnd));
}

void CoinFlyBox2D::OnStepEnd() {
    // A coin that lands after OnEnable has reset the counters is not counted.
    if (countTotal <= 0) return;
    // Read before the count goes down. In a burst of one coin the first is also the last, and both
    // callbacks run, the one for the whole burst first.
    const bool isFirst = countFlying == countTotal;
    if (--countFlying == 0) {
        if (allFlyEndCallback) allFlyEndCallback();
        SetActive(false);
    }
    if (isFirst && firstFlyEndCallback) firstFlyEndCallback();
}

}  // namespace Railway
