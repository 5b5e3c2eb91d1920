/*
 * Builds the bonus icon as an image with a bold text over it, both stretched to fill the parent,
 * and later dresses that pair for one kind of bonus. Create has to come first, because Initialize
 * writes through the image and text pointers that Create fills in. The text stays inactive except
 * for a cost.
 */
#include "ui/board/PlacementBonusTile.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

PlacementBonusTile* PlacementBonusTile::Create(engine::Transform* parent)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect("PlacementBonus", parent);
    rect->Stretch();
    auto* bonus = rect->GetGameObject()->AddComponent<PlacementBonusTile>();
    bonus->m_ImgPlacementBonus = rect->GetGameObject()->AddComponent<engine::Image>();
    bonus->m_ImgPlacementBonus->raycastTarget = false;
    bonus->m_ImgPlacementBonus->preserveAspect = true;
    bonus->m_TextCost = engine::UiFactory::CreateText(rect, "", 13, UIDataSets::Color("Text/Primary"),
                                                      engine::TextAnchor::MiddleCenter);
    bonus->m_TextCost->fontStyle = engine::Text::FontStyle::Bold;
    // A number wider than a small cell runs past its edges instead of breaking into two lines.
    bonus->m_TextCost->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    bonus->m_TextCost->GetRectTransform()->Stretch();
    bonus->m_TextCost->GetGameObject()->SetActive(false);
    return bonus;
}

void PlacementBonusTile::Initialize(EBonusType bonusType, int costValue)
{
    // Hidden before the switch, so a tile that goes from a cost to another bonus does not keep
    // showing the old number.
    m_TextCost->GetGameObject()->SetActive(false);
    switch (bonusType) {
    case EBonusType::None:
    case EBonusType::VovavedavuroRate: break;
    case EBonusType::Cost:
        // The amount is written inside a plain plate: over the cost's own sign it could not be read.
        m_ImgPlacementBonus->sprite = Icons::Sprite(Icons::CostPlateIcon);
        m_TextCost->SetText(std::to_string(costValue));
        m_TextCost->GetGameObject()->SetActive(true);
        break;
    default: m_ImgPlacementBonus->sprite = Icons::Sprite(Icons::Name(bonusType)); break;
    }
    BonusType = bonusType;
}

}  // namespace UI
