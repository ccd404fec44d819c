#include "content/station/NightMask.h"

#include "content/common/Image.h"
#include "content/plan/Plan.h"

namespace Content {
namespace {

/// Lights an area and its walls fully, and spills a little beyond them.
void Light(Image& mask, const Engine::Rect& area) {
    constexpr float kFull = 0.75f, kGone = 2.5f;
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            const Engine::Vector2 ground{x + 0.5f - kNightMaskLength / 2, kNightMaskLength / 2 - y - 0.5f};
            const float distance = glm::distance(ground, glm::clamp(ground, area.min, area.max));
            std::uint8_t& red = mask.At(x, y).r;
            red = std::max(red, Engine::ToInt<std::uint8_t>(255 * Engine::InverseLerp(kGone, kFull, distance)));
        }
    }
}

}  // namespace

std::string DrawNightMask() {
    Image mask(kNightMaskLength, kNightMaskLength, {0, 0, 0, 255});
    for (const Plan::District& district : Plan::Districts())
        if (district.hasWalls) Light(mask, district.floor);
    return mask.ToPng();
}

}  // namespace Content
