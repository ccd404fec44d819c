/*
 * Translates the words of a score into MIDI numbers through lookup tables and rejects unknown ones
 * with a BakeError. Notes and chords share SplitPitch, which reads the letter and accidental; what
 * follows is an octave for KeyNamed and the kind of chord for Chord. A Chord settles its voicing
 * once, and Keys picks from that.
 */
#include "content/sounds/Pitch.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "content/common/Bake.h"
#include "content/sounds/Score.h"

namespace Content {
namespace {

constexpr int kOctave = 12;
constexpr int kFifth = 7;
constexpr int kLowestBassKey = 36;
constexpr int kLowestChordKey = 55;

const std::map<std::string, int> kPrograms = {
    {"piano", 0},       {"electric-piano", 4}, {"celesta", 8},    {"glockenspiel", 9},
    {"music-box", 10},  {"vibraphone", 11},    {"marimba", 12},   {"xylophone", 13},
    {"reed-organ", 20}, {"accordion", 21},     {"guitar", 24},    {"bass", 32},
    {"pizzicato", 45},  {"harp", 46},          {"timpani", 47},   {"strings", 49},
    {"trumpet", 56},    {"horn", 60},          {"brass", 61},     {"bassoon", 70},
    {"clarinet", 71},   {"flute", 73},         {"pan-flute", 75}, {"ocarina", 79},
    {"kalimba", 108},   {"woodblock", 115},    {"taiko", 116},    {"drums", Voice::kDrums},
};

const std::map<std::string, int> kDrumKeys = {
    {"kick", 36},   {"rim", 37},    {"hat", 42},      {"crash", 49},  {"tambourine", 54},
    {"cabasa", 69}, {"claves", 75}, {"triangle", 81}, {"shaker", 82}, {"jingle", 83},
};

const std::map<std::string, std::vector<int>> kChordIntervals = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},        {"sus", {0, 5, 7}},    {"6", {0, 4, 7, 9}},
    {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}}, {"m6", {0, 3, 7, 9}},
};

template <class T>
const T& Find(const std::map<std::string, T>& table, const std::string& name, std::string_view kind) {
    const auto found = table.find(name);
    if (found == table.end()) throw BakeError(fmt::format("\"{}\" is no {}", name, kind));
    return found->second;
}

/// Splits "f#5" into its semitones above C and what follows them.
std::pair<int, std::string> SplitPitch(const std::string& name, std::string_view letters) {
    // Each letter stands at its semitone in the string, with blanks for the black keys: 'f' is at
    // 5, so "f#5" gives 6 and "5".
    const std::size_t letter = letters.find(name[0]);
    if (letter == letters.npos) throw BakeError(fmt::format("\"{}\" has no pitch", name));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return {static_cast<int>(letter) + accidental, name.substr(accidental ? 2 : 1)};
}

// Moves a key by octaves into the twelve keys from `lowest` on. The octave is added because %
// keeps the sign: for key 0 from 55, -55 % 12 is -7, which becomes 5 and gives 60.
int InOctaveFrom(int lowest, int key) {
    return lowest + ((key - lowest) % kOctave + kOctave) % kOctave;
}

int Digit(const std::string& text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '9') throw BakeError(fmt::format("\"{}\" is no digit", text));
    return text[0] - '0';
}

}  // namespace

int KeyNamed(const std::string& name) {
    // Drums come first, since "crash" or "claves" would otherwise be read as the note c.
    if (kDrumKeys.contains(name)) return kDrumKeys.at(name);
    const auto [semitones, octave] = SplitPitch(name, "c d ef g a b");
    // For "f#5" this is (5 + 1) * 12 + 6 = 78.
    return (Digit(octave) + 1) * kOctave + semitones;
}

int ProgramNamed(const std::string& name) {
    return Find(kPrograms, name, "instrument");
}

Chord::Chord(const std::string& symbol) {
    const auto [semitones, kind] = SplitPitch(symbol, "C D EF G A B");
    root = semitones;
    for (const int interval : Find(kChordIntervals, kind, "kind of chord"))
        voicing.push_back(InOctaveFrom(kLowestChordKey, root + interval));
    // The triad of C arrives as 60, 64, 55 and is sorted to 55, 60, 64, so that Keys can count its
    // tones upwards.
    std::ranges::sort(voicing);
}

std::vector<int> Chord::Keys(const std::string& part) const {
    if (part == "X") return voicing;
    if (part == "R") return {InOctaveFrom(kLowestBassKey, root)};
    // The fifth is folded into the same octave as the root, so it may lie below it: for G the root
    // is 43 and the fifth 38.
    if (part == "F") return {InOctaveFrom(kLowestBassKey, root + kFifth)};
    // Counts on past the top: for the triad of C, "4" is tone 0 an octave up, 55 + 12 = 67.
    const auto [octaves, tone] = std::div(Digit(part) - 1, static_cast<int>(voicing.size()));
    return {voicing[tone] + octaves * kOctave};
}

}  // namespace Content
