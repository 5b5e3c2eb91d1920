/*
 * Encrypts and decrypts byte strings in 32-byte blocks, each chained to the one before. The two
 * static CBC functions build a cipher from the key, whose constructor expands it into round keys,
 * and then send the blocks through EncryptBlock or DecryptBlock, which only read those keys. The
 * substitution tables are computed once and shared by all instances. Keys and chaining values come
 * as bare pointers, so the caller must provide 32 readable bytes for each.
 */
#include "online/services/Rijndael256.h"

#include <cstring>

namespace CorvaneNet::Utils {

namespace {

// Doubles a byte in GF(2^8): the shift loses the top bit and 0x1b folds it back in. 0x57 gives
// 0xae, and 0x80 gives 0x1b.
std::uint8_t XTime(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// Adds by XOR the doublings of a that match the set bits of b: Mul(0x57, 3) is 0x57 ^ 0xae = 0xf9.
std::uint8_t Mul(std::uint8_t a, std::uint8_t b)
{
    std::uint8_t r = 0;
    while (b) {
        if (b & 1) r ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return r;
}

struct Tables {
    std::uint8_t sbox[256];
    std::uint8_t inv[256];
    Tables()
    {
        for (int i = 0; i < 256; ++i) {
            // Multiplicative inverse in GF(2^8), then the affine transform.
            std::uint8_t x = 0;
            // Zero has no inverse and keeps x = 0, so sbox[0] is 0x63.
            if (i) {
                for (int c = 1; c < 256; ++c)
                    if (Mul(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(c)) == 1) {
                        x = static_cast<std::uint8_t>(c);
                        break;
                    }
            }
            std::uint8_t s = x;
            // XORs in x rotated left by 1 to 4 bits. For i = 1, x is 1, s becomes 0x1f, and
            // sbox[1] is 0x1f ^ 0x63 = 0x7c.
            for (int k = 1; k <= 4; ++k) s ^= static_cast<std::uint8_t>((x << k) | (x >> (8 - k)));
            s ^= 0x63;
            sbox[i] = s;
            inv[s] = static_cast<std::uint8_t>(i);
        }
    }
};

const Tables& T()
{
    // Built on the first call; the language makes this initialization thread-safe, and later calls
    // only read.
    static const Tables tables;
    return tables;
}

// Row shifts for a block of eight columns.
constexpr int kShift[4] = {0, 1, 3, 4};
// AES has four columns and shifts its rows by 0, 1, 2 and 3, so its output is not interchangeable
// with this cipher's.
constexpr int kNb = 8;

using State = std::uint8_t[4][kNb];

// The top byte of a word goes to row 0, matching how the constructor packs the key. XOR undoes
// itself, so both directions use this.
void AddRoundKey(State& s, const std::uint32_t* w)
{
    for (int c = 0; c < kNb; ++c)
        for (int r = 0; r < 4; ++r) s[r][c] ^= static_cast<std::uint8_t>(w[c] >> (24 - 8 * r));
}

}  // namespace

Rijndael256::Rijndael256(const std::uint8_t* key)
{
    const auto& t = T();
    constexpr int nk = 8;
    for (int i = 0; i < nk; ++i)
        m_RoundKeys[i] = (std::uint32_t(key[4 * i]) << 24) | (std::uint32_t(key[4 * i + 1]) << 16) |
                         (std::uint32_t(key[4 * i + 2]) << 8) | key[4 * i + 3];
    auto subWord = [&](std::uint32_t w) {
        return (std::uint32_t(t.sbox[w >> 24]) << 24) | (std::uint32_t(t.sbox[(w >> 16) & 0xff]) << 16) |
               (std::uint32_t(t.sbox[(w >> 8) & 0xff]) << 8) | t.sbox[w & 0xff];
    };
    std::uint8_t rcon = 1;
    // Fills words 8 to 119, which gives eight for the initial key addition and eight for each of
    // the 14 rounds.
    for (std::size_t i = nk; i < m_RoundKeys.size(); ++i) {
        std::uint32_t temp = m_RoundKeys[i - 1];
        if (i % nk == 0) {
            temp = subWord((temp << 8) | (temp >> 24)) ^ (std::uint32_t(rcon) << 24);
            rcon = XTime(rcon);
        } else if (i % nk == 4) {
            // Keys of 256 bits take this extra substitution halfway through each group of eight
            // words.
            temp = subWord(temp);
        }
        m_RoundKeys[i] = m_RoundKeys[i - nk] ^ temp;
    }
}

// The input is copied into the state before out is written, so both may be the same buffer.
void Rijndael256::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const
{
    const auto& t = T();
    State s;
    for (int c = 0; c < kNb; ++c)
        for (int r = 0; r < 4; ++r) s[r][c] = in[4 * c + r];
    AddRoundKey(s, &m_RoundKeys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        for (auto& row : s)
            for (auto& b : row) b = t.sbox[b];
        for (int r = 1; r < 4; ++r) {
            std::uint8_t tmp[kNb];
            // Rotates the row left: in row 2, column 0 takes the byte from column 3. The copy is
            // needed because the sources would otherwise be overwritten.
            for (int c = 0; c < kNb; ++c) tmp[c] = s[r][(c + kShift[r]) % kNb];
            std::memcpy(s[r], tmp, kNb);
        }
        // The last round does not mix columns, which is why DecryptBlock starts without unmixing.
        if (round != kRounds) {
            for (int c = 0; c < kNb; ++c) {
                std::uint8_t a0 = s[0][c], a1 = s[1][c], a2 = s[2][c], a3 = s[3][c];
                s[0][c] = Mul(a0, 2) ^ Mul(a1, 3) ^ a2 ^ a3;
                s[1][c] = a0 ^ Mul(a1, 2) ^ Mul(a2, 3) ^ a3;
                s[2][c] = a0 ^ a1 ^ Mul(a2, 2) ^ Mul(a3, 3);
                s[3][c] = Mul(a0, 3) ^ a1 ^ a2 ^ Mul(a3, 2);
            }
        }
        AddRoundKey(s, &m_RoundKeys[round * kNb]);
    }
    for (int c = 0; c < kNb; ++c)
        for (int r = 0; r < 4; ++r) out[4 * c + r] = s[r][c];
}

void Rijndael256::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const
{
    const auto& t = T();
    State s;
    for (int c = 0; c < kNb; ++c)
        for (int r = 0; r < 4; ++r) s[r][c] = in[4 * c + r];
    AddRoundKey(s, &m_RoundKeys[kRounds * kNb]);
    // Undoes the rounds backwards. The round key must come off before the columns are unmixed,
    // because encryption mixes first and adds the key afterwards. Round 0 removes the initial key,
    // before which nothing was mixed.
    for (int round = kRounds - 1; round >= 0; --round) {
        for (int r = 1; r < 4; ++r) {
            std::uint8_t tmp[kNb];
            for (int c = 0; c < kNb; ++c) tmp[(c + kShift[r]) % kNb] = s[r][c];
            std::memcpy(s[r], tmp, kNb);
        }
        for (auto& row : s)
            for (auto& b : row) b = t.inv[b];
        AddRoundKey(s, &m_RoundKeys[round * kNb]);
        if (round != 0) {
            for (int c = 0; c < kNb; ++c) {
                std::uint8_t a0 = s[0][c], a1 = s[1][c], a2 = s[2][c], a3 = s[3][c];
                // These factors form the inverse of the 2, 3, 1, 1 matrix in EncryptBlock.
                s[0][c] = Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9);
                s[1][c] = Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13);
                s[2][c] = Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11);
                s[3][c] = Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14);
            }
        }
    }
    for (int c = 0; c < kNb; ++c)
        for (int r = 0; r < 4; ++r) out[4 * c + r] = s[r][c];
}

