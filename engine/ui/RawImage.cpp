/*
 * Draws a texture over the element's screen rectangle, its colour multiplied by the tint and the
 * canvas alpha.
 */
#include "engine/ui/RawImage.h"

#include <nlohmann/json.hpp>

#include "engine/ui/StateHash.h"

namespace engine {

void RawImage::Populate(const DrawContext& ctx)
{
    if (texture.empty()) return;
    Color c = color * m_Tint;
    c.a *= ctx.alpha;
    ctx.list->Sprite(texture, ctx.screenRect, c, {}, uvRect);
}

// Covers the inputs Populate reads from this class; a new one belongs here too.
std::uint64_t RawImage::DrawnState() const { return StateHash{}.Add(ColourState()).Bytes(texture).Add(uvRect).h; }

bool RawImage::Deserialize(const nlohmann::json& f)
{
    if (!Graphic::Deserialize(f)) return false;
    if (auto it = f.find("texture"); it != f.end()) {
        if (!it->is_string()) return false;
        texture = it->get<std::string>();
    }
    return true;
}

}  // namespace engine
