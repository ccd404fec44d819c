#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

/// Immediate-mode controls for developer tools. Call them only while a `GuiWindow` asks for its contents, which it does
/// in every frame. Lengths are in the window's units.
///
///     Gui::Row([&] {
///         if (Gui::Button("Faster")) SpeedUp();
///     });
namespace Engine::Gui {

/// Wraps at the window's edge.
void Label(const std::string& text, Color color = kWhite);
/// True in the frame in which it is clicked. A height of 0 is the usual one.
bool Button(const std::string& text, Color textColor = kWhite, float height = 0);
/// Answers whether it is on from now on.
bool Toggle(const std::string& text, bool isOn, Color textColor = kWhite);
void Space(float length);

/// Sets its contents side by side. Buttons share the spare width, and go on to another line when there is none.
void Row(const Action& contents);
/// Sets its contents on a plate that is as tall as they are.
void Box(const Action& contents);
/// A box whose contents follow a finger or the wheel. A height of 0 takes the rest of the window.
void ScrollView(const char* id, float height, const Action& contents);

}  // namespace Engine::Gui
