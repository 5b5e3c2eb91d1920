// The small card: the card in a hand, on a choice page, in the log and in the compendium. Its body holds
// the effect, action and immediate boxes drawn from the card's components.
#pragma once

#include "ui/common/cardview/BaseCardPreview.h"

namespace UI::Cards {

class CardActionController;
class CardEffectController;

class CardPreview : public BaseCardPreview {
public:
    void ResetInstance() override;
    CardEffectController* EffectController() const { return m_CardEffectController; }
    CardActionController* ActionController() const { return m_CardActionController; }
    // The boxes of passive effects, repeatable actions and immediate effects.
    engine::RectTransform* EffectBox() const { return m_EffectBox; }
    engine::RectTransform* ActionBox() const { return m_ActionBox; }
    engine::RectTransform* ImmediateBox() const { return m_ImmediateBox; }

protected:
    void Build() override;
    void OnInitialize() override;
    void HandleState(ECardState state) override;
    void ConfigurePassiveEffectsAndActions() override;
    void ConfigureRequirements() override;
    void SetSelected(bool selected, bool displayButtons) override;
    void HandleDraftCardSelected(bool isSelected) override;
    void OnSelectCard() override;

    // Builds the three boxes in the body; the big card adds its description after them.
    void BuildBoxes();
    void PlaceBody(bool bottomRowUsed);

    CardEffectController* m_CardEffectController = nullptr;
    CardActionController* m_CardActionController = nullptr;
    engine::RectTransform* m_EffectBox = nullptr;
    engine::RectTransform* m_ActionBox = nullptr;
    engine::RectTransform* m_ImmediateBox = nullptr;
    bool m_Selected = false;
};

}  // namespace UI::Cards
