#pragma once

#include "content/tables/TableSet.h"

namespace Content::Design {

/// Adds the districts, the facilities and their models. What depends on when a level is bought (its price, earnings
/// and the power supplied) is left at zero for the Playthrough.
void AddStation(TableSet& tables);

/// Adds where passengers go from each kind of facility.
void AddFlow(TableSet& tables);

}  // namespace Content::Design
