#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "content/common/Bake.h"

namespace Content::Design {

/// The row that a check is looking at: "facility 70002".
struct RowName {
    std::string_view table;
    int id;

    void Require(bool holds, std::string_view otherwise) const {
        if (!holds) throw BakeError(fmt::format("{} {}: {}", table, id, otherwise));
    }

    /// The row of another table that this one refers to.
    template <class Row>
    const Row& Follow(const std::vector<Row>& rows, int otherId, std::string_view otherTable) const {
        const auto found = std::ranges::find(rows, otherId, &Row::Id);
        if (found == rows.end()) Require(false, fmt::format("there is no {} {}", otherTable, otherId));
        return *found;
    }
};

}  // namespace Content::Design
