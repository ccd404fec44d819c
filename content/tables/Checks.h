#pragma once

// What the game takes for granted in its data. Each check throws a BakeError that names the row at fault.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "content/tables/TableSet.h"

namespace Content::Design {

/// Ids are unique and lead somewhere, the flow has no dead end, every level can be bought and every task done.
void CheckRules(const TableSet& tables);

/// Every product has what its grant needs, and the special buildings stand where the plan has room for them.
void CheckShop(const nlohmann::json& storeConfig, const nlohmann::json& appConfig);

enum class Reference { Term, Sprite, Model };
/// Every term, sprite and model that a row names exists.
void CheckReferences(const TableSet& tables, const std::function<bool(Reference, const std::string&)>& exists);

}  // namespace Content::Design
