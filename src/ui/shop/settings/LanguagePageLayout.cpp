/*
 * Builds the language dialog from one constant table, and fills the two lists by which the page
 * later turns a toggle's index into a language.
 */
#include "engine/ui/Toggle.h"
#include "theme/Theme.h"
#include "ui/shop/settings/LanguagePage.h"

namespace Railway {
using namespace Theme;

namespace {

struct Offer {
    DefaultLanguage language;
    const char* controlName;
    const char* ownName;
};

using enum DefaultLanguage;
// The row order sets both the place in the grid and the shared index: Italian, the fourth row, is
// languages[3] and belongs to languageBtns[3].
constexpr Offer kOffers[] = {
    {English, "English", "English"},
    {French, "French", "Français"},
    {German, "German", "Deutsch"},
    {Italian, "Italian", "Italiano"},
    {Spanish, "Spanish", "Español"},
    {Portuguese, "Portuguese", "Português"},
    {Russian, "Russian", "Русский"},
    {Indonesian, "Indonesian", "Bahasa Indonesia"},
    {Malay, "Malay", "Bahasa Melayu"},
    {Japanese, "Japanese", "<lang=ja>日本語"},
    {Chinese_Simplified, "Chinese_Simplified", "<lang=zh-CN>简体中文"},
    {Chinese_Traditional, "Chinese_Traditional", "<lang=zh-TW>繁體中文"},
    {Korean, "Korean", "<lang=ko>한국어"},
};

}  // namespace

View LanguagePage::BuildLayout() {
    View grid = Grid(2).With<ToggleGroup>();
    for (const Offer& offer : kOffers) {
        // Pushed in the same pass that binds the toggle, which keeps the lists parallel. The list
        // is not cleared first, so the layout is meant to be built once for a page.
        languages.push_back(offer.language);
        grid.Add(Choice(Value(kNumber, offer.ownName)).Bind(languageBtns, offer.controlName));
    }
    return Dialog(Title("Settings_Language"),
                  Column(grid, Row(TextButton(Green, "Shop7").Bind(btnOk, "btnOk"))).Gap(36),
                  CloseButton().Bind(closeBtn, "closeBtn"), OutsideButton().Bind(bgCloseBtn, "bgCloseBtn"));
}

}  // namespace Railway
