/*
 * Moves text between files, the save store and JSON. A legacy file goes through ReadData and then
 * RijndaelDecrypt, which decodes Base64 before it decrypts; the templates in the header parse the
 * result. Saving goes through SerializeObject to the save store alone.
 */
#include "framework/core/IOUtils.h"

#include <fstream>

#include "engine/storage/Cipher.h"
#include "engine/storage/Storage.h"
#include "framework/config/AppConfig.h"
#include "framework/core/MLog.h"

namespace Orvane::IOUtils {
namespace {

struct LegacyCipher {
    AesDecryptor deCryptor{AppConfig::Instance().LegacySaveKey};
};

std::string WithMendedPadding(const std::string& text) {
    const std::size_t last = text.rfind('=');
    if (last == text.npos) return text;
    // Junk after complete padding is cut off: "QUI=xx" becomes "QUI=".
    if ((last + 1) % 4 == 0) return text.substr(0, last + 1);
    // Otherwise the padding is rebuilt from the digits before the first '=': "QQ=" has two and
    // becomes "QQ==".
    const std::size_t digits = text.find('=');
    return text.substr(0, digits) + (digits % 4 == 3 ? "=" : digits % 4 == 2 ? "==" : "");
}

// Mending is tried only after the text fails to decode as it is; a second failure reaches the
// caller.
std::string DecodeLeniently(const std::string& text) try { return DecodeBase64(text); } catch (const Base64Error&) {
    return DecodeBase64(WithMendedPadding(text));
}

}  // namespace

bool IsFileExists(const std::filesystem::path& fileName) {
    // With an error code, a failing query gives false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(fileName, ignored);
}

std::string ReadData(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("The file " + path.string() + " cannot be read.");
    const std::string text(std::istreambuf_iterator<char>(file), {});
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

std::string RijndaelDecrypt(const std::string& text) {
    // Empty text bypasses the cipher, and DeserializeObject then turns it into null.
    return text.empty() ? "" : PerRun<LegacyCipher>().deCryptor.Decrypt(DecodeLeniently(text));
}

std::string ReadLegacyText(const std::filesystem::path& path) {
    std::string text = RijndaelDecrypt(ReadData(path));
    MLog::Log("IOUtils", " ReadData --- data:" + text + " --- ");
    return text;
}

std::string ReadSaveStoreText(const std::string& key) {
    if (auto text = Storage::Current().saves.Load(key)) return std::move(*text);
    throw std::out_of_range("Nothing is saved under " + key + ".");
}

std::string SerializeObject(const Json& object) {
    // Invalid UTF-8 is replaced, where the default handler would throw; other non-ASCII text stays
    // unescaped.
    return object.dump(2, ' ', false, Json::error_handler_t::replace);
}

bool SaveDataViaSaveStore(const std::string& key, const Json& object) {
    return Storage::Current().saves.Save(key, SerializeObject(object));
}

}  // namespace Orvane::IOUtils
