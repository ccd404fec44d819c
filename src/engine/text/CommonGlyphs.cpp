#include "engine/text/CommonGlyphs.h"

#include <climits>
#include <ranges>
#include <unordered_map>

#include "engine/core/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"

namespace Engine {
namespace {

// The first frame is to show as soon as it can, and the second still finishes what the first began.
constexpr int kFramesBeforeStart = 2;
// About half a millisecond a frame.
constexpr int kNewGlyphsPerFrame = 4;
// Characters looked up in a frame, so that one full of glyphs made already stays cheap too.
constexpr int kLookupsPerFrame = 48;
// In English the texts use about 80; in Chinese these cover most of what a page shows.
constexpr std::size_t kMostCharacters = 240;
// Amounts, times and percentages are put together in code, not written in the texts. They come first, in this order.
constexpr std::u32string_view kAlwaysCommon = U"0123456789,.:%+-x";
constexpr FontWeight kWeights[] = {FontWeight::SemiBold, FontWeight::Bold, FontWeight::ExtraBold};

/// The characters that the texts use, most used first.
std::u32string CommonCharacters() {
    std::unordered_map<char32_t, int> uses;
    Localization::ForEachText([&](std::string_view text) {
        for (const char32_t character : RichText::Parse(text, FontWeight::Bold, 1).characters)
            if (character > U' ' && character != RichText::kSpriteCharacter) ++uses[character];
    });
    for (std::size_t i = 0; i < kAlwaysCommon.size(); ++i) uses[kAlwaysCommon[i]] = INT_MAX - static_cast<int>(i);
    std::vector<std::pair<char32_t, int>> ranked(uses.begin(), uses.end());
    std::ranges::sort(ranked, [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::u32string characters;
    for (const auto& [character, count] : ranked | std::views::take(kMostCharacters)) characters += character;
    return characters;
}

struct Forecast : Tracked {
    Forecast() {
        Localization::OnLanguageChanged().Add(*this, [this] { isStale = true; });
        FrameLoop::Add(Phase::EndOfFrame, [this] { MakeSome(); });
    }

    void MakeSome() {
        if (++frames <= kFramesBeforeStart) return;
        if (std::exchange(isStale, false)) {
            characters = CommonCharacters();
            next = 0;
        }
        const std::string_view language = Localization::CurrentCode();
        GlyphAtlas& atlas = GlyphAtlas::Current();
        for (int made = 0, lookups = 0; made < kNewGlyphsPerFrame && lookups < kLookupsPerFrame; ++lookups, ++next) {
            if (next >= characters.size() * std::size(kWeights)) return;
            const std::u32string_view character = std::u32string_view(characters).substr(next / std::size(kWeights), 1);
            const Font& font = Font::For(character[0], kWeights[next % std::size(kWeights)], language);
            const std::vector<Font::Glyph> shaped = font.Shape(character, 0, 1, language);
            if (shaped.empty() || shaped[0].id == 0 || atlas.Has(font, shaped[0].id)) continue;
            atlas.Find(font, shaped[0].id);
            ++made;
        }
    }

    std::u32string characters;
    std::size_t next = 0;
    int frames = 0;
    bool isStale = true;
};

}  // namespace

void MakeCommonGlyphsAhead() {
    PerRun<Forecast>();
}

}  // namespace Engine
