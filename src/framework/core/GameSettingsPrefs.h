#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "framework/Namespaces.h"

/// Typed settings in the preference store. A value is remembered from its first reading on, and so is a default that
/// stood in for it.
namespace Orvane::GameSettingsPrefs {

int GetInt(const std::string& key, int defaultValue);
void SetInt(const std::string& key, int value);
float GetFloat(const std::string& key, float defaultValue);
void SetFloat(const std::string& key, float value);
bool GetBool(const std::string& key, bool defaultValue);
void SetBool(const std::string& key, bool value);
/// Stored in whole seconds and without a zone. A stored text that is no date reads as the default.
DateTime GetDateTime(const std::string& key, DateTime defaultValue);
void SetDateTime(const std::string& key, DateTime value);

}  // namespace Orvane::GameSettingsPrefs
