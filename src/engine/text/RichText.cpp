/*
 * Turns tagged markup into characters, each with an index into a list of formats. Read works from
 * the front of the markup: a tag that ReadTag accepts is dropped and changes the stack of open
 * tags or adds a line feed or sprite, while other text passes through TakeCharacter and Append. An
 * opening tag copies the format in force, changes the copy and keeps it, so nested tags add up and
 * stored formats stay as they are.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

using Format = RichText::Format;

/// Takes one character off the front. Bytes that are no UTF-8 give the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two to four for longer
    // ones. The bytes E2 82 AC have three, so the lead gives 2 and the others make it U+20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'\uFFFD';
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks the sequence is not taken, so it is read again as the start of the
        // next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'\uFFFD';
        character = character << 6 | (text.front() & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character < 0xE000;
    return character > 0x10FFFF || isSurrogate ? U'\uFFFD' : character;
}

void AppendUtf8(std::string& text, char32_t character) {
    // The number of bytes after the lead. U+20AC has two, which gives E2, 82 and AC.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeads[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

/// The value after `key=` in a tag, with or without quotes.
std::string_view Attribute(std::string_view tag, std::string_view key) {
    const std::size_t at = tag.find(std::string(key) + '=');
    if (at == tag.npos) return {};
    const std::string_view rest = tag.substr(at + key.size() + 1);
    // Without quotes the value ends at the next blank, so "sprite=4 tint=1" gives "4". If the
    // closing quote is missing, the rest of the tag is the value.
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
}

template <class Number>
std::optional<Number> LeadingNumber(std::string_view text, auto... base) {
    Number number{};
    // Reading stops at the first character that does not belong to the number, so "80%" gives 80.
    // Text that does not begin with a number, or one out of range, gives none.
    const bool read = std::from_chars(text.data(), text.data() + text.size(), number, base...).ec == std::errc();
    return read ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    const auto& named = TagSheet::Current().colors;
    if (const auto found = named.find(value); found != named.end()) return found->second;
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    const auto bits = LeadingNumber<std::uint32_t>(value.substr(1), 16);
    if (!bits) return std::nullopt;
    // With nine characters the last two digits are the opacity: "#FF000080" gives the colour
    // FF0000 at 128/255, about half.
    return value.size() == 7 ? Color::Hex(*bits) : Color::Hex(*bits >> 8, (*bits & 255) / 255.0f);
}

class Parser {
public:
    // Format 0 is that of text outside all tags; Current relies on it being there.
    Parser(FontWeight weight, float fontSize) : fontSize(fontSize) { text.formats.push_back({.weight = weight}); }

    RichText Read(std::string_view markup) && {
        while (!markup.empty()) {
            // A second "<" before any ">" means that the first one is plain text: in "a < b <u>"
            // only the last part is tried as a tag.
            const std::size_t end = markup.front() == '<' ? markup.find_first_of("<>", 1) : markup.npos;
            // If the tag is refused, only its "<" is taken as a character and the rest is read as
            // ordinary text.
            if (end != markup.npos && markup[end] == '>' && ReadTag(markup.substr(1, end - 1)))
                markup.remove_prefix(end + 1);
            else if (const char32_t character = TakeCharacter(markup); character != U'\r')
                Append(character == U'\t' ? U' ' : character, Current());
        }
        return std::move(text);
    }

private:
    struct OpenTag {
        // A view into the markup, which must therefore outlive the parser.
        std::string_view name;
        std::uint32_t format;
    };

    std::uint32_t Current() const { return open.empty() ? 0 : open.back().format; }

    void Append(char32_t character, std::uint32_t format) {
        text.characters += character;
        text.formatIndices.push_back(format);
    }

    std::uint32_t Keep(Format format) {
        text.formats.push_back(std::move(format));
        return text.formats.size() - 1;
    }

    bool ReadTag(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        const std::string_view name = tag.substr(0, tag.find_first_of("= "));
        // A copy, since Keep may move the vector's elements when it adds one.
        Format format = text.formats[Current()];
        if (tag == "br") {
            Append(U'\n', Current());
        } else if (name == "sprite") {
            if (!ChooseSprite(tag, format)) return false;
            Append(RichText::kSpriteCharacter, Keep(format));
        } else {
            if (!Apply(name, Attribute(tag, name), format)) return false;
            open.push_back({name, Keep(format)});
        }
        return true;
    }

    /// Also closes whatever was opened inside and left open.
    bool Close(std::string_view name) {
        // Searches from the innermost tag outwards, so that of two nested tags of one name the
        // inner one closes first. A closing tag without an open partner is refused and stays as
        // text.
        const auto found = std::ranges::find(open.rbegin(), open.rend(), name, &OpenTag::name);
        if (found == open.rend()) return false;
        open.erase(found.base() - 1, open.end());
        return true;
    }

    static bool ChooseSprite(std::string_view tag, Format& format) {
        const auto index = LeadingNumber<unsigned>(Attribute(tag, "sprite"));
        format.sprite = index ? "text_" + std::to_string(*index) : std::string(Attribute(tag, "name"));
        format.tinted = Attribute(tag, "tint") == "1";
        return !format.sprite.empty();
    }

    bool Apply(std::string_view name, std::string_view value, Format& format) {
        if (name == "color") return (format.color = ParseColor(value)).has_value();
        if (name == "size") {
            // At a font size of 20, "80%" gives 0.8 and "40" gives 2. The result replaces the
            // scale of an outer tag instead of multiplying it, and an unreadable number becomes 0,
            // which the next line refuses.
            format.scale = LeadingNumber<float>(value).value_or(0) / (value.ends_with('%') ? 100 : fontSize);
            return format.scale > 0 && std::isfinite(format.scale);
        }
        if (name == "style") {
            ApplyStyle(value, format);
        } else if (name == "b") {
            format.weight = FontWeight::ExtraBold;
        } else if (name == "u") {
            format.underlined = true;
        } else if (name == "link") {
            // Taken before the id is added, so it is the index that the id will have.
            format.link = text.links.size();
            text.links.emplace_back(value);
        } else {
            return false;
        }
        return true;
    }

    /// A style that the sheet lacks changes nothing.
    static void ApplyStyle(std::string_view name, Format& format) {
        const auto& styles = TagSheet::Current().styles;
        const auto found = styles.find(name);
        if (found == styles.end()) return;
        const TagStyle& style = found->second;
        if (style.color) format.color = style.color;
        // Unlike a size tag, a style multiplies: a scale of 1.5 inside a size of 80% gives 1.2.
        format.scale *= style.scale;
        format.weight = style.weight.value_or(format.weight);
    }

    float fontSize;
    RichText text;
    std::vector<OpenTag> open;
};

}  // namespace

TagSheet& TagSheet::Current() {
    return PerRun<TagSheet>();
}

RichText RichText::Parse(std::string_view markup, FontWeight weight, float fontSize) {
    return Parser(weight, fontSize).Read(markup);
}

std::string RichText::Plain() const {
    std::string plain;
    for (const char32_t character : characters)
        if (character != kSpriteCharacter) AppendUtf8(plain, character);
    return plain;
}

}  // namespace Engine
