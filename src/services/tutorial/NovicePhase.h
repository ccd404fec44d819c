#pragma once

#include <vector>

#include "services/tutorial/steps/NoviceStepBase.h"

namespace Railway {

/// One lesson of the tutorial: the steps among its children, in their order. It is known by its object's name.
class NovicePhase : public Component {
public:
    const std::string& Name() const { return Object().Name(); }
    int Steps() const { return static_cast<int>(noviceSteps.size()); }
    NoviceStepBase& GetStep(int index) const { return *noviceSteps.at(index); }

private:
    void OnCreate() override;

    std::vector<NoviceStepBase*> noviceSteps;  // On its own children.
};

}  // namespace Railway
