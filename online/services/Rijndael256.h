// The Rijndael block cipher with 256-bit blocks and 256-bit keys (14 rounds), in CBC mode with PKCS #7 padding.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace CorvaneNet::Utils {

class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    static constexpr std::size_t kKeySize = 32;
    using Block = std::array<std::uint8_t, kBlockSize>;

    explicit Rijndael256(const std::uint8_t* key);
    void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

    static std::vector<std::uint8_t> EncryptCbc(const std::vector<std::uint8_t>& plain, const std::uint8_t* key,
                                                const std::uint8_t* iv);
    // None when the length is not a whole number of blocks or the padding is wrong.
    static std::optional<std::vector<std::uint8_t>> DecryptCbc(const std::vector<std::uint8_t>& cipher,
                                                               const std::uint8_t* key, const std::uint8_t* iv);

private:
    static constexpr int kRounds = 14;
    std::array<std::uint32_t, 8 * (kRounds + 1)> m_RoundKeys{};
};

}  // namespace CorvaneNet::Utils
