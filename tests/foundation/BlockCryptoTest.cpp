/*
 * Checks the SHA-256, HMAC-SHA-256 and AES-256-CBC functions of BlockCrypto in three ways: against
 * published values, against OpenSSL on the same input, and by decrypting what was encrypted. Small
 * helpers turn hex text into bytes and back and supply one fixed key and IV. The last test feeds
 * the decryption damaged input, which must be refused without touching the output string.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <string>

#include "foundation/BlockCrypto.h"

using namespace Orvo;

namespace {

// Two digits make one byte, so "6bc1" gives 0x6b and 0xc1. A single digit left at the end is
// dropped, and a pair that does not begin as a hex number makes stoi throw.
std::string FromHex(std::string_view hex)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

std::string ToHex(std::string_view bytes)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    // The loop variable is unsigned because a signed char of 0x80 or more could turn into a
    // negative index. For 0xba the two halves are 11 and 10, giving "ba".
    for (unsigned char c : bytes) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

// What the EVP layer gives for the same key and IV: the bytes the saves were written with.
std::string EvpEncrypt(std::string_view text, const BlockCrypto::Key256& key, const BlockCrypto::Iv128& iv)
{
    // Padding adds between 1 and 16 bytes, so 16 more than the text is always enough room.
    std::string out(text.size() + 16, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int a = 0, b = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &a,
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // The final call writes after the first a bytes. For a text of 17 bytes the update gives 16
    // and the final call 16 more, so the 33 byte buffer is cut to 32.
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + a, &b);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(a + b));
    return out;
}

BlockCrypto::Key256 SampleKey()
{
    BlockCrypto::Key256 key{};
    const std::string bytes = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    // The 64 digits give exactly the 32 bytes of the key; a longer text would be copied past its
    // end.
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

BlockCrypto::Iv128 SampleIv()
{
    BlockCrypto::Iv128 iv{};
    // The bytes run from 0 to 15. Key and IV are those of the published example, so changing
    // either breaks the expected block below.
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(i);
    return iv;
}

}  // namespace

TEST(BlockCrypto, DigestsMatchTheirPublishedValues)
{
    struct Case {
        std::string key;  // empty: a plain SHA-256 of the message
        std::string message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // RFC 4231 cases 1, 2 and 6 (a key longer than a block is hashed first).
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Case& c : cases) {
        // An empty key selects the plain digest, so this table cannot hold an HMAC case with an
        // empty key. The next test covers that with length 0.
        const BlockCrypto::Digest d =
            c.key.empty() ? BlockCrypto::Sha256(c.message) : BlockCrypto::HmacSha256(c.key, c.message);
        EXPECT_EQ(BlockCrypto::Hex(d), c.digest) << c.message;
    }
    // The second argument counts bytes, not digits: 4 bytes give 8 digits.
    EXPECT_EQ(BlockCrypto::Hex(BlockCrypto::Sha256("abc"), 4), "ba7816bf");
}

TEST(BlockCrypto, HmacAgreesWithOpenSslForKeysAroundABlock)
{
    // The block of SHA-256 is 64 bytes. HMAC fills keys up to that length with zeros and hashes
    // longer ones first, so 64 and 65 lie on either side of the change.
    for (std::size_t length : {0u, 1u, 63u, 64u, 65u, 200u}) {
        const std::string key(length, 'k');
        const std::string message = "solwend.device-id.v1";
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size);
        const BlockCrypto::Digest ours = BlockCrypto::HmacSha256(key, message);
        EXPECT_EQ(ToHex(std::string_view(reinterpret_cast<const char*>(ours.data()), ours.size())),
                  ToHex(std::string_view(reinterpret_cast<const char*>(digest), size)))
            << "key of " << length;
    }
}

TEST(BlockCrypto, CipherGivesTheBytesOfTheEvpLayerAndReadsThemBack)
{
    // The first block of SP 800-38A's CBC-AES256 example, then the pad's own block.
    const std::string nist =
        BlockCrypto::Aes256CbcEncrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"), SampleKey(), SampleIv());
    ASSERT_EQ(nist.size(), 32u);
    // Only the first block is compared, because the published example has no padding and the
    // second block here holds nothing else.
    EXPECT_EQ(ToHex(nist.substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");

    // The lengths lie around the block borders: 15 bytes get one byte of padding, 16 get a whole
    // further block, and 17 also end at 32 bytes.
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
        const std::string bytes = BlockCrypto::Aes256CbcEncrypt(text, SampleKey(), SampleIv());
        EXPECT_EQ(bytes, EvpEncrypt(text, SampleKey(), SampleIv())) << "text of " << length;
        // The text starts filled so that success must replace it, which matters most for length 0,
        // where the result has to be empty.
        std::string back = "left alone";
        ASSERT_TRUE(BlockCrypto::Aes256CbcDecrypt(bytes, SampleKey(), SampleIv(), back)) << "text of " << length;
        EXPECT_EQ(back, text);
    }
}

TEST(BlockCrypto, DecryptRefusesWhatIsNotWholeBlocksWithAValidPad)
{
    // The text has 43 bytes and 5 of padding, 48 together.
    const std::string good =
        BlockCrypto::Aes256CbcEncrypt("a save's text, long enough for three blocks", SampleKey(), SampleIv());
    // Enciphers 16 bytes whose last ones are the given pad, so that only the pad is wrong.
    auto withLastBlock = [](std::string block) {
        // Encrypting 16 bytes appends a block of regular padding. Cutting that off leaves the
        // given block last, so its own final bytes are read as the pad.
        std::string bytes = BlockCrypto::Aes256CbcEncrypt(block, SampleKey(), SampleIv());
        return bytes.substr(0, 16);
    };
    BlockCrypto::Key256 otherKey = SampleKey();
    // One changed bit in the key is enough to turn the decrypted blocks, and the pad at their end,
    // into other bytes.
    otherKey[0] ^= 1;
    std::string badPadBytes = std::string(15, 'x');
    // A pad byte must lie between 1 and 16, so both 0 and 0x11, which is 17, are refused. In 02 03
    // 03 the last byte announces three equal bytes, but the first of them is 02. The cut input has
    // 20 bytes, which is no multiple of 16. The zero is added as a single char, because a string
    // literal would end at it.
    const struct {
        const char* what;
        std::string bytes;
        BlockCrypto::Key256 key;
    } cases[] = {
        {"no bytes", "", SampleKey()},
        {"a cut block", good.substr(0, 20), SampleKey()},
        {"a pad of zero", withLastBlock(badPadBytes + '\0'), SampleKey()},
        {"a pad longer than a block", withLastBlock(badPadBytes + '\x11'), SampleKey()},
        {"pad bytes that differ", withLastBlock(std::string(13, 'x') + "\x02\x03\x03"), SampleKey()},
        {"the wrong key", good, otherKey},
    };
    for (const auto& c : cases) {
        std::string text = "left alone";
        EXPECT_FALSE(BlockCrypto::Aes256CbcDecrypt(c.bytes, c.key, SampleIv(), text)) << c.what;
        // The output may be written only after the pad has been accepted, so a caller keeps its
        // old text on every refusal.
        EXPECT_EQ(text, "left alone") << c.what;
    }
}
