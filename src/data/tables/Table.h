#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Cfg::railway {

/// Throws `std::out_of_range`: "railway_tbtrains has no row with id 7".
[[noreturn]] void ThrowNoSuchRow(std::string_view file, std::string_view by, int key);
[[noreturn]] void ThrowDuplicateId(std::string_view file, std::size_t position, int id);

/// The rows of one file, in order and by id. They stay where they are for the run, so pointers to them may be kept.
template <class RowType>
class Table {
public:
    using Row = RowType;

    /// `file` is a literal, kept for messages. Two rows with one id are a `FatalError`.
    Table(std::string_view file, std::vector<Row> fileRows) : file(file), rows(std::move(fileRows)) {
        for (const Row& row : rows)
            if (!byId.emplace(row.Id, &row).second) ThrowDuplicateId(file, &row - rows.data(), row.Id);
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    /// In the order of the file.
    const std::vector<Row>& DataList() const { return rows; }
    /// In no particular order.
    const std::unordered_map<int, const Row*>& DataMap() const { return byId; }
    int Count() const { return static_cast<int>(rows.size()); }

    /// Null when there is no such row.
    const Row* Find(int id) const {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }
    /// Throws when there is no such row, as does `operator[]`.
    const Row& GetById(int id) const {
        if (const Row* row = Find(id)) return *row;
        ThrowNoSuchRow(file, "id", id);
    }
    const Row& operator[](int position) const {
        if (position < 0 || position >= Count()) ThrowNoSuchRow(file, "position", position);
        return rows[position];
    }

protected:
    std::string_view file;

private:
    std::vector<Row> rows;
    std::unordered_map<int, const Row*> byId;
};

}  // namespace Cfg::railway
