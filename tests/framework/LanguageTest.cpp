/*
 * Checks how the game settles on a language and how it fills the placeholders of a localized text.
 * The first test sets a device language, restarts and initializes the manager, then reads the
 * current language. The second swaps in its own folder of texts and compares both the results and
 * the warnings they leave.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/text/Localization.h"
#include "framework/language/LanguageManager.h"
#include "framework/language/Loc.h"
#include "tests/support/EngineTest.h"

using namespace testing;

namespace Orvane {
namespace {

using Languages = EngineTest;

TEST_F(Languages, TheDeviceDecidesOnlyWhileThePlayerHasNot) {
    // A bare "zh" falls back to English, and "kok" must not pass for Korean merely because it
    // begins with "ko".
    const std::pair<const char*, const char*> cases[] = {{"de-AT", "German"},  {"zh-CN", "Chinese (Traditional)"},
                                                         {"zh", "English"},    {"el-GR", "English"},
                                                         {"ms-MY", "English"}, {"kok", "English"},
                                                         {"ko", "Korean"}};
    for (const auto& [device, language] : cases) {
        LanguageManager::ChangeLanguageTo(DefaultLanguage::FollowSystem);
        Restart();
        Device::SetLanguage(device);
        LanguageManager::Init();
        EXPECT_EQ(Localization::CurrentLanguage(), language) << device;
    }
    // The last round of the loop ended in Korean. That choice is kept over the restart, so the new
    // device language has no effect until the player follows the system again.
    Restart();
    Device::SetLanguage("zh-Hans-CN");
    LanguageManager::Init();
    EXPECT_EQ(LanguageManager::SelectedLanguage(), DefaultLanguage::Korean);
    LanguageManager::ChangeLanguageTo(DefaultLanguage::FollowSystem);
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese (Simplified)");
}

TEST_F(Languages, AFaultyTextWarnsAndIsShownAsItStands) {
    const TemporaryFolder assets;
    std::filesystem::create_directory(assets.Path() / "Languages");
    std::ofstream(assets.Path() / "Languages/English.json")
        << R"({"Level": "Level {0}", "Bare": "Level", "Both": "{1} of {0}"})";
    // Must be set before the restart, so that the texts come from the file written above.
    options.assetsFolder = assets.Path();
    Restart();

    EXPECT_EQ(Loc::GetModelText("Level", 5), "Level 5");
    EXPECT_EQ(Loc::GetModelText("Both", "ten", 2.5f), "2.5 of ten");
    EXPECT_EQ(Loc::GetModelText("Bare", 5), "Level");
    // One argument cannot fill both placeholders, so the pattern comes back whole instead of half
    // filled.
    EXPECT_EQ(Loc::GetModelText("Both", 5), "{1} of {0}");
    EXPECT_EQ(Loc::GetModelText("Absent", 5), "");
    EXPECT_EQ(Loc::GetModelText("Absent", 1, 2, 3, 4), "");
    // The two good calls leave no warning. The two calls for the absent text account for the last
    // two entries.
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(" IDT [Bare] - [Level] format error.", " IDT [Both] - [{1} of {0}] format error.",
                            " IDT [Absent] is null or empty", " IDT [Absent] - [] format error."));
}

}  // namespace
}  // namespace Orvane
