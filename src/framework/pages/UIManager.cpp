/*
 * Keeps one object per page template under the root canvas, opens and closes it and settles what
 * lies in front. `Init` must run first: it puts the canvas, its group and the pool of backdrops in
 * the shared `PageState`, where the rest finds them. `Open` looks a page up by its template's
 * name, makes it if there is none, moves it to the front, switches it on and then calls `OnOpen`.
 * `Close` just passes on `OnClose` and leaves the page in the map. In debug builds, `Init` also
 * adds console buttons for hiding the UI or holding the main pages shut.
 */
#include "framework/pages/UIManager.h"

#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/config/BuildConfig.h"
#include "framework/console/GMManager.h"
#include "framework/pool/PoolManager.h"

namespace Orvane {
namespace {

constexpr auto kPopUpBgPool = "PopUpBg";
const TemplateRef kMainPage{"MainPage"};
const TemplateRef kMainInfoBarPage{"MainInfoBarPage"};

struct PageState {
    Handle<Canvas> rootCanvas;
    Handle<CanvasGroup> canvasGroup;
    std::map<std::string, Handle<UIBasePage>> pages;
    // Goes up with each opening of a pop-up and is not lowered here, so a later one gets a higher
    // order than all before it.
    int deltaSortingOrder = 1;
    bool closeMainPage = false;
    bool closeMainInfoBar = false;
    Pool* popUpBgPool = nullptr;
};

PageState& State() {
    return PerRun<PageState>();
}

void CallOn(UIBasePage& page, bool childrenToo, void (UIBasePage::*operation)()) {
    if (!childrenToo) return (page.*operation)();
    // Inactive children count too, as a page inside may still be switched off when its parent
    // opens.
    for (UIBasePage* each : page.Object().GetAllInChildren<UIBasePage>(Search::InactiveToo)) (each->*operation)();
}

}  // namespace

void UIManager::Init() {
    PageState& state = State();
    SceneObject& root = Instance().Object();
    state.rootCanvas = root.GetOrAdd<Canvas>();
    state.canvasGroup = root.GetOrAdd<CanvasGroup>();

    // When `Init` runs again, the old pool must go first: `AddPool` refuses a name that is taken
    // and returns null.
    if (state.popUpBgPool) PoolManager::DestroyPool(*state.popUpBgPool);
    state.popUpBgPool = PoolManager::AddPool({.name = kPopUpBgPool,
                                              .singlePoolTemplate = &Template::Get(kPopUpBgTemplate),
                                              .size = 1,
                                              .autoSizeIncrement = true,
                                              .objectsContainer = root});
    if (BuildConfig::Instance().Debug) GMManager::OnDrawInstruct().Add(root, RegisterGMHelper);
}

void UIManager::RegisterGMHelper() {
    const auto switchPage = [](const TemplateRef& page, bool& isHeldShut) {
        // Flipped before the call, since `Open` refuses the main page while its flag is set.
        isHeldShut = !isHeldShut;
        if (isHeldShut)
            Close(page);
        else
            Open(page);
    };
    GMManager::Section("UI控制：", [&] {
        PageState& state = State();
        SceneObject& root = RootCanvas().Object();
        if (Gui::Button(root.IsActive() ? "隐藏所有UI" : "显示UI")) root.SetActive(!root.IsActive());
        if (Gui::Button(state.closeMainPage ? "打开主页面UI" : "关闭主页面UI"))
            switchPage(kMainPage, state.closeMainPage);
        if (Gui::Button(state.closeMainInfoBar ? "打开顶部信息条" : "关闭顶部信息条"))
            switchPage(kMainInfoBarPage, state.closeMainInfoBar);
    });
}

UIBasePage* UIManager::Open(const TemplateRef& pageTemplate, bool hasChildPage) {
    PageState& state = State();
    if (state.closeMainPage && pageTemplate == kMainPage) return nullptr;

    // Null also for a page whose object is gone, which is then made anew.
    UIBasePage* known = GetPage(pageTemplate);
    UIBasePage& page = known ? *known : Create(pageTemplate);
    if (page.IsPopUp) {
        // Two steps, which leaves one for its backdrop.
        state.deltaSortingOrder += 2;
        Canvas& canvas = page.Object().GetOrAdd<Canvas>();
        canvas.overrideSorting = true;
        // With the root at 0, the first pop-up gets 3 and the next 5, which leaves 2 and 4 unused
        // by pages.
        canvas.sortingOrder = RootCanvas().sortingOrder + state.deltaSortingOrder;
    }
    page.Object().MoveToLastSibling();
    page.SetActive(true);
    CallOn(page, hasChildPage, &UIBasePage::OnOpen);
    // Most pages open with a transition that first draws them a frame later, which leaves time for that.
    DecodeShownPicturesAhead(page.Object());
    return &page;
}

UIBasePage& UIManager::Create(const Template& pageTemplate) {
    // Starts inactive, so that `Open` can settle the sorting before the page is first switched on.
    SceneObject& object = pageTemplate.InstantiateInactive(&RootCanvas().Object());
    object.GetOrAdd<Canvas>();
    object.SetLayer(Layer::Named("UI"));
    // Replaces the entry of a destroyed page, if there is one. The template's object must carry a
    // `UIBasePage`.
    return *(State().pages[pageTemplate.Name()] = object.Get<UIBasePage>());
}

void UIManager::Close(const TemplateRef& pageTemplate, bool hasChildPage) {
    if (UIBasePage* page = GetPage(pageTemplate)) CallOn(*page, hasChildPage, &UIBasePage::OnClose);
}

UIBasePage* UIManager::GetPage(const TemplateRef& pageTemplate) {
    // A template that is not found counts as a page never opened. The key is the name, so
    // templates that share one would share a page.
    const Template* found = pageTemplate.Find();
    const auto entry = found ? Pages().find(found->Name()) : Pages().end();
    return entry == Pages().end() ? nullptr : entry->second.Get();
}

bool UIManager::IsOpened(const TemplateRef& pageTemplate) {
    const UIBasePage* page = GetPage(pageTemplate);
    return page && page->IsOpened();
}

const std::map<std::string, Handle<UIBasePage>>& UIManager::Pages() {
    return State().pages;
}

Canvas& UIManager::RootCanvas() {
    return *State().rootCanvas;
}

CanvasGroup& UIManager::GetCanvasGroup() {
    return *State().canvasGroup;
}

Camera& UIManager::UICamera() {
    return *Handle(RootCanvas().GetCamera());
}

CanvasGroup& UIManager::GetPopUpBg() {
    // The pool may grow, so a backdrop is there even while others are in use. It comes active, and
    // is free again once switched off.
    return State().popUpBgPool->GetPooledObject()->GetOrAdd<CanvasGroup>();
}

Vector2 UIManager::ScreenSize() {
    return Engine::ScreenSize();
}

float UIManager::GetUIScaleFactor() {
    return RootCanvas().ScaleFactor();
}

}  // namespace Orvane
