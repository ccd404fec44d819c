#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "framework/Namespaces.h"
#include "world/ShopPageId.h"

namespace Railway {

class DistrictController;

/// What the game's rules ask of the screens, which lie in a later layer. `app/` installs the subclass that reaches the
/// pages; this class itself stands for a game without any.
class Screens {
public:
    virtual ~Screens() = default;

    static Screens& Current();
    /// For the rest of the run.
    static void Install(std::unique_ptr<Screens> screens);

    /// Flies a season star from a point of the screen to the star meter.
    virtual void FlyStar(Vector2 /*screenPoint*/, const Action& onArrival) { onArrival(); }
    /// Announces that the task in that slot is done.
    virtual void ShowTaskToast(int /*slotIndex*/, int /*taskIndex*/) {}

    // Each opens the page and fills it with the district.
    virtual void OpenDistrictBuildPage(DistrictController& /*district*/) {}
    virtual void OpenFacilityRefitPage(DistrictController& /*district*/) {}
    /// After the record's count of collected stars has changed.
    virtual void RefreshStarMeter() {}
    /// For each new game hour.
    virtual void RefreshTicker() {}
    /// `pageFrom` is the opener's name for `ShopPage::SetOpenFromPage`.
    virtual void OpenShop(ShopPageId /*section*/, const std::string& /*pageFrom*/) {}
};

}  // namespace Railway
