// SVG pictures by name, for icons drawn at any size: an image whose sprite id is "svg:NAME" is rasterised
// by the renderer at the size it is drawn (once per size, then cached).
#pragma once

#include <string>

namespace engine {

class SvgLibrary {
public:
    static void Register(const std::string& name, std::string svg);
    // Reads an SVG file under a name; false (logged) when it cannot be read.
    static bool LoadFile(const std::string& name, const std::string& path);
    // The SVG text of a name, or nullptr.
    static const std::string* Find(const std::string& name);
    // The sprite id that draws the named picture: "svg:NAME".
    static std::string SpriteId(const std::string& name) { return "svg:" + name; }
    // Bumped by every change, so renderers drop sizes rasterised from older text.
    static unsigned Revision();
    static void Clear();
};

}  // namespace engine
