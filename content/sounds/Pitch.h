#pragma once

#include <string>
#include <vector>

namespace Content {

/// The MIDI key of a note ("c4" is 60, "f#5", "bb2") or of a drum ("kick").
int KeyNamed(const std::string& name);

/// The General MIDI program of an instrument, or `Voice::kDrums`.
int ProgramNamed(const std::string& name);

/// A chord symbol, such as "C", "F#m7" or "Bbmaj7", and the keys that an accompaniment takes from it.
class Chord {
public:
    explicit Chord(const std::string& symbol);

    /// "R" and "F" are the root and the fifth in the bass and "X" is the whole chord, in close position around middle
    /// C. "1", "2" and so on count its tones upwards, on into the next octave.
    std::vector<int> Keys(const std::string& part) const;

private:
    int root = 0;
    std::vector<int> voicing;
};

}  // namespace Content
