#include "world/indicators/PassengerItems.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/ui/AnchoredRect.h"
#include "world/indicators/WorldUI.h"
#include "world/passengers/PassengerController.h"

namespace Railway {

void EmojiItem::Init(PassengerController& passenger, Action onPlayDone) {
    passengerController = passenger;
    passengerLife = passenger.Life();
    onPlayDoneCallback = std::move(onPlayDone);
    displayTime = 0;
    ShowAt(passenger.EmojiUIPosition().Position());
}

void EmojiItem::OnUpdate() {
    if (!passengerController || passengerController->Life() != passengerLife) return SetActive(false);
    Object().SetPosition(passengerController->EmojiUIPosition().Position());
    if ((displayTime += Time::Delta()) <= displayDuration) return;
    if (const Action callback = std::exchange(onPlayDoneCallback, {})) callback();
    SetActive(false);
}

void CheckoutCashItem::Init(PassengerController& passenger, int cashAmount) {
    cashAmountText->SetText(std::to_string(cashAmount));
    displayTime = 0;
    if (lift) lift->SetAnchoredY(0);
    ShowAt(passenger.EmojiUIPosition().Position());
    if (particleSystem) particleSystem->Play();
}

float CheckoutCashItem::Lift() const {
    return lift ? lift->AnchoredPosition().y : 0;
}

void CheckoutCashItem::OnUpdate() {
    if ((displayTime += Time::Delta()) > kDisplayDuration) return SetActive(false);
    KeepClear();
}

void CheckoutCashItem::KeepClear() {
    constexpr float kGap = 6;
    constexpr float kMostLifts = 3;   // heights of its own; a taller pile would stand far from its machine
    constexpr float kPerSecond = 14;  // how fast it closes on where it should stand
    const Camera* camera = Camera::Main();
    const float scale = Object().LocalScale().x;
    if (!camera || !WorldUI::InstanceOrNull() || !lift || !body || scale <= 0) return;

    // Where an amount would stand without its lift, in canvas units across and up the screen: all of them face the
    // camera at one scale.
    struct Box {
        float x, bottom, width, height;
    };
    const Vector3 across = camera->Object().Right(), up = camera->Object().Up();
    const auto boxOf = [&](const CheckoutCashItem& item) {
        const Vector3 anchor = item.Object().Position();
        const AnchoredRect& rect = *item.body;
        return Box{glm::dot(anchor, across) / scale, glm::dot(anchor, up) / scale + rect.AnchoredPosition().y,
                   rect.Width(), rect.Height()};
    };
    const Box own = boxOf(*this);
    std::vector<Box> newer;  // as they are drawn now
    for (const Handle<CheckoutCashItem>& shown : WorldUI::Instance().ShownAmounts()) {
        const CheckoutCashItem* other = shown.Get();
        if (!other || other == this || !other->Object().IsActive() || !other->body || !other->lift) continue;
        Box box = boxOf(*other);
        const bool isNewer =
            other->displayTime < displayTime || (other->displayTime == displayTime && box.bottom < own.bottom);
        if (!isNewer) continue;
        box.bottom += other->Lift();
        newer.push_back(box);
    }

    // Up past each newer one that it would touch, until none is left in the way. Each is passed at most once: the lift
    // that passes a box is compared as it was reckoned, since adding the bottom back could round it below the box.
    float target = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Box& box : newer) {
            const float past = box.bottom + box.height + kGap - own.bottom;
            const bool beside = std::abs(box.x - own.x) >= (box.width + own.width) / 2;
            if (beside || !(past > target) || box.bottom >= own.bottom + target + own.height + kGap) continue;
            target = past;
            moved = true;
        }
    }
    target = std::min(target, kMostLifts * own.height);
    const float now = Lift();
    lift->SetAnchoredY(now + (target - now) * std::min(1.0f, Time::Delta() * kPerSecond));
}

}  // namespace Railway
