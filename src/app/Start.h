#pragma once

namespace Railway {

inline constexpr auto kProductName = "Orvane Railway";

/// Starts the game in the running application. The desktop host, the scripted player and the tests all come in here.
void StartGame();
/// Whether the splash screen has given way to the station.
bool HasGameSceneStarted();

}  // namespace Railway
