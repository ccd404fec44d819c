// A player without a plan, for finding what breaks.

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "tools/playtest/ControlPaths.h"
#include "tools/playtest/Gestures.h"
#include "tools/playtest/WayBack.h"
#include "tools/playtest/monkey/Dice.h"
#include "tools/playtest/monkey/Health.h"
#include "world/districts/DistrictsManager.h"

namespace Playtest {
namespace {

/// Long enough to get into trouble, and short enough that a restart does not hide it.
constexpr double kSecondsBetweenChecks = 45;

// Act picks a habit by weight, pauses, and then checks for logged errors and an unsound record;
// Play repeats it and runs RequirePlayable at intervals. All chance comes from the one Dice, so a
// draw that is added, dropped or moved changes everything that a seed does after it. A failure
// leaves as an exception, so the counts are returned just for a run that got through.
class Monkey {
public:
    Monkey(Player& player, int seed, bool mayRestart) : player(player), dice(seed), mayRestart(mayRestart) {}

    Json Play(double seconds) {
        const double end = player.SecondsPlayed() + seconds;
        while (true) {
            // For 100 seconds, the first check comes once 45 have passed, the next about 45 after
            // that one ended, and the last at the end. For 0 seconds nothing is acted, but the
            // check is still made.
            const double nextCheck = std::min(player.SecondsPlayed() + kSecondsBetweenChecks, end);
            while (player.SecondsPlayed() < nextCheck) Act();
            Tell("checks");
            RequirePlayable(player);
            if (player.SecondsPlayed() >= end) return {{"acts", acts}, {"pages", visits}, {"buttons", taps.size()}};
        }
    }

private:
    void Act() {
        struct Habit {
            double weight;
            void (Monkey::*act)();
        };
        // The weights add up to 91.9, so TapButton gets about 54% of the acts and Restart about
        // one in 230.
        static constexpr Habit kHabits[] = {
            {50, &Monkey::TapButton},  {7, &Monkey::Hammer},      {4, &Monkey::TapTwoButtons}, {3, &Monkey::HoldButton},
            {6, &Monkey::TapAnywhere}, {5, &Monkey::TapDistrict}, {5, &Monkey::DragAnywhere},  {6, &Monkey::DragList},
            {2, &Monkey::Zoom},        {2, &Monkey::Stall},       {1.5, &Monkey::GoAway},      {0.4, &Monkey::Restart},
        };
        (this->*dice.PickWeighted(kHabits).act)();
        // The pause comes before the checks, so that they also see what the act set going.
        Hesitate();
        ++acts;
        for (const std::string& page : OpenPages()) ++visits[page];
        RequireNoError();
        RequireSoundRecord();
    }

    void RequireNoError() const {
        if (player.ErrorCount() > 0) throw CommandError("an error was logged: " + player.LastError());
    }

    /// Often too briefly for an animation to end.
    void Hesitate() {
        // The limit is drawn first and the pause below it: one time in seven there is none, and
        // three times in seven it is at most 0.7 seconds.
        constexpr double kLongest[] = {0, 0.1, 0.3, 0.7, 0.7, 0.7, 2};
        player.Wait(dice.Between(0, dice.Pick(kLongest)));
    }

    void Tell(const std::string& what) const { Log::Info("monkey {:.2f}: {}", player.SecondsPlayed(), what); }

    void Do(const std::string& line) {
        // An error from an earlier step ends the run here, before this command is logged and could
        // be taken for its cause.
        RequireNoError();
        Tell(line);
        player.Do(line);
    }

    // Braces fix the order of the two draws, x before y, which the arguments of an ordinary call
    // would not.
    Vector2 AnyPoint() { return ScreenSize() * Vector2{dice.Between(0, 1), dice.Between(0, 1)}; }

    /// The middle of a button that a finger can reach. One that has seldom been tapped is likelier.
    Vector2 Aim() {
        struct Target {
            double weight;
            const AnchoredRect* control;
        };
        std::vector<Target> targets;
        for (const AnchoredRect* control : VisibleControls()) {
            if (!IsWithinReach(*control)) continue;
            const auto tapped = taps.find(control->Object().Path());
            // A button never aimed at weighs 1, one aimed at 3 times 1/2, and one aimed at 99
            // times 1/10, so none is ever ruled out.
            targets.push_back({1 / std::sqrt(tapped == taps.end() ? 1 : 1 + tapped->second), control});
        }
        // PickWeighted needs at least one choice, since it falls back on the first.
        if (targets.empty()) return AnyPoint();
        const AnchoredRect& control = *dice.PickWeighted(targets).control;
        // Counted on aiming, so holds and drags that start here count as well as taps.
        ++taps[control.Object().Path()];
        Tell("aims at " + control.Object().Path());
        return RectInView(control).Center();
    }

    void TapButton() { Tap(player, Aim()); }

    void Hammer() {
        const Vector2 point = Aim();
        // From 2 to 7 taps. No step comes between a press and its release, but time may pass
        // between taps.
        const int times = 2 + dice.Below(6);
        Tell(fmt::format("taps {} times", times));
        for (int tap = 0; tap < times; ++tap) {
            Input::Press(0, point);
            Input::Release(0, point);
            player.Wait(dice.Between(0, 0.2));
        }
    }

