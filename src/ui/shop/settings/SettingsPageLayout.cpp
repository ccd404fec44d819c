/*
 * Lays out the settings dialog as a column of cards, each with an icon, a name and a control,
 * followed by a row with the two legal links.
 */
#include "theme/Theme.h"
#include "ui/shop/settings/SettingsPage.h"

namespace Railway {
using namespace Theme;

namespace {

// Returns the whole card, so a caller can still bind it as a pane and show or hide the row in one
// go.
View Setting(const char* icon, const char* term, View control) {
    return Card(Fact(Icon(icon, 84), Text(term, kNumber), std::move(control)).Gap(24));
}

}  // namespace

View SettingsPage::BuildLayout() {
    // A switch fills two handles: the button takes the tap, and the animator is what
    // UpdateSwitchBtn poses. The language and purchases cards are bound as panes because OnOpen
    // sets which of them shows.
    return Dialog(Title("Settings_Title"),
                  Column(Setting("icon_music", "Settings_Music", Switch().Bind(btnMusic, "btnMusic").Bind(animMusic)),
                         Setting("icon_sound", "Settings_Sound", Switch().Bind(btnSound, "btnSound").Bind(animSound)),
                         Setting("icon_language", "Settings_Language",
                                 SmallTextButton(Blue, "Language_OwnName").Bind(languageBtn, "languageBtn"))
                             .Bind(paneLanguage, "paneLanguage"),
                         Setting("icon_refresh", "Settings_Purchases",
                                 SmallTextButton(Blue, "Settings_Restore").Bind(btnRestore, "btnRestore"))
                             .Bind(paneRestore, "paneRestore"),
                         Row(LinkButton("Settings_Terms").Bind(btnProtocol, "btnProtocol"),
                             LinkButton("Settings_Privacy").Bind(btnPrivacy, "btnPrivacy"))
                             .Gap(36)),
                  CloseButton().Bind(closeBtn, "closeBtn"), OutsideButton().Bind(bgCloseBtn, "bgCloseBtn"));
}

}  // namespace Railway
