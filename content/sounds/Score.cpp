/*
 * Parses score text line by line: a clip header opens a score, and the lines below it define
 * phrases, voices or settings. ScoreReader keeps the phrases of the current clip and reads a
 * voice's music either as a melody or as a figure laid over chords. Events gives each word its
 * time in bars, and Melody and Accompaniment turn the words into notes by way of the pitch
 * lookups.
 */
#include "content/sounds/Score.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "content/common/Bake.h"
#include "content/sounds/Pitch.h"

namespace Content {
namespace {

using Bar = std::vector<std::string>;
using Phrase = std::vector<Bar>;

/// A word of a phrase, with the time for which it is held, in bars.
struct Event {
    double start, length;
    std::string word;
};

// Drops empty pieces, so extra spaces and blank lines count for nothing.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

/// The words of a bar share its time evenly. The phrase repeats until it fills `bars`.
std::vector<Event> Events(const Phrase& phrase, std::size_t bars) {
    std::vector<Event> events;
    for (std::size_t index = 0; index < bars; ++index) {
        const Bar& bar = phrase[index % phrase.size()];
        for (std::size_t step = 0; step < bar.size(); ++step)
            if (bar[step] == "-" && !events.empty())
                events.back().length += 1.0 / bar.size();
            else
                events.push_back({index + 1.0 * step / bar.size(), 1.0 / bar.size(), bar[step]});
    }
    // Rests go last, so that a "-" after a "." lengthens the rest and not the note before: in "c4
    // . - e4", c4 lasts 0.25 and e4 starts at 0.75.
    std::erase_if(events, [](const Event& event) { return event.word == "."; });
    return events;
}

std::vector<Note> Melody(const Phrase& phrase) {
    std::vector<Note> notes;
    for (const auto& [start, length, word] : Events(phrase, phrase.size()))
        for (const std::string& name : Split(word, '+')) notes.push_back({start, length, KeyNamed(name)});
    return notes;
}

/// The figure, played on whichever chord is sounding, and left out where the chords rest.
std::vector<Note> Accompaniment(const Phrase& figure, const Phrase& harmony) {
    const std::vector<Event> chords = Events(harmony, harmony.size());
    std::vector<Note> notes;
    for (const Event& event : Events(figure, harmony.size())) {
        // Looks a little past the start, so that rounding in the summed fractions does not pick
        // the chord that ends just there. The start alone decides: a note held beyond its chord
        // keeps its key.
        const double moment = event.start + 1e-6;
        const auto chord = std::ranges::find_if(
            chords, [&](const Event& held) { return held.start < moment && moment < held.start + held.length; });
        if (chord == chords.end()) continue;
        for (const std::string& part : Split(event.word, '+'))
            for (const int key : Chord(chord->word).Keys(part)) notes.push_back({event.start, event.length, key});
    }
    return notes;
}

// Lines act on the latest score in the order read, so a phrase must be defined before it is
// quoted, and "loop" must precede the voices whose lengths it makes ReadVoice compare.
class ScoreReader {
public:
    void ReadLine(const std::string& line) {
        const std::vector<std::string> words = Split(line, ' ');
        if (words.empty() || words[0].starts_with('#')) return;
        if (line.starts_with('[')) {
            scores.push_back({.name = line.substr(1, line.find(']') - 1)});
            phrases.clear();
            return;
        }
        if (scores.empty()) throw BakeError("it belongs to no [clip]");

        scores.back().source += line + '\n';
        // The name is the first word, so a space must part it from the "=". A second line with the
        // same name carries the phrase on, since its bars are appended.
        if (line.find('=') != line.npos)
            std::ranges::copy(ReadPhrase(line.substr(line.find('=') + 1)), std::back_inserter(phrases[words[0]]));
        else if (line.find(':') != line.npos)
            ReadVoice(Split(line.substr(0, line.find(':')), ' '), line.substr(line.find(':') + 1));
        else
            ReadSettings(words);
    }

    std::vector<Score> scores;

private:
    // A setting without its value makes `at` throw, which ReadScores reports with the line.
    void ReadSettings(const std::vector<std::string>& words) {
        Score& score = scores.back();
        for (std::size_t i = 0; i < words.size(); ++i)
            if (words[i] == "loop")
                score.loops = true;
            else if (words[i] == "bar")
                score.barSeconds = std::stod(words.at(++i));
            else if (words[i] == "ring")
                score.ringSeconds = std::stod(words.at(++i));
            else if (words[i] == "level")
                score.level = std::stof(words.at(++i));
            else
                throw BakeError(fmt::format("\"{}\" is no setting", words[i]));
    }

    // `head` is the instrument, then optionally its level and pan, both 0 if left out. In "bass :
    // R F over C | G" the figure "R F" repeats for each of the two bars of chords, which set the
    // voice's length.
    void ReadVoice(const std::vector<std::string>& head, const std::string& music) {
        constexpr std::string_view kOver = " over ";
        const std::size_t over = music.find(kOver);
        const Phrase phrase = ReadPhrase(over == music.npos ? music : music.substr(over + kOver.size()));

        Score& score = scores.back();
        const int bars = static_cast<int>(phrase.size());
        // The voices of a loop must be equally long, or one would fall silent before the others
        // come round; elsewhere the longest voice sets the length.
        if (score.loops && !score.voices.empty() && bars != score.bars)
            throw BakeError(fmt::format("it has {} bars and the voices above it {}", bars, score.bars));
        score.bars = std::max(score.bars, bars);
        score.voices.push_back({
            .program = ProgramNamed(head.at(0)),
            .level = head.size() > 1 ? std::stof(head[1]) : 0,
            .pan = head.size() > 2 ? std::stof(head[2]) : 0,
            .notes = over == music.npos ? Melody(phrase) : Accompaniment(ReadPhrase(music.substr(0, over)), phrase),
        });
    }

    Phrase ReadPhrase(const std::string& text) const {
        Phrase phrase;
        for (const std::string& barText : Split(text, '|')) {
            const Bar bar = Split(barText, ' ');
            if (bar.empty()) throw BakeError("a bar is empty");
            // A bar that begins with "$" may hold nothing but quotes, each of which can add
            // several bars.
            if (!bar[0].starts_with('$'))
                phrase.push_back(bar);
            else
                for (const std::string& quote : bar) Quote(quote, phrase);
        }
        if (phrase.empty()) throw BakeError("it has no bars");
        return phrase;
    }

    /// Appends "$Name", or "$Name*4".
    void Quote(const std::string& word, Phrase& into) const {
        const std::vector<std::string> nameAndCount = Split(word.substr(1), '*');
        const auto quoted = phrases.find(nameAndCount.at(0));
        if (quoted == phrases.end()) throw BakeError(fmt::format("{} is no phrase", word));
        // A count of 0 or less adds nothing.
        for (int times = nameAndCount.size() > 1 ? std::stoi(nameAndCount[1]) : 1; times > 0; --times)
            into.insert(into.end(), quoted->second.begin(), quoted->second.end());
    }

    std::map<std::string, Phrase> phrases;
};

}  // namespace

std::vector<Score> ReadScores(std::string_view text) {
    ScoreReader reader;
    // Caught line by line, so that even an error from std::stod is reported with the text that
    // caused it.
    for (const std::string& line : Split(std::string(text), '\n')) try {
            reader.ReadLine(line);
        } catch (const std::exception& error) {
            throw BakeError(fmt::format("in the score line \"{}\": {}", line, error.what()));
        }
    return reader.scores;
}

}  // namespace Content
