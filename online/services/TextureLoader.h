// Loads one picture into an image or raw-image widget, from an https address on an allowed image host or from a
// file of the local picture cache, and hands the raw bytes to its caller.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/ui/Graphics.h"

namespace CorvaneNet::Utils {

class TextureLoader {
public:
    static constexpr const char* _debugModuleName = "TextureLoader";
    using AfterLoading = std::function<void(bool success, std::vector<std::uint8_t> bytes)>;

    // The hosts remote pictures may come from ("https://host[:port]"), their pinned keys (none: the system's
    // certificate check), and the folder local pictures may be read from.
    static std::vector<std::string>& AllowedHosts();
    static std::vector<std::string>& PinnedKeys();
    static std::string& CacheRoot();

    // A frame task: fetches or reads the picture, shows it on the widget (an Image or RawImage), waits a frame,
    // activates the widget, waits another frame and calls back with the bytes.
    static engine::Task LoadTexture(std::string url, engine::Graphic* image, AfterLoading afterLoading);

    // The path below its "Resources" folder, without extension, with "/" separators.
    static std::string GetResourcePath(const std::string& filePath);
    static bool StartWithJPEGHeader(const std::vector<std::uint8_t>& bytes);
    static bool StartWithPNGHeader(const std::vector<std::uint8_t>& bytes);
    // A local path inside the cache folder (after resolving "..", links included).
    static bool IsCachePath(const std::string& path);
};

}  // namespace CorvaneNet::Utils
