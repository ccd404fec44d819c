/*
 * Shows one stat as an icon, a name and a value, and composes the text that previews an upgrade.
 * The two halves are independent: ValueWithChange is static and only returns a string with colour
 * tags, which a caller can pass to Show. Show looks up name and icon by the stat's type.
 */
#include "ui/main/district/StatRow.h"

#include "data/config/UIConfig.h"
#include "data/tables/StationRows.h"
#include "engine/animation/Tween.h"
#include "framework/language/Loc.h"
#include "theme/Theme.h"

namespace Railway {
using namespace Theme;
namespace {

// Zeros are cut first and then a bare point: 12.50 becomes 12.5, and 3.00 becomes 3. The point
// stops the cut, so 100.00 keeps the zeros of its 100.
std::string WithUpToTwoDecimals(float number) {
    std::string text = fmt::format("{:.2f}", number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

View StatRow::BuildLayout() {
    const bool isBoxed = look == Look::Boxed;
    View row = Row(Icon("", isBoxed ? 66 : 54).Bind(icon),
                   Column(Value(kTiny).Arrange(Align::Start).Bind(nameText, "name"),
                          Value(kNumber.Sized(isBoxed ? 38 : 34)).AlignX(Align::Start).Bind(valueText, "value"))
                       .Gap(-4))
                   .GrowX();
    if (isBoxed) return row.On("round_24").Pad(kStep, 6).MinHeight(96);
    return row.Gap(6);
}

void StatRow::Show(FacilityDataType type, const std::string& value, bool drawsTheEye) {
    const UIConfig& config = UIConfig::Instance();
    SetActive(true);
    nameText->SetText(Loc::GetText(config.FacilityDataNames.at(type)));
    icon->SetSprite(config.GetSpriteByName(config.FacilityDataSprites.at(type)));
    // Must come before SetText, as the label itself holds the previous value.
    if (drawsTheEye && value != valueText->Text()) Tween::Punch(valueText->Object(), 0.3f);
    valueText->SetText(value);
}

std::string StatRow::ValueWithChange(const Cfg::railway::FacilityData& facility, FacilityDataType type, int level) {
    constexpr float kNoChange = 0.000001f;
    const float current = facility.GetDataValue(type, level);
    // At the top level the next level is clamped to the current one, so the change is zero and the
    // plain value is returned below.
    const float next = facility.GetDataValue(type, std::min(level + 1, facility.MaxLevel()));
    const float change = next - current;

    if (type == FacilityDataType::QueueTime && current == 0) return fmt::format("{}", next);  // Not built yet.
    if (std::abs(change) < kNoChange) return fmt::format("{}", current);
    // Power drawn is a cost, so its rise is red and must be handled before the general rule that
    // paints a rise green.
    if (type == FacilityDataType::CostPower) return fmt::format("{} <color=red>+{}</color>", current, ToInt(change));

    // Only a rise needs a written plus, as a negative number brings its own minus. A queue time
    // going from 12 to 10.5 gives 12 followed by a green -1.5.
    const char* lead = type == FacilityDataType::QueueTime ? "<color=green>"
                       : change > 0                        ? "<color=green>+"
                                                           : "<color=red>";
    return fmt::format("{} {}{}</color>", current, lead, WithUpToTwoDecimals(change));
}

}  // namespace Railway
