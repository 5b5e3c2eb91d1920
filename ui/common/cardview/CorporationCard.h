// The view of one corporation, in the card anatomy: its name band with the logo, tags and expansion icon, its
// flavour and starting money, a starting area (the first money, the starting and forced actions), its effects
// and blue actions in one of two layouts, the victory-point badge, and in choice mode (drawn at 0.7) the list of
// alternatives of its action in place of the starting area. The selection pop-up, the corporation page and the
// action pages show one; with a selection callback its select button shows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardEffect.h"
#include "model/QV_RulesTypes.h"
#include "ui/common/cardview/CardActionChoiceController.h"
#include "ui/common/cardview/CardViewKit.h"

class PlayerAction;
class QV_CorporationData;

namespace UI::Cards {

class CardActionController;
class CardEffectController;

class CorporationCard : public engine::MonoBehaviour {
public:
    // The view's size at scale 1.
    static constexpr float Width = 336.f;
    static constexpr float Height = 472.f;
    static constexpr float ChoiceModeScale = 0.7f;

    engine::Button* m_BtnSelect = nullptr;
    engine::Text* m_TxtSelect = nullptr;
    engine::Image* m_Outline = nullptr;
    engine::Image* m_ImgBGSelected = nullptr;
    engine::Text* m_TxtCorporationName = nullptr;
    engine::Text* m_TxtFlavor = nullptr;
    engine::Text* m_TxtStartingMoney = nullptr;
    engine::Text* m_TxtEffectOrActionDescription = nullptr;
    engine::Text* m_TxtEffectOrActionDescriptionMode2 = nullptr;
    engine::Image* m_CorporateLogo = nullptr;
    engine::Image* m_ExtensionIcon = nullptr;
    engine::RectTransform* m_TagComponent = nullptr;
    engine::GameObject* m_VictoryPoint = nullptr;
    engine::Text* m_TxtVictoryPoint = nullptr;
    engine::GameObject* m_StartingEffectContainer = nullptr;
    CardEffectController* m_StartingEffectController = nullptr;
    CardActionController* m_StartingActionController = nullptr;
    CardActionController* m_ForcedActionController = nullptr;
    engine::GameObject* m_EffectOrActionContainer = nullptr;
    CardEffectController* m_EffectController = nullptr;
    CardActionController* m_ActionController = nullptr;
    engine::GameObject* m_EffectOrActionContainerMode2 = nullptr;
    CardEffectController* m_EffectControllerMode2 = nullptr;
    CardActionController* m_ActionControllerMode2 = nullptr;
    engine::GameObject* m_ActionChoiceContainer = nullptr;
    engine::Text* m_TxtActionChoice = nullptr;
    CardActionChoiceController* m_CardActionChoiceController = nullptr;
    engine::GameObject* m_ScrollRectSteamDeck = nullptr;
    engine::GameObject* m_TutoArrowsContainer = nullptr;
    engine::Image* m_VictoryPointIcon = nullptr;
    std::function<void(ECorporationType)> m_OnCardSelected;

    // A view under the parent, named "Card_<id>" once initialized.
    static CorporationCard* Create(engine::Transform* parent);

    // Shows the corporation; card actions (may be none) take the place of the blue actions' alternatives in the
    // choice list; a callback shows the select button; choice mode draws the choice panel at 0.7.
    void Initialize(ECorporationType type, const std::optional<CardActionList>& cardActions,
                    std::function<void(ECorporationType)> onSelected, bool choiceActionMode);
    // The choice panel's buttons for the player actions (one per alternative) and where its answer goes.
    void ConfigureActionChoices(const std::vector<PlayerAction*>& playerActions,
                                CardActionChoiceController::ConfirmChoiceCallback callback);
    void SelectCorporation();
    void SetSelectionState(bool selected);
    void DeselectCorporation();
    void ShowSelectionButton(bool show);
    void ResetInstance();

    ECorporationType CorporationType() const { return m_CorporationType; }
    bool IsSelected() const { return m_Selected; }
    bool IsChoiceActionMode() const { return m_ChoiceActionMode; }
    // The corporation's effects and blue actions show in the second layout.
    bool UsesSecondLayout() const;
    std::size_t TagCount() const { return m_ToResetObjects.size(); }
    const std::string& EffectOrActionText() const { return m_EffectOrActionText; }

private:
    void Build();
    void ConfigureActionsAndEffects(const QV_CorporationData& corporation,
                                    const std::optional<CardActionList>& cardActions);
    void ConfigureCardActionPanel(const QV_CorporationData& corporation);
    void ConfigureChoiceActionVisual(bool choiceActionMode);
    // Flavour, starting money, the boxes that show and the effect and action text, one under the other.
    void ArrangeTexts(bool choiceActionMode);
    void ConfigureVictoryPoints(const QV_CorporationData& corporation);
    void ShowEffects(const CardEffectList& effects);
    void LayoutBox(engine::GameObject* box);

    // The top of the card's foot (its select button and badge), in the anatomy's units.
    static constexpr float FootTop = 204.f;

    std::vector<engine::GameObject*> m_ToResetObjects;
    std::vector<engine::RectTransform*> m_Boxes;
    std::vector<float> m_BoxHeights;  // each box's height as built
    engine::RectTransform* m_ChoiceList = nullptr;
    ECorporationType m_CorporationType = ECorporationType::None;
    bool m_ChoiceActionMode = false;
    bool m_Selected = false;
    bool m_DisplayMode2 = false;
    std::string m_EffectOrActionText;
    CardMetrics Metrics = CardMetrics::Big();
};

}  // namespace UI::Cards
