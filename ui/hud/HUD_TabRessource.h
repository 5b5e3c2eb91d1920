// A quantity at a glance on a seat's tab: an icon with the amount on a plate beside it.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_RulesTypes.h"

namespace UI {

class HUD_TabRessource : public engine::MonoBehaviour {
public:
    engine::Image* RessourceIcon = nullptr;
    engine::Text* QuantityText = nullptr;

    // The icon is the resource's own; the plate sits to its right.
    static HUD_TabRessource* Build(engine::Transform* parent, const std::string& name, EResourceType icon, float x,
                                   float y);
    // The amount of the resource held.
    void Init(const QV_PlayerResourceData& resource);
    // A tag's count.
    void Init(ETagType tag, int quantity);
};

}  // namespace UI
