// Enciphers a text with a pass phrase: PBKDF2-HMAC-SHA1 (1000 rounds) key, Rijndael-256 CBC, Base64 of salt, IV and
// cipher bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CorvaneNet::Utils {

class StringCipher {
public:
    static constexpr int kSaltSize = 32;
    static constexpr int kIvSize = 32;
    static constexpr int kIterations = 1000;

    static std::string Encrypt(const std::string& plainText, const std::u16string& passPhrase);
    // None for a text that is not Base64, too short, or does not decipher with this pass phrase.
    static std::optional<std::string> Decrypt(const std::string& cipherText, const std::u16string& passPhrase);

    // The pass phrase's UTF-8 bytes; an unpaired surrogate becomes U+FFFD.
    static std::string ToUtf8(const std::u16string& text);
    static std::vector<std::uint8_t> DeriveKey(const std::u16string& passPhrase, const std::uint8_t* salt);
    static std::string Base64Encode(const std::vector<std::uint8_t>& bytes);
    static std::optional<std::vector<std::uint8_t>> Base64Decode(const std::string& text);
};

}  // namespace CorvaneNet::Utils
