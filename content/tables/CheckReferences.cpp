/*
 * Walks the string fields of all the tables and asks the caller's `exists` about each one that
 * names something. The field's own name decides whether its text is a term, a sprite or a model,
 * and text in other fields passes unchecked.
 */
#include "content/tables/Checks.h"
#include "content/tables/Require.h"
#include "data/tables/TableFormat.h"

namespace Content::Design {
namespace {

/// What a text field names, going by the field's own name.
std::optional<Reference> ReferenceIn(std::string_view field) {
    if (field.starts_with("IDT") || field.starts_with("Idt") || field.ends_with("RewardDesc")) return Reference::Term;
    if (field.ends_with("Icon") || field.ends_with("IconName")) return Reference::Sprite;
    if (field == "PrefabPath" || field == "SmallModel") return Reference::Model;
    return std::nullopt;
}

}  // namespace

void CheckReferences(const TableSet& tables, const std::function<bool(Reference, const std::string&)>& exists) {
    tables.ForEachTable([&]<class Row>(std::string_view file, const std::vector<Row>& rows) {
        for (const Row& row : rows)
            Cfg::ForEachField(row, [&]<class T>(const std::string& field, const T& value) {
                // Numbers and other types drop out at compile time. An empty string counts as no
                // reference, and the message quotes the value as it stands in the table, suffix
                // included.
                if constexpr (std::is_same_v<T, std::string>)
                    if (const auto reference = ReferenceIn(field); reference && !value.empty())
                        RowName{file, row.Id}.Require(exists(*reference, WithoutPrefabSuffix(value)),
                                                      fmt::format("{} \"{}\" does not exist", field, value));
            });
    });
}

}  // namespace Content::Design
