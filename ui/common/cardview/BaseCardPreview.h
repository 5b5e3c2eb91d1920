// The pooled view of one card made from its id (negative ids are corporations shown as cards): its
// parameters, its states, and what the small and the big card share — frame, name, cost, tags, requirement
// row and victory-point badge, drawn from one anatomy at two sizes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "foundation/PoolManager.h"
#include "foundation/ResourceManager.h"
#include "model/QV_CardData.h"
#include "ui/common/cardview/CardParts.h"

class CardPlayerAction;
class PlayerAction;

namespace UI::Cards {

class CardRequirementController;

enum class ECardState : std::int32_t {
    ViewOnly = 0,
    SelectCard = 1,
    BuyCard = 2,
    PlayCard = 3,
    ChooseCardAction = 4,
    ChooseResourceToConvert = 5,
    ViewOpponent = 6,
    DraftCard = 7,
    SelectAndPlayCardFromHandAction = 8,
    OndrelCard = 9,
    PlayOndrelCard = 10,
    SelectAndPlayOndrelCardAction = 11,
    ViewDiscardedCard = 12,
    PlayerLog = 13,
};

struct CardPlayedParameters {
    int CardId = 0;
    std::map<EResourceType, int> ResourcesToConvert;
};

class BaseCardPreview : public engine::MonoBehaviour, public Orvo::IResetInstance {
public:
    struct Parameters : Orvo::IObject {
        int CardID = 0;
        int PlayerID = -1;
        ECardState InitialState = ECardState::ViewOnly;
        bool IsFromCompendium = false;
        std::unique_ptr<std::vector<int>> CardList;
        std::unique_ptr<std::vector<int>> DraftSelectedCardList;
        std::function<void(int)> OnCardSelected;
        CardPlayerAction* PlayerAction = nullptr;
        ::PlayerAction* MainPlayerAction = nullptr;
        std::function<void(const CardPlayedParameters&)> OnCardPlayed;

        void Reset() override;
        static Parameters* Create();
        Parameters* Copy() const;
    };

    static std::string Use_LocalizedText();
    static std::string Select_LocalizedText();
    static std::string Deselect_LocalizedText();

    CardMetrics Metrics;
    const CardViewSets* Sets = nullptr;
    bool IsInitialized = false;

    // A view destroyed while it shows a card gives its pooled parameters back.
    ~BaseCardPreview() override;
    // Takes the parameters (released with the view's reset); refused ones stay the caller's.
    void Initialize(Parameters* parameters);
    void ResetInstance() override;
    virtual void SetState(ECardState state);
    void SelectCard();
    // Shows the card selected or not, with its select or deselect button when displayButtons is set.
    void ShowSelected(bool selected, bool displayButtons) { SetSelected(selected, displayButtons); }
    // The text of the select button (the pages that open the card from it say so).
    void SetSelectButtonText(const std::string& text);
    virtual void SetInteractable(bool interactable);
    void ShowSelectButton(bool show);
    void ShowAsterisk(bool show);
    virtual void HideInteractives();
    void SetDraftCardSelected(bool isSelected);
    // Under a tutorial step that restricts the selection, only its cards keep their select button.
    virtual void UpdateTutorialSelectableState();
    // Whether the running tutorial step lets this card be selected (always, when no step restricts it).
    bool IsTutorialSelectable() const;
    void SetCardList(const std::vector<int>& cardList);
    virtual bool IsCardPlayable();

    int CardId() const { return m_Parameters ? m_Parameters->CardID : 0; }
    int PlayerID() const { return m_Parameters ? m_Parameters->PlayerID : -1; }
    const std::vector<int>* CardList() const { return m_Parameters ? m_Parameters->CardList.get() : nullptr; }
    const QV_CardData* CardData() const { return m_Card; }
    const std::shared_ptr<QV_CardDataInfo>& CardDataInfo() const { return m_CardInfo; }
    engine::Text* CardTextName() const { return m_TxtCardName; }
    ECardState CurrentState() const { return m_CurrentState; }
    engine::Color CardColor() const { return m_CardColor; }

