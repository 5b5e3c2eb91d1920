/*
 * Turns a text into one self-contained Base64 string and back. Encrypt draws a salt and an IV,
 * derives the key from pass phrase and salt through DeriveKey, and puts both in front of the
 * cipher bytes; Decrypt cuts them off again by their fixed sizes and repeats the derivation. The
 * two must agree on layout, sizes and round count, or texts enciphered earlier no longer open.
 */
#include "online/services/StringCipher.h"

#include <cctype>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "online/services/Rijndael256.h"

namespace CorvaneNet::Utils {

std::string StringCipher::ToUtf8(const std::u16string& text)
{
    std::string out;
    // Example: U+20AC is below 0x10000 and becomes E2 82 AC, a lead byte with the top 4 bits and
    // two bytes with 6 bits each.
    auto put = [&out](std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            // The extra ++i skips the low half, which would otherwise come out as U+FFFD.
            put(0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            put(0xFFFD);
        } else {
            put(u);
        }
    }
    return out;
}

// The salt must point at kSaltSize readable bytes, as no length is passed along.
std::vector<std::uint8_t> StringCipher::DeriveKey(const std::u16string& passPhrase, const std::uint8_t* salt)
{
    std::string password = ToUtf8(passPhrase);
    std::vector<std::uint8_t> key(Rijndael256::kKeySize);
    PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt, kSaltSize, kIterations,
                           static_cast<int>(key.size()), key.data());
    return key;
}

std::string StringCipher::Base64Encode(const std::vector<std::uint8_t>& bytes)
{
    // Each started group of 3 bytes takes 4 characters, so 4 bytes need 8. EVP_EncodeBlock also
    // writes a closing NUL, which falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::vector<std::uint8_t>> StringCipher::Base64Decode(const std::string& text)
{
    if (text.size() % 4 != 0) return std::nullopt;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=')) return std::nullopt;
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" returns 3, and taking off 2 leaves the
    // single byte "M".
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

std::string StringCipher::Encrypt(const std::string& plainText, const std::u16string& passPhrase)
{
    std::vector<std::uint8_t> salt(kSaltSize), iv(kIvSize);
    RAND_bytes(salt.data(), kSaltSize);
    RAND_bytes(iv.data(), kIvSize);
    std::vector<std::uint8_t> key = DeriveKey(passPhrase, salt.data());
    std::vector<std::uint8_t> plain(plainText.begin(), plainText.end());
    std::vector<std::uint8_t> cipher = Rijndael256::EncryptCbc(plain, key.data(), iv.data());
    std::vector<std::uint8_t> all;
    all.reserve(salt.size() + iv.size() + cipher.size());
    all.insert(all.end(), salt.begin(), salt.end());
    all.insert(all.end(), iv.begin(), iv.end());
    all.insert(all.end(), cipher.begin(), cipher.end());
    return Base64Encode(all);
}

std::optional<std::string> StringCipher::Decrypt(const std::string& cipherText, const std::u16string& passPhrase)
{
    auto bytes = Base64Decode(cipherText);
    // Guards the fixed offsets used below: salt at 0, IV at 32, cipher bytes from 64, with room
    // for at least one block.
    if (!bytes || bytes->size() < kSaltSize + kIvSize + Rijndael256::kBlockSize) return std::nullopt;
    std::vector<std::uint8_t> key = DeriveKey(passPhrase, bytes->data());
    std::vector<std::uint8_t> cipher(bytes->begin() + kSaltSize + kIvSize, bytes->end());
    auto plain = Rijndael256::DecryptCbc(cipher, key.data(), bytes->data() + kSaltSize);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

}  // namespace CorvaneNet::Utils
