/*
 * Keeps the latest 120 frame times, updates their summary each frame and has the bars rebuilt.
 */
#include "framework/console/FrameRateMonitor.h"

#include <numeric>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/text/Label.h"

namespace Orvane {
namespace {

constexpr std::size_t kFrames = 120;
constexpr float kTallestBar = 60;  // Milliseconds.

}  // namespace

void FrameRateMonitor::OnUpdate() {
    // Added before the average is taken, so the division never meets an empty list.
    milliseconds.push_back(Time::RealDelta() * 1000);
    if (milliseconds.size() > kFrames) milliseconds.pop_front();
    const float average = std::reduce(milliseconds.begin(), milliseconds.end()) / milliseconds.size();
    summary->SetText(fmt::format("{:.1f} ms, worst {:.1f} ms", average, std::ranges::max(milliseconds)));
    SetMeshDirty();
}

void FrameRateMonitor::BuildMesh(GraphicMesh& mesh, Rect rect) const {
    // A share of the full count, so bars keep their width while the list fills up from the left.
    const float width = rect.Width() / kFrames;
    Vector2 corner = rect.min;
    for (const float took : milliseconds) {
        // A frame of 30 ms gets the middle colour and half the height; one of 60 ms or more fills
        // the height.
        const Color color = Color::Hex(took > 50 ? 0xF0544F : took > 25 ? 0xFFC233 : 0x4CC35A);
        mesh.AddQuad(nullptr, Rect::FromSize(corner, {width, Clamp01(took / kTallestBar) * rect.Height()}), {},
                     {.color = color});
        corner.x += width;
    }
}

}  // namespace Orvane
