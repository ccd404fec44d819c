/*
 * Links four font files from the system's OpenType folder into the bake, and checks the
 * translations against the English texts. Every language file is parsed into a map from term to
 * text, and what differs from the English map is gathered into one report, so that a single failed
 * run names all mismatches together. Both jobs fail by throwing BakeError.
 */
#include "content/text/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace Content {
namespace {

using Terms = std::map<std::string, std::string>;

// The try around the whole body catches a syntax error as well as a value that is not a text, and
// puts the file's name before the parser's message.
Terms ReadTerms(const fs::path& file) try {
    return nlohmann::json::parse(ReadFile(file)).get<Terms>();
} catch (const nlohmann::json::exception& error) {
    throw BakeError(fmt::format("{}: {}", file.filename().string(), error.what()));
}

/// Each `{0}` or `{1:N0}`, in no order: a translation may turn a sentence round.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    // The closing brace is not kept, so `{1:N0}` is stored as `{1:N0`. The format after the colon
    // therefore has to match too, while a placeholder used twice counts once.
    for (std::size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, text.find('}', at) - at));
    return found;
}

std::vector<std::string> Faults(const Terms& english, const Terms& translation) {
    std::vector<std::string> faults;
    for (const auto& [term, text] : english) {
        const auto found = translation.find(term);
        // An empty translation counts as missing, unless the English text is empty as well.
        if (found == translation.end() || (found->second.empty() && !text.empty()))
            faults.push_back(term + " is missing");
        else if (Placeholders(found->second) != Placeholders(text))
            faults.push_back(term + " has other placeholders than in English");
    }
    for (const auto& [term, text] : translation)
        if (!english.contains(term)) faults.push_back(term + " is not an English term");
    return faults;
}

}  // namespace

void LinkFonts(Bake& bake) {
    for (const char* name : {"inter/Inter-SemiBold.otf", "inter/Inter-Bold.otf", "inter/Inter-ExtraBold.otf",
                             "noto/NotoSansCJK-Bold.ttc"}) {
        const fs::path file = fs::path("/usr/share/fonts/opentype") / name;
        if (!fs::exists(file)) throw BakeError(file.string() + " is missing: install fonts-inter and fonts-noto-cjk");
        bake.Link("Fonts/" + file.filename().string(), file);
    }
}

void CheckLanguages(Bake& bake) {
    const fs::path folder = bake.Project() / "assets/Languages";
    const Terms english = ReadTerms(folder / "English.json");
    std::string report;
    // A directory is listed in no fixed order. The set sorts the paths, so the report reads the
    // same on each run. English.json is compared with itself here, which finds nothing.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {}))
        for (const std::string& fault : Faults(english, ReadTerms(file)))
            report += fmt::format("\n  {}: {}", file.filename().string(), fault);
    if (!report.empty()) throw BakeError("the translations do not match the English texts:" + report);
}

}  // namespace Content
