/*
 * Turns amounts and time spans into the texts that pages show, and fills or colors labels. The
 * countdown texts come in two kinds: `GetCDStringRemoveZero` takes its units from the localized
 * terms, while the others split the span with `SpanParts` and use fixed letters. Styling is done
 * with a tag around the text, which the label has to interpret.
 */
#include <fmt/format.h>

#include "engine/text/Label.h"
#include "engine/text/LocalizedLabel.h"
#include "engine/ui/Button.h"
#include "framework/language/LanguageManager.h"
#include "framework/language/Loc.h"
#include "framework/pages/UIManager.h"

namespace Orvane {
namespace {

/// Each is what is left after the larger ones, with the span's sign.
struct SpanParts {
    // Each division drops the remainder: 93,784 seconds give 1 day, 2 hours, 3 minutes and 4
    // seconds.
    explicit SpanParts(TimeSpan span)
        : days(span / 24h), hours(span / 1h % 24), minutes(span / 1min % 60), seconds(span / 1s % 60) {}

    std::int64_t days, hours, minutes, seconds;
};

}  // namespace

std::string UIManager::GetGoldStr(std::int64_t num) {
    // A negative amount, however large, stays in the grouped form.
    return num < 10'000'000 ? GroupedText(num) : GroupedQuotientText(num, 1'000'000) + "M";
}

std::string UIManager::GetCNLangugeNum(int num) {
    return GetCNLangugeNum(std::to_string(num));
}

std::string UIManager::GetCNLangugeNum(const std::string& num) {
    using enum DefaultLanguage;
    const DefaultLanguage language = LanguageManager::SelectedLanguage();
    const bool hasWideCharacters =
        language == Chinese_Traditional || language == Chinese_Simplified || language == Japanese;
    return hasWideCharacters ? GetColorStrByStyle(num, "SizeNumInCN") : num;
}

std::string UIManager::GetCDStringRemoveZero(int completeTimeSec) {
    const auto inUnit = [](int count, const char* term) { return std::to_string(count) + Loc::GetText(term); };
    // Hours do not wrap at 24: 90,000 seconds are 25 hours.
    const int h = completeTimeSec / 3600, m = completeTimeSec / 60 % 60, s = completeTimeSec % 60;
    const auto minutes = [&] { return inUnit(m, "Common_Unit_Time_Min"); };
    const auto seconds = [&] { return inUnit(s, "Common_Unit_Time_Second"); };

    // Seconds are not shown beside hours: 7,384 is 2 hours 3 minutes, and 3,600 just 1 hour.
    if (h != 0) return inUnit(h, "Common_Unit_Time_Hour") + (m == 0 && s == 0 ? "" : minutes());
    if (m != 0) return minutes() + (s == 0 ? "" : seconds());
    // Reached below one minute, so zero still gives a text.
    return seconds();
}

std::string UIManager::GetCDStringMin(TimeSpan ts) {
    // Rounds up by adding a minute before the split, so that the carry reaches the hours: 59m30s
    // becomes 1h0m, while an even 1h30m stays.
    const SpanParts left(SpanParts(ts).seconds > 0 ? ts + 1min : ts);
    return fmt::format("{0}h{1}m", left.hours, left.minutes);
}

std::string UIManager::GetCDStringDay(TimeSpan ts) {
    const SpanParts left(ts);
    // From one hour on, days are shown even when there are none: 5h20m gives "0d5h".
    return left.days != 0 || left.hours != 0 ? fmt::format("{0}d{1}h", left.days, left.hours)
                                             : fmt::format("{0}m{1}s", left.minutes, left.seconds);
}

std::string UIManager::GetCDStringSecond(TimeSpan ts) {
    const SpanParts left(ts);
    return fmt::format("{0}h{1}m{2}s", left.hours, left.minutes, left.seconds);
}

std::string UIManager::GetColorStrByStyle(const std::string& idtName, const std::string& style) {
    return fmt::format(R"(<style="{}">{}</style>)", style, idtName);
}

void UIManager::FillLabel(Label& text, std::initializer_list<FormatParameter> parameters) {
    LocalizedLabel* localized = text.Object().Get<LocalizedLabel>();
    // A label without a `LocalizedLabel` has no term to fill and keeps its text.
    if (!localized) return;
    // As a formatter, so that the parameters survive a change of language.
    localized->SetFormatter([term = localized->Term(), kept = std::vector(parameters)](const std::string&) {
        // Works from the copies made above: the list's own values are gone once `FillLabel`
        // returns. The term is the one the label had at that time.
        return Loc::FillModelText(term, kept);
    });
}

void UIManager::ChangeButtonTextColorInteractable(Button& btn, bool interactable, Color colorEnable,
                                                  Color colorDisable) {
    btn.SetInteractable(interactable);
    // Hidden labels are colored too, so that they are right when shown later.
    for (Label* label : btn.Object().GetAllInChildren<Label>(Search::InactiveToo))
        label->SetColor(interactable ? colorEnable : colorDisable);
}

}  // namespace Orvane
