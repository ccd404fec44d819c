/*
 * Cuts a command line into words and numbers from the front, keeping only what has not been read.
 * Whatever cannot be read throws a CommandError, so a command needs no checks of its own for
 * missing or malformed arguments. The order of the calls is the order of the arguments.
 */
#include "tools/playtest/Command.h"

#include <charconv>

#include "engine/scene/Application.h"

namespace Playtest {
namespace {

constexpr auto kSpaces = " \t\r";

template <class T>
T Parse(const std::string& word, const char* kind) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" fails although it begins with a number. Infinity
    // and NaN can be parsed but are refused too.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw CommandError("'" + word + "' is not " + kind);
    return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(line.substr(0, line.find_last_not_of(kSpaces) + 1)) {
    Drop(0);
}

void Arguments::Drop(std::size_t count) {
    rest.erase(0, rest.find_first_not_of(kSpaces, count));
}

std::string Arguments::Word() {
    if (rest.empty()) throw CommandError("an argument is missing");
    // A quote that is never closed counts as an ordinary character, and the word then ends at the
    // next space.
    const std::size_t closingQuote = rest.starts_with('"') ? rest.find('"', 1) : std::string::npos;
    const bool isQuoted = closingQuote != std::string::npos;
    std::string word = isQuoted ? rest.substr(1, closingQuote - 1) : rest.substr(0, rest.find_first_of(kSpaces));
    Drop(word.size() + (isQuoted ? 2 : 0));
    return word;
}

double Arguments::Number() {
    return Parse<double>(Word(), "a number");
}

int Arguments::Integer() {
    return Parse<int>(Word(), "a whole number");
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw CommandError("a time cannot be negative");
    return seconds;
}

Vector2 Arguments::Point() {
    const double x = Number();
    // Y is turned over: 100 from the top of a screen 1080 high becomes 980.
    return {x, ScreenSize().y - Number()};
}

std::string Arguments::Rest() {
    return std::exchange(rest, {});
}

}  // namespace Playtest
