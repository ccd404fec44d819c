#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct ImGuiContext;

namespace Engine {

class Texture;

/// What the window and the controls share: Dear ImGui's state, its font, and what is remembered of the last frame.
/// Internal to this folder.
class GuiContext {
public:
    /// The widths of a row's items at their tightest, and how many of them can grow.
    struct RowMeasure {
        float width = 0;
        int buttons = 0;
    };
    struct OpenRow {
        RowMeasure measure;
        float growth = 0;  // For each button.
        float gap = 0;     // Before the next item.
        bool isEmpty = true;
    };

    GuiContext();

    /// The one whose frame is open.
    static GuiContext& Current();

    void MakeCurrent();
    /// Bakes the font anew if it lacks a character that was shown, or is not sharp at this many pixels to the unit.
    void PrepareFont(float scale);
    const Texture* FontTexture() const { return fontTexture.get(); }
    /// The font has the text's characters from the next frame on.
    void NeedCharacters(const std::string& text);

    // Each is counted, or collected, from the start of a frame.
    int itemCount = 0;
    std::size_t rowCount = 0;
    std::map<std::string, Rect> visibleControls;  ///< By their texts, in units from the top left.

    std::vector<RowMeasure> lastRows;
    std::optional<OpenRow> row;

private:
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> imgui;
    std::string fontFile;
    std::shared_ptr<Texture> fontTexture;
    std::set<char32_t> characters;  // Beyond Latin-1. A whole Chinese font would be far too large to bake.
    std::size_t bakedCharacters = 0;
    float bakedScale = 0;
};

/// Runs `end` however the scope is left, so that a failure inside a pair of ImGui calls still closes it.
template <class End>
class AtScopeEnd {
public:
    explicit AtScopeEnd(End end) : end(end) {}
    AtScopeEnd(const AtScopeEnd&) = delete;
    ~AtScopeEnd() { end(); }

private:
    End end;
};

}  // namespace Engine
