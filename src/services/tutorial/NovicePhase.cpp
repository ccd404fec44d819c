/*
 * Gathers a phase's steps, inactive ones too, and switches everything off until needed.
 */
#include "services/tutorial/NovicePhase.h"

namespace Railway {

void NovicePhase::OnCreate() {
    noviceSteps = Object().GetAllInChildren<NoviceStepBase>(Search::InactiveToo);
    for (NoviceStepBase* step : noviceSteps) step->SetActive(false);
    SetActive(false);
}

}  // namespace Railway
