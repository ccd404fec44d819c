#pragma once

/// How the game asks to be shown. The size of the screen is the application's.
namespace Engine::Screen {

/// The share of the screen's width and height that the main camera draws its meshes at. Controls stay sharp.
float RenderScale();
void SetRenderScale(float scale);

bool IsFullScreen();
/// The window follows at the next frame.
void SetFullScreen(bool isFullScreen);

}  // namespace Engine::Screen
