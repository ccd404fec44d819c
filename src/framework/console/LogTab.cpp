/*
 * Collects errors with their time and call stack and draws them as a filtered list above the
 * chosen entry. Record appends at the back, and Draw shows the filters, the list and the choice in
 * turn. They share the deque and the index of the chosen entry, which must be adjusted whenever
 * entries go.
 */
#include "framework/console/LogTab.h"

#include "engine/core/DateTime.h"
#include "engine/core/Symbols.h"
#include "engine/gui/Gui.h"

namespace Orvane {
namespace {

// Indexed by Type, as is kTypeColors, so both must keep the order of the enum.
constexpr const char* kTypeNames[] = {"Info", "Warning", "Error", "Fatal"};
constexpr Color kRed = Color::Hex(0xFF6B66);
constexpr Color kTypeColors[] = {kWhite, Color::Hex(0xFFEB04), kRed, kRed};

}  // namespace

void LogTab::Record(Log::Level level, const std::string& message) {
    if (level != Log::Level::Error) return;
    const DateTime::Fields now = DateTime::Now().Split();
    logInformations.push_back(
        {fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second), Error, message, StackTrace()});
    // Counts the errors since the last Clear, so it can exceed the number of entries kept.
    ++filters[Error].count;
    if (logInformations.size() <= kMaxLogCount) return;
    logInformations.pop_front();
    // Dropping the oldest moves the others down by one, and the choice follows its entry: 5
    // becomes 4, and 0 becomes -1, which means nothing is chosen.
    if (currentLogIndex >= 0) --currentLogIndex;
}

void LogTab::Draw(float referenceHeight) {
    Gui::Row([this] { DrawFilters(); });
    Gui::Space(10);
    // A fifth, which leaves the rest of the window to the chosen entry.
    Gui::ScrollView("entries", referenceHeight * 0.2f, [this] {
        for (int i = 0; i < std::ssize(logInformations); ++i)
            if (filters[logInformations[i].type].isShown) DrawEntry(i);
    });
    Gui::ScrollView("chosen", 0, [this] {
        // The chosen entry stays visible here even while its filter hides it in the list.
        if (currentLogIndex < 0) return;
        const LogData& chosen = logInformations[currentLogIndex];
        Gui::Label(chosen.message + "\r\n\r\n" + chosen.stackTrace);
    });
}

void LogTab::DrawFilters() {
    for (int type = 0; type < TypeCount; ++type) {
        auto& [count, isShown] = filters[type];
        isShown = Gui::Toggle(fmt::format("{} [{}]", kTypeNames[type], count), isShown, ConsoleTextColor(isShown));
    }
    if (!Gui::Button("Clear")) return;
    logInformations.clear();
    for (Filter& filter : filters) filter.count = 0;
    // An index kept past the clearing would point into an empty deque.
    currentLogIndex = -1;
}

void LogTab::DrawEntry(int index) {
    const auto& [time, type, message, stackTrace] = logInformations[index];
    const bool isChosen = index == currentLogIndex;
    if (Gui::Toggle(fmt::format("[{}] [{}]", kTypeNames[type], time), isChosen, kTypeColors[type]) && !isChosen)
        currentLogIndex = index;
    Gui::Label(message, kTypeColors[type]);
}

}  // namespace Orvane
