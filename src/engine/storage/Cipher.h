#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

namespace Engine {

struct Base64Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The bytes of a standard, padded Base64 text. White space is skipped; any other flaw is a `Base64Error`.
std::string DecodeBase64(std::string_view text);

/// AES-256 in ECB mode with PKCS#7 padding. The mode is weak, so this reads old files and cannot write new ones.
class AesDecryptor {
public:
    /// `key` is 32 bytes.
    explicit AesDecryptor(std::string_view key);

    /// A wrong key or a damaged message is a `CipherError`, as far as the padding shows it.
    std::string Decrypt(std::string_view message);

private:
    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> context;
};

}  // namespace Engine
