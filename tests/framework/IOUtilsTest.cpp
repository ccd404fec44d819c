/*
 * Checks that saves in the old encrypted format can still be read, and that damaged ones are
 * either mended or refused. The fixture's Encrypt makes the input with the openssl command line,
 * leaves the result in the save file and returns it as text. The tests then read the file itself
 * or pass altered copies of the text to the decryption.
 */
#include <fstream>

#include <fmt/format.h>

#include "engine/storage/Cipher.h"
#include "framework/config/AppConfig.h"
#include "framework/core/IOUtils.h"
#include "tests/support/EngineTest.h"

namespace Orvane {
namespace {

class LegacyFile : public EngineTest {
protected:
    /// Through the openssl command, which shares no code with the game's reader but the library.
    std::string Encrypt(const std::string& plain, const std::string& key = AppConfig::Instance().LegacySaveKey) {
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before openssl opens the file.
        std::ofstream(dataFolder.Path() / "plain") << plain;
        // A key of 32 characters becomes the 64 hex digits that a 256-bit key needs.
        const auto command = fmt::format("openssl enc -aes-256-ecb -base64 -A -K {:02x} -in '{}/plain' -out '{}'",
                                         fmt::join(key, ""), dataFolder.Path().string(), file.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        const std::string text = IOUtils::ReadData(file);
        // Without a line break, find gives npos and the whole text is returned.
        return text.substr(0, text.find('\n'));
    }

    const std::filesystem::path file = dataFolder.Path() / "SaveData.sav";
};

TEST_F(LegacyFile, IsReadOverTheDefaultsAndCanBeSavedAgain) {
    Encrypt(R"({"IAPId": "车站", "unknown": 1})");
    const auto info = IOUtils::ReadData<IAPInfo>(file);
    EXPECT_EQ(info->IAPId, "车站");
    EXPECT_EQ(info->price, 0);

    EXPECT_ANY_THROW(IOUtils::ReadDataViaSaveStore<IAPInfo>("key"));
    EXPECT_TRUE(IOUtils::SaveDataViaSaveStore("key", {{"price", 2}, {"desc", "d"}}));
    EXPECT_EQ(IOUtils::ReadSaveStoreText("key"), "{\n  \"price\": 2,\n  \"desc\": \"d\"\n}");
    EXPECT_EQ(IOUtils::DeserializeObject<IAPInfo>(IOUtils::RijndaelDecrypt("")), nullptr);
}

TEST_F(LegacyFile, DamagedPaddingIsMended) {
    const std::string text = Encrypt("one block");
    // Nine bytes are padded to one cipher block of 16. In Base64 that is five full groups and one
    // spare byte, so 24 characters ending in "==". The loop below relies on this when it drops or
    // adds one sign.
    ASSERT_TRUE(text.ends_with("=="));
    for (const std::string& damaged : {text + "junk", text + "\r\n", text.substr(0, text.size() - 1), text + "="})
        EXPECT_EQ(IOUtils::RijndaelDecrypt(damaged), "one block") << damaged;
}

TEST_F(LegacyFile, WhatCannotBeMendedThrowsAndDoesNotSpoilTheNextRead) {
    const std::string text = Encrypt("one block");
    // One missing "=" is mended, but with both gone the text is refused.
    EXPECT_THROW(IOUtils::RijndaelDecrypt(text.substr(0, text.size() - 2)), Base64Error);
    EXPECT_THROW(IOUtils::RijndaelDecrypt("A=A="), Base64Error);
    // This is valid Base64, but it decodes to three bytes, which is no whole cipher block.
    EXPECT_THROW(IOUtils::RijndaelDecrypt("AAAA"), CipherError);
    EXPECT_THROW(IOUtils::RijndaelDecrypt(Encrypt("one block", std::string(32, 'f'))), CipherError);
    EXPECT_ANY_THROW(IOUtils::ReadData(dataFolder.Path() / "absent"));
    EXPECT_EQ(IOUtils::RijndaelDecrypt(text), "one block");
}

}  // namespace
}  // namespace Orvane
