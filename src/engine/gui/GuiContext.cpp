/*
 * Owns one Dear ImGui context with its style and its font texture. Controls report their
 * characters through `NeedCharacters` during a frame, and `PrepareFont` bakes the font again
 * before a later frame if the set has grown or the scale has changed. ImGui's user data points
 * back to the owner, which is how `Current` finds it from within a frame.
 */
#include "engine/gui/GuiContext.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr const char* kFontFile = "Fonts/NotoSansCJK-Bold.ttc";
constexpr int kSimplifiedChineseFace = 2;
constexpr float kLineHeight = 16;

ImVec4 Shade(std::uint32_t rgb, float alpha = 1) {
    const Color color = Color::Hex(rgb, alpha);
    return {color.r, color.g, color.b, color.a};
}

void SetStyle(ImGuiStyle& style) {
    style.WindowPadding = {6, 6};
    style.FramePadding = {2, 3};
    style.ItemSpacing = {3, 4};
    style.ItemInnerSpacing = {2, 4};
    style.WindowRounding = style.ChildRounding = style.FrameRounding = 4;
    style.WindowTitleAlign = {0.5f, 0.5f};
    style.ScrollbarSize = 8;
    // Their soft edges would be a whole unit wide, which blurs at any scale above 1.
    style.AntiAliasedFill = style.AntiAliasedLines = false;
    style.WindowBorderSize = 0;

    style.Colors[ImGuiCol_WindowBg] = Shade(0x1B2433, 0.97f);
    style.Colors[ImGuiCol_ChildBg] = Shade(0x111722);
    style.Colors[ImGuiCol_Border] = Shade(0, 0);
    style.Colors[ImGuiCol_TitleBg] = style.Colors[ImGuiCol_TitleBgActive] = Shade(0x2B4A78);
    for (const int part : {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered})
        style.Colors[part] = Shade(0x33445F);
}

}  // namespace

GuiContext::GuiContext() : imgui(ImGui::CreateContext(), ImGui::DestroyContext), fontFile(Resources::Read(kFontFile)) {
    // `GetIO` and `GetStyle` act on the current context, so this must come first.
    MakeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    // `Current` reads this pointer back, so the object must stay at its address.
    io.UserData = this;
    // Without a file name ImGui neither loads nor saves window positions.
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    SetStyle(ImGui::GetStyle());
}

GuiContext& GuiContext::Current() {
    if (!GImGui || !GImGui->WithinFrameScope) throw std::logic_error("No GuiWindow is asking for its contents");
    return *static_cast<GuiContext*>(ImGui::GetIO().UserData);
}

void GuiContext::MakeCurrent() {
    ImGui::SetCurrentContext(imgui.get());
}

void GuiContext::NeedCharacters(const std::string& text) {
    for (const char *at = text.data(), *end = at + text.size(); at < end;) {
        unsigned character = 0;
        // A step of at least one byte ends the loop whatever the decoder answers.
        at += std::max(1, ImTextCharFromUtf8(&character, at, end));
        if (character > 0xFF) characters.insert(character);
    }
}

// Must run outside an ImGui frame, since the atlas is locked within one.
void GuiContext::PrepareFont(float scale) {
    // Characters are only ever added, so comparing the counts is enough to notice new ones.
    if (scale == bakedScale && characters.size() == bakedCharacters) return;
    bakedScale = scale;
    bakedCharacters = characters.size();

    std::vector<ImWchar> ranges{0x20, 0xFF};
    // Each character becomes a range of its own, with equal first and last values; the 0 below
    // ends the list.
    for (const char32_t character : characters) ranges.insert(ranges.end(), 2, static_cast<ImWchar>(character));
    ranges.push_back(0);

    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    // The bytes stay with `fontFile`, because the next bake needs them again.
    config.FontDataOwnedByAtlas = false;
    config.FontNo = kSimplifiedChineseFace;
    config.OversampleH = 2;
    // At scale 1.5 the letters are baked 24 pixels high, and the global scale of 16/24 brings them
    // back to 16 units.
    const float pixels = std::max(kLineHeight, std::round(kLineHeight * scale));
    atlas.Clear();
    if (!fontFile.starts_with("ttcf")) Resources::FailDamaged(kFontFile, "it is no font collection");
    atlas.AddFontFromMemoryTTF(fontFile.data(), static_cast<int>(fontFile.size()), pixels, &config, ranges.data());
    if (!atlas.Build()) Resources::FailDamaged(kFontFile, "its letters cannot be read");
    ImGui::GetIO().FontGlobalScale = kLineHeight / pixels;

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    std::vector<std::uint8_t> premultipliedWhite(4 * width * height);
    // Coverage goes into all four channels: 128 becomes (128, 128, 128, 128), which is white
    // already multiplied by its alpha.
    for (std::size_t i = 0; i < premultipliedWhite.size(); ++i) premultipliedWhite[i] = coverage[i / 4];
    fontTexture = std::make_shared<Texture>(width, height);
    fontTexture->SetBlock(0, 0, width, height, premultipliedWhite);
    fontTexture->Apply();
    // Drops the atlas's pointers to the local `ranges` and to the font bytes; the baked glyphs
    // remain.
    atlas.ClearInputData();
}

}  // namespace Engine
