/*
 * Runs the developer console: a frame-rate label, a button and a window with tabs. `Init`
 * instantiates it in debug builds only, and it then lives on across scenes. The button toggles the
 * window together with a dimming backdrop borrowed from `UIManager`. While the window is open,
 * `DrawWindow` draws the tab buttons and then the chosen tab, and other code adds its own rows to
 * the first tab through `OnDrawInstruct`.
 */
#include "framework/console/GMManager.h"

#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiWindow.h"
#include "engine/scene/Application.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/config/BuildConfig.h"
#include "framework/console/DeviceTabs.h"
#include "framework/core/TimeManager.h"
#include "framework/pages/UIManager.h"

namespace Orvane {
namespace {

constexpr float kTabHeight = 30;

// A type of its own, so that `PerRun` keeps this signal apart from any other `Signal<>`.
struct Sections : Signal<> {};

/// The design's shape at the height that the window's lengths are meant for, so that its text has one size on the
/// screen whatever units the pages use.
Vector2 ReferenceSize() {
    const Vector2 design = BuildConfig::Instance().ReferenceResolution;
    // The height always comes out as 1280: a design of 1080 by 1920 gives 720 by 1280.
    return design * 1280.0f / design.y;
}

Color ColorOfFrameRate(float rate) {
    // The limits belong to the better colour: exactly 20 is yellow and exactly 40 is green.
    return rate < 20 ? Color{1, 0, 0} : rate < 40 ? Color{1, 0.92156863f, 0.015686275f} : Color{0, 1, 0};
}

}  // namespace

void GMManager::Init() {
    if (BuildConfig::Instance().Debug) Template::Get("UI/GMCanvas").Instantiate();
}

Signal<>& GMManager::OnDrawInstruct() {
    return PerRun<Sections>();
}

void GMManager::Section(const std::string& heading, const Action& row) {
    Gui::Space(10);
    Gui::Label(heading);
    Gui::Row(row);
}

void GMManager::OnCreate() {
    const BuildConfig& config = BuildConfig::Instance();
    Object().KeepAcrossScenes();
    Object().GetOrAdd<Canvas>().SetReferenceResolution(config.ReferenceResolution);
    fps->SetActive(config.Debug && !config.IsScreenShotMode);
    gmButton->SetActive(config.Debug);
    gmButton->onClick.Add(*this, &GMManager::OnGMClick);

    window->SetActive(false);
    window->title = "DEBUGGER";
    window->onContents.Add(*this, &GMManager::DrawWindow);
}

void GMManager::OnStart() {
    // For a design of 720 by 1280 this is 288 by 512, before `OnUpdate` sets the scale.
    window->place = Rect::FromSize({60, 10}, ReferenceSize() * 0.4f);
    // The console tab holds only lines logged from here on.
    Log::OnLine().Add(*this, [this](Log::Level level, const std::string& text) { logTab.Record(level, text); });
}

void GMManager::OnUpdate() {
    // On a screen that is slimmer than the design, the width decides.
    const Vector2 ratios = ScreenSize() / ReferenceSize();
    // A screen of 1080 by 2400 against 720 by 1280 has the ratios 1.5 and 1.875, so the scale is
    // 3.
    window->scale = std::min(ratios.x, ratios.y) * 2;

    // Real time, so the label goes on refreshing, about once a second, when the game's time is
    // slowed or stopped.
    if (Time::RealElapsed() - lastDisplayFPSTime <= 1) return;
    lastDisplayFPSTime = Time::RealElapsed();
    fps->SetText(fmt::format("FPS: {:.1f}", TimeManager::FPS()));
    fps->SetColor(ColorOfFrameRate(TimeManager::FPS()));
}

void GMManager::OnGMClick() {
    // The console outlives its scene, so the button may be pressed elsewhere; it works only in the
    // configured one.
    if (Scene::CurrentName() != BuildConfig::Instance().SceneName) return;
    // Each opening thus starts on the first tab, whichever was shown last.
    debugType = DebugType::Instruct;
    const bool isShowDebugWindow = !window->Object().IsActive();
    window->SetActive(isShowDebugWindow);
    ShowBackdrop(isShowDebugWindow);
}

void GMManager::ShowBackdrop(bool shown) {
    // The handle is emptied as the backdrop is hidden, so the next opening asks `UIManager` for
    // one again.
    if (!shown && bgCanvas) std::exchange(bgCanvas, nullptr)->SetActive(false);
    // Showing twice keeps the backdrop that is already there.
    if (!shown || bgCanvas) return;
    bgCanvas = UIManager::GetPopUpBg();
    bgCanvas->Object().GetOrAdd<Canvas>().sortingOrder = 32700;
    bgCanvas->Object().SetSiblingIndex(Object().SiblingIndex());
    bgCanvas->SetAlpha(0.8f);
}

void GMManager::DrawWindow() {
    DrawTabButton("Instruct", DebugType::Instruct);
    Gui::Row([this] {
        DrawTabButton("Console", DebugType::Console);
        DrawTabButton("System", DebugType::System);
        DrawTabButton("Screen", DebugType::Screen);
        DrawTabButton("Quality", DebugType::Quality);
        DrawTabButton("Environment", DebugType::Environment);
    });
    Gui::Space(10);

    // After the buttons, so a press changes the contents within the same pass.
    switch (debugType) {
        case DebugType::Instruct: return Gui::ScrollView("instruct", 0, [this] { DrawInstruct(); });
        case DebugType::Console: return logTab.Draw(ReferenceSize().y);
        case DebugType::System: return DeviceTabs::DrawSystem();
        case DebugType::Screen: return DeviceTabs::DrawScreen();
        case DebugType::Quality: return DeviceTabs::DrawQuality();
        case DebugType::Environment: return DeviceTabs::DrawEnvironment();
    }
}

void GMManager::DrawTabButton(const char* name, DebugType tab) {
    // The button of the open tab gets its own text colour, taken before a press can change
    // `debugType`.
    if (Gui::Button(name, ConsoleTextColor(debugType == tab), kTabHeight)) debugType = tab;
}

void GMManager::DrawInstruct() {
    Section("Debug信息：", [this] {
        if (Gui::Button("关闭此窗口")) OnGMClick();
        if (Gui::Button("统计Monitor")) ToggleMonitor();
        Gui::Space(10);
        // Flips the field and passes on its new value. The label's parent is switched, which
        // leaves the label's own active state from `OnCreate` untouched.
        if (Gui::Button("显示/隐藏FPS")) fps->Object().Parent()->SetActive(isShowDebugText = !isShowDebugText);
    });
    // The first call fetches the signal and the second raises it, so added sections come below the
    // built-in one.
    OnDrawInstruct()();
}

void GMManager::ToggleMonitor() {
    // Made on the first press as a child of the console, and only shown or hidden after that.
    if (monitor)
        monitor->SetActive(!monitor->IsActive());
    else
        monitor = Template::Get("UI/FrameRateMonitor").Instantiate(&Object());
}

}  // namespace Orvane
