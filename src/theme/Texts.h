#pragma once

#include <optional>
#include <string>

#include "engine/text/Font.h"
#include "theme/View.h"

namespace Railway::Theme {

struct TextStyle {
    float size;
    FontWeight weight;
    Color color;
    std::optional<Color> outline;

    constexpr TextStyle Sized(float newSize) const { return {newSize, weight, color, outline}; }
    constexpr TextStyle Colored(Color newColor) const { return {size, weight, newColor, outline}; }
    /// Light with a dark edge: for text over the world, a picture or a strong colour.
    constexpr TextStyle Outlined(Color fill = kWhite) const { return {size, FontWeight::ExtraBold, fill, kInk}; }
};

inline constexpr float kSmallestText = 28;

inline constexpr TextStyle kHuge{72, FontWeight::ExtraBold, kInk};
inline constexpr TextStyle kHeading{46, FontWeight::ExtraBold, kInk};
inline constexpr TextStyle kNumber{40, FontWeight::ExtraBold, kInk};
inline constexpr TextStyle kBody{38, FontWeight::SemiBold, kInk};
inline constexpr TextStyle kSmall{32, FontWeight::Bold, kMutedInk};
inline constexpr TextStyle kTiny{kSmallestText, FontWeight::Bold, kMutedInk};
/// On a header or a ribbon.
inline constexpr TextStyle kTitle{56, FontWeight::ExtraBold, kWhite, Color::Hex(0x1A4F94)};

// All of these are a `Label`, centred. When room is short it shrinks down to `kSmallestText` and then wraps.

/// A label that the page fills. `text` is what it shows until then.
View Value(TextStyle style = kNumber, std::string text = {});
/// A term, in the language of the moment. A term with placeholders is filled by `UIManager::SetModelTextLabel`.
View Text(std::string term, TextStyle style = kBody);
View Title(std::string term);
/// Running text, which wraps at its full size. Without a term the page fills it.
View Paragraph(std::string term = {}, TextStyle style = kBody);

/// Tells the labels what the game's style tags mean.
void DefineTextTags();

}  // namespace Railway::Theme
