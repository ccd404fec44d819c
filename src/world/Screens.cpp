/*
 * Holds one Screens object per run, the plain base class until another is installed.
 */
#include "world/Screens.h"

#include "engine/core/PerRun.h"

namespace Railway {
namespace {

struct InstalledScreens {
    std::unique_ptr<Screens> screens = std::make_unique<Screens>();
};

}  // namespace

Screens& Screens::Current() {
    return *PerRun<InstalledScreens>().screens;
}

void Screens::Install(std::unique_ptr<Screens> screens) {
    // Destroys the former object, and with it any reference got from Current.
    PerRun<InstalledScreens>().screens = std::move(screens);
}

}  // namespace Railway