    void TapTwoButtons() {
        // Both may be the same button: the first aim only makes it less likely for the second.
        const Vector2 points[] = {Aim(), Aim()};
        Tell("taps both");
        for (const auto event : {Input::Press, Input::Release}) {
            for (const int finger : {0, 1}) {
                event(finger, points[finger]);
                // Tossed after each event, so the two fingers may go down or up in the same frame
                // or in different ones.
                if (dice.OneIn(2)) player.Step();
            }
        }
        player.Step();
    }

    /// Whatever the button belongs to may be gone by the time that the finger lifts.
    void HoldButton() {
        constexpr int kOtherFinger = 1;
        const Vector2 point = Aim();
        Tell("holds it");
        Input::Press(kOtherFinger, point);
        player.Wait(dice.Between(0, 1.5));
        if (dice.OneIn(2)) TapButton();
        Hesitate();
        Input::Release(kOtherFinger, point);
        player.Step();
    }

    void TapAnywhere() {
        Tell("taps anywhere");
        Tap(player, AnyPoint());
    }

    void TapDistrict() {
        if (!IsAtMainScreen()) return TapAnywhere();
        Do(fmt::format("tap-district {}",
                       dice.Pick(Railway::DistrictsManager::Instance().DistrictControllers()).first));
    }

    void DragFrom(Vector2 from) {
        Tell("drags");
        // Drawn in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed.
        const Vector2 to = AnyPoint();
        Drag(player, from, to, dice.Between(0, 0.6));
    }

    void DragAnywhere() { DragFrom(dice.OneIn(2) ? Aim() : AnyPoint()); }

    void DragList() {
        std::vector<AnchoredRect*> lists = VisibleControls();
        std::erase_if(lists, [](const AnchoredRect* control) { return !control->Object().Get<ScrollView>(); });
        // With no list in view, this is a drag from a random point.
        DragFrom(lists.empty() ? AnyPoint() : RectInView(*dice.Pick(lists)).Center());
    }

    void Zoom() {
        const Vector2 at = AnyPoint();
        // The pinch gets two to this power, from 0.25 to 4 and as often below 1 as above; the
        // wheel gets four times it, from -8 to 8 in whole numbers.
        const double amount = dice.Between(-2, 2);
        Do(dice.OneIn(2) ? fmt::format("pinch {:.0f} {:.0f} {:.2f}", at.x, at.y, std::exp2(amount))
                         : fmt::format("wheel {:.0f} {:.0f} {:.0f}", at.x, at.y, amount * 4));
    }

    /// One frame so long that several waits end in it.
    void Stall() {
        Tell("stalls");
        // The frame length belongs to the player and would hold for all later steps, so it is put
        // back after the one.
        const double usual = std::exchange(player.frameSeconds, dice.Between(0.1, 3));
        player.Step();
        player.frameSeconds = usual;
    }

    /// From a moment to more than a year, and now and then backwards.
    double ClockJump() {
        // Each limit is equally likely. A single even draw up to 500 days would hardly ever give
        // seconds or minutes.
        constexpr double kLongest[] = {5, 120, 3600, 8 * 3600, 3 * 86400, 40 * 86400, 500 * 86400};
        const double seconds = dice.Between(0, dice.Pick(kLongest));
        return dice.OneIn(3) ? -seconds : seconds;
    }

    void GoAway() {
        if (dice.OneIn(3)) Input::Press(0, Aim());
        // Lets the game see the press, if there was one, before the finger is cancelled.
        player.Step();
        Input::CancelFingers();
        if (dice.OneIn(4)) {
            Tell("the clock is set while it plays");
            DeviceClock::Advance(FromSeconds(ClockJump()));
        } else {
            Do(fmt::format("away {:.0f}", ClockJump()));
        }
    }

    void Restart() {
        // With "nonstop" the jump is not drawn either, so from here on the same seed plays
        // differently than without it.
        if (mayRestart) Do(fmt::format("restart {:.0f}", ClockJump()));
    }

    Player& player;
    Dice dice;
    bool mayRestart;
    int acts = 0;
    // Paths still match after a restart or when a page is built anew, where pointers would not.
    std::map<std::string, int> taps;    // By path.
    std::map<std::string, int> visits;  // The acts after which each page was open.
};

Json Play(Player& player, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    const int seed = arguments.Integer();
    // Whatever is left after the seed must be the optional word: "monkey 600 7" may restart,
    // "monkey 600 7 nonstop" may not.
    const bool mayRestart = arguments.IsEmpty();
    if (!mayRestart && arguments.Word() != "nonstop") throw CommandError("usage: monkey SECONDS SEED [nonstop]");
    return Monkey(player, seed, mayRestart).Play(seconds);
}

Json Playable(Player& player, Arguments&) {
    RequirePlayable(player);
    // Comes last, so that it also covers what the probes did to the record.
    RequireSoundRecord();
    return {};
}

}  // namespace

Subject MonkeyPlay() {
    return {{{"monkey", "SECONDS SEED [nonstop]", Play}, {"playable", "", Playable}}};
}

}  // namespace Playtest
