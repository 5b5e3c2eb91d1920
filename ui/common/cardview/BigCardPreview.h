// The big card: the small card's anatomy twice as large, with the card's description and number.
#pragma once

#include <memory>

#include "engine/ui/RectTransformPositionToggler.h"
#include "ui/common/cardview/CardHighlightController.h"
#include "ui/common/cardview/CardPreview.h"

namespace UI::Cards {

// The big card's information panel: the card's full texts, each shown only when the card has that part and the
// text is not empty.
class CardInfoController : public engine::MonoBehaviour {
public:
    engine::Text* m_TxtCardTitle = nullptr;
    engine::Text* m_TxtCardAction = nullptr;
    engine::Text* m_TxtCardEffect = nullptr;
    engine::Text* m_TxtCardRequirements = nullptr;
    engine::Text* m_TxtCardDescription = nullptr;
    engine::Text* m_txtFlavour = nullptr;

    void ConfigureText(const QV_CardData& card);
};

class BigCardPreview : public CardPreview {
public:
    // Card ids whose description is never shown.
    static const std::vector<int> m_CardIDWithoutDesc;
    engine::Text* DescriptionText() const { return m_TxtActionDescription; }

    // The information panel: shown with its close button, or hidden with the info button.
    void SetActiveInfoPopup(bool show);
    void ToggleInfoPopup();
    bool IsInfoPopupShown() const;
    CardInfoController* InfoController() const { return m_CardInfoController; }

    // The highlight collector of the card for its player: what it would change when playable, else what it lacks.
    void BuildHighlights(bool playable, bool canAffordCard);
    void DropHighlights();
    // Switches the collector's highlights on or off; without a collector, a warning.
    void DispatchHighlights(bool highlight);
    const BaseCardHighlightController* HighlightController() const { return m_CardHighlightController.get(); }
    // The requirement strip's look of requirements not met, shown with the missing-requirement highlights.
    engine::GameObject* MissingRequirementsTab() const { return m_TopTabRequirementsMissing; }
    // Moves the victory-point badge clear of the information panel while the panel shows.
    engine::RectTransformPositionToggler* VictoryPointBadgeToggler() const { return m_VictoryPointToggler; }

protected:
    void Build() override;
    void OnInitialize() override;
    void HandleState(ECardState state) override;

private:
    // Shared, so the view stays copyable (pooled views are copied from their template).
    std::shared_ptr<BaseCardHighlightController> m_CardHighlightController;
    bool m_HighlightsShown = false;
    CardInfoController* m_CardInfoController = nullptr;
    engine::Button* m_InfoBtn = nullptr;
    engine::Button* m_InfoCloseBtn = nullptr;
    engine::Text* m_TxtActionDescription = nullptr;
    engine::Text* m_TxtCardNumber = nullptr;
    engine::GameObject* m_TopTabRequirementsMissing = nullptr;
    engine::RectTransformPositionToggler* m_VictoryPointToggler = nullptr;
};

}  // namespace UI::Cards
