/*
 * Collects what the game logs, plays, opens and reports to analytics, for a script to check.
 * Listen runs at each boot, before the game starts, and files everything as notes in the player.
 * The two commands take those notes away again, so each answer holds only what has come since the
 * last one.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "framework/analytics/AnalyticsManager.h"
#include "tools/playtest/Player.h"

namespace Playtest {
namespace {

Json Take(Player& player, std::initializer_list<const char*> headings) {
    Json answer;
    // Each heading is in the answer, with an empty list if nothing came. The names must match
    // those used in Listen.
    for (const char* heading : headings) answer[heading] = player.TakeNotes(heading);
    return answer;
}

Json LoggedLines(Player& player, Arguments&) {
    return Take(player, {"warnings", "errors"});
}

Json Events(Player& player, Arguments&) {
    return Take(player, {"analytics", "attribution", "sounds", "urls"});
}

void Listen(Player& player) {
    Log::OnLine().AddUnowned([&player](Log::Level level, const std::string& text) {
        // Info lines are dropped; whatever is neither info nor an error counts as a warning.
        if (level != Log::Level::Info) player.Note(level == Log::Level::Error ? "errors" : "warnings", text);
    });
    Device::OnOpenUrl().AddUnowned([&player](const std::string& url) { player.Note("urls", url); });
    Audio::OnPlay().AddUnowned([&player](const AudioClip& clip) { player.Note("sounds", clip.Name()); });

    auto& reports = Orvane::AnalyticsManager::Observe();
    reports.onAttribution.AddUnowned([&player](const std::string& token) { player.Note("attribution", token); });
    reports.onEvent.AddUnowned([&player](const std::string& name, const TextMap& params) {
        player.Note("analytics", {{"name", name}, {"params", params}});
    });
}

}  // namespace

Subject Reports() {
    return {{{"log", "", LoggedLines}, {"events", "", Events}}, Listen};
}

}  // namespace Playtest
