// The small card: the card in a hand, on a choice page, in the log and in the compendium. Its body holds
// the effect, action and immediate boxes drawn from the card's components.
#pragma once

#include <functional>

#include "engine/ui/Canvas.h"
#include "ui/common/cardview/BaseCardPreview.h"

namespace UI::Cards {

class CardActionController;
class CardEffectController;

// Who played the card in the running game, for the compendium's mark.
struct CompendiumUsedCard {
    bool Valid = false;
    const QV_PlayerBoardData* PlayerBoardData = nullptr;
    int GenerationUsed = 0;
};

class CardPreview : public BaseCardPreview {
public:
    void ResetInstance() override;
    // Shows or hides the card's body and refreshes the played-in-this-game mark (the compendium calls it as the
    // list scrolls; the card pages with true). The same refresh runs each time the card is activated.
    void UpdateRender(bool active);
    // The mark shows the record's player and generation; a record that is not valid hides it.
    void ShowCardUsed();
    void HideCardUsed();
    void SetCardUsed(const CompendiumUsedCard& record) { m_UsedCardRecord = record; }
    void ResetCardUsed() { m_UsedCardRecord.Valid = false; }
    const CompendiumUsedCard& CardUsed() const { return m_UsedCardRecord; }
    bool IsCardUsedShown() const;
    engine::Text* UsedCardText() const { return m_UsedCardText; }
    bool IsRendered() const { return m_IsRendered; }
    CardEffectController* EffectController() const { return m_CardEffectController; }
    CardActionController* ActionController() const { return m_CardActionController; }
    // The boxes of passive effects, repeatable actions and immediate effects.
    engine::RectTransform* EffectBox() const { return m_EffectBox; }
    engine::RectTransform* ActionBox() const { return m_ActionBox; }
    engine::RectTransform* ImmediateBox() const { return m_ImmediateBox; }
    // The card's opacity: dimmed while it cannot be played on a page that plays cards, and while kept in a draft.
    float Opacity() const;
    // Whether the card is marked as one its player cannot play now (grey title band and frame).
    bool IsShownUnplayable() const;
    void ShowUnplayable(bool unplayable);
    static constexpr float m_AlphaValue = 0.35f;

    // The expand control: opens the card in full on the expanded card page, in the state it has here.
    void ExpandCardToView();
    bool CanExpandCard() const;
    engine::Button* ExpandButton() const { return m_BtnExpand; }
    // Called after the card has been opened in full.
    std::function<void()> OnCardExpendClick;
    // The counter of the cards the card-holding card holds, for the player who has it.
    void ShowSRRResources(bool show);
    bool IsSRRCounterShown() const;
    engine::Text* SRRAmountText() const { return m_ResourceSRRAmount; }
    // The effect row is too wide for its box even at its smallest: it is cut at the left edge with an ellipsis.
    void CheckForOverflow();
    bool IsEllipsisShown() const;
    // The words in the body of a card that has no box to show, or null.
    engine::Text* BodyText() const { return m_BodyText; }
    // The tutorial's arrows on the card, the select button's and the expand control's.
    bool IsTutorialArrowShown() const;
    bool IsSelectArrowShown() const;
    bool IsExpandArrowShown() const;
    // The smallest scale the effect row is drawn at before it is cut.
    static constexpr float MinEffectRowScale = 0.75f;

protected:
    void Build() override;
    void OnInitialize() override;
    void HandleState(ECardState state) override;
    void UpdateCardVisual(engine::Color color, bool isFromCompendium) override;
    void ConfigurePassiveEffectsAndActions() override;
    void ConfigureRequirements() override;
    void SetSelected(bool selected, bool displayButtons) override;
    void HandleDraftCardSelected(bool isSelected) override;
    void OnSelectCard() override;

    float MinContentScale(const engine::RectTransform& content) const override
    {
        return &content == m_EffectBox ? MinEffectRowScale : 0.f;
    }
    // Builds the three boxes in the body; the big card adds its description after them.
    void BuildBoxes();
    void PlaceBody(bool bottomRowUsed);

    void OnEnable() override;
    // The card's arrow shows on a tutorial's own cards; the phase says whether it points at select or expand.
    void UpdateTutorialArrows(bool show);

    CardEffectController* m_CardEffectController = nullptr;
    CardActionController* m_CardActionController = nullptr;
    engine::RectTransform* m_EffectBox = nullptr;
    engine::RectTransform* m_ActionBox = nullptr;
    engine::RectTransform* m_ImmediateBox = nullptr;
    bool m_Selected = false;
    engine::GameObject* m_UsedCard = nullptr;
    engine::Text* m_UsedCardText = nullptr;
    CompendiumUsedCard m_UsedCardRecord;
    bool m_IsRendered = true;
    engine::CanvasGroup* m_CardPreviewCanvasGroup = nullptr;
    engine::Button* m_BtnExpand = nullptr;
    engine::GameObject* m_Ellipsis = nullptr;
    engine::GameObject* m_TutorialArrow = nullptr;
    engine::GameObject* m_SelectCardCardArrow = nullptr;
    engine::GameObject* m_ExpandCardCardArrow = nullptr;
    engine::GameObject* m_ResourceSRRContainer = nullptr;
    // A card whose only rule is its victory points has no box: its body says the rule in words.
    engine::Text* m_BodyText = nullptr;
    bool m_Unplayable = false;
    engine::Text* m_ResourceSRRAmount = nullptr;
};

}  // namespace UI::Cards
