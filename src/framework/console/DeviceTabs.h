#pragma once

/// The console's tabs about the machine and the program.
namespace Orvane::DeviceTabs {

void DrawSystem();
void DrawScreen();
void DrawQuality();
void DrawEnvironment();

}  // namespace Orvane::DeviceTabs
