#pragma once

namespace Railway {

void RegisterPassengerTemplates();
/// For the game scene: the crowd's managers, its routes, the passers-by and the reward bus.
void BuildPassengers();

}  // namespace Railway
