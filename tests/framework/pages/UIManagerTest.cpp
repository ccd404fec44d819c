/*
 * Checks how pop-up pages open and close and how money and remaining times are written. A minimal
 * page called Question is opened and closed through UIManager while the tests watch the input
 * lock, the backdrop and the page's state. Opening and closing both take time, so the checks are
 * placed just before and just after the expected moments.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "framework/language/LanguageManager.h"
#include "framework/pages/UIManager.h"
#include "framework/tween/TweenManager.h"
#include "tests/support/EngineTest.h"
#include "theme/Theme.h"

namespace Orvane {
namespace {

using namespace Railway::Theme;

class Question : public UIBasePage {
public:
    View BuildLayout() { return Dialog(Value(), Value()); }
};

const TemplateRef kQuestion{"Question"};

class UIManagerTest : public EngineTest {
    // The templates of the backdrop and the page are registered here, since pages are opened by
    // template name.
    void SetUp() override {
        TweenManager::Init(1, 1, 1, false);
        Template::Register(UIManager::kPopUpBgTemplate, [](SceneObject& object) { PopUpBackdrop().BuildInto(object); });
        RegisterWidget<Question>();
        UIManager::Init();
    }

protected:
    // Inactive backdrops are left out, so one that is merely hidden under the root canvas does not
    // count.
    static int ActiveBackdrops() {
        return std::ranges::count_if(UIManager::RootCanvas().Object().Children(), [](const auto& child) {
            return child->IsActive() && child->Name().starts_with("PopUpBg");
        });
    }
};

TEST_F(UIManagerTest, APopUpLocksInputForHalfASecondAndHoldsOneBackdrop) {
    UIManager::Open(kQuestion);
    // Opening a page that is already open must not add a second backdrop.
    const UIBasePage& page = UIManager::Open<Question>(kQuestion);
    EXPECT_EQ(page.Object().Get<Canvas>()->sortingOrder, 5);
    EXPECT_EQ(ActiveBackdrops(), 1);

    // At 0.45 seconds the canvas still lets no touch through; at 0.55 the lock is off.
    RunSeconds(0.45);
    EXPECT_FALSE(UIManager::GetCanvasGroup().blocksRaycasts);
    RunSeconds(0.1);
    EXPECT_TRUE(UIManager::GetCanvasGroup().blocksRaycasts);

    UIManager::Close(kQuestion);
    // Closing is not immediate: the page counts as opened until its closing time is over.
    EXPECT_TRUE(UIManager::IsOpened(kQuestion));
    RunSeconds(0.55);
    EXPECT_FALSE(UIManager::IsOpened(kQuestion));
    EXPECT_EQ(ActiveBackdrops(), 0);
    EXPECT_TRUE(UIManager::GetCanvasGroup().blocksRaycasts);
}

TEST_F(UIManagerTest, OpeningAgainCallsOffAPendingClose) {
    UIBasePage& page = *UIManager::Open(kQuestion);
    // With 0.0 the page is opened again in the same frame as the close; with 0.3 it is opened
    // partway through.
    for (const double closingFor : {0.0, 0.3}) {
        RunSeconds(1);
        page.OnClose();
        RunSeconds(closingFor);
        UIManager::Open(kQuestion);
        // A whole second is longer than a close takes, so a close that had not been called off
        // would show here.
        RunSeconds(1);
        EXPECT_TRUE(page.IsOpened());
        EXPECT_EQ(page.Object().Get<CanvasGroup>()->Alpha(), 1);
    }
}

TEST_F(UIManagerTest, FormatsMoneyAndCountdowns) {
    // The unit letters in the expected texts are the English ones.
    LanguageManager::ChangeLanguageTo(DefaultLanguage::English);
    // 1,234,567,890 divided by a million gives 1,234.57 after rounding. The variants differ in
    // what they drop: 3605 seconds lose their 5 seconds once hours are shown, Min rounds 1h 59m
    // 30s to 2h0m and leaves days out, so 25 hours read 1h0m, and Day turns to minutes and seconds
    // below one hour.
    const std::pair<std::string, const char*> cases[] = {
        {UIManager::GetGoldStr(9'999'999), "9,999,999"},  {UIManager::GetGoldStr(1'234'567'890), "1,234.57M"},
        {UIManager::GetCDStringRemoveZero(0), "0s"},      {UIManager::GetCDStringRemoveZero(120), "2m"},
        {UIManager::GetCDStringRemoveZero(125), "2m5s"},  {UIManager::GetCDStringRemoveZero(3600), "1h"},
        {UIManager::GetCDStringRemoveZero(3605), "1h0m"}, {UIManager::GetCDStringMin(1h + 59min + 30s), "2h0m"},
        {UIManager::GetCDStringMin(25h), "1h0m"},         {UIManager::GetCDStringDay(5h), "0d5h"},
        {UIManager::GetCDStringDay(59min + 3s), "59m3s"}, {UIManager::GetCDStringSecond(1h + 5s), "1h0m5s"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace Orvane
