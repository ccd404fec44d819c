#pragma once

#include <map>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Template.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/Singleton.h"
#include "framework/pages/UIBasePage.h"

namespace Engine {
class Button;
class Camera;
class Label;
struct Sprite;
}  // namespace Engine

namespace Cfg::railway {
enum class QualityType;
}

namespace Orvane {

/// On the game scene's root canvas: makes each page on its first opening and keeps it, and holds the small services
/// that all pages share. There is no stack of pages: whoever opens one decides what to close.
class UIManager : public Singleton<UIManager> {
public:
    static constexpr auto kPopUpBgTemplate = "UI/PopUpBg";

    static void Init();

    // Pages, named by their fields of `UIConfig`.

    /// With `hasChildPage`, every page inside this one is opened too. Null only for a page that the console holds shut.
    static UIBasePage* Open(const TemplateRef& page, bool hasChildPage = false);
    template <class Page>
    static Page& Open(const TemplateRef& page, bool hasChildPage = false) {
        return *Handle(dynamic_cast<Page*>(Open(page, hasChildPage)));
    }
    static void Close(const TemplateRef& page, bool hasChildPage = false);
    /// Null for a page that has never been opened.
    static UIBasePage* GetPage(const TemplateRef& page);
    template <class Page>
    static Page* GetPage(const TemplateRef& page) {
        return dynamic_cast<Page*>(GetPage(page));
    }
    static bool IsOpened(const TemplateRef& page);
    /// By name.
    static const std::map<std::string, Handle<UIBasePage>>& Pages();

    static Canvas& RootCanvas();
    /// Its `blocksRaycasts` is the lock on all input to the pages.
    static CanvasGroup& GetCanvasGroup();
    static Camera& UICamera();
    static CanvasGroup& GetPopUpBg();
    static Vector2 ScreenSize();
    static float GetUIScaleFactor();

    // Texts. (UIManagerTexts.cpp)

    /// "9,999,999", then "10.00M".
    static std::string GetGoldStr(std::int64_t num);
    /// Sized to sit well among Chinese or Japanese characters.
    static std::string GetCNLangugeNum(int num);
    static std::string GetCNLangugeNum(const std::string& num);
    /// The two largest units that matter, in the player's language.
    static std::string GetCDStringRemoveZero(int completeTimeSec);
    /// "1h30m"; a started minute counts.
    static std::string GetCDStringMin(TimeSpan ts);
    /// "2d5h", or "59m3s" within the last hour.
    static std::string GetCDStringDay(TimeSpan ts);
    /// "1h30m5s".
    static std::string GetCDStringSecond(TimeSpan ts);
    static std::string GetColorStrByStyle(const std::string& idtName, const std::string& style);
    /// Fills the placeholders of the label's own term.
    template <class... Parameters>
    static void SetModelTextLabel(Label& text, const Parameters&... parameters) {
        FillLabel(text, {FormatParameter(parameters)...});
    }
    static void ChangeButtonTextColorInteractable(Button& btn, bool interactable, Color colorEnable,
                                                  Color colorDisable);

    // What needs the game's configuration. (theme/UIManagerPresets.cpp)

    static std::string GetColorStrByQuality(const std::string& idtName, Cfg::railway::QualityType quality);
    static void ChangeYellowButtonTextColorInteractable(Button& btn, bool interactable);
    static void ChangeGreenButtonTextColorInteractable(Button& btn, bool interactable);
    static void ChangeCommonButtonTextColorInteractable(Button& btn, bool interactable);

    // What needs the game's pages. (ui/common/UIManagerDialogs.cpp)

    /// True for OK and false for Cancel. The close button gives no answer.
    using Answer = std::function<void(bool)>;
    static void CommonPop(std::string desc, std::string strBtnOk, std::string strBtnCancel, Answer resultAction,
                          std::string title = {}, const Sprite* titleSprite = nullptr);
    static void CommonPopSingle(std::string desc, Answer resultAction = {}, std::string title = {},
                                const Sprite* titleSprite = nullptr);
    static void CommonPopIcon(const Sprite* sprite, std::string desc, std::string strBtnOk, std::string strBtnCancel,
                              Answer resultAction, std::string title = {}, const Sprite* titleSprite = nullptr);
    /// If not, tells the player so and offers the way to the shop.
    static bool CheckDiamondEnough(int cost);
    /// Spends without a check of its own, then calls back.
    static void ConfirmDiamondUse(int cost, const Action& confirmCallback = {});
    static void OnDiamondPop(bool result);

private:
    static UIBasePage& Create(const Template& page);
    static void FillLabel(Label& text, std::initializer_list<FormatParameter> parameters);
    static void RegisterGMHelper();
};

}  // namespace Orvane
