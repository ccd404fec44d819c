/*
 * Decodes Base64 text and decrypts AES messages through OpenSSL. The two parts do not depend on
 * each other, and both report bad input by throwing.
 */
#include "engine/storage/Cipher.h"

#include <openssl/evp.h>

namespace Engine {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes "=" anywhere for a zero, so the form is checked here.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet counts as padding. "TQ==" leaves
    // "==", while "T=Q=" leaves "=Q=" and is refused. Empty text passes and decodes to nothing.
    const std::string padding = digits.substr(std::min(digits.find_first_not_of(kAlphabet), digits.size()));
    if (digits.size() % 4 != 0 || (padding != "" && padding != "=" && padding != "=="))
        throw Base64Error("The text is not valid Base64.");

    // Four digits make three bytes, and OpenSSL writes a zero byte for each "=". "TQ==" fills
    // three bytes, of which two are cut off, leaving "M".
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

AesDecryptor::AesDecryptor(std::string_view key) : context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
    if (key.size() != kKeyBytes) throw CipherError("The key is not 32 bytes long.");
    // The context keeps the cipher and key for all later messages. ECB takes no initialisation
    // vector, hence the last null.
    if (!context || !EVP_DecryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr))
        throw CipherError("AES is not available.");
}

std::string AesDecryptor::Decrypt(std::string_view message) {
    // OpenSSL may write up to one block more than it is given.
    std::string plain(message.size() + kBlockBytes, '\0');
    int body = 0, tail = 0;
    // The call with nulls keeps the key but clears what an earlier message, perhaps a failed one,
    // left behind. The update holds back the last block until the final call has checked its
    // padding: a 16-byte message gives `body` 0 and at most 15 bytes in `tail`. An empty message
    // has no padding and so fails.
    const bool sound = EVP_DecryptInit_ex(context.get(), nullptr, nullptr, nullptr, nullptr) &&
                       EVP_DecryptUpdate(context.get(), WritableBytes(plain), &body, Bytes(message),
                                         static_cast<int>(message.size())) &&
                       EVP_DecryptFinal_ex(context.get(), WritableBytes(plain) + body, &tail);
    if (!sound) throw CipherError("The text cannot be decrypted: the key is wrong or the data is damaged.");
    plain.resize(body + tail);
    return plain;
}

}  // namespace Engine
