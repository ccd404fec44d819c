#pragma once

// How rows are spelled in the table files. Header-only, since the baker writes them.

#include "data/JsonFields.h"

namespace Cfg::railway {

struct TableFormat {
    static constexpr bool kEveryKeyRequired = true;

    /// `UpCostCash` is stored as "up_cost_cash", with three exceptions.
    static std::string KeyOf(std::string_view field) {
        if (field == "IDTName" || field == "IDTDesc") return std::string(field);
        if (field == "BackgroundColorIcon") return "backgroundColor_icon";
        std::string key;
        for (const char letter : field) {
            const bool capital = letter >= 'A' && letter <= 'Z';
            if (capital && !key.empty()) key += '_';
            key += capital ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
        return key;
    }
};

using TableJson = JsonFields<TableFormat>;

}  // namespace Cfg::railway
