/*
 * Holds the game's own choices for UIManager: which style tag goes with a quality, and which
 * configured colours a button's text takes. Each method only picks values and passes them on to a
 * general helper of the same class.
 */
#include "data/config/GameConfig.h"
#include "data/tables/Enums.h"
#include "framework/pages/UIManager.h"

using Cfg::railway::QualityType;
using Railway::GameConfig;

namespace Orvane {

// The style names must match those that the theme's DefineTextTags puts in the sheet; Orange uses
// "ColorGold".
std::string UIManager::GetColorStrByQuality(const std::string& idtName, QualityType quality) {
    switch (quality) {
        case QualityType::Green: return GetColorStrByStyle(idtName, "ColorGreenTrain");
        case QualityType::Blue: return GetColorStrByStyle(idtName, "ColorBlueTrain");
        case QualityType::Purple: return GetColorStrByStyle(idtName, "ColorPurpleTrain");
        case QualityType::Orange: return GetColorStrByStyle(idtName, "ColorGold");
    }
    // A value outside the four qualities leaves the text without a colour.
    return idtName;
}

void UIManager::ChangeYellowButtonTextColorInteractable(Button& btn, bool interactable) {
    const GameConfig& config = GameConfig::Instance();
    ChangeButtonTextColorInteractable(btn, interactable, config.textShopEnableColor, config.textShopDisableColor);
}

// Mixes two pairs: the common colour while enabled, but the shop's colour while disabled, as on a
// yellow button.
void UIManager::ChangeGreenButtonTextColorInteractable(Button& btn, bool interactable) {
    const GameConfig& config = GameConfig::Instance();
    ChangeButtonTextColorInteractable(btn, interactable, config.textEnableColor, config.textShopDisableColor);
}

void UIManager::ChangeCommonButtonTextColorInteractable(Button& btn, bool interactable) {
    const GameConfig& config = GameConfig::Instance();
    ChangeButtonTextColorInteractable(btn, interactable, config.textEnableColor, config.textDisableColor);
}

}  // namespace Orvane
