#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {

/// Keeps the `Label` of its object showing a term in the current language. Whatever else is written into the label
/// stays until the term is set or the language changes.
class LocalizedLabel final : public Component {
public:
    using Formatter = std::function<std::string(const std::string& translation)>;

    const std::string& Term() const { return term; }
    /// Shows it at once, also on an inactive object. A term that the language lacks shows as empty, with a warning.
    void SetTerm(std::string_view value);
    /// Fills the translation's placeholders: now, and after each change of the language until a term is set.
    void SetFormatter(Formatter value);

    /// After the label has been given its text.
    Signal<> onLocalized;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Localize();

    std::string term;
    std::string shownLanguage;
    Formatter formatter;
};

}  // namespace Engine
