// The refresh-token cipher checked against an independent Rijndael-256 (libmcrypt) and RFC 6070 PBKDF2 vectors.
#include <gtest/gtest.h>

#include <mcrypt.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "online/services/StringCipher.h"
#include "online/services/UniqueId.h"
#include "tests/support/ScopedHook.h"

using namespace CorvaneNet::Utils;

namespace {

// Runs one CBC pass of Rijndael with a 256-bit block, which is not AES, whose block is 128 bits.
// The cipher works in place on the by-value copy and adds no padding, so data must be a whole
// number of 32-byte blocks, and key and iv must each point to 32 bytes.
std::vector<std::uint8_t> McryptCbc(bool encrypt, std::vector<std::uint8_t> data, const std::uint8_t* key,
                                    const std::uint8_t* iv)
{
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    // EXPECT is used because the ASSERT macros return without a value, which a function returning
    // data cannot do.
    EXPECT_NE(td, static_cast<MCRYPT>(MCRYPT_FAILED));
    EXPECT_EQ(mcrypt_enc_get_block_size(td), 32);
    EXPECT_EQ(mcrypt_generic_init(td, const_cast<std::uint8_t*>(key), 32, const_cast<std::uint8_t*>(iv)), 0);
    if (encrypt) mcrypt_generic(td, data.data(), static_cast<int>(data.size()));
    else mdecrypt_generic(td, data.data(), static_cast<int>(data.size()));
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    return data;
}

std::string Hex(const std::vector<std::uint8_t>& b)
{
    static const char* d = "0123456789abcdef";
    std::string s;
    for (auto x : b) {
        // The high half comes first: 0x1f gives "1" and then "f".
        s += d[x >> 4];
        s += d[x & 15];
    }
    return s;
}

}  // namespace

TEST(StringCipher, KeyDerivationMatchesTheCommandLineTool)
{
    // Bytes 0 to 31, the same salt as in the command below. DeriveKey gets only a pointer, so the
    // buffer must hold all 32 bytes.
    std::vector<std::uint8_t> salt(32, 0);
    for (int i = 0; i < 32; ++i) salt[i] = static_cast<std::uint8_t>(i);
    // `openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:password -kdfopt hexsalt:000102...1f
    //  -kdfopt iter:1000 PBKDF2`
    EXPECT_EQ(Hex(StringCipher::DeriveKey(u"password", salt.data())),
              "bb194af8f400d4e3851c8d690286cb232e70e02583851ac2379bf015a1402123");
    // A surrogate without its partner becomes U+FFFD, while D83D DE00 joins into U+1F600. The
    // literals are split before each b because it would otherwise be read as one more hex digit of
    // the escape.
    EXPECT_EQ(StringCipher::ToUtf8(u"a\xD800"
                                   u"b\xD83D\xDE00"),
              "a\xEF\xBF\xBD"
              "b\xF0\x9F\x98\x80");
}

TEST(StringCipher, AgreesWithIndependentRijndael256)
{
    std::u16string pass = u"pass phrase \xD800 with a lone surrogate";
    // The lengths sit around the 32-byte block: 0, 1, 31, 32 and 46 bytes.
    for (std::string plain : {std::string(), std::string("r"), std::string(31, 'x'), std::string(32, 'y'),
                              std::string("refresh-token-\xC3\xA9\xE2\x82\xAC-0123456789abcdefghijklmnop")}) {
        std::string text = StringCipher::Encrypt(plain, pass);
        auto bytes = StringCipher::Base64Decode(text);
        ASSERT_TRUE(bytes);
        // Padding is added even to full blocks: 31 bytes become 32 with one byte of value 1, 32
        // bytes become 64 with 32 bytes of value 32, and an empty text becomes one block of
        // padding.
        std::size_t padded = (plain.size() / 32 + 1) * 32;
        // The decoded text holds 32 bytes of salt, 32 bytes of IV and then the cipher blocks.
        ASSERT_EQ(bytes->size(), 64 + padded);
        std::vector<std::uint8_t> key = StringCipher::DeriveKey(pass, bytes->data());
        std::vector<std::uint8_t> cipher(bytes->begin() + 64, bytes->end());
        std::vector<std::uint8_t> opened = McryptCbc(false, cipher, key.data(), bytes->data() + 32);
        std::uint8_t pad = opened.back();
        // Must hold before the next line, which steps back from the end of opened by pad.
        ASSERT_EQ(pad, padded - plain.size());
        EXPECT_EQ(std::string(opened.begin(), opened.end() - pad), plain);
        EXPECT_EQ(StringCipher::Decrypt(text, pass), plain);

        // And the other way: the independent cipher's output deciphers here.
        std::vector<std::uint8_t> data(plain.begin(), plain.end());
        data.insert(data.end(), pad, pad);
        std::vector<std::uint8_t> salt(32), iv(32);
        RAND_bytes(salt.data(), 32);
        RAND_bytes(iv.data(), 32);
        // The temporary key lives until the end of this full expression, so its data() stays valid
        // during the call.
        std::vector<std::uint8_t> foreign =
            McryptCbc(true, data, StringCipher::DeriveKey(pass, salt.data()).data(), iv.data());
        std::vector<std::uint8_t> all(salt);
        all.insert(all.end(), iv.begin(), iv.end());
        all.insert(all.end(), foreign.begin(), foreign.end());
        EXPECT_EQ(StringCipher::Decrypt(StringCipher::Base64Encode(all), pass), plain);
    }
}

