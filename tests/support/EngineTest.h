#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Application.h"

namespace Engine {

/// An application with an empty scene, the baked assets, a data folder of its own and a simulated clock.
/// A logged error that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits and starts again on the same data folder, with `options` as they are now.
    void Restart();
    void RunFrames(int count);
    /// In frames of 1/60 s.
    void RunSeconds(double seconds);

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

    TemporaryFolder dataFolder;
    ApplicationOptions options;
    std::optional<Application> app;

private:
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

}  // namespace Engine
