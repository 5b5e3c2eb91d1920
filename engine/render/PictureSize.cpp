/*
 * Finds a picture's width and height by looking only at header bytes, choosing the PNG or JPEG
 * reader by the leading signature. PNG keeps the size at a fixed place, while JPEG needs a walk
 * from segment to segment up to the frame header. The numbers are returned as stored, zero or
 * huge, so the caller has to apply its own limit.
 */
#include "engine/render/PictureSize.h"

#include <cstring>

namespace engine {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t Big32(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t Big16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }

bool IsPng(const std::uint8_t* b, std::size_t size) { return size >= 8 && std::memcmp(b, kPngSignature, 8) == 0; }
bool IsJpeg(const std::uint8_t* b, std::size_t size)
{
    return size >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

std::optional<PictureSize> PngSize(const std::uint8_t* b, std::size_t size)
{
    // The first chunk is the header: length, "IHDR", width, height.
    if (size < 24 || std::memcmp(b + 12, "IHDR", 4) != 0) return std::nullopt;
    // After the 8-byte signature come length (4) and type (4), so the width is at 16, the height
    // at 20, and 24 bytes are enough.
    return PictureSize{Big32(b + 16), Big32(b + 20)};
}

std::optional<PictureSize> JpegSize(const std::uint8_t* b, std::size_t size)
{
    // The walk begins behind the two-byte start marker that IsJpeg has matched.
    std::size_t at = 2;
    while (at + 1 < size) {
        if (b[at] != 0xFF) return std::nullopt;
        while (at < size && b[at] == 0xFF) ++at;  // fill bytes
        if (at >= size) return std::nullopt;
        const std::uint8_t marker = b[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // markers without a segment
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;           // image end or scan before any frame
        if (at + 2 > size) return std::nullopt;
        // The length counts its own two bytes but not the marker, so adding it to the position
        // lands on the next marker.
        const std::uint32_t length = Big16(b + at);
        if (length < 2) return std::nullopt;
        // Every start-of-frame kind, but the table markers that share the range.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 7 > size) return std::nullopt;
            // Length (2) and sample precision (1) come first, then height before width: 00 11 08
            // 01 E0 02 80 gives 640 by 480.
            return PictureSize{Big16(b + at + 5), Big16(b + at + 3)};
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

bool IsPngOrJpeg(const void* data, std::size_t size)
{
    const auto* b = static_cast<const std::uint8_t*>(data);
    return b && (IsPng(b, size) || IsJpeg(b, size));
}

std::optional<PictureSize> ReadPictureSize(const void* data, std::size_t size)
{
    const auto* b = static_cast<const std::uint8_t*>(data);
    if (!b) return std::nullopt;
    if (IsPng(b, size)) return PngSize(b, size);
    if (IsJpeg(b, size)) return JpegSize(b, size);
    return std::nullopt;
}

}  // namespace engine
