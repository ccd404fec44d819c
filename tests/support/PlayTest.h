#pragma once

#include <gtest/gtest.h>

#include "tools/playtest/Player.h"

namespace Playtest {

/// The whole game under the scripted player, for tests that also reach into it from C++. It boots with the first
/// command, so a test can change `options` before that. A logged error fails the test unless `isStrict` is cleared.
/// The game starts past the tutorial unless `skipsTutorial` is cleared.
class PlayTest : public testing::Test {
protected:
    Player& GetPlayer() { return player ? *player : player.emplace(options); }
    /// Runs a command and returns its answer. One that fails throws, which ends the test.
    Json Do(std::string_view line) { return GetPlayer().Do(line); }

    Options options{.isStrict = true, .skipsTutorial = true};

private:
    std::optional<Player> player;
};

}  // namespace Playtest
