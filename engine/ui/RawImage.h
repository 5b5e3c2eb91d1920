// Shows a texture by its renderer id (a render target, raw pixels set by the program, a loaded picture),
// with the part of it shown given as a UV rectangle.
#pragma once

#include <string>

#include "engine/ui/Graphics.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};

    void Populate(const DrawContext& ctx) override;
    std::uint64_t DrawnState() const override;
    bool Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
