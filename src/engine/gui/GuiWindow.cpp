/*
 * Runs a Dear ImGui frame in each update and keeps its output as pieces that `Draw` adds to the
 * canvas. Pointer events are queued as they arrive and `FeedInput` hands them to ImGui, one state
 * a frame. `LayOut` then raises `onContents` between `Begin` and `End`, and `CollectPieces` copies
 * the geometry out in screen pixels. ImGui's units run down from the top left while screen points
 * run up from the bottom, so positions pass through `ToUnits` and `ToScreen`.
 */
#include "engine/gui/GuiWindow.h"

#include <imgui.h>

#include "engine/core/Time.h"
#include "engine/gui/GuiContext.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

constexpr float kOffset = 1;  // Units from the screen's corner to the origin.

ImVec2 ForImGui(Vector2 point) {
    return {point.x, point.y};
}

Color32 Unpacked(ImU32 packed) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
    return Color{color.x, color.y, color.z, color.w};
}

}  // namespace

GuiWindow::GuiWindow() {
    raycastTarget = true;
}

// Defined here because `GuiContext` is only a declared name in the header, and the `unique_ptr`
// needs the whole type to delete it.
GuiWindow::~GuiWindow() = default;

std::optional<Rect> GuiWindow::Find(const std::string& text) const {
    if (!IsActiveAndEnabled() || !context || !context->visibleControls.contains(text)) return std::nullopt;
    return ToScreen(context->visibleControls.at(text));
}

// The order matters: the context must be current before other ImGui calls, and both font and input
// must be ready before `NewFrame`. The counts restart here so that controls and rows get the same
// numbers as in the last frame.
void GuiWindow::OnUpdate() {
    if (!context) context = std::make_unique<GuiContext>();
    context->MakeCurrent();
    pieces.clear();
    context->PrepareFont(scale);
    FeedInput();

    context->itemCount = context->rowCount = 0;
    context->visibleControls.clear();
    ImGui::NewFrame();
    LayOut();
    ImGui::Render();
    CollectPieces();
}

void GuiWindow::OnDisable() {
    Graphic::OnDisable();
    // Forgetting the states keeps a press that was held at this moment from still being down when
    // the window returns.
    pointerStates.clear();
    pointer = {};
}

void GuiWindow::OnWheel(const PointerEvent& event) {
    pointer.position = event.position;
    wheelSteps += event.wheelSteps;
}

void GuiWindow::Report(Pointer state) {
    // Of several moves in a row only the last matters, but a press must keep its place.
    const bool followsMove = pointerStates.size() >= 2 && pointerStates.back().isDown && pointerStates.end()[-2].isDown;
    // A press at A followed by moves to B and C leaves A and C in the queue: B is replaced, while
    // A stays as the press.
    if (state.isDown && followsMove) pointerStates.pop_back();
    pointerStates.push_back(state);
}

void GuiWindow::FeedInput() {
    if (!pointerStates.empty()) {
        // With an empty queue the last state holds on, so a resting finger stays down.
        pointer = pointerStates.front();
        pointerStates.pop_front();
    }
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ForImGui(ScreenSize() / scale);
    // ImGui requires a positive time step, but `RealDelta` can be 0.
    io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
    io.MousePos = ForImGui(ToUnits(pointer.position));
    io.MouseDown[ImGuiMouseButton_Left] = pointer.isDown;
    io.MouseWheel = std::exchange(wheelSteps, 0);
}

void GuiWindow::LayOut() {
    context->NeedCharacters(title);
    // The position is imposed only when the window appears. After that ImGui moves it by its title
    // and `place` is read back below, so setting `place.min` from outside has no effect while it
    // is showing. The size is imposed in each frame.
    ImGui::SetNextWindowPos(ForImGui(place.min), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ForImGui(place.Size()));
    ImGui::Begin(title.c_str(), nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar);
    place = Rect::FromSize({ImGui::GetWindowPos().x, ImGui::GetWindowPos().y}, place.Size());
    Protected(onContents);
    ImGui::End();
}

void GuiWindow::CollectPieces() {
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount))
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const std::span indices(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            if (indices.empty()) continue;
            const ImVec4 clip = command.ClipRect;
            Piece& piece = pieces.emplace_back(Piece{ToScreen(Rect{{clip.x, clip.y}, {clip.z, clip.w}})});
            const auto [first, last] = std::ranges::minmax(indices);
            // Indices are rebased to the piece's own vertices: if a command uses vertices 40 to
            // 47, eight are copied and index 42 becomes 2.
            for (const ImDrawIdx index : indices) piece.indices.push_back(index - first);
            for (const ImDrawVert& vertex : std::span(list->VtxBuffer.Data + first, last - first + 1))
                piece.vertices.push_back({Vector3(ToScreen(Vector2(vertex.pos.x, vertex.pos.y)), 0),
                                          {vertex.uv.x, vertex.uv.y},
                                          Unpacked(vertex.col)});
        }
}

// The vertices are already in screen pixels, so the matrix changes nothing. Before the first
// update there are no pieces, and the still empty `context` is not touched.
void GuiWindow::Draw(DrawList& list, std::optional<Rect> /*clip*/, Color tint, float /*inheritedGrey*/) const {
    for (const Piece& piece : pieces)
        list.Add({context->FontTexture(), nullptr, piece.clip}, piece.vertices, piece.indices, Matrix(1), tint);
}

// On a screen 600 high at scale 2, the point (10, 590) lies 10 pixels from the top and gives (4,
// 4). `ToScreen` is the exact reverse. `scale` must not be 0.
Vector2 GuiWindow::ToUnits(Vector2 screenPoint) const {
    return Vector2(screenPoint.x, ScreenSize().y - screenPoint.y) / scale - kOffset;
}

Vector2 GuiWindow::ToScreen(Vector2 units) const {
    const Vector2 fromTop = (units + kOffset) * scale;
    return {fromTop.x, ScreenSize().y - fromTop.y};
}

Rect GuiWindow::ToScreen(Rect units) const {
    // Flipping the vertical axis swaps top and bottom, so the lower corner comes from `max.y`.
    return {ToScreen(Vector2(units.min.x, units.max.y)), ToScreen(Vector2(units.max.x, units.min.y))};
}

}  // namespace Engine
