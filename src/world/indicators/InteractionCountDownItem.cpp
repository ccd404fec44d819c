/*
 * Ties the dial to a passenger: Init places it and starts it, and the base class then polls
 * Progress until the interaction is over.
 */
#include "world/indicators/CountDownItems.h"
#include "world/passengers/PassengerController.h"

namespace Railway {

void InteractionCountDownItem::Init(PassengerController& passenger) {
    passengerController = passenger;
    Begin(passenger.InteractionUIPosition().Position());
}

std::optional<float> InteractionCountDownItem::Progress() const {
    const PassengerController* passenger = passengerController.Get();
    // Any of these ends the dial's wait, and a duration of 0 never reaches the division.
    if (!passenger || passenger->InteractionTimeDuration() <= 0 || !passenger->Object().IsActive()) return {};
    return passenger->InteractionTimeElapsed() / passenger->InteractionTimeDuration();
}

void InteractionCountDownItem::SpeedUp() {
    passengerController->InteractionTimeSpeedUp(0);
}

}  // namespace Railway
