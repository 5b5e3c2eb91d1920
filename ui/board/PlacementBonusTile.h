// One placement-bonus icon on a free board cell: the bonus's icon, and for a costly cell the cost under it.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "model/QV_RulesTypes.h"

namespace UI {

class PlacementBonusTile : public engine::MonoBehaviour {
public:
    // An icon object under parent, filling it.
    static PlacementBonusTile* Create(engine::Transform* parent);

    void Initialize(EBonusType bonusType, int costValue);
    EBonusType BonusType = EBonusType::None;
    engine::Image* m_ImgPlacementBonus = nullptr;
    engine::Text* m_TextCost = nullptr;
};

}  // namespace UI
