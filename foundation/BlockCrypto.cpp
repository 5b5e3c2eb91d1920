/*
 * Hashes, authenticates and enciphers byte strings held in memory, straight on OpenSSL's low-level
 * SHA-256 and AES calls. Each function keeps its working state in locals, so calls share nothing.
 * HmacSha256 needs Sha256 just to shorten a long key and runs its two passes on a context of its
 * own. Encryption pads a copy of the text and enciphers it in place; decryption works in a scratch
 * string and hands the text over once the pad has been checked. The initialisation vector is not
 * part of the output, so the caller must carry it to the decrypting side.
 */
#include "foundation/BlockCrypto.h"

#include <algorithm>

// The block functions are deprecated in favour of the EVP layer, whose set-up is what this file avoids.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace Orvo::BlockCrypto {
namespace {

constexpr std::size_t kBlock = 16;
constexpr std::size_t kShaBlock = 64;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

Digest Sha256(std::string_view bytes)
{
    Digest out{};
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    SHA256_Update(&ctx, bytes.data(), bytes.size());
    SHA256_Final(out.data(), &ctx);
    return out;
}

Digest HmacSha256(std::string_view key, std::string_view message)
{
    // Zero-filled, since HMAC pads a short key with zeros: a hashed key fills 32 bytes and leaves
    // the other 32 at zero.
    std::array<unsigned char, kShaBlock> block{};
    if (key.size() > kShaBlock) {
        const Digest hashed = Sha256(key);
        std::copy(hashed.begin(), hashed.end(), block.begin());
    } else {
        std::copy(key.begin(), key.end(), block.begin());
    }
    std::array<unsigned char, kShaBlock> pad{};
    for (std::size_t i = 0; i < kShaBlock; ++i) pad[i] = block[i] ^ 0x36;
    Digest inner{};
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    SHA256_Update(&ctx, pad.data(), pad.size());
    SHA256_Update(&ctx, message.data(), message.size());
    SHA256_Final(inner.data(), &ctx);
    // The outer pass derives its pad from the same block, so block must stay unchanged up to here.
    for (std::size_t i = 0; i < kShaBlock; ++i) pad[i] = block[i] ^ 0x5c;
    Digest out{};
    SHA256_Init(&ctx);
    SHA256_Update(&ctx, pad.data(), pad.size());
    SHA256_Update(&ctx, inner.data(), inner.size());
    SHA256_Final(out.data(), &ctx);
    // Key-derived bytes are wiped through OPENSSL_cleanse because a plain memset on locals about
    // to die may be optimised away.
    OPENSSL_cleanse(block.data(), block.size());
    OPENSSL_cleanse(pad.data(), pad.size());
    OPENSSL_cleanse(inner.data(), inner.size());
    OPENSSL_cleanse(&ctx, sizeof ctx);
    return out;
}

std::string Hex(const Digest& digest, std::size_t bytes)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    // High nibble first, so 0x3a gives "3a". A count above 32 stops at the digest's end.
    for (std::size_t i = 0; i < bytes && i < digest.size(); ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string Aes256CbcEncrypt(std::string_view text, const Key256& key, const Iv128& iv)
{
    // A 20-byte text gets 16 - 4 = 12 bytes; a 16-byte text gets a whole extra block, so there is
    // always a pad to remove.
    const std::size_t pad = kBlock - text.size() % kBlock;
    std::string out(text);
    out.append(pad, static_cast<char>(pad));
    AES_KEY schedule;
    // Success yields at least 16 bytes, so an empty result can only mean that the key set-up
    // failed.
    if (AES_set_encrypt_key(key.data(), 256, &schedule) != 0) {
        OPENSSL_cleanse(out.data(), out.size());
        return {};
    }
    // AES_cbc_encrypt overwrites the vector it is given, so it works on a copy.
    Iv128 chain = iv;
    auto* data = reinterpret_cast<unsigned char*>(out.data());
    AES_cbc_encrypt(data, data, out.size(), &schedule, chain.data(), AES_ENCRYPT);
    OPENSSL_cleanse(&schedule, sizeof schedule);
    return out;
}

bool Aes256CbcDecrypt(std::string_view bytes, const Key256& key, const Iv128& iv, std::string& text)
{
    // Rejecting empty input also keeps out.back() below valid.
    if (bytes.empty() || bytes.size() % kBlock != 0) return false;
    AES_KEY schedule;
    if (AES_set_decrypt_key(key.data(), 256, &schedule) != 0) return false;
    std::string out(bytes.size(), '\0');
    Iv128 chain = iv;
    AES_cbc_encrypt(Bytes(bytes), reinterpret_cast<unsigned char*>(out.data()), out.size(), &schedule, chain.data(),
                    AES_DECRYPT);
    OPENSSL_cleanse(&schedule, sizeof schedule);
    // The padding is checked over the whole last block whatever it holds, so the time taken does not tell how
    // much of it was right; a refused text is wiped before it goes.
    const auto pad = static_cast<unsigned char>(out.back());
    unsigned bad = static_cast<unsigned>(pad == 0) | static_cast<unsigned>(pad > kBlock);
    // Counts back from the last byte. With a pad of 3, the bytes at i = 0, 1 and 2 must equal 3,
    // and inPad masks out the rest.
    for (std::size_t i = 0; i < kBlock; ++i) {
        const auto byte = static_cast<unsigned char>(out[out.size() - 1 - i]);
        const unsigned inPad = static_cast<unsigned>(i < pad);
        bad |= inPad & static_cast<unsigned>(byte != pad);
    }
    if (bad) {
        OPENSSL_cleanse(out.data(), out.size());
        return false;
    }
    text.assign(out, 0, out.size() - pad);
    OPENSSL_cleanse(out.data(), out.size());
    return true;
}

}  // namespace Orvo::BlockCrypto
