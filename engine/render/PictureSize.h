// The pixel size an encoded PNG or JPEG announces in its header, read before anything is decoded: a small file can
// announce a picture whose decoded pixels would take gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

struct PictureSize {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
};

// Pictures decoded from bytes may hold at most this many pixels (64 MB of RGBA).
inline constexpr std::uint64_t kMaximumDecodedPixels = 4096ull * 4096ull;

// Whether the bytes start as a PNG or a JPEG file.
bool IsPngOrJpeg(const void* data, std::size_t size);
// The size a PNG's header or a JPEG's frame header gives; none when the bytes are no PNG or JPEG, or when a PNG or
// JPEG names no size within them.
std::optional<PictureSize> ReadPictureSize(const void* data, std::size_t size);

}  // namespace engine
