#pragma once

#include <span>
#include <string_view>

/// How finely the world is drawn. The rules of the game never depend on it.
namespace Engine::Quality {

struct Settings {
    std::string_view name;
    int samples;        ///< For multisampling; 0 is none.
    float renderScale;  ///< Multiplies the screen's.
};

/// From the lowest to the highest.
std::span<const Settings> Levels();
const Settings& Current();
/// Until it is set: the highest on a graphics card, and the highest without multisampling elsewhere.
int Level();
/// Clamped to the levels there are.
void SetLevel(int level);

}  // namespace Engine::Quality
