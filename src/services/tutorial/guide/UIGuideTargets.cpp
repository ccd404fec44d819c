/*
 * Keeps the paths of controls for each page and finds the matching control on demand. Enlist
 * collects paths per run before the page need exist; Of attaches them to the made page on first
 * use; Find then searches the page's live children.
 */
#include "services/tutorial/guide/UIGuideTargets.h"

#include "engine/scene/ObjectPath.h"
#include "engine/ui/ShownGraphics.h"
#include "framework/pages/UIManager.h"

namespace Railway {
namespace {

struct Enlisted {
    std::map<std::string, std::vector<std::string>> pathsByPage;
};

bool IsWithinReach(const AnchoredRect& control) {
    const Surroundings around = SurroundingsOf(control.Object());
    return !around.isHidden && around.alpha > 0 && around.blocksRaycasts;
}

std::pair<int, int> ReadingOrder(const AnchoredRect* control) {
    const Vector2 center = control->ScreenRect().Center();
    // Top to bottom, then left to right: y is negated because it grows upwards. Centres that round
    // to the same y count as one row.
    return {-RoundToInt(center.y), RoundToInt(center.x)};
}

}  // namespace

int UIGuideTargets::Enlist(const TemplateRef& page, std::string path) {
    std::vector<std::string>& paths = PerRun<Enlisted>().pathsByPage[page.path];
    paths.push_back(std::move(path));
    return static_cast<int>(paths.size()) - 1;
}

UIGuideTargets* UIGuideTargets::Of(const TemplateRef& page) {
    const UIBasePage* made = UIManager::GetPage(page);
    if (!made) return nullptr;
    UIGuideTargets* targets = made->Object().Get<UIGuideTargets>();
    // The component holds its own list from here on, so a page's paths must be enlisted before the
    // first call.
    return targets ? targets : &made->Object().Add<UIGuideTargets>(PerRun<Enlisted>().pathsByPage[page.path]);
}

AnchoredRect* UIGuideTargets::Find(int targetIndex) const {
    if (!Object().IsActiveInHierarchy()) return nullptr;
    const ObjectPath path(Targets.at(targetIndex));
    std::vector<AnchoredRect*> matches = Object().GetAllInChildren<AnchoredRect>();
    // Unreachable controls go before the counting, so "@1" means the second one that can be used.
    std::erase_if(matches,
                  [&](const AnchoredRect* each) { return !path.Matches(each->Object()) || !IsWithinReach(*each); });
    std::ranges::sort(matches, {}, ReadingOrder);
    return path.toSkip < std::ssize(matches) ? matches[path.toSkip] : nullptr;
}

}  // namespace Railway