    // The parts, for the pages and the region checks.
    engine::RectTransform* CostCoin() const;
    engine::Text* CostText() const { return m_TxtCardCost; }
    engine::Transform* TagContainer() const { return m_CardTagContainer; }
    engine::GameObject* VictoryPointBadge() const { return m_VictoryPointComponent; }
    engine::Button* SelectButton() const { return m_BtnSelect; }
    engine::Button* DeselectButton() const { return m_BtnDeselect; }
    engine::Text* VictoryPointText() const { return m_TxtVictoryPoints; }
    engine::GameObject* RequirementStrip() const { return m_RequirementComponent; }
    CardRequirementController* RequirementController() const { return m_CardRequirementController; }
    // The body's boxes and how much each content had to shrink to fit (1: not at all).
    const std::vector<engine::RectTransform*>& BoxContents() const { return m_BoxContents; }

protected:
    // Builds the anatomy once; the sizes come from Metrics.
    void EnsureBuilt();
    virtual void Build();
    virtual void OnInitialize() = 0;
    virtual void HandleState(ECardState state) = 0;
    virtual void ConfigurePassiveEffectsAndActions() = 0;
    virtual void ConfigureRequirements() = 0;
    virtual void SetSelected(bool selected, bool displayButtons) = 0;
    virtual void HandleDraftCardSelected(bool isSelected) = 0;
    virtual void OnSelectCard() = 0;
    virtual void ConfigureCardTag(CardTagUI& tagInstance, ETagType tagType);
    virtual void UpdateCardVisual(engine::Color color, bool isFromCompendium);
    virtual void UpdateCost(bool noCalcul);
    void ConfigureCardTags();
    void ConfigureVictoryPoints();
    void ResetVictoryPoints();
    // The select and deselect buttons end before the victory-point badge, so neither covers the other.
    void FitButtonsBesideBadge();
    // The project-card form of the shown card (corporations included), or none.
    const QV_ProjectCardData* ProjectCard() const;
    const QV_GameDataSet* DataSet() const;
    // A box of the body (effects, actions, immediate effects) in its colour; its content row is returned.
    engine::RectTransform* AddBox(const std::string& name, CardArt::Surface surface, bool column = false);
    // Lays the boxes out: empty ones hidden, each content scaled down to its box's width when wider.
    void LayoutBoxes();
    // The smallest scale a box's content is drawn at (0: any, so it always fits).
    virtual float MinContentScale(const engine::RectTransform& /*content*/) const { return 0.f; }
    // The boxes, in body order.
    std::vector<engine::RectTransform*> m_BoxContents;

    // Anatomy parts.
    engine::Image* m_CardFrame = nullptr;
    engine::Image* m_ImgCardLines = nullptr;
    engine::Image* m_ImgNameContainer = nullptr;
    engine::Text* m_TxtCardName = nullptr;
    engine::Text* m_TxtCardCost = nullptr;
    engine::Text* m_TxtCardCostWithoutDiscount = nullptr;
    engine::GameObject* m_BackgroundCardCost = nullptr;
    engine::GameObject* m_BackgroundDiscount = nullptr;
    engine::Transform* m_CardTagContainer = nullptr;
    engine::GameObject* m_RequirementComponent = nullptr;
    CardRequirementController* m_CardRequirementController = nullptr;
    engine::GameObject* m_VictoryPointComponent = nullptr;
    engine::Text* m_TxtVictoryPoints = nullptr;
    engine::Image* m_ImgResource = nullptr;
    engine::GameObject* m_RedBorder = nullptr;
    engine::GameObject* m_HestrelRedBorder = nullptr;
    engine::Button* m_BtnSelect = nullptr;
    engine::Button* m_BtnDeselect = nullptr;
    engine::Text* m_TxtBtnSelect = nullptr;
    engine::GameObject* m_AsteriskIcon = nullptr;
    engine::RectTransform* m_Body = nullptr;  // the area under the requirement strip

    engine::Color m_CardColor = engine::Color::Black();
    const QV_CardData* m_Card = nullptr;
    std::shared_ptr<QV_ProjectCardData> m_CorporationCard;  // the card form of a corporation
    std::shared_ptr<QV_CardDataInfo> m_CardInfo;
    ECardState m_CurrentState = ECardState::ViewOnly;
    Parameters* m_Parameters = nullptr;
    std::vector<engine::GameObject*> m_TagInstances;

private:
    void StopFollowingLanguage();
    bool m_Built = false;
    engine::EventToken m_NameLanguageToken{};
};

}  // namespace UI::Cards
