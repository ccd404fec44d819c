#pragma once

#include "engine/text/ShapedText.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows a text with the tags of `RichText`. Nothing is ever cut off: what cannot be made to fit sticks out, and
/// `Overflows` says so. A side of its rectangle that is 0 sets no limit. Setting what is already set costs nothing.
class Label final : public Graphic {
public:
    /// What gives when room is short. The font never shrinks below `SetMinFontSize`.
    enum class Fit { WrapThenShrink, ShrinkThenWrap, ShrinkOnly };
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    explicit Label(std::string text = {}) : text(std::move(text)) {}

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    /// At first the font does not shrink.
    void SetMinFontSize(float size);
    void SetWeight(FontWeight value);
    void SetFit(Fit value);
    /// Centred at first.
    void SetAlignment(Align horizontal, Align vertical = Align::Center);
    const TextEffect& Effect() const { return effect; }
    void SetEffect(const TextEffect& value);
    /// Of the letters that no tag colours, and of tinted sprites. Its alpha fades everything.
    void SetColor(Color value) override;

    /// Without tags; a sprite counts as one.
    int CharacterCount() const { return Shaped().Source().characters.size(); }
    /// Hides the characters after these, without moving any.
    void SetMaxVisibleCharacters(int count);
    int MaxVisibleCharacters() const { return visibleCharacters; }

    /// At the full font size, without wrapping.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    LayoutSize MeasureWidth() const override;
    LayoutSize MeasureHeight(float width) const override;

    /// The index of the link under a point of the screen.
    std::optional<int> LinkAt(Vector2 screenPoint) const;
    const std::string& LinkId(int index) const { return Shaped().Source().links.at(index); }

    /// As it is shown, without tags.
    std::string PlainText() const { return Shaped().Source().Plain(); }
    /// After shrinking.
    float ShownFontSize() const { return FitInto(GetRect().Size()).fontSize; }
    /// It does not fit its rectangle, a word had to be split, or a glyph or a sprite is lacking.
    bool Overflows() const;

private:
    struct Fitted {
        ShapedText::Paragraph paragraph;
        float fontSize;
        bool fits;
    };

    void BuildMesh(GraphicMesh& mesh, Rect rect) const override;
    Color MeshTint() const override { return kWhite.WithAlpha(Alpha()); }

    const ShapedText& Shaped() const;
    void Reshape();
    float SmallestSize() const { return std::min(minFontSize, fontSize); }
    Fitted TrySize(float size, Vector2 room, bool wraps) const;
    Fitted FitInto(Vector2 room) const;
    std::vector<PlacedGlyph> Place(const Fitted& fitted, Rect rect) const;

    std::string text;
    float fontSize = 36;
    float minFontSize = ShapedText::kUnlimited;
    FontWeight weight = FontWeight::Bold;
    Fit fit = Fit::WrapThenShrink;
    Vector2 alignment{0.5f};  ///< The share of the spare room that goes to the left and to the top.
    TextEffect effect;
    int visibleCharacters = kAllCharacters;

    mutable std::optional<ShapedText> shaped;
    mutable std::string_view shapedLanguage;
};

}  // namespace Engine
