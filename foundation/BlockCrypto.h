// SHA-256, HMAC-SHA256 and AES-256-CBC (PKCS#7 padding) over OpenSSL's block functions, which need none of the
// library's set-up: its providers, configuration and random generator are made on first use of the EVP layer and
// keep about 2 MB of its pages resident, so what a local game hashes and ciphers goes through here instead.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvo::BlockCrypto {

using Digest = std::array<std::uint8_t, 32>;
using Key256 = std::array<std::uint8_t, 32>;
using Iv128 = std::array<std::uint8_t, 16>;

Digest Sha256(std::string_view bytes);
// HMAC (RFC 2104) with SHA-256; a key longer than a block is hashed first.
Digest HmacSha256(std::string_view key, std::string_view message);
// Lowercase hexadecimal of the first `bytes` bytes of a digest.
std::string Hex(const Digest& digest, std::size_t bytes = 32);

// The text padded to whole blocks (1 to 16 bytes of the pad's length) and enciphered.
std::string Aes256CbcEncrypt(std::string_view text, const Key256& key, const Iv128& iv);
// False, leaving `text` as it was, unless the bytes are whole blocks whose last one ends in a valid pad.
bool Aes256CbcDecrypt(std::string_view bytes, const Key256& key, const Iv128& iv, std::string& text);

}  // namespace Orvo::BlockCrypto
