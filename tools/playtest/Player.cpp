/*
 * Carries a script's line to the game: Run wraps Do, which finds the command among the subjects,
 * checks its arguments and runs it on this player. Commands fail by throwing, and Run turns that
 * into an answer. Boot builds the application both at first and on each restart, from options that
 * are kept in between. Logged errors are counted by a listener and settled when a command ends.
 */
#include "tools/playtest/Player.h"

#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/storage/Storage.h"
#include "tools/playtest/Guide.h"

namespace Playtest {
namespace {

constexpr auto kRecordKey = "SaveData.sav";

const Command& CommandNamed(const std::string& name) {
    for (const Subject& subject : Subjects())
        if (const auto found = std::ranges::find(subject.commands, name, &Command::name);
            found != subject.commands.end())
            return *found;
    throw CommandError("there is no command '" + name + "'");
}

/// Before the command runs, so that a mistyped line does nothing.
void CheckCount(const Command& command, Arguments given) {
    const CommandError usage(fmt::format("usage: {} {}", command.name, command.parameters));
    for (Arguments parameters(command.parameters); !parameters.IsEmpty();) {
        const std::string parameter = parameters.Word();
        if (given.IsEmpty() && !parameter.starts_with('[')) throw usage;
        if (!given.IsEmpty()) parameter.find("...") == std::string::npos ? given.Word() : given.Rest();
    }
    if (!given.IsEmpty()) throw usage;
}

}  // namespace

Player::Player(Options startOptions) : options(std::move(startOptions)) {
    // The folder belongs to the player and not to the application, so a restart finds the same
    // data.
    if (options.application.dataFolder.empty()) options.application.dataFolder = temporaryFolder.emplace().Path();
    Boot();
}

Player::~Player() = default;

void Player::Boot() {
    application.emplace(options.application);
    // Attached before the start below, so errors during the start are counted too.
    Log::OnLine().AddUnowned([this](Log::Level level, const std::string& text) {
        if (level != Log::Level::Error) return;
        lastError = text;
        ++errorCount;
    });
    Protected([this] {
        SaveStore& saves = Storage::Current().saves;
        // The exchange empties the option, so a later restart does not write the old record over
        // the progress made since.
        if (const auto record = std::exchange(options.record, {})) saves.Save(kRecordKey, *record);
        if (options.skipsTutorial) SkipTutorial();
        // The hooks come before the start, so that what they attach also hears the game start.
        for (const Subject& subject : Subjects())
            if (subject.onBoot) subject.onBoot(*this);
        options.start();
    });
}

void Player::Restart(double secondsAway) {
    // Read while the old application still stands: its present time plus the time away becomes the
    // new one's start.
    options.application.simulatedStart = DateTime::UtcNow() + FromSeconds(secondsAway);
    // What was drawn goes before the application; the window stays for the next renderer.
    renderer.reset();
    application.reset();
    Boot();
}

Json Player::Run(std::string_view line) try {
    Json answer{{"ok", true}};
    answer.update(Do(line));
    return answer;
} catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}

Json Player::Do(std::string_view line) {
    Arguments arguments(line);
    const Command& command = CommandNamed(arguments.Word());
    CheckCount(command, arguments);
    const Json answer = command.run(*this, arguments);
    // The count is reset whether or not the player is strict, so each command answers for its own
    // errors.
    if (std::exchange(errorCount, 0) > 0 && options.isStrict) throw CommandError("an error was logged: " + lastError);
    if (answer.is_null()) return Json::object();
    return lastAnswer = answer;
}

void Player::Step(const Action& draw) {
    if (!application->IsQuitRequested()) application->Frame(frameSeconds, draw ? draw : drawEveryFrame);
    secondsPlayed += frameSeconds;
    if (application->IsQuitRequested()) throw CommandError(application->Failure().value_or("the game has quit"));
}

void Player::Wait(double seconds) {
    WaitUntil(seconds, [] { return false; });
}

bool Player::WaitUntil(double seconds, const std::function<bool()>& isDone) {
    // At 60 frames a second, 0.6 seconds are 36 frames. The condition is asked before each and
    // once more after the last; with 0 seconds it is asked once and no frame runs.
    for (int frames = RoundToInt(seconds / frameSeconds); !isDone(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

Renderer& Player::GetRenderer() {
    if (!window) window.emplace(application->ScreenSize());
    if (!renderer) {
        window->DescribeGraphics();
        renderer.emplace();
    }
    return *renderer;
}

Json Player::TakeNotes(const std::string& heading) {
    // Leaves the heading empty. One without notes gives an empty list.
    return std::exchange(notes[heading], {});
}

}  // namespace Playtest
