/*
 * Keeps the shown number and its target in fixed point and moves one toward the other in OnUpdate.
 * Setting a number moves both, so nothing rolls.
 */
#include "framework/widgets/TalvineNumberRoller.h"

#include "engine/text/Label.h"
#include "framework/core/NumberFormat.h"
#include "framework/pages/UIManager.h"

namespace Talvine::UI {
namespace {

using Format = TalvineNumberRoller::Format;

constexpr std::int64_t kOne = 1'000'000'000;

std::string Formatted(std::int64_t value, Format format) {
    switch (format) {
        case Format::Gold: return UIManager::GetGoldStr(value);
        case Format::Diamond:
            if (value >= 1'000'000) return GroupedQuotientText(value, 1'000'000) + "M";
            return value < 10'000 ? GroupedText(value) : GroupedQuotientText(value, 1'000) + "K";
        case Format::MoneyNoSymbol: return GroupedText(value);
        default: return std::to_string(value);
    }
}

}  // namespace

void TalvineNumberRoller::OnEnable() {
    isInit = false;
    SetNum(0);
}

void TalvineNumberRoller::SetTarget(std::int64_t value) {
    if (!std::exchange(isInit, true)) SetNum(value);
    target = Decimal{value} * kOne;
}

void TalvineNumberRoller::SetNum(std::int64_t value) {
    num = target = Decimal{value} * kOne;
    NumToText(value);
}

void TalvineNumberRoller::NumToText(std::int64_t value) {
    if (!text) text = Object().Get<Label>();
    text->SetText(Formatted(value, format));
}

void TalvineNumberRoller::OnUpdate() {
    if (num == target) return;
    // The product holds the scale twice, hence the division.
    num += (target - num) * RoundToInt(std::clamp(add, 0.0, 1.0) * kOne) / kOne;
    // Division truncates toward zero, so a negative remainder takes one off: -2.5 gives -3.
    const Decimal floor = num / kOne - (num % kOne < 0);
    // Rounds toward the target: 99.2 shows 100 on the way up to 100, and 100.8 shows 100 on the
    // way down.
    NumToText(static_cast<std::int64_t>(target > num && num % kOne != 0 ? floor + 1 : floor));
    // Within a hundredth the label already shows the target, so it needs no rewrite.
    if (target - num > -kOne / 100 && target - num < kOne / 100) num = target;
}

}  // namespace Talvine::UI
