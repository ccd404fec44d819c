#pragma once

#include "content/tables/Playthrough.h"

namespace Content::Design {

/// Adds tasks that follow the playthrough, so that they can be done in their order, and the ad tasks.
void AddTasks(TableSet& tables, const Playthrough& playthrough);

void AddSeason(TableSet& tables, const Playthrough& playthrough);

}  // namespace Content::Design
