/*
 * Reads the command line into the options and runs the game in a desktop window. An exception that
 * gets as far as main is printed, shown to the player and turned into exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Start.h"
#include "engine/platform/DesktopHost.h"

int main(int argc, char** argv) try {
    using Railway::kProductName;
    Engine::ApplicationOptions options;
    // Stays empty unless `--size` is given, which tells the host to choose the size itself.
    std::optional<glm::ivec2> size;

    CLI::App commandLine(fmt::format("{}: build and run a railway station.", kProductName), "railway");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the game is saved (default: your data folder)")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { size = Engine::ParseSize(text); },
            "The window, such as 720x1280 (default: as tall as fits)")
        ->type_name("WxH");
    commandLine.add_flag("--debug", options.debug, "A developer build's behaviour, with its console");
    commandLine.set_version_flag("--version", fmt::format("{} {}", kProductName, RAILWAY_VERSION));
    // The macro returns from main by itself for `--help`, `--version` or a wrong argument, so in
    // those cases no window is opened.
    CLI11_PARSE(commandLine, argc, argv);

    Engine::DesktopHost(kProductName, size, options).Run(Railway::StartGame);
} catch (const std::exception& error) {
    // A player who started the game from a launcher sees no terminal.
    fmt::print(stderr, "railway: {}\n", error.what());
    Engine::DesktopHost::ShowFailure(Railway::kProductName, error.what());
    return 1;
}
