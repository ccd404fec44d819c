/*
 * Draws four console tabs in immediate mode: each call lays out its labels and buttons anew and
 * acts on a press on the spot. Nearly all lines go through `Fact`, which joins a name, a value and
 * a unit. The system's facts are read once and kept, while graphics, screen and quality are asked
 * for at each draw.
 */
#include "framework/console/DeviceTabs.h"

#include <fmt/format.h>

#include "engine/gui/Gui.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/scene/Application.h"
#include "framework/config/AppConfig.h"
#include "framework/platform/AndroidUtils.h"

namespace Orvane::DeviceTabs {
namespace {

// Takes whatever value fmt can format. Nothing is put between the parts, so the name must bring
// its own colon and the unit its own space.
void Fact(std::string_view name, const auto& value, std::string_view unit = "") {
    Gui::Label(fmt::format("{}{}{}", name, value, unit));
}

std::string SizeText(Vector2 pixels) {
    return fmt::format("{}x{}", ToInt(pixels.x), ToInt(pixels.y));
}

/// It is read from files, which is too slow for every frame.
struct KnownSystem {
    // Read when the struct is made, which `PerRun` does at the first draw of the tab. Later
    // changes on the device don't show.
    Device::SystemInfo info = Device::System();
};

}  // namespace

void DrawSystem() {
    const Device::SystemInfo& system = PerRun<KnownSystem>().info;
    const Device::GraphicsInfo& graphics = Device::Graphics();
    Gui::Label("System Information");
    Gui::ScrollView("system", 0, [&] {
        Fact("操作系统：", system.operatingSystem);
        Fact("语言：", Device::LanguageName());
        Fact("系统内存：", system.memoryMegabytes, "MB");
        Fact("处理器：", system.processor);
        Fact("处理器数量：", system.processorCount);
        Fact("显卡：", graphics.name);
        Fact("显卡类型：", graphics.type);
        Fact("API版本：", graphics.version);
        Fact("显存：", graphics.memoryMegabytes, "MB");
        Fact("显卡标识：", graphics.deviceId);
        Fact("显卡供应商：", graphics.vendor);
        Fact("显卡供应商标识码：", graphics.vendorId);
        Fact("设备模式：", system.model);
        Fact("设备名称：", system.name);
        Fact("设备类型：", system.type);
        Fact("设备标识：", system.identifier);
    });
}

void DrawScreen() {
    Gui::Label("Screen Information");
    Gui::Box([] {
        const Device::GraphicsInfo& graphics = Device::Graphics();
        const Camera* camera = Camera::Main();
        Fact("DPI：", RoundToInt(graphics.dpi));
        // Without a main camera, both render sizes fall back to the screen's.
        Fact("渲染分辨率：", SizeText(camera ? camera->PixelSize() : ScreenSize()));
        Fact("渲染分辨率(scaled)：", SizeText(camera ? camera->ScaledPixelSize() : ScreenSize()));
        Fact("分辨率：",
             fmt::format("{} x {} @ {}Hz", graphics.displayWidth, graphics.displayHeight, graphics.refreshRate));
    });
    if (Gui::Button("全屏")) Screen::SetFullScreen(!Screen::IsFullScreen());
}

void DrawQuality() {
    // Read once, so that the label and both buttons work from the same level.
    const int level = Quality::Level();
    // Levels count from 0, so with six of them level 5 is the highest. The signed size keeps the
    // comparison with an int clean. If there is a single level, the label below calls it the
    // lowest.
    const bool isHighest = level + 1 == std::ssize(Quality::Levels());
    Gui::Label("Quality Information");
    Gui::Box([&] { Fact("图形质量：", Quality::Current().name, level == 0 ? " [最低]" : isHighest ? " [最高]" : ""); });
    if (Gui::Button("降低一级图形质量")) Quality::SetLevel(level - 1);
    if (Gui::Button("提升一级图形质量")) Quality::SetLevel(level + 1);
}

void DrawEnvironment() {
    Gui::Label("Environment Information");
    Gui::Box([] {
        Fact("项目名称：", AppConfig::Instance().AppName);
        // The version comes from the platform, whereas the engine's line below takes the one in
        // the configuration.
        Fact("项目版本：", AndroidUtils::GetVersionName());
        // The engine is built and numbered with the game.
        Fact("Orvane Engine版本：", AppConfig::Instance().Version);
        Fact("公司名称：", "Orvane");
    });
    if (Gui::Button("退出程序")) Application::Current().Quit();
}

}  // namespace Orvane::DeviceTabs
