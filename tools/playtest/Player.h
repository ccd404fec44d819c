#pragma once

#include <functional>
#include <map>

#include "app/Start.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "tools/playtest/Command.h"

namespace Playtest {

inline constexpr double kFrameSeconds = 1.0 / 60;

struct Options {
    /// Without a data folder, a temporary one is used.
    ApplicationOptions application{.seed = 1, .simulatedStart = DateTime::From({2026, 3, 2, 9}, DateTime::Kind::Local)};
    /// Put into the save store, unchecked, as the saved record before the first start.
    std::optional<std::string> record;
    /// A command during which the game logs an error fails.
    bool isStrict = false;
    /// The player has been through all three phases of the tutorial.
    bool skipsTutorial = false;
    /// What runs in the new application. A test of the engine can put a scene of its own here.
    Action start = Railway::StartGame;
};

/// Plays the real game on a simulated clock, from construction to a normal quit in the destructor.
class Player {
public:
    explicit Player(Options options = {});
    ~Player();

    /// Runs one line of a script and returns its answer, `{"ok":true, ...}` or `{"ok":false,"error":"..."}`.
    Json Run(std::string_view line);
    /// As Run, but returns only the answer's own members and throws when the command fails.
    Json Do(std::string_view line);

    /// Runs one frame. Throws once the game has ended.
    void Step(const Action& draw = {});
    void Wait(double seconds);
    /// Runs frames until `isDone`, for at most so many seconds, and tells whether it came to that.
    bool WaitUntil(double seconds, const std::function<bool()>& isDone);
    /// The seconds that all frames so far have taken; time away is not among them.
    double SecondsPlayed() const { return secondsPlayed; }
    /// Quits, and starts again on the same data folder after so many seconds on the device's clock.
    void Restart(double secondsAway = 0);
    /// As `Options::record`.
    void PutRecordAtNextStart(std::string text) { options.record = std::move(text); }

    /// Opens the graphics context on first use.
    Renderer& GetRenderer();

    /// Keeps something that happened, under a heading, until it is taken. Notes outlast a restart.
    void Note(const std::string& heading, Json what) { notes[heading].push_back(std::move(what)); }
    Json TakeNotes(const std::string& heading);
    const std::string& LastError() const { return lastError; }
    /// Since the last command ended.
    int ErrorCount() const { return errorCount; }

    /// When set, draws the frames that would otherwise not be drawn.
    Action drawEveryFrame;

    /// What `expect` looks at: the last answer that had any members, and the values that were remembered by name.
    Json lastAnswer = Json::object();
    std::map<std::string, Json> remembered;
    /// Longer frames make hours of play affordable.
    double frameSeconds = kFrameSeconds;

private:
    void Boot();

    Options options;
    std::optional<TemporaryFolder> temporaryFolder;
    std::map<std::string, std::vector<Json>> notes;
    std::string lastError;
    int errorCount = 0;
    double secondsPlayed = 0;
    // The context outlives all that was drawn with it.
    std::optional<Window> window;
    std::optional<Application> application;
    std::optional<Renderer> renderer;
};

}  // namespace Playtest
