#pragma once

#include "framework/console/LogTab.h"
#include "framework/core/Singleton.h"

namespace Engine {
class Button;
class CanvasGroup;
class GuiWindow;
class Label;
}  // namespace Engine

namespace Orvane {

enum class DebugType { Instruct, Console, System, Screen, Quality, Environment };

/// The console of a developer build: a frame-rate label, and a button that opens a window of commands, the error log
/// and facts about the device.
class GMManager : public Singleton<GMManager> {
public:
    /// Does nothing in a release build.
    static void Init();

    /// The sections of the Instruct tab, in the order they were added. Each draws itself with "engine/gui/Gui.h".
    static Signal<>& OnDrawInstruct();
    /// The usual form of a section: a heading over one row of controls.
    static void Section(const std::string& heading, const Action& row);

    /// Opens or closes the window. It is ignored outside the game scene.
    void OnGMClick();

    Handle<Label> fps;
    Handle<Button> gmButton;
    Handle<GuiWindow> window;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ShowBackdrop(bool shown);
    void DrawWindow();
    void DrawTabButton(const char* name, DebugType tab);
    void DrawInstruct();
    void ToggleMonitor();

    DebugType debugType = DebugType::Console;
    LogTab logTab;
    Handle<CanvasGroup> bgCanvas;
    Handle<SceneObject> monitor;
    bool isShowDebugText = true;
    double lastDisplayFPSTime = 0;
};

}  // namespace Orvane
