#include "world/indicators/PassengerItems.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Label.h"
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
    ShowAt(passenger.EmojiUIPosition().Position());
    if (particleSystem) particleSystem->Play();
}

void CheckoutCashItem::OnUpdate() {
    if ((displayTime += Time::Delta()) > kDisplayDuration) SetActive(false);
}

}  // namespace Railway
