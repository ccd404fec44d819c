/*
 * Plays the tutorial through the screen: follow-guide loops while the phase that ran at its start
 * is still the running one, and each round either obeys what the screen asks for or, for a clumsy
 * player, may fumble at random. Each round runs frames, since only they move the game on. The loop
 * and DescribeGuide ask the same two queries for phase and hole. SkipTutorial stands apart from
 * this and only writes settings.
 */
#include "tools/playtest/Guide.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/text/Label.h"
#include "framework/core/GameSettingsPrefs.h"
#include "services/tutorial/NoviceManager.h"
#include "services/tutorial/NovicePhase.h"
#include "services/tutorial/guide/DialogManager.h"
#include "services/tutorial/guide/GuideManager.h"
#include "tools/playtest/ControlPaths.h"
#include "tools/playtest/Gestures.h"

namespace Playtest {
namespace {

using namespace Railway;

// The pace of someone who plays for the first time.
constexpr double kReactionSeconds = 1;
constexpr double kReadingSecondsPerCharacter = 0.025;  // With the typing, 15 characters a second.

// Null until the game scene has started; NoviceManager is not asked before that.
const NovicePhase* RunningPhase() {
    return HasGameSceneStarted() ? NoviceManager::Instance().CurPhase() : nullptr;
}

const AnchoredRect* Hole() {
    return RunningPhase() ? GuideManager::Instance().Target() : nullptr;
}

Vector2 AnyPoint() {
    return {Random::Range(0, ScreenSize().x), Random::Range(0, ScreenSize().y)};
}

void Fumble(Player& player) {
    const Vector2 point = AnyPoint();
    if (Random::Value() < 0.5f)
        Tap(player, point);
    else
        Drag(player, point, AnyPoint(), 0.15);
}

/// Does the one thing that the screen asks for, if that still stands after a moment, or else lets a frame pass.
void Obey(Player& player, double patience) {
    if (const Label* text = DialogManager::Instance().FinishedText()) {
        // With patience 1, a text of 40 characters takes 1 + 40 * 0.025 = 2 seconds; with patience
        // 0 no frame passes before the tap.
        player.Wait(patience * (kReactionSeconds + text->CharacterCount() * kReadingSecondsPerCharacter));
        return Tap(player, text->GetRect().ScreenRect().Center());
    }
    if (!Hole()) return player.Step();
    // If the hole goes away meanwhile, nothing is touched and the caller's loop looks afresh. A
    // false result means that the hole was there at the last look, with no frame since, so it can
    // be dereferenced below.
    if (player.WaitUntil(patience * kReactionSeconds, [] { return !Hole(); })) return;

    const Rect hole = Hole()->ScreenRect();
    // A quarter of the height to either side of the centre, so a hole 200 high is swiped over 100
    // and the finger stays inside it.
    const Vector2 swipe{0, hole.Height() / 4};
    if (GuideManager::Instance().DragEnable)
        Drag(player, hole.Center() - swipe, hole.Center() + swipe, 0.4);
    else
        Tap(player, hole.Center());
}

/// A "clumsy" player is hasty or dawdles by turns, and taps and drags all over the screen in between.
Json FollowGuide(Player& player, Arguments& arguments) {
    const double limit = arguments.Seconds();
    // Asked after Seconds() has taken the first word, so whatever is left must be the style of
    // play.
    const bool isClumsy = !arguments.IsEmpty();
    if (isClumsy && arguments.Word() != "clumsy") throw CommandError("usage: follow-guide SECONDS [clumsy]");

    // Without a running phase the loop is skipped and the command succeeds at once.
    const NovicePhase* phase = RunningPhase();
    const double start = Time::RealElapsed();
    while (phase && RunningPhase() == phase) {
        // Looked at only between rounds, so a slow round can run past the limit before the command
        // fails.
        if (Time::RealElapsed() - start > limit)
            throw CommandError(
                fmt::format("{} is still at step {}", phase->Name(), NoviceManager::Instance().CurStep()));
        // Of a clumsy player's rounds, 60% fumble, 4% obey with sixfold patience (a tenth of the
        // other 40%) and 36% obey without any delay.
        if (isClumsy && Random::Value() < 0.6f)
            Fumble(player);
        else
            Obey(player, !isClumsy ? 1 : Random::Value() < 0.1f ? 6 : 0);
    }
    return {{"seconds", Time::RealElapsed() - start}};
}

}  // namespace

Json DescribeGuide() {
    return {{"phase", RunningPhase() ? Json(RunningPhase()->Name()) : Json()},
            {"hole", Hole() ? DescribeRect(*Hole()) : Json()}};
}

void SkipTutorial() {
    for (const std::string phase : {NoviceManager::kStartPhase, NoviceManager::kLinePhase, NoviceManager::kSeasonPhase})
        GameSettingsPrefs::SetBool("IsComplete" + phase, true);
}

Subject Guide() {
    return {{{"follow-guide", "SECONDS [clumsy]", FollowGuide}}};
}

}  // namespace Playtest
