/*
 * Lets a script control the game's run: its start, its pace, time away, restarts and the language.
 * Waiting is done by running frames of the player's frame length, while Away moves the device's
 * clock without playing through that time. Start is also the second half of Restart.
 */
#include "engine/ui/Canvas.h"
#include "framework/language/LanguageManager.h"
#include "framework/pages/UIManager.h"
#include "tools/playtest/Player.h"

namespace Playtest {
namespace {

Json Start(Player& player, Arguments&) {
    constexpr double kPatienceSeconds = 30;
    // Up to 1800 frames at 60 a second. The last logged error, if there is one, explains the
    // failure better than the general text.
    if (!player.WaitUntil(kPatienceSeconds, Railway::HasGameSceneStarted))
        throw CommandError(player.LastError().empty() ? "the game scene has not started" : player.LastError());
    // The main screen locks all input while it fades in.
    player.WaitUntil(1, [] { return Orvane::UIManager::GetCanvasGroup().blocksRaycasts; });
    return {};
}

Json Wait(Player& player, Arguments& arguments) {
    player.Wait(arguments.Seconds());
    return {};
}

Json FrameRate(Player& player, Arguments& arguments) {
    const double framesPerSecond = arguments.Number();
    if (framesPerSecond < 3) throw CommandError("below 3 frames a second the game's time falls behind");
    // At 30 frames a second, a wait of 1 second runs 30 frames. The setting belongs to the player
    // and so outlasts a restart.
    player.frameSeconds = 1 / framesPerSecond;
    return {};
}

Json Away(Player& player, Arguments& arguments) {
    const TimeSpan away = FromSeconds(arguments.Number());
    // The clock moves while the game is paused, so the game meets the leap on resuming, as after a
    // real absence.
    Application::Current().SetPaused(true);
    DeviceClock::Advance(away);
    Application::Current().SetPaused(false);
    player.Step();
    return {};
}

Json Restart(Player& player, Arguments& arguments) {
    player.Restart(arguments.IsEmpty() ? 0 : arguments.Number());
    // Waits for the game scene again, so the script's next line finds it running.
    return Start(player, arguments);
}

Json Language(Player& player, Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto language = Orvane::DefaultLanguageNamed(name);
    if (!language) throw CommandError("there is no language " + name);
    Orvane::LanguageManager::ChangeLanguageTo(*language);
    player.Step();
    return {};
}

}  // namespace

Subject Sessions() {
    return {{
        {"start", "", Start},
        {"wait", "SECONDS", Wait},
        {"frame-rate", "FRAMES", FrameRate},
        {"away", "SECONDS", Away},
        {"restart", "[SECONDS]", Restart},
        {"language", "NAME", Language},
    }};
}

}  // namespace Playtest
