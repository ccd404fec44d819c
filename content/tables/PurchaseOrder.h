#pragma once

#include <vector>

#include "content/plan/Plan.h"

namespace Content::Design {

/// One level of one facility.
struct Purchase {
    const Plan::District* district;
    const Plan::Facility* facility;
    int level;

    bool IsMainBody() const { return facility == &district->MainBody(); }
};

/// The level that a facility's own district needs before the facility can reach `level`.
int DistrictLevelFor(const Plan::Facility& facility, int level);

/// Everything that is bought outside the electric room: the milestones, and after each, mixed with those of its
/// neighbours, the facility levels that it opens. The tutorial's purchases come first.
std::vector<Purchase> PurchaseOrder();
/// The electric room's purchases, in their own order.
std::vector<Purchase> PowerOrder();

}  // namespace Content::Design
