/*
 * Reads the SVG sources and joins each with what it needs into a document that can be rendered
 * alone. Sources are handled as text, not parsed, so they must keep to the forms searched for
 * here: double quotes, and a space before each root attribute. The constructor loads everything
 * once. Document then follows the references from one drawing and places the drawings it finds,
 * after the shared paints and styles, in its `<defs>`.
 */
#include "content/sprites/Drawings.h"

#include <fmt/format.h>

#include "content/common/Bake.h"

namespace fs = std::filesystem;

namespace Content {
namespace {

// The three tones become CSS classes: for red, `.red` is the whole gradient, and `.red1`, `.red2`
// and `.red3` are its light, base and shade as flat fills.
struct Paint {
    const char *name, *light, *base, *shade;
};

constexpr Paint kPaints[] = {
    {"white", "#FFFFFF", "#FFFFFF", "#D3DDEC"},  {"cream", "#FFFDF6", "#FAF3E3", "#E4D3B0"},
    {"silver", "#F4F8FD", "#CFDAE8", "#9DAEC5"}, {"steel", "#BAC7D8", "#93A3B8", "#6F8099"},
    {"slate", "#76849B", "#56647C", "#414E66"},  {"navy", "#4C73B8", "#35569A", "#2A427A"},
    {"blue", "#7CC4FF", "#3E9BF0", "#2B74CE"},   {"glass", "#E2F7FF", "#A5DDF2", "#74BDE3"},
    {"teal", "#7CE8D8", "#2FC4B8", "#1D9799"},   {"green", "#94E878", "#4CC35A", "#2F9B4C"},
    {"gold", "#FFE985", "#FFC233", "#EE961C"},   {"orange", "#FFC069", "#FF9433", "#E56A22"},
    {"red", "#FF8C7A", "#F0544F", "#C63844"},    {"pink", "#FFC2DA", "#FF8AB5", "#E3609A"},
    {"purple", "#CDA2FF", "#9B5CF0", "#733DCB"}, {"brick", "#EEA182", "#D9795B", "#B45846"},
    {"wood", "#E6BC83", "#C8955C", "#A06F42"},   {"brown", "#A9734C", "#855336", "#653C2B"},
    {"skin", "#FFE3C8", "#FBCBA2", "#E9A67C"},
};

// A paint is lit from the top left and has a hard-edged shade at the bottom right, whatever the shape that wears it.
constexpr std::string_view kPaintDefinition = R"(
<radialGradient id="paint-{0}" cx=".36" cy=".2" r=".8">
<stop stop-color="{1}"/><stop offset=".55" stop-color="{2}"/>
<stop offset=".865" stop-color="{2}"/><stop offset=".875" stop-color="{3}"/></radialGradient>
<style>.{0}{{fill:url(#paint-{0})}} .{0}1{{fill:{1}}} .{0}2{{fill:{2}}} .{0}3{{fill:{3}}}
.{0}-line{{fill:none;stroke:{2}}} .{0}3-line{{fill:none;stroke:{3}}}</style>)";

// What style.css refers to. The rim is an icon's silhouette, grown by blurring it and cutting the blur off low.
constexpr std::string_view kStyleDefinitions = R"(
<filter id="rim" filterUnits="userSpaceOnUse" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
<feGaussianBlur stdDeviation="1.8"/><feOffset dy=".7"/>
<feColorMatrix values="0 0 0 0 .141  0 0 0 0 .204  0 0 0 0 .302  0 0 0 9 -.6"/>
<feComposite in="SourceGraphic"/></filter>
<clipPath id="banner"><rect width="960" height="300" rx="28"/></clipPath>)";

Drawing Read(const fs::path& file, const fs::path& root) {
    const std::string text = ReadFile(file);
    // The last closing tag is the root's, so an `<svg>` nested in the body stays whole.
    const std::size_t open = text.find("<svg"), close = text.rfind("</svg>");
    if (open == text.npos || close == text.npos) throw BakeError(fmt::format("{} is not an SVG", file.string()));
    // The root tag ends at the first `>`, so none of its attribute values may contain one. `<svg
    // width="8"><g/></svg>` splits into `<svg width="8">` and `<g/>`; whatever stands before the
    // root, such as an XML declaration, is dropped.
    const std::size_t body = text.find('>', open) + 1;
    return {file.lexically_relative(root).parent_path().generic_string(), text.substr(open, body - open),
            text.substr(body, close - body)};
}

// `start` is the position just after the opening quote.
std::string UpToQuote(const std::string& text, std::size_t start) {
    return text.substr(start, text.find('"', start) - start);
}

}  // namespace

std::string Drawing::Attribute(std::string_view name) const {
    // The leading space keeps a search for `width` from finding `stroke-width`.
    const std::string lead = fmt::format(" {}=\"", name);
    const std::size_t at = rootTag.find(lead);
    return at == rootTag.npos ? "" : UpToQuote(rootTag, at + lead.size());
}

Drawings::Drawings(const fs::path& folder) : sharedDefinitions(kStyleDefinitions) {
    for (const auto& [name, light, base, shade] : kPaints)
        sharedDefinitions += fmt::format(kPaintDefinition, name, light, base, shade);
    // The style sheet comes after the paints, so where selectors are equally specific its rules
    // win.
    sharedDefinitions += fmt::format("<style>{}</style>", ReadFile(folder / "style.css"));

    // The key is the file name without its folder, because `#name` does not say a folder either.
    // So names must differ across all folders.
    for (const fs::path& file : fs::recursive_directory_iterator(folder))
        if (file.extension() == ".svg" && !drawings.emplace(file.stem(), Read(file, folder)).second)
            throw BakeError(fmt::format("two drawings are named {}", file.stem().string()));
}

void Drawings::CollectUsed(const Drawing& drawing, std::set<std::string>& used) const {
    constexpr std::string_view kLead = "href=\"#";
    const std::string& body = drawing.body;
    for (std::size_t at = 0; (at = body.find(kLead, at)) != body.npos;) {
        const std::string name = UpToQuote(body, at += kLead.size());
        // An id that the body defines itself needs no other drawing.
        if (body.find(fmt::format("id=\"{}\"", name)) != body.npos) continue;
        if (!drawings.contains(name)) throw BakeError(fmt::format("it uses #{}, which nothing draws", name));
        // Inserting before going deeper means that each drawing is searched only once, and that
        // drawings which use one another in a circle do not recurse for ever.
        if (used.insert(name).second) CollectUsed(drawings.at(name), used);
    }
}

std::string Drawings::Document(const std::string& name) const {
    const Drawing& drawing = drawings.at(name);
    std::set<std::string> used;
    CollectUsed(drawing, used);

    std::string definitions = sharedDefinitions;
    // The set is sorted, so the same sources always give the same text. Rasterize uses that text
    // as its cache key.
    for (const std::string& other : used)
        definitions += fmt::format("<g id=\"{}\">{}</g>", other, drawings.at(other).body);
    // Read cut off the closing tag, so it is added again here.
    return fmt::format("{}<defs>{}</defs><g>{}</g></svg>", drawing.rootTag, definitions, drawing.body);
}

}  // namespace Content
