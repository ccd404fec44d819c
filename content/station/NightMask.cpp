/*
 * Works out how lamplight spreads around the districts. LamplightAt gives the strength at a place,
 * NightMask samples it into an image, and Penumbra lists, without overlaps, the ground outside
 * walled rooms and platforms that it can reach. All of them rest on kMargin and kFade.
 */
#include "content/station/NightMask.h"

#include "content/plan/Site.h"

namespace Content::Station {
namespace {

using namespace Plan;

/// The light keeps its strength as far as the walls' outer faces, and is gone this far beyond.
constexpr float kMargin = 0.6f;
constexpr float kFade = 2.2f;
constexpr float kOpenAirLight = 0.34f;
constexpr int kPixels = 512;

}  // namespace

float LamplightAt(Vector2 place) {
    float light = 0;
    for (const District& district : Districts()) {
        const float distance = glm::distance(place, glm::clamp(place, district.floor.min, district.floor.max));
        const float strength = district.hasWalls ? 1 : kOpenAirLight;
        // The strongest district wins, so lights don't add up. At a distance of 1.7, halfway
        // through the fade, a walled district gives 0.5 and an open one 0.17.
        light = std::max(light, strength * Engine::InverseLerp(kMargin + kFade, kMargin, distance));
    }
    return light;
}

Image NightMask() {
    Image mask(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            // Samples the pixels' centres; the flip of y puts the north in row 0.
            const Vector2 share = (Vector2(x, y) + 0.5f) / static_cast<float>(kPixels) - 0.5f;
            const auto value = static_cast<std::uint8_t>(255 * LamplightAt(share * Vector2(1, -1) * kNightMaskSide));
            mask.At(x, y) = {value, value, value, 255};
        }
    }
    return mask;
}

const std::vector<Rect>& Penumbra() {
    static const std::vector<Rect> penumbra = [] {
        std::vector<Rect> rects;
        for (const District& district : Districts())
            std::ranges::copy(Without({Grown(district.floor, kMargin + kFade + 0.5f)}, rects),
                              std::back_inserter(rects));
        // Floors are cut out only after all districts are added, since a neighbour's grown
        // rectangle may reach over them.
        for (const District& district : Districts())
            if (district.hasWalls) rects = Without(rects, std::array{district.floor});
        const Rect platforms{PlatformDeck(0).min, DistrictOf(DistrictType::BoardingArea).floor.max};
        rects = Without(rects, std::array{platforms});
        return rects;
    }();
    return penumbra;
}

}  // namespace Content::Station
