/*
 * Converts a GameNotification to push text and back: encoding serialises the message and then
 * applies base64, decoding runs the two steps in reverse and stops at the first that fails. Both
 * directions share one alphabet, from which the decode table is built at compile time.
 */
#include "online/protocol/PushPayload.h"

#include <array>
#include <cstdint>

#include "online/protocol/MessageContract.h"

namespace online::protocol {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable()
{
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) {
        // Characters outside the alphabet keep -1, '=' among them, so the decoder refuses padding
        // anywhere but at the end.
        v = -1;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}
constexpr auto kDecodeTable = MakeDecodeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64Encode(std::string_view bytes)
{
    std::string out;
    // Four symbols for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts to uint8_t matter where char is signed: a byte of 0x80 or more would otherwise
        // spread its sign bits over its neighbours.
        const std::uint32_t v = (std::uint32_t(std::uint8_t(bytes[i])) << 16) |
                                (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8) | std::uint8_t(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One or two bytes are left, padded with zero bits: "M" (77) gives 19 and 16, so "TQ==".
    if (rest > 0) {
        std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (rest == 2) {
            v |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        }
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text)
{
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) {
            symbols += c;
        }
    }
    if (symbols.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    // At most two '=' count as padding; a third stays among the data symbols and is refused there,
    // as in "A===".
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') {
        ++padding;
    }
    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    const std::size_t dataSymbols = symbols.size() - padding;
    std::uint32_t accumulator = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataSymbols; ++i) {
        const std::int8_t value = kDecodeTable[static_cast<unsigned char>(symbols[i])];
        if (value < 0) {
            return std::nullopt;
        }
        accumulator = (accumulator << 6) | std::uint32_t(value);
        bits += 6;
        // A byte is ready once eight bits are pending. For "TQ==" the second symbol makes 12 bits:
        // the upper eight give 77, "M", and the last four are dropped unchecked.
        if (bits >= 8) {
            bits -= 8;
            out += char((accumulator >> bits) & 0xFF);
        }
    }
    return out;
}

std::optional<com::quillory::async::GameNotification> DecodeGameNotification(std::string_view base64Text)
{
    const std::optional<std::string> bytes = Base64Decode(base64Text);
    if (!bytes) {
        return std::nullopt;
    }
    return Parse<com::quillory::async::GameNotification>(std::string_view(*bytes));
}

std::string EncodeGameNotification(const com::quillory::async::GameNotification& notification)
{
    return Base64Encode(Encode(notification));
}

}  // namespace online::protocol
