// The small decision pages of the card actions, each a page of its own over ChoicePageBase: the alternatives of a
// card (ChooseCardActionCardPage), how many units to convert (ChooseResourceToConvertCardPage), the production to
// copy (CopyProductionPage), the player to steal from (StealResourcePage), the solar phase's parameter
// (GlobalParameterSelectionPage) and the payment of a cost partly in another resource (ResourcePaymentPage).
#pragma once

#include <functional>
#include <vector>

#include "actions/CardPagePresenter.h"
#include "actions/CopyProductionPlayerAction.h"
#include "model/GameActionEvent.h"
#include "model/QV_RulesTypes.h"
#include "ui/cards/ChoicePageBase.h"

class QV_CardData;

class PlayerAction;

namespace UI {

class CardCostDecreaseController;
class CopyProductionElement;
class PlayerResourceElement;
namespace Cards {
class BigCardPreview;
class CardActionChoiceController;
class CardActionController;
class CorporationCard;
}  // namespace Cards

// One pending request of a decision page: what it shows and how it answers.
struct DecisionRequest : PageBase::PageParameters {
    int PlayerID = 0;
    int CardID = 0;
    int Total = 0;
    int Amount = 0;
    bool IsProduction = false;
    bool ForceShow = false;
    EResourceType Resource = EResourceType::None;
    EResourceType PaymentResource = EResourceType::None;
    // The payment page's title tile (Invalid: no tile shown).
    EGridTileType TitleTileType = EGridTileType::Invalid;
    std::vector<int> PlayerIDs;
    std::vector<PlayerAction*> Choices;
    std::vector<CopyProductionCardData> CopyCandidates;
    GameActionEventPtr Event;
    // The payment page's title and description (empty: not shown).
    std::string TitleKey;
    std::string DescriptionKey;
    std::function<void(int)> OnInt;
    ICardPagePresenter::ChoiceCallback OnChoice;
    std::function<void(int, int)> OnPaid;
    static DecisionRequest* Create();
    PageBase::PageParameters* CreateCopy() const override;
    void Reset() override;
};

class ChooseCardActionCardPage : public ChoicePageBase {
public:
    static ChooseCardActionCardPage* Build(engine::Transform* parent);
    // A click on the choice at the index, as the player's.
    void OnChoiceClicked(int index);
    int SelectedAction() const;
    // The controller of the choice shown now: the card's own, or the page's list when the card cannot show it.
    Cards::CardActionChoiceController* ChoiceController() const { return m_ChoiceController; }
    Cards::BigCardPreview* CardPreview() const { return m_CardPreview; }
    Cards::CorporationCard* CorporationPreview() const { return item; }

protected:
    void InitializePage() override;
    void Update() override;
    void Confirm() override;
    void Cancel() override;

private:
    void ResetPage() override;
    // The card drawn big with its in-card choice; false when its alternatives are not the ones asked for.
    bool InitializeBigCardPreview(DecisionRequest& request);
    bool InitializeCorporationPreview(DecisionRequest& request);
    void InitializeChoiceList(DecisionRequest& request, const QV_CardData* card);
    void UseController(Cards::CardActionChoiceController* controller);
    // The choice's answer, once: the chosen alternative's id (or -1) and the resources chosen to spend.
    void Answer(int index, const std::vector<ResourceInformation>& resources);
    Cards::CardActionChoiceController* m_ChoiceController = nullptr;
    Cards::CardActionChoiceController* m_ListController = nullptr;
    CardCostDecreaseController* m_DecreaseCostController = nullptr;
    engine::RectTransform* m_CardContainer = nullptr;
    Cards::BigCardPreview* m_CardPreview = nullptr;
    Cards::CorporationCard* item = nullptr;
    int m_PlayerID = 0;
};

class ChooseResourceToConvertCardPage : public ChoicePageBase {
public:
    static constexpr int MINIMUM_RESOURCE_AMOUNT = 1;
    static ChooseResourceToConvertCardPage* Build(engine::Transform* parent);
    void SetAmount(int amount);
    int Amount() const;
    Cards::BigCardPreview* CardPreview() const { return myCard; }

protected:
    void InitializePage() override;
    void ResetPage() override;
    void Update() override;
    void Confirm() override;

private:
    engine::RectTransform* m_CardContainer = nullptr;
    Cards::BigCardPreview* myCard = nullptr;
    int playerID = 0;
    int m_Amount = 0;
    int m_Total = 0;
    bool m_AnswerAtOnce = false;
};

class CopyProductionPage : public ChoicePageBase {
public:
    static CopyProductionPage* Build(engine::Transform* parent);
    // Selects the first copyable card, if any.
    void HighlightFirstElement();
    void OnElementSelect(int cardId);
    int SelectedCard() const { return m_SelectedCard; }
    bool OnBackButtonClick() override { return true; }

protected:
    void InitializePage() override;
    void ResetPage() override;
    void Confirm() override;

private:
    std::vector<CopyProductionElement*> m_CopyProductionElements;
    int m_SelectedCard = 0;
    bool m_HasSelection = false;
};

class StealResourcePage : public ChoicePageBase {
public:
    static constexpr int NO_STEAL_PLAYER_ID = -2;
    static StealResourcePage* Build(engine::Transform* parent);
    void OnCardElementSelected(int playerId);
    // Chooses the first entry that can be chosen, another player's before the current player's own.
    void HighlightFirstElement(int currentPlayer);
    bool HasSelection() const { return m_HasSelection; }
    int SelectedPlayerId() const { return m_SelectedPlayerID; }

protected:
    void InitializePage() override;
    void Update() override;
    void ResetPage() override;
    void Confirm() override;

private:
    std::vector<PlayerResourceElement*> playerResourceElements;
    int m_SelectedPlayerID = NO_STEAL_PLAYER_ID;
    bool m_HasSelection = false;
    bool m_AnswerAtOnce = false;
};

class GlobalParameterSelectionPage : public ChoicePageBase {
public:
    static GlobalParameterSelectionPage* Build(engine::Transform* parent);
    // Raised with the parameter at every pick, and with the picked one when it is confirmed.
    static engine::Event<int>& OnGlobalParameterIsClicked();
    static engine::Event<int>& OnGlobalParameterHasSelected();
    void OnGlobalParameterIsSelected(int parameter);
    void OnGlobalParameterIsConfirmed();
    // The choice is answered only by a confirmed pick.
    bool OnBackButtonClick() override { return false; }
    engine::Button* ParameterButton(int parameter) const;
    bool IsHighlighted(int parameter) const;
    // Kept from one opening to the next.
    int SelectedGlobalParameter = -1;
    bool IsDone = false;

protected:
    void InitializePage() override;
    void Confirm() override { OnGlobalParameterIsConfirmed(); }

private:
    void InitButtons();
    void RefreshButtons();
    std::vector<engine::Button*> buttons;
    std::vector<engine::GameObject*> highlightObjets;
};

class ResourcePaymentPage : public ChoicePageBase {
public:
    static ResourcePaymentPage* Build(engine::Transform* parent);
    void UpdateElement(int discount);
    CardCostDecreaseController* DecreaseCostController() const { return m_DecreaseCostController; }
    engine::Image* TitleImage() const { return m_TitleImg; }
    engine::Text* TitleText() const { return m_TitleText; }
    engine::Text* DescriptionText() const { return m_DescriptionText; }

protected:
    void InitializePage() override;
    void ResetPage() override;
    void Confirm() override;

private:
    void InitializePopup(const DecisionRequest& request);
    CardCostDecreaseController* m_DecreaseCostController = nullptr;
    engine::Text* m_RemainingText = nullptr;
    engine::Image* m_TitleImg = nullptr;
};

}  // namespace UI