TEST(StringCipher, FreshSaltEachTimeAndFailuresGiveNone)
{
    std::u16string pass = u"secret";
    std::string a = StringCipher::Encrypt("token", pass), b = StringCipher::Encrypt("token", pass);
    // Each call draws its own salt, so equal input gives different text. The salt travels inside
    // the text, which is why decryption needs nothing but the pass phrase.
    EXPECT_NE(a, b);
    EXPECT_EQ(StringCipher::Decrypt(b, pass), "token");
    EXPECT_FALSE(StringCipher::Decrypt("not base64 !", pass));
    EXPECT_FALSE(StringCipher::Decrypt("", pass));
    // Forty base64 characters hold at most 30 bytes, less than the salt alone.
    EXPECT_FALSE(StringCipher::Decrypt(a.substr(0, 40), pass));
}

// Without a MAC, a wrong pass phrase or a damaged block is caught by the padding check, which a random
// last block passes about once in 256 tries; such a text must still never read as the original.
TEST(StringCipher, WrongPassOrDamagedTextAlmostAlwaysFailsAndNeverReadsBack)
{
    std::u16string pass = u"secret";
    int wrongPassAccepted = 0, damagedAccepted = 0;
    for (int i = 0; i < 32; ++i) {
        std::string a = StringCipher::Encrypt("token", pass);
        auto other = StringCipher::Decrypt(a, u"other");
        if (other) {
            ++wrongPassAccepted;
            EXPECT_NE(*other, "token");
        }
        std::string damaged = a;
        // The 96 bytes take 128 base64 characters, so position 122 falls in the only cipher block.
        // Choosing between A and B makes sure the character really changes.
        damaged[damaged.size() - 6] = damaged[damaged.size() - 6] == 'A' ? 'B' : 'A';
        auto read = StringCipher::Decrypt(damaged, pass);
        if (read) {
            ++damagedAccepted;
            EXPECT_NE(*read, "token");
        }
    }
    // At one chance in 256, 32 rounds give about 0.125 accepted texts on average, so a limit of 3
    // leaves ample room for bad luck.
    EXPECT_LE(wrongPassAccepted, 3);
    EXPECT_LE(damagedAccepted, 3);
}

TEST(UniqueId, MaterialMadeOnceInAUserOnlyKeyFileAndStable)
{
    const char* dir = std::getenv("SOLWEND_DATA_DIR");
    std::filesystem::path base = dir && *dir ? dir : std::filesystem::temp_directory_path();
    std::string path = (base / "uniqueid-test" / "InstallationKey").string();
    // A key left by an earlier run would be reused, so it is removed to make the store create a
    // new one. Removing a file that does not exist is no error.
    std::filesystem::remove(path);
    ScopedSetter<std::unique_ptr<KeyMaterialStore>> store(UniqueId::SetKeyMaterialStore,
                                                          std::make_unique<KeyFileKeyMaterialStore>(path));
    std::u16string first = UniqueId::GetUniqueId();
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find(char16_t(0)), std::u16string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Kept aside because the second stat call fills st again.
    auto modified = st.st_mtim;
    // A new process (a new store object on the same file) gets the same pass phrase without rewriting it.
    UniqueId::SetKeyMaterialStore(std::make_unique<KeyFileKeyMaterialStore>(path));
    EXPECT_EQ(UniqueId::GetUniqueId(), first);
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_nsec, modified.tv_nsec);
}

TEST(UniqueId, ShuffleKeepsLengthAndNeverYieldsZero)
{
    // With 63 zeros and a single letter, a shuffle that replaced only some of the zeros would be
    // caught by the search below.
    std::u16string text(64, u'\0');
    text[3] = u'a';
    std::u16string shuffled = UniqueId::Shuffle(text, 12345);
    EXPECT_EQ(shuffled.size(), 64u);
    EXPECT_EQ(shuffled.find(char16_t(0)), std::u16string::npos);
    EXPECT_EQ(UniqueId::Shuffle(u"abcdefgh", 7), UniqueId::Shuffle(u"abcdefgh", 7));
    EXPECT_NE(UniqueId::Shuffle(u"abcdefgh", 7), UniqueId::Shuffle(u"abcdefgh", 8));
}
