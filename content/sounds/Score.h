#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Content {

/// Times are in bars.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
};

struct Voice {
    static constexpr int kDrums = -1;

    /// The General MIDI program, from 0.
    int program = 0;
    /// Decibels against the other voices, whatever the instrument's own strength.
    float level = 0;
    /// From -1 (left) to 1 (right).
    float pan = 0;
    std::vector<Note> notes;
};

/// One tune or effect. docs/art-and-sound.md explains the notation that it is read from.
struct Score {
    std::string name;
    /// The text that it was read from.
    std::string source;
    double barSeconds = 1;
    int bars = 0;
    /// How long the sound goes on after the last bar. In a loop that is heard over the first bars.
    double ringSeconds = 0.3;
    bool loops = false;
    /// Decibels against the other clips.
    float level = 0;
    std::vector<Voice> voices;
};

std::vector<Score> ReadScores(std::string_view text);

}  // namespace Content
