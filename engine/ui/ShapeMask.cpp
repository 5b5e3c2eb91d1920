/*
 * Reads the mask's one setting; an absent key keeps the default and a non-boolean fails the load.
 */
#include "engine/ui/ShapeMask.h"

#include <nlohmann/json.hpp>

namespace engine {

bool ShapeMask::Deserialize(const nlohmann::json& f)
{
    if (auto it = f.find("showMaskGraphic"); it != f.end()) {
        if (!it->is_boolean()) return false;
        showMaskGraphic = it->get<bool>();
    }
    return true;
}

}  // namespace engine
