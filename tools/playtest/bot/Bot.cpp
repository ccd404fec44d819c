// A player who buys nothing for money and watches no videos, for measuring the game's pace.

#include "tools/playtest/ControlPaths.h"
#include "tools/playtest/WayBack.h"
#include "tools/playtest/bot/Diary.h"
#include "tools/playtest/bot/Errands.h"

namespace Playtest {
namespace {

constexpr double kSittingSeconds = 30 * 60;
constexpr double kBreakSeconds = 4 * 3600;
constexpr double kSecondsBetweenRounds = 1;

/// The tutorial has taken over in the middle of an errand.
struct Interrupted {};

void PlayRound(Player& player, Diary& diary) {
    using namespace Errands;
    const auto shop = [&](Player&) { GoShopping(player, [&](const Wish& wish) { diary.NotePurchase(wish.price); }); };
    const std::function<void(Player&)> errands[] = {
        ClaimTasks, shop, OpenChests, shop, RaiseTrainStars, FillTimetable, shop, ClaimSeasonRewards, CollectStars,
    };
    const auto returnAndLook = [&] {
        ReturnToMainScreen(player);
        diary.Look();
    };
    returnAndLook();
    for (const auto& errand : errands) {
        const double before = player.SecondsPlayed();
        try {
            errand(player);
        } catch (const Interrupted&) {
            // What is left of it comes up again in the next round.
        } catch (const CommandError& error) {
            diary.NoteStumble(error.what());
        }
        if (player.SecondsPlayed() > before) returnAndLook();
    }
    player.Wait(kSecondsBetweenRounds);
}

void TakeBreak(Player& player, Diary& diary) {
    // An offer may follow the offline earnings once they have flown to the counter.
    constexpr double kSecondsToSettleIn = 3;
    player.Do(fmt::format("restart {}", kBreakSeconds));
    diary.Look();
    ReturnToMainScreen(player);
    player.Wait(kSecondsToSettleIn);
}

Json Play(Player& player, Arguments& arguments) {
    const double seconds = arguments.Seconds() * 60;
    Diary diary(player);
    FollowGuideIfAny(player);
    diary.StartCountingWaits();
    for (double sittingEnd = kSittingSeconds;; sittingEnd += kSittingSeconds) {
        while (diary.Seconds() < std::min(sittingEnd, seconds) && !diary.IsGameFinished()) PlayRound(player, diary);
        diary.EndSitting();
        if (sittingEnd >= seconds || diary.IsGameFinished()) return diary.Report();
        TakeBreak(player, diary);
    }
}

}  // namespace

void Errands::Press(Player& player, const std::string& path) {
    constexpr double kSecondsToAim = 0.3;
    player.Wait(kSecondsToAim);
    if (FollowGuideIfAny(player)) throw Interrupted();
    if (path.starts_with("Main")) ReturnToMainScreen(player);  // An offer may have come up by itself.
    AwaitInput(player);
    TapControl(player, FindControl(path));
}

Subject Bot() {
    return {{{"bot", "MINUTES", Play}}};
}

}  // namespace Playtest
