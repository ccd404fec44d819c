/*
 * Makes the labels of the game. Text, Title and Paragraph all build on Value, which adds the Label
 * and its style; their own steps come later in the chain and so find that label ready.
 * DefineTextTags is separate and fills the tag sheet that is current when it is called.
 */
#include "theme/Texts.h"

#include "engine/text/Label.h"
#include "engine/text/LocalizedLabel.h"

namespace Railway::Theme {

View Value(TextStyle style, std::string text) {
    return View("Text").Then([style, text = std::move(text)](SceneObject& object) {
        Label& label = object.Add<Label>(text);
        label.SetFontSize(style.size);
        label.SetMinFontSize(kSmallestText);
        label.SetWeight(style.weight);
        label.SetColor(style.color);
        label.SetFit(Label::Fit::ShrinkThenWrap);
        if (style.outline) label.SetEffect({.outlineColor = *style.outline, .outlineWidth = 0.1f});
    });
}

View Text(std::string term, TextStyle style) {
    if (term.empty()) return Value(style);
    // Added after the Label, whose first text is empty until the term is set.
    return Value(style).With<LocalizedLabel>([term = std::move(term)](LocalizedLabel& label) { label.SetTerm(term); });
}

View Title(std::string term) {
    return Text(std::move(term), kTitle).Named("Title");
}

View Paragraph(std::string term, TextStyle style) {
    // Runs after Value's step, so this fit replaces ShrinkThenWrap.
    return Text(std::move(term), style).With<Label>([](Label& label) { label.SetFit(Label::Fit::WrapThenShrink); });
}

void DefineTextTags() {
    TagSheet& sheet = TagSheet::Current();
    // Replaces the whole set of styles, so tags defined earlier do not survive. The train colours
    // share the order of kQualityColors.
    sheet.styles = {{"SizeNumInCN", {.scale = 1.08f}},
                    {"ColorGreenTrain", {.color = kQualityColors[0].Shaded(0.85f)}},
                    {"ColorBlueTrain", {.color = kQualityColors[1]}},
                    {"ColorPurpleTrain", {.color = kQualityColors[2]}},
                    {"ColorGold", {.color = kQualityColors[3]}},
                    {"ColorRed", {.color = kWarnInk}}};
}

}  // namespace Railway::Theme
