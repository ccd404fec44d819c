#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "framework/Namespaces.h"

/// Objects as JSON text, in the save store and in the encrypted file of earlier installations. A class takes part
/// through `to_json` and `from_json`, as friends where its setters are private. Whatever cannot be read throws.
namespace Orvane::IOUtils {

bool IsFileExists(const std::filesystem::path& fileName);
std::string ReadData(const std::filesystem::path& path);

/// The text behind Base64 and AES, with the key of `AppConfig`. Mends a padding that is cut short or followed by junk.
std::string RijndaelDecrypt(const std::string& text);
/// The decrypted text of a legacy file.
std::string ReadLegacyText(const std::filesystem::path& path);
std::string ReadSaveStoreText(const std::string& key);

/// Indented, one member a line.
std::string SerializeObject(const Json& object);
/// False, with an error in the log, if the old value had to stay.
bool SaveDataViaSaveStore(const std::string& key, const Json& object);

/// Members that the text lacks keep their defaults. Null for an empty text and for the text "null".
template <class T>
std::unique_ptr<T> DeserializeObject(const std::string& text) {
    const Json json = text.empty() ? Json() : Json::parse(text);
    if (json.is_null()) return nullptr;
    auto object = std::make_unique<T>();
    json.get_to(*object);
    return object;
}

/// From a legacy file.
template <class T>
std::unique_ptr<T> ReadData(const std::filesystem::path& path) {
    return DeserializeObject<T>(ReadLegacyText(path));
}

template <class T>
std::unique_ptr<T> ReadDataViaSaveStore(const std::string& key) {
    return DeserializeObject<T>(ReadSaveStoreText(key));
}

}  // namespace Orvane::IOUtils
