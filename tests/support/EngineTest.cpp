/*
 * Runs an application on a data folder of its own with a fixed seed and start time, collects
 * logged lines above Info, and fails the test if errors are left at the end.
 */
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"

namespace Engine {

EngineTest::EngineTest() {
    options.dataFolder = dataFolder.Path();
    options.seed = 1;
    options.simulatedStart = DateTime::From({2026, 3, 2, 9}, DateTime::Kind::Local);
    Restart();
}

EngineTest::~EngineTest() {
    // Quitting comes before the check, so that errors logged on the way out can count.
    app.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::Restart() {
    app.emplace(options);
    Log::OnLine().AddUnowned([this](Log::Level level, const std::string& text) {
        if (level != Log::Level::Info) (level == Log::Level::Error ? errors : warnings).push_back(text);
    });
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) app->Frame(1.0 / 60);
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds * 60));
}

}  // namespace Engine
