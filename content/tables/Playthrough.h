#pragma once

#include <span>

#include "content/tables/Balance.h"
#include "content/tables/PurchaseOrder.h"
#include "content/tables/TableSet.h"

namespace Content::Design {

/// A purchase, and the station just after it.
struct Moment {
    Purchase purchase;
    int price;
    /// Cash a game hour.
    double income;
    int rating;
    /// Of play so far, for someone who buys in this order and collects no rewards.
    double seconds;
};
using Playthrough = std::vector<Moment>;

/// Buys the whole station in the intended order. Each level gets its price, build time and earnings from the moment at
/// which it is bought, so the pace follows the curves of Balance.h whatever the plan holds.
Playthrough PlayThrough(TableSet& tables);

/// The moment of a step, or the last one.
const Moment& MomentAt(const Playthrough& playthrough, int step);
/// The income of as much time as `upgrades` ordinary upgrades take to save for.
int CashFor(const Playthrough& playthrough, int step, double upgrades);
/// The latest road that is open at a step.
const Road& RoadAt(int step);

/// A Markdown table of the milestones and roads, for whoever tunes the curves.
std::string DescribePace();

}  // namespace Content::Design
