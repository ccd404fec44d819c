#pragma once

#include "framework/Namespaces.h"
#include "framework/core/NumberFormat.h"

namespace Engine {
class LocalizedLabel;
}

/// The texts of terms in the current language. A term without a text gives a warning and the empty text.
namespace Orvane::Loc {

std::string GetText(std::string_view term);

/// A text that lacks the placeholders, or has one too many, gives a warning and is answered as it stands.
std::string FillModelText(std::string_view term, std::span<const FormatParameter> parameters);
/// Empty for none.
std::string_view TermOf(const LocalizedLabel* localize);

/// The term's text with numbers or texts in place of "{0}" to "{3}".
template <class... Parameters>
std::string GetModelText(std::string_view term, const Parameters&... parameters) {
    const FormatParameter list[] = {parameters...};
    return FillModelText(term, list);
}
template <class... Parameters>
std::string GetModelText(const LocalizedLabel* localize, const Parameters&... parameters) {
    return GetModelText(TermOf(localize), parameters...);
}

}  // namespace Orvane::Loc
