/*
 * Builds a one-colour PNG in memory by writing the signature and then three chunks, each framed by
 * its length and checksum.
 */
#include "support/SamplePictures.h"

#include <zlib.h>

#include "support/ZlibPack.h"

namespace SolwendTest {

namespace {

// PNG stores numbers with the highest byte first.
void Put32(std::string& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Chunk(std::string& out, const char* type, const std::string& data)
{
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data but not the length, so these two are joined first.
    std::string body = std::string(type, 4) + data;
    out += body;
    Put32(out, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

std::string SamplePng(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < width; ++x)
            raw += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b), '\xFF'};
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    // A character list keeps the zero bytes, which would end a plain string literal.
    header += {'\x08', '\x06', '\0', '\0', '\0'};
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", ZlibPack(raw));
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace SolwendTest
