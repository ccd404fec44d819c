/*
 * Gets the game from whatever is on screen back to its main screen. ReturnToMainScreen drives the
 * rest: on each look it lets a running tutorial play out, tests for the main screen, and otherwise
 * taps the best closing button within reach. All state is read afresh from UIManager and the
 * visible controls, so a page that pops up between looks is dealt with on the next one. The "back"
 * command is a thin wrapper around this loop.
 */
#include "tools/playtest/WayBack.h"

#include "engine/ui/Canvas.h"
#include "framework/pages/UIManager.h"
#include "tools/playtest/ControlPaths.h"
#include "tools/playtest/Guide.h"

namespace Playtest {
namespace {

using Orvane::UIManager;

/// The buttons that close something, those that decline before those that agree.
constexpr std::string_view kWaysOut[] = {
    "closeRewardedVideo",
    "closeInterstitial",
    "closeNativeAd",
    "btnCloseAgeTip",
    "congratsOK",
    "btnOkAgain",
    "closeBtn",
    "btnClose",
    "clickCloseBtn",
    "cancelBtn",
    "btnCancel",
    "btnNo",
    "btnOk",
    "btnOK",
};

bool IsPartOfMainScreen(const std::string& page) {
    return page == "MainPage" || page == "MainInfoBarPage" || page == "TaskPopDialog";
}

/// One page that has finished moving lifts the common lock, while another may still hold its own.
bool TakesInput() {
    // A page without a CanvasGroup cannot hold a lock, and those of the main screen are not asked
    // for theirs.
    return UIManager::GetCanvasGroup().blocksRaycasts && std::ranges::none_of(OpenPages(), [](const std::string& name) {
               const auto* group = UIManager::Pages().at(name)->Object().Get<CanvasGroup>();
               return !IsPartOfMainScreen(name) && group && !group->blocksRaycasts;
           });
}

AnchoredRect* FindWayOut() {
    // The names form the outer loop, so their order decides and not the order on screen: with
    // closeBtn and btnNo both in reach, closeBtn is returned.
    const std::vector<AnchoredRect*> visible = VisibleControls();
    for (const std::string_view name : kWaysOut)
        for (AnchoredRect* control : visible)
            if (control->Object().Name() == name && IsWithinReach(*control)) return control;
    return nullptr;
}

Json Back(Player& player, Arguments&) {
    ReturnToMainScreen(player);
    return {};
}

}  // namespace

std::vector<std::string> OpenPages() {
    std::vector<std::string> names;
    for (const auto& [name, page] : UIManager::Pages())
        if (page && page->IsOpened()) names.push_back(name);
    return names;
}

bool AwaitInput(Player& player) {
    constexpr double kLongestLockSeconds = 5;
    return player.WaitUntil(kLongestLockSeconds, TakesInput);
}

bool FollowGuideIfAny(Player& player) {
    if (DescribeGuide().at("phase").is_null()) return false;
    player.Do("follow-guide 600");
    return true;
}

bool IsAtMainScreen() {
    // With no page open all_of is true, so the reachable taskBtn below is what proves that the
    // main screen is there.
    if (!TakesInput() || !std::ranges::all_of(OpenPages(), IsPartOfMainScreen)) return false;
    return std::ranges::any_of(VisibleControls(), [](const AnchoredRect* control) {
        return control->Object().Name() == "taskBtn" && IsWithinReach(*control);
    });
}

void ReturnToMainScreen(Player& player) {
    constexpr int kMostLooks = 240;
    constexpr double kSecondsBetweenLooks = 0.25;
    // 240 looks at 0.25 seconds make 60 seconds of waiting, on top of the time that guides and
    // taps take. A look that finds nothing to tap just waits.
    for (int look = 0; look < kMostLooks; ++look) {
        FollowGuideIfAny(player);
        if (IsAtMainScreen()) return;
        if (AnchoredRect* wayOut = FindWayOut()) TapControl(player, *wayOut);
        player.Wait(kSecondsBetweenLooks);
    }
    throw CommandError(fmt::format("no way back to the main screen from [{}]", fmt::join(OpenPages(), ", ")));
}

Subject WayBack() {
    return {{{"back", "", Back}}};
}

}  // namespace Playtest
