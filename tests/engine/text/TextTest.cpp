/*
 * Tests text from markup to vertices: parsing, shaping and wrapping, label fitting and drawing,
 * glyph distance fields, translation and the making of glyphs ahead of use. Parsing and line
 * breaking are checked on the text objects themselves, the rest mostly through one label on the
 * canvas. Tests of languages point the resource folder at a temporary one with small language
 * files of their own.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/text/CommonGlyphs.h"
#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedLabel.h"
#include "tests/engine/ui/ControlsTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Holds a label of 400 x 100 in the canvas's bottom left corner. The base class makes the canvas
// first, so the label's initializer can already use it.
class TextTest : public ControlsTest {
protected:
    // Parsed at a base size of 40, so a size tag of 20 shows up as a scale of 0.5.
    static RichText Parse(std::string_view markup) { return RichText::Parse(markup, FontWeight::Bold, 40); }

    /// The lines of a text that is wrapped to so many em.
    static std::vector<std::string> Lines(std::string_view markup, float width, std::string_view language) {
        const ShapedText text(Parse(markup), language);
        std::vector<std::string> lines;
        for (const ShapedText::Line& line : text.Wrap(width).lines) {
            // Rebuilt from the source character that each glyph of the line points to, so trailing
            // spaces and line breaks stay visible in the expected strings.
            RichText part;
            for (std::size_t i = line.first; i < line.end; ++i)
                part.characters += text.Source().characters[text.Glyphs()[i].character];
            lines.push_back(part.Plain());
        }
        return lines;
    }

    // Gathers the vertices of all batches in drawing order, four to a glyph. Tests count glyphs by
    // the size of the result and find the second glyph's corners at 4 to 7.
    std::vector<DrawVertex> Drawn(Color tint = kWhite) {
        DrawList list;
        list.Begin(glm::ortho(-2000.0f, 2000.0f, -2000.0f, 2000.0f));
        label.Draw(list, std::nullopt, tint, 0);
        std::vector<DrawVertex> all;
        for (const auto& batch : list.Batches()) all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
        return all;
    }

    Label& label = ChildAt(canvas, {{0, 0}, {400, 100}}).Object().Add<Label>();
};

TEST_F(TextTest, TagsAreTakenOutAndAnythingElseStays) {
    // A well-formed tag goes even if its style is unknown, while one with an unusable value stays
    // as text. A sprite leaves no plain text, and a character cut off after two of its three bytes
    // becomes a single U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"2 <color=green>+0.5</color>", "2 +0.5"},
        {"<style=\"Unknown\">7</style><br><sprite=4 tint=1>é站", "7\né站"},
        {"a < b > c <<b>d</b>", "a < b > c <d"},
        {"<color=nonsense>x</color><size=-1><sprite=>", "<color=nonsense>x</color><size=-1><sprite=>"},
        {"cut \xE7\xAB", "cut \uFFFD"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(Parse(markup).Plain(), plain);
}

TEST_F(TextTest, TagsNest) {
    TagSheet::Current().styles["Gold"] = {.color = Color::Hex(0xFFC233), .scale = 1.5f};
    const RichText text = Parse("<style=\"Gold\">a<color=#10203080>b</color>c</style><size=20>d</size>e");
    // The characters count without tags: a is 0, b 1, c 2, d 3 and e 4. The inner colour replaces
    // that of the style, but the style's scale stays; 0x80 as alpha is 128 / 255. Outside the tags
    // no colour is set at all.
    EXPECT_EQ(text.FormatAt(1).color, Color::Hex(0x102030, 128 / 255.0f));
    EXPECT_EQ(text.FormatAt(1).scale, 1.5f);
    EXPECT_EQ(text.FormatAt(2).color, Color::Hex(0xFFC233));
    EXPECT_EQ(text.FormatAt(3).scale, 0.5f);
    EXPECT_FALSE(text.FormatAt(4).color);
}

TEST_F(TextTest, EachScriptBreaksByItsOwnRules) {
    EXPECT_THAT(Lines("Next train at noon\n\nGo", 5.5f, "en"), ElementsAre("Next train ", "at noon\n", "\n", "Go"));
    EXPECT_THAT(Lines("Поезд уже ушёл", 6, "ru"), ElementsAre("Поезд уже ", "ушёл"));
    // Four characters would fit, but a line may not begin with the full stop, so 站 moves down
    // together with it.
    EXPECT_THAT(Lines("列车到站。请上车", 4, "zh-CN"), ElementsAre("列车到", "站。请上", "车"));
    // Korean breaks at spaces: two syllables of the second word would still fit on the first line,
    // but the word moves down whole.
    EXPECT_THAT(Lines("열차가 도착합니다", 6, "ko"), ElementsAre("열차가 ", "도착합니다"));
}

TEST_F(TextTest, ALongWordBreaksAtASoftHyphenWhichShowsOnlyThere) {
    const ShapedText whole(Parse("Kupferschlucht"), "de"), soft(Parse("Kupfer\u00ADschlucht"), "de");
    const ShapedText first(Parse("Kupfer-"), "de");
    EXPECT_FLOAT_EQ(soft.Wrap(ShapedText::kUnlimited).size.x, whole.Wrap(ShapedText::kUnlimited).size.x);
    // The narrowest width without splitting a word is that of the wider part, where the first part
    // counts with the hyphen it would show.
    EXPECT_FLOAT_EQ(soft.WidestWord(), std::max(first.WidestWord(), ShapedText(Parse("schlucht"), "de").WidestWord()));

    const ShapedText::Paragraph broken = soft.Wrap(soft.WidestWord());
    ASSERT_EQ(broken.lines.size(), 2u);
    EXPECT_TRUE(broken.lines[0].hyphenated);
    EXPECT_NEAR(broken.lines[0].width, first.Wrap(ShapedText::kUnlimited).size.x, 0.05f) << "but for kerning";
    EXPECT_FALSE(broken.lines[1].hyphenated);
    EXPECT_FALSE(broken.splitsWord);
    // Too narrow for the first part with its hyphen: the word is split as any other.
    EXPECT_TRUE(soft.Wrap(first.WidestWord() - 0.05f).splitsWord);

    label.SetText("Kupfer\u00ADschlucht");
    // With one glyph to a letter, the 14 letters give 56 vertices, and the hyphen of the broken
    // word makes them 60.
    EXPECT_EQ(Drawn().size(), whole.Glyphs().size() * 4) << "unbroken, no hyphen";
    label.GetRect().SetSize({label.MeasureWidth().min, label.PreferredHeight(label.MeasureWidth().min)});
    EXPECT_FALSE(label.Overflows());
    EXPECT_EQ(Drawn().size(), (whole.Glyphs().size() + 1) * 4) << "broken, with its hyphen";
}

TEST_F(TextTest, DigitsAreEquallyWideAndHanCharactersTakeTheFormOfTheirRegion) {
    const auto shape = [](const char* text, const char* language) { return ShapedText(Parse(text), language); };
    // If digits had their natural widths, the four ones would come out narrower, and a counter
    // would jitter as it runs.
    EXPECT_NEAR(shape("1,111", "en").WidestWord(), shape("4,780", "en").WidestWord(), 0.01f);
    // Both languages write this character with the same code point, so only the language passed to
    // the shaper can select the glyph.
    EXPECT_NE(shape("直", "ja").Glyphs()[0].id, shape("直", "zh-CN").Glyphs()[0].id);
}

TEST_F(TextTest, ALabelFitsTheSizeThatItAsksFor) {
    for (const char* text : {"Upgrade the ticket machine", "<sprite=4 tint=1> +1,200", "升级售票机以提高收入"}) {
        label.SetText(text);
        for (const float width : {label.PreferredWidth(), label.MeasureWidth().min}) {
            label.GetRect().SetSize({width, label.PreferredHeight(width)});
            EXPECT_FALSE(label.Overflows()) << text << " in " << width;
        }
        // At its preferred width the text already has as few lines as it can, so more room must
        // not change the height.
        EXPECT_EQ(label.PreferredHeight(label.PreferredWidth()), label.PreferredHeight(9999));
    }
}

TEST_F(TextTest, ALabelShrinksAsFarAsItMayAndReportsWhatStillDoesNotFit) {
    label.SetFontSize(60);
    label.SetText("Geschwindigkeitsbonus");
    EXPECT_TRUE(label.Overflows()) << "a split word";
    label.SetMinFontSize(28);
    EXPECT_FALSE(label.Overflows());
    // The preferred width is that at the full size of 60, so the size shrinks in proportion: a
    // preferred width of 600 would give 40. The tolerance leaves room for sizes that are tried in
    // steps.
    EXPECT_NEAR(label.ShownFontSize(), 60 * 400 / label.PreferredWidth(), 0.7f);

    label.SetText("A caption that is too long for a single line");
    // Even at 28 the caption is too long for one line. This mode then wraps it at the smallest
    // size; the next one keeps to a single line and overflows.
    label.SetFit(Label::Fit::ShrinkThenWrap);
    EXPECT_EQ(label.ShownFontSize(), 28);
    EXPECT_FALSE(label.Overflows());
    label.SetFit(Label::Fit::ShrinkOnly);
    EXPECT_TRUE(label.Overflows());

    // A character or sprite that cannot be shown counts as not fitting, whatever the size.
    for (const char* lacking : {"\u0E01", "<sprite name=\"no such sprite\">"}) {
        label.SetText(lacking);
        EXPECT_TRUE(label.Overflows()) << lacking;
    }
}

TEST_F(TextTest, TypingRevealsCharactersInTheirFinalPlacesAndColours) {
    label.SetText("a<color=#FF0000>b</color>cd");
    label.SetColor(Color::Hex(0x0000FF));
    EXPECT_EQ(label.CharacterCount(), 4);
    const std::vector<DrawVertex> whole = Drawn();
    label.SetMaxVisibleCharacters(2);
    label.SetAlpha(0.2f);
    const std::vector<DrawVertex> half = Drawn();
    ASSERT_EQ(half.size(), 8u);
    // The last corner of b lies where it does in the full text, so the hidden characters still
    // take part in the layout.
    EXPECT_EQ(half[7].position, whole[7].position);
    EXPECT_EQ(half[0].color, Color32(Color::Hex(0x0000FF, 0.2f)));
    // The tag replaces the label's colour but not its alpha, so a coloured part fades along with
    // the rest.
    EXPECT_EQ(half[4].color, Color32(Color::Hex(0xFF0000, 0.2f)));
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
    label.SetText("<link=\"https://a.example/?q=1\">Terms</link> and\n<link=privacy><u>Privacy</u></link>");
    label.SetAlignment(Align::Start, Align::Start);
    RunFrames(1);
    // The points are in pixels with y upwards, so 80 lies on the first line and 35 on the second.
    // At x = 150 the first link has ended.
    EXPECT_EQ(label.LinkAt({30, 80}), 0);
    EXPECT_EQ(label.LinkAt({30, 35}), 1);
    EXPECT_EQ(label.LinkAt({150, 80}), std::nullopt);
    EXPECT_EQ(label.LinkId(0), "https://a.example/?q=1");
}

TEST_F(TextTest, TheFieldOfARingIsInsideOnItsStrokeAlone) {
    const Font& font = Font::For(U'O', FontWeight::Bold, "en");
    const DistanceField field(font.Outline(font.Shape(U"O", 0, 1, "en")[0].id));
    // Texels are stored row by row; this is the start of the middle row, which cuts through both
    // sides of the ring.
    const std::uint8_t* row = &field.texels[field.size.y / 2 * field.size.x];
    int edges = 0;
    for (int x = 1; x < field.size.x; ++x) {
        edges += (row[x] > 127) != (row[x - 1] > 127);
        EXPECT_LE(std::abs(row[x] - row[x - 1]), 14) << "a step of more than one texel's distance at " << x;
    }
    // Into the stroke, out into the hole, into the stroke again and out: a filled hole would give
    // 2.
    EXPECT_EQ(edges, 4);
}

TEST_F(TextTest, LocalizedLabelsFollowTheLanguageAlsoWhenTheyWereHidden) {
    const TemporaryFolder assets;
    std::filesystem::create_directory(assets.Path() / "Languages");
    std::ofstream(assets.Path() / "Languages/English.json") << R"({"Train": "Train"})";
    std::ofstream(assets.Path() / "Languages/German.json") << R"({"Train": "Zug"})";
    Resources::SetFolder(assets.Path());

    LocalizedLabel& localized = label.Object().Add<LocalizedLabel>();
    localized.SetTerm("Train");
    Localization::SetCurrentLanguage("German");
    EXPECT_EQ(label.Text(), "Zug");

    label.SetText("Zug 7");
    // Showing the label again in an unchanged language must not overwrite a text set by hand. The
    // loop ends with the label hidden, so that the next change of language reaches it in that
    // state.
    for (const bool active : {false, true, false}) label.SetActive(active);
    EXPECT_EQ(label.Text(), "Zug 7");
    // There is no Greek, so the text falls back to English, and the label catches up when it is
    // shown.
    Localization::SetCurrentLanguage("Greek");
    label.SetActive(true);
    EXPECT_EQ(label.Text(), "Train");

    localized.SetTerm("Missing");
    EXPECT_EQ(label.Text(), "");
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(TextTest, TheLanguagesCommonGlyphsAreMadeAheadAFewAFrame) {
    const TemporaryFolder assets;
    std::filesystem::create_directory(assets.Path() / "Languages");
    std::ofstream(assets.Path() / "Languages/English.json") << R"({"Hall": "<b>Hall</b>"})";
    std::ofstream(assets.Path() / "Languages/German.json") << R"({"Hall": "Halle"})";
    // Located before the folder is switched, as the new one has no fonts until this link is made.
    std::filesystem::create_directory_symlink(Resources::Locate("Fonts"), assets.Path() / "Fonts");
    Resources::SetFolder(assets.Path());
    MakeCommonGlyphsAhead();
    const auto isMade = [](char32_t character, FontWeight weight) {
        const Font& font = Font::For(character, weight, Localization::CurrentCode());
        return GlyphAtlas::Current().Has(font, font.Shape(std::u32string(1, character), 0, 1, "en")[0].id);
    };

    RunFrames(2);
    EXPECT_FALSE(isMade(U'H', FontWeight::SemiBold)) << "the first frames are left alone";
    RunFrames(1);
    // Only some glyphs are ready after the third frame, which shows that the work is spread out.
    // The % below occurs in neither language file, so it must come from a fixed set.
    EXPECT_TRUE(isMade(U'0', FontWeight::SemiBold)) << "digits come first";
    EXPECT_FALSE(isMade(U'H', FontWeight::ExtraBold));
    RunFrames(30);
    for (const FontWeight weight : {FontWeight::SemiBold, FontWeight::Bold, FontWeight::ExtraBold})
        EXPECT_TRUE(isMade(U'H', weight) && isMade(U'%', weight));
    EXPECT_FALSE(isMade(U'b', FontWeight::Bold)) << "tags are no text";
    // Only the German text contains an e, so its glyph shows that a change of language starts the
    // work again.
    EXPECT_FALSE(isMade(U'e', FontWeight::Bold));

    Localization::SetCurrentLanguage("German");
    RunFrames(30);
    EXPECT_TRUE(isMade(U'e', FontWeight::Bold));
}

TEST(Localization, FindsTheBestSupportedLanguage) {
    // Case does not matter, Chinese without a region means the simplified form, and a region
    // without a variant of its own falls back to the plain language.
    for (const auto& [name, code] : {std::pair{"french", "fr"},
                                     {"Chinese (Traditional)", "zh-TW"},
                                     {"Chinese", "zh-CN"},
                                     {"Portuguese (Brazil)", "pt"}})
        EXPECT_EQ(Localization::BestSupported(name).value().code, code);
    EXPECT_FALSE(Localization::BestSupported("Greek"));
}

}  // namespace
}  // namespace Engine
