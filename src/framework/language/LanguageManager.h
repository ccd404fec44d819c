#pragma once

#include "framework/config/DefaultLanguage.h"

/// Chooses the language at the first start, keeps the player's choice and switches the texts.
namespace Orvane::LanguageManager {

void Init();

DefaultLanguage SelectedLanguage();
/// Only stores the choice.
void SetSelectedLanguage(DefaultLanguage language);
/// Stores the choice and switches to it.
void ChangeLanguageTo(DefaultLanguage language);

}  // namespace Orvane::LanguageManager
