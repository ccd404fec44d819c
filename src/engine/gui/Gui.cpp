/*
 * Builds labels, buttons, toggles and containers on Dear ImGui, laid out with measurements from
 * the frame before. A control creates an `Item`, which sets its id and colour, reserves room, and
 * on destruction records where the widget landed. `Row` and `Box` measure their contents while
 * drawing them and keep the result for the next frame, so a layout settles one frame after its
 * contents change. The shared state is in the current `GuiContext`.
 */
#include "engine/gui/Gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/gui/GuiContext.h"

namespace Engine::Gui {
namespace {

constexpr float kButtonHeight = 26;

float PaddedWidth(const std::string& text) {
    return ImGui::CalcTextSize(text.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
}

/// Within a row, moves beside the item before, if `width` fits there.
void Place(float width) {
    auto& row = GuiContext::Current().row;
    if (!row) return;
    // Taking the gap resets it, so a `Space` counts for one item only. The first item of a row
    // drops it, as there is nothing to its left.
    const float gap = std::max(std::exchange(row->gap, 0), ImGui::GetStyle().ItemSpacing.x);
    if (std::exchange(row->isEmpty, false)) return;
    row->measure.width += gap;
    // The extra unit tolerates a slight overshoot, so that rounding does not wrap the last item.
    // Without `SameLine` the item starts a new line.
    if (ImGui::GetItemRectMax().x + gap + width <= ImGui::GetCurrentWindow()->WorkRect.Max.x + 1)
        ImGui::SameLine(0, gap);
}

/// One control. It is known by its place in the order rather than by its text, which may change under a finger.
class Item {
public:
    Item(const std::string& text, Color color) : context(GuiContext::Current()), text(text) {
        context.NeedCharacters(text);
        // The count restarts in each frame, so a control keeps its id as long as the same number
        // of items comes before it.
        ImGui::PushID(context.itemCount++);
        ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
    }
    Item(const Item&) = delete;
    ~Item() {
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        // This reads the item submitted last, so an `Item` must end right after its own widget. Of
        // several controls with the same text, the latest one stays.
        if (ImGui::IsItemVisible()) context.visibleControls[text] = {{min.x, min.y}, {max.x, max.y}};
        ImGui::PopStyleColor();
        ImGui::PopID();
    }

    // ImGui takes the id only from "###" onwards, so a changed text does not change the id.
    std::string Caption() const { return text + "###"; }

    /// Takes its place and answers its width.
    float Reserve(float tightWidth, bool canGrow) {
        if (!context.row) return canGrow ? ImGui::GetContentRegionAvail().x : tightWidth;
        // The tight width is recorded, not the grown one. Otherwise the growth would use up the
        // spare width in the next frame's sum and the buttons would shrink again.
        context.row->measure.width += tightWidth;
        context.row->measure.buttons += canGrow;
        const float width = tightWidth + (canGrow ? context.row->growth : 0);
        Place(width);
        return width;
    }

private:
    GuiContext& context;
    const std::string& text;
};

void FollowFinger() {
    ImGuiContext& gui = *GImGui;
    ImGuiWindow& view = *ImGui::GetCurrentWindow();
    // Only a drag that began inside this view scrolls it.
    if (!ImGui::IsMouseDragging(ImGuiMouseButton_Left) || !view.InnerClipRect.Contains(gui.IO.MouseClickedPos[0]))
        return;
    if (gui.ActiveIdWindow == &view) ImGui::ClearActiveID();  // A drag is not a click.
    ImGui::SetScrollY(ImGui::GetScrollY() - gui.IO.MouseDelta.y);
}

}  // namespace

void Label(const std::string& text, Color color) {
    Item item(text, color);
    // A long text starts where there is room for a word or two, and wraps there.
    constexpr float kLeastRoom = 80;
    item.Reserve(std::min(ImGui::CalcTextSize(text.c_str()).x, kLeastRoom), false);
    ImGui::PushTextWrapPos();
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
}

bool Button(const std::string& text, Color textColor, float height) {
    Item item(text, textColor);
    const float width = item.Reserve(PaddedWidth(text), true);
    return ImGui::Button(item.Caption().c_str(), {width, height > 0 ? height : kButtonHeight});
}

// The checkbox flips the local copy of `isOn`, so the caller has to store the answer.
bool Toggle(const std::string& text, bool isOn, Color textColor) {
    Item item(text, textColor);
    item.Reserve(ImGui::GetFrameHeight() + PaddedWidth(text), false);
    ImGui::Checkbox(item.Caption().c_str(), &isOn);
    return isOn;
}

// Outside a row ImGui adds its own spacing after the empty item, so that part is taken off: with a
// spacing of 4, a length of 10 gives an item of 6.
void Space(float length) {
    if (auto& row = GuiContext::Current().row)
        row->gap += length;
    else
        ImGui::Dummy({0, std::max(0.0f, length - ImGui::GetStyle().ItemSpacing.y)});
}

void Row(const Action& contents) {
    GuiContext& context = GuiContext::Current();
    // A row within a row simply adds its contents to the outer one.
    if (context.row) return contents();

    const std::size_t index = context.rowCount++;
    if (index >= context.lastRows.size()) context.lastRows.resize(index + 1);
    // Rows are matched with the last frame by their order. A row seen for the first time has no
    // buttons on record, so nothing grows yet. With 200 available, a last width of 140 and 3
    // buttons, each grows by 20.
    const GuiContext::RowMeasure last = context.lastRows[index];
    const float spare = ImGui::GetContentRegionAvail().x - last.width;
    context.row =
        GuiContext::OpenRow{.growth = last.buttons > 0 ? std::max(0.0f, std::floor(spare / last.buttons)) : 0};
    const AtScopeEnd close([&] { context.lastRows[index] = std::exchange(context.row, std::nullopt)->measure; });
    contents();
}

void Box(const Action& contents) {
    // As tall as its contents were in the frame before.
    const ImGuiID id = ImGui::GetID(("box" + std::to_string(GuiContext::Current().itemCount++)).c_str());
    // Fetched before `BeginChild`, because inside the child this call would answer the child's own
    // storage.
    ImGuiStorage& heights = *ImGui::GetStateStorage();
    ImGui::BeginChild(id, {0, heights.GetFloat(id, kButtonHeight)}, true, ImGuiWindowFlags_NoScrollbar);
    const AtScopeEnd close([&] {
        heights.SetFloat(id, ImGui::GetCursorPosY() + ImGui::GetStyle().ItemSpacing.y);
        ImGui::EndChild();
    });
    contents();
}

void ScrollView(const char* id, float height, const Action& contents) {
    // Called for its check alone: it throws if no frame is open, before ImGui is touched.
    GuiContext::Current();
    ImGui::BeginChild(id, {0, std::min(height, ImGui::GetContentRegionAvail().y)}, true);
    const AtScopeEnd close(ImGui::EndChild);
    FollowFinger();
    contents();
}

}  // namespace Engine::Gui
