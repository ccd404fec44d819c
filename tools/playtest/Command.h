#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Playtest {

using namespace Engine;

class Player;

/// Why a command could not be done. Any other exception that leaves a command fails it too.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a line, taken one by one. A word in double quotes may hold spaces.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    std::string Word();
    double Number();
    int Integer();
    /// A number that is not negative.
    double Seconds();
    /// Two numbers, pixels from the top left, as the engine's screen point.
    Vector2 Point();
    /// Everything that is left, as it was written.
    std::string Rest();

private:
    void Drop(std::size_t count);

    std::string rest;
};

struct Command {
    std::string_view name;
    /// "X Y [SECONDS]": brackets mark what may be left out, and "..." what may be several words.
    std::string_view parameters;
    /// Returns the members of the answer, or nothing.
    Json (*run)(Player&, Arguments&);
};

/// The commands about one thing, with what they need to listen to in each new run of the game.
struct Subject {
    std::vector<Command> commands;
    void (*onBoot)(Player&) = nullptr;
};

/// A new subject gets a file of its own and a line in Subjects.cpp.
std::span<const Subject> Subjects();

}  // namespace Playtest
