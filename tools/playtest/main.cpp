/*
 * Plays a script of commands, from a file or standard input, and prints each answer as one line of
 * JSON. The options are parsed first, because the Player is built from them; Play then hands it
 * the lines in order, and a failed command does not stop those after it. Failures go to standard
 * error. Once the options are parsed, the exit code is 1 if a command failed or an exception
 * reached main, and otherwise 0.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/playtest/Player.h"

namespace Playtest {
namespace {

DateTime ParseLocalTime(const std::string& text) {
    DateTime::Fields at;
    char more = 0;
    // The closing %c catches text after the seconds, so just a count of 6 will do:
    // "2026-03-02T09:00" gives 5, and a trailing "Z" gives 7.
    const int count = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &at.year, &at.month, &at.day, &at.hour,
                                  &at.minute, &at.second, &more);
    if (const auto time = DateTime::From(at, DateTime::Kind::Local); time && count == 6) return *time;
    throw std::invalid_argument("'" + text + "' is not a time such as 2026-03-02T09:00:00");
}

std::ifstream Open(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    // On Linux a directory can be opened as a stream without an error, so it is ruled out
    // separately.
    if (!stream || std::filesystem::is_directory(file)) throw std::runtime_error("cannot read " + file);
    return stream;
}

std::string ReadAll(const std::string& file) {
    std::ifstream stream = Open(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string CommandList() {
    std::string list = "Commands, one a line (see docs/playtest.md):\n";
    for (const Subject& subject : Subjects())
        for (const Command& command : subject.commands)
            list += fmt::format("  {} {}\n", command.name, command.parameters);
    return list;
}

// The options are written when the command line is parsed, after this has returned, so `options`
// must outlive the parse. What ParseLocalTime throws is no CLI::ParseError, so it passes through
// CLI11_PARSE to main's handler.
void AddOptions(CLI::App& commandLine, Options& options) {
    ApplicationOptions& app = options.application;
    const auto add = [&](const char* name, const char* type, const char* help,
                         std::function<void(const std::string&)> take) {
        commandLine.add_option_function<std::string>(name, take, help)->type_name(type);
    };
    commandLine.add_option("--data-dir", app.dataFolder, "The player's data folder (default: a temporary one)")
        ->type_name("DIR");
    commandLine.add_option("--assets", app.assetsFolder, "The game's assets")->type_name("DIR");
    commandLine.add_option("--seed", app.seed, "The random source (default: 1)")->type_name("N");
    add("--record", "FILE", "The saved record to start from", [&](auto& file) { options.record = ReadAll(file); });
    add("--now", "TIME", "The device's local time at the start (default: 2026-03-02T09:00:00)",
        [&](auto& text) { app.simulatedStart = ParseLocalTime(text); });
    add("--size", "WxH", "The screen (default: 720x1280)", [&](auto& text) { app.screenSize = ParseSize(text); });
    commandLine.add_flag("--debug", app.debug, "A developer build's behaviour");
    // The name after the "!" sets the same value to false. With neither flag given, the default in
    // Options stands.
    commandLine.add_flag("--strict,!--lenient", options.isStrict, "Fail a command during which an error is logged");
    commandLine.add_flag("--skip-tutorial,!--tutorial", options.skipsTutorial, "Start past all of the tutorial");
    commandLine.footer(CommandList());
}

/// False if any command failed.
bool Play(Player& player, std::istream& script) {
    bool isAllWell = true;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Comments and blank lines count too, so that the number in a failure is that of the line
        // in the script.
        ++number;
        if (line.starts_with('#') || Arguments(line).IsEmpty()) continue;
        const Json answer = player.Run(line);
        // Bytes that are not UTF-8 are replaced, as dump() would otherwise throw on them. The
        // flush lets a program at the other end of a pipe read each answer before it sends the
        // next command.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (answer["ok"]) continue;
        fmt::print(stderr, "FAILED line {}: {}: {}\n", number, line, answer["error"].get<std::string>());
        isAllWell = false;
    }
    return isAllWell;
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) try {
    using namespace Playtest;
    Options options;
    std::string scriptFile;
    CLI::App commandLine("Plays the game from a script, on a simulated clock.", "railway-playtest");
    commandLine.add_option("SCRIPT", scriptFile, "The commands (default: standard input)");
    AddOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    std::ifstream script;
    // Opened before the Player is built, so that an unreadable script ends the run first.
    if (!scriptFile.empty()) script = Open(scriptFile);
    Player player(options);
    const bool isAllWell = Play(player, scriptFile.empty() ? std::cin : script);
    // A failure that the application holds ends the run with 1, even if each command was answered
    // with ok.
    if (const auto& failure = Application::Current().Failure()) throw std::runtime_error(*failure);
    return isAllWell ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "railway-playtest: {}\n", error.what());
    return 1;
}
