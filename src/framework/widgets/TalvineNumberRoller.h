#pragma once

#include "engine/scene/Component.h"
#include "framework/Namespaces.h"

namespace Engine {
class Label;
}

namespace Talvine::UI {

/// A label whose number rolls toward its target, by a share of the remaining way in each frame.
class TalvineNumberRoller final : public Component {
public:
    enum class Format {
        Normal,         ///< "12345678"
        Gold,           ///< "9,999,999", then "10.00M"
        Diamond,        ///< "9,999", then "10.00K", then "1.00M"
        MoneyNoSymbol,  ///< "12,345,678"
    };

    explicit TalvineNumberRoller(Format format = Format::Normal) : format(format) {}

    /// The first target after the roller is enabled shows at once.
    void SetTarget(std::int64_t value);
    /// Jumps there.
    void SetNum(std::int64_t value);
    /// Only writes the label.
    void NumToText(std::int64_t value);

    double add = 0.1;
    /// None: the label on this object.
    Handle<Label> text;
    Format format;

private:
    /// In billionths. A binary fraction could pass a whole number by a hair and be rounded up to the next.
    using Decimal = __int128;

    void OnEnable() override;
    void OnUpdate() override;

    bool isInit = false;
    Decimal num = 0;
    Decimal target = 0;
};

}  // namespace Talvine::UI