std::vector<std::uint8_t> Rijndael256::EncryptCbc(const std::vector<std::uint8_t>& plain, const std::uint8_t* key,
                                                  const std::uint8_t* iv)
{
    Rijndael256 cipher(key);
    // The padding is 1 to 32 bytes: 5 bytes of text get 27, while 32 bytes get a whole extra
    // block, so there is always a last byte telling how much to remove.
    std::size_t pad = kBlockSize - plain.size() % kBlockSize;
    std::vector<std::uint8_t> data(plain);
    data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));
    std::vector<std::uint8_t> out(data.size());
    Block chain;
    std::memcpy(chain.data(), iv, kBlockSize);
    for (std::size_t off = 0; off < data.size(); off += kBlockSize) {
        Block x;
        for (std::size_t i = 0; i < kBlockSize; ++i) x[i] = data[off + i] ^ chain[i];
        cipher.EncryptBlock(x.data(), &out[off]);
        std::memcpy(chain.data(), &out[off], kBlockSize);
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Rijndael256::DecryptCbc(const std::vector<std::uint8_t>& cipherText,
                                                                 const std::uint8_t* key, const std::uint8_t* iv)
{
    if (cipherText.empty() || cipherText.size() % kBlockSize != 0) return std::nullopt;
    Rijndael256 cipher(key);
    std::vector<std::uint8_t> out(cipherText.size());
    // The chain can point straight into cipherText because the plain text goes to a separate
    // buffer.
    const std::uint8_t* chain = iv;
    for (std::size_t off = 0; off < cipherText.size(); off += kBlockSize) {
        cipher.DecryptBlock(&cipherText[off], &out[off]);
        for (std::size_t i = 0; i < kBlockSize; ++i) out[off + i] ^= chain[i];
        chain = &cipherText[off];
    }
    std::uint8_t pad = out.back();
    // The upper bound also keeps out.size() - pad from wrapping below zero in the loop.
    if (pad == 0 || pad > kBlockSize) return std::nullopt;
    for (std::size_t i = out.size() - pad; i < out.size(); ++i)
        if (out[i] != pad) return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

}  // namespace CorvaneNet::Utils
