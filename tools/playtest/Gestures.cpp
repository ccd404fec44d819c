/*
 * Turns the pointer commands into input events spread over frames. Taps, drags and pinches all end
 * in one routine that presses, moves and releases one or more fingers, stepping the game after
 * each report so that it sees every stage. Wheel turns and keys are single events followed by one
 * step.
 */
#include "tools/playtest/Gestures.h"

#include "engine/input/Input.h"

namespace Playtest {
namespace {

struct Stroke {
    Vector2 from, to;
};

/// One finger for each stroke, all at once.
void Swipe(Player& player, const std::vector<Stroke>& strokes, double seconds) {
    // All fingers are reported before the step, so the game meets them in the same frame.
    const auto report = [&](void (*event)(int, Vector2), float progress) {
        for (int finger = 0; finger < std::ssize(strokes); ++finger)
            event(finger, Lerp(strokes[finger].from, strokes[finger].to, progress));
        player.Step();
    };
    // At least one move, even for a time of zero. Half a second with frames of 1/60 makes 30
    // moves, and 32 steps with the press and the release.
    const int frames = std::max(RoundToInt(seconds / player.frameSeconds), 1);
    report(Input::Press, 0);
    for (int frame = 1; frame <= frames; ++frame) report(Input::Move, static_cast<float>(frame) / frames);
    report(Input::Release, 1);
}

Json TapAt(Player& player, Arguments& arguments) {
    Tap(player, arguments.Point());
    return {};
}

Json DragBetween(Player& player, Arguments& arguments) {
    const Vector2 from = arguments.Point();
    const Vector2 to = arguments.Point();
    Drag(player, from, to, arguments.Seconds());
    return {};
}

Json Wheel(Player& player, Arguments& arguments) {
    const Vector2 point = arguments.Point();
    Input::TurnWheel(point, static_cast<float>(arguments.Number()));
    player.Step();
    return {};
}

/// A ratio above 1 spreads the fingers.
Json Pinch(Player& player, Arguments& arguments) {
    constexpr double kSeconds = 0.3;
    const Vector2 center = arguments.Point();
    const auto ratio = static_cast<float>(arguments.Number());
    if (ratio <= 0) throw CommandError("the ratio must be above 0");
    // Each finger starts an eighth of the screen's width from the centre: at 1920 wide that is
    // 240, and a ratio of 2 ends at 480.
    const Vector2 reach{ScreenSize().x / 8, 0};
    Swipe(player, {{center - reach, center - reach * ratio}, {center + reach, center + reach * ratio}}, kSeconds);
    return {};
}

Json Key(Player& player, Arguments& arguments) {
    // Only the first character of the word counts.
    Input::PressKey(arguments.Word()[0]);
    player.Step();
    return {};
}

}  // namespace

void Tap(Player& player, Vector2 point) {
    // A drag that stays in its place, so a tap too is pressed, held and released in separate
    // frames.
    Drag(player, point, point, kFrameSeconds);
}

void Drag(Player& player, Vector2 from, Vector2 to, double seconds) {
    Swipe(player, {{from, to}}, seconds);
}

Subject Gestures() {
    return {{
        {"tap-at", "X Y", TapAt},
        {"drag", "X1 Y1 X2 Y2 SECONDS", DragBetween},
        {"wheel", "X Y STEPS", Wheel},
        {"pinch", "X Y RATIO", Pinch},
        {"key", "LETTER", Key},
    }};
}

}  // namespace Playtest
