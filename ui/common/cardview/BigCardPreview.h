// The big card: the small card's anatomy twice as large, with the card's description and number.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectTransformPositionToggler.h"
#include "ui/common/cardview/CardHighlightController.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/ResourceConversionController.h"
#include "ui/common/ResourceConversionPanel.h"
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

class CardActionChoiceController;

// The big card's box of a blue card's effects and actions, with the card's effect and action texts under it.
class BlueCardContainerUI : public engine::MonoBehaviour {
public:
    engine::Text* m_TxtDescription = nullptr;
    CardEffectController* m_CardEffectController = nullptr;
    CardActionController* m_CardActionController = nullptr;

    // Shown only with a text; with merge, after the text already shown and a blank line.
    void ConfigureDescriptionText(const std::string& text, bool merge);
    void ConfigurePassiveEffects(const QV_CardData& card, const CardEffectList& effects);
    // A card whose actions look at cards keeps no description: the actions say it.
    void ConfigureActions(const QV_CardData& card, const CardActionList& actions, bool hasPassiveEffect);
    void ClearDescription() { ConfigureDescriptionText(std::string(), false); }
    void ConfigureCardActionLanguage();
    void ResetInstance();
};

class BigCardPreview : public CardPreview {
public:
    // Actions per immediate container.
    static constexpr std::size_t _maxActionDisplayedInContainer = 3;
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

    // The runs of the card's actions as its immediate containers show them (at most three, a choice starting its
    // own run), each run the actions it draws.
    const std::vector<CardActionList>& ImmediateRuns() const { return m_ImmediateRuns; }
    BlueCardContainerUI* BlueCardContainer() const { return blueCardContainerUI; }
    engine::Text* FlavourText() const { return m_TxtFlavorText; }
    engine::Image* ExpansionIcon() const { return m_icon; }
    engine::GameObject* TopTabRequirements() const { return m_RequirementComponent; }

    // The in-card choice of the card's alternatives: the page gives the player actions, one per alternative, and
    // the callback of the confirmation.
    void ConfigureActionChoices(const std::vector<PlayerAction*>& playerActions,
                                std::function<void(int, const std::vector<ResourceInformation>&)> callback);
    CardActionChoiceController* ActionChoiceController() const { return m_CardActionChoiceController; }
    bool IsActionChoicePanelShown() const;
    // Shows or hides the in-card choice; the information button gives way to it.
    void ShowActionChoicePanel(bool show);
    // The in-card choice of how many units of a resource to convert, from 1 to the total; the callback takes it.
    void ConfigureResourceController(EResourceType resource, int total, std::function<void(int)> callback);
    ResourceConversionPanel* ResourceConversionController() const
    {
        return m_ResourceConversion ? m_ResourceConversion->resourceConversionPanel : nullptr;
    }
    bool IsResourceConversionShown() const;
    // The amount chosen on the conversion control, handed to its callback.
    void ConfirmResourceConversion();

protected:
    void Build() override;
    void OnInitialize() override;
    void HandleState(ECardState state) override;
    void ConfigurePassiveEffectsAndActions() override;
    void ConfigureRequirements() override;
    void UpdateCardVisual(engine::Color color, bool isFromCompendium) override;
    void ResetInstance() override;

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
    engine::Image* m_icon = nullptr;
    engine::Text* m_TxtFlavorText = nullptr;
    BlueCardContainerUI* blueCardContainerUI = nullptr;
    BlueCardContainerUI* m_BlueCardContainer = nullptr;
    // The immediate containers this view has made, in body order, and their action rows; the runs shown now.
    std::vector<engine::RectTransform*> m_ImmediateContainers;
    std::vector<CardActionController*> m_ImmediateControllers;
    std::vector<CardActionList> m_ImmediateRuns;
    engine::GameObject* m_ActionChoicePanel = nullptr;
    CardActionChoiceController* m_CardActionChoiceController = nullptr;
    engine::RectTransform* m_ConversionPanel = nullptr;
    UI::ResourceConversionController* m_ResourceConversion = nullptr;
    void ConfigureCardActionPanel();
    bool IsDescriptionCut() const;
    engine::RectTransform* ImmediateContainer(std::size_t index);
};

}  // namespace UI::Cards
