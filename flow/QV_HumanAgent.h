// The agent of a seat played on this device. It does not decide: it opens the page or pop-up that lets the user
// decide, keeps the pending callback and answers when the user confirms. It owns an AI agent at level Hard that
// decides for the seat whenever another device plays for it.
#pragma once

#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "flow/BaseAgent.h"
#include "flow/ISolwendAgent.h"
#include "flow/QV_AIAgent.h"
#include "model/EventParameters.h"
#include "model/QV_RulesTypes.h"

class IFlowPresenter;
class PlayerAction;
class QV_Game;
class QV_HumanAgent;
class QV_PlayerBoardData;

// The pages and pop-ups a human seat decides through.
enum class EHumanAgentPage : int {
    CorporationSelectionPopup = 0,
    CardSelectionPage = 1,
    ViewPlayerCardsPage = 2,
    ExpandPlayerCardsPage = 3,
    SellPatentPopupPage = 4,
    CardActionsPopup = 5,
    ActionPopup = 6,
    GlobalParameterSelection = 7,
};

// What the card selection page is used for.
enum class ECardSelectionState : int { BuyCards = 0, OndrelCards = 1, DraftSelection = 2 };

// The initial state of the expanded card view.
enum class EExpandedCardState : int { PlayCard = 0, PlayOndrelCard = 1 };

// The icon a pop-up shows.
enum class EPopupIcon : int { None = 0, OceanTile = 1, GreeneryTile = 2, CityTile = 3 };

struct CardSelectionPageParameters {
    std::vector<int> AvailableCards;
    ECardSelectionState State = ECardSelectionState::BuyCards;
    // The page calls it when the user is done; the selection is in the agent's SelectedCardIDs.
    std::function<void()> OnCardsSelectedCallback;
    QV_PlayerBoardData* PlayerBoardData = nullptr;
    QV_HumanAgent* Agent = nullptr;
    int CardPurchaseCost = 0;
    std::vector<int> SelectedDraftCards;
};

struct SellPatentPageParameters {
    int CardId = -1;
    int MinAmountToSelect = 1;
    bool CanCancelSell = true;
    bool AreCardsFromSRR = false;
};

// A human's choice handed to the seat during a game-action request, by the kind of action: the standard project,
// milestone or award type and the heat to spend (Ints), the converted resource (Ints), the card played with the
// resources to convert, or the blue card action with its resources.
struct ActionSelection {
    std::vector<int> Ints;
    int CardId = 0;
    PlayerAction* CardAction = nullptr;
    std::map<EResourceType, int> ResourcesToConvert;
    std::string ToString() const;
};

// The pages a human seat is asked through: the corporation and card selections, the player's cards, sell patents,
// card actions and the global-parameter choice.
class IHumanAgentCardPages {
public:
    virtual ~IHumanAgentCardPages() = default;
    virtual bool IsPageOpen(EHumanAgentPage page) const = 0;
    virtual void PopPage(EHumanAgentPage page) = 0;
    virtual void PushCorporationSelection(const std::vector<ECorporationType>& offered,
                                          std::function<void(ECorporationType)> selected) = 0;
    virtual void PushCardSelectionPage(const CardSelectionPageParameters& parameters) = 0;
    // The seat's Ondrel cards; a card played from it comes back through the seat's PlayCard dispatch.
    virtual void PushViewOndrelCardsPage(int playerLocalId, const std::vector<int>& cards) = 0;
    virtual void PushExpandPlayerCardsPage(int playerLocalId, int cardId, EExpandedCardState state,
                                           const std::vector<int>& cards) = 0;
    // The sell page answers through the agent's InvokeSelectActionCallbackForSellPatentAction.
    virtual void PushSellPatentPage(const SellPatentPageParameters& parameters) = 0;
    virtual void PushCardActionsPopup(int playerLocalId) = 0;
    // Hides all HUD elements but the global parameters and the callouts and shows the page; selected gets the
    // EGlobalParameter value picked.
    virtual void PushGlobalParameterSelection(std::function<void(int)> selected) = 0;
    virtual void HideResourcePanel() {}
};

// The board's part of a human seat's questions: highlights (the final plant conversion), bonus previews and taps.
class IHumanAgentBoardInput {
public:
    virtual ~IHumanAgentBoardInput() = default;
    virtual void RemoveAllHighlights() = 0;
    virtual void HighlightTiles(const std::vector<int>& tileIds) = 0;
    virtual void ShowTileBonusPreview(int tileId) { (void)tileId; }
    // Board taps: the listener gets the board tile id under a touch that is not over the interface (-1: no tile);
    // none stops listening.
    virtual void SetBoardTouchListener(std::function<void(int tileId)> listener) = 0;
};

// The interface side of a human seat: pages, pop-ups, HUD and board input, and the user's settings (the game's
// views, GameViews::HumanAgent). Without one (tests, headless runs) nobody can answer, so the seat's own AI agent
// decides at once.
class IHumanAgentPresenter : public IHumanAgentCardPages, public IHumanAgentBoardInput {
public:
    virtual ~IHumanAgentPresenter() = default;

    // The user's settings and the tutorial.
    virtual bool DoDisableConfirmDialogs() const { return false; }
    virtual bool DoAutomaticallyEndTurn() const { return false; }
    // The current tutorial step skips action confirmations.
    virtual bool TutorialSkipsActionConfirmation() const { return false; }
    virtual bool IsOndrelTutorialDone() const { return true; }
    // Offers the Ondrel tutorial and marks it done.
    virtual void AskForTutorialOndrel() {}

    // A pop-up with one button (title key, localized text); closed runs when it is closed.
    virtual void ShowPopup(const std::string& titleKey, const std::string& text, EPopupIcon icon,
                           std::function<void()> closed) = 0;
    // A Yes/No pop-up (title key, localized text).
    virtual void ShowYesNo(const std::string& titleKey, const std::string& text, EPopupIcon icon,
                           std::function<void()> yes, std::function<void()> no) = 0;

    // A callout that stays until hidden.
    virtual void ShowStickyCallout(const std::string& text) = 0;
    virtual void HideCallout() = 0;
    virtual void SetEndTurnPanelText(const std::string& text) { (void)text; }
    virtual void ShowEndTurnButton(bool shown) = 0;
    virtual void RefreshPlayerTab(int playerLocalId) { (void)playerLocalId; }
};

class QV_HumanAgent : public Fennick::CorvaneModule::HumanAgent, public ISolwendAgent {
public:
    explicit QV_HumanAgent(Fennick::CorvaneModule::Player* owner);
    ~QV_HumanAgent() override;

    QV_AIAgent* AIAgent() const { return m_AIAgent.get(); }

    // Selection state read and edited by the selection pages.
    int SelectedCorporationID = 0;
    std::vector<int> SelectedOndrelIds;
    std::vector<int> SelectedProjectIds;
    int NumCardsToSelect = 0;
    engine::Event<> OnSelectedCardsChanged;
    std::vector<int> SelectedCardIDs;
    // What the user chose to pay with in the current selection: one entry per resource type.
    std::vector<ResourceInformation> ResourcesToSpend;
    void SetResourceToSpend(const ResourceInformation& resource);

    void ClearSelectedCards();
    void AddSelectedCard(int cardId);
    void RemoveSelectedCard(int cardId);

    // ISolwendAgent.
    void SelectOndrelAction(ActionSelectedCallback callback) override;
    void SelectAction(ActionSelectedCallback callback) override;
    void SelectCorporation(std::vector<ECorporationType>& offered, CorporationSelectedCallback callback) override;
    void SelectOndrelCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback) override;
    void SelectCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback) override;
    void SelectPlantConversion(TilesSelectedCallback callback) override;
    void SelectDraftCard(DraftCardEvent& event, int countToSelect) override;
    void HandleLastPlantConversion() override;
    void SelectSolarPhaseGlobalParameter(GlobalParameterSelectedCallback callback) override;

    // The user's choices during a game-action request.
    void HandleSelectStandardProjectSelection(EStandardProject project, int heatToSpend, EHestrelType hestrel);
    void HandleSelectAchievementSelection(EAchievementCategory category, int type, int heatToSpend);
    void HandleSelectMilestoneSelection(int type, int heatToSpend);
    void HandleSelectAwardSelection(int type, int heatToSpend);
    void HandleSelectConversionSelection(EResourceType resource);
    void HandlePlayCard(int cardId, const std::map<EResourceType, int>& resourcesToConvert);
    void HandlePlayBlueCardAction(PlayerAction* cardAction, const std::map<EResourceType, int>& resourcesToConvert,
                                  int cardIdToTakeResourcesFrom, bool confirmation);
    void HandlePlayTradeAction(PlayerAction* tradeAction, bool fromActionPopup, bool confirmation);
    void InvokeSelectActionCallbackForSellPatentAction();
    // Answers the pending action request; a reusable card action keeps it pending.
    void InvokeSelectActionCallback(PlayerAction* action);
    bool HasPendingActionRequest() const { return static_cast<bool>(m_OnActionSelected); }

    // Answers of the pages.
    void HandleCorporationSelected(ECorporationType corporation);
    void HandleOndrelCardsSelected();
    void HandleCardsSelected();
    void OnDraftCardSelected();
    void OnGlobalParameterSelection(int parameter);
    // A tap on the board during the final plant conversion.
    void HandleEndGamePhaseInput(int tileId);
    int AvailableConversionsCount() const;
    const std::vector<int>& FinalConversionTiles() const { return m_FinalConvertionSelectedTileIDs; }

    // Expires when this agent is freed (with its game's seats), so whatever keeps the agent past one call can
    // tell; see HumanAgentLink.
    std::weak_ptr<QV_HumanAgent*> Handle() const { return m_Handle; }

private:
    QV_Game* CurrentGame() const;
    // The game's human-seat pages; none in a headless game.
    IHumanAgentPresenter* Pages() const;
    QV_PlayerBoardData* Board() const;
    int LocalId() const;
    IFlowPresenter* Hud() const;
    void DisableHud();
    void RaiseEndTurn();
    // The answer 0.5 seconds after the HUD's functions are disabled.
    void AnswerLater(PlayerAction* action);
    // An optional confirmation: Yes at once when the user or the tutorial skips confirmations.
    // The purchase confirmation of a milestone or award; the action is chosen on yes.
    void ConfirmAchievementPurchase(PlayerAction* action, const std::string& text, int heatToSpend);
    void ShowOptional(IHumanAgentPresenter& pages, const std::string& text, EPopupIcon icon, std::function<void()> yes,
                      std::function<void()> no);
    // Overcharge warning or optional confirmation (or Yes at once without confirmation).
    void HandleOvercharge(PlayerAction* action, bool confirmation, std::function<void()> yes, std::function<void()> no,
                          const std::string& text);
    bool HandleForcedAction();
    void HandlePlayForcedAction(PlayerAction* action);
    bool HandleSubAction();
    static void RecordResourceToSpend(PlayerAction* action, EResourceType resource, int amount);
    void UpdateLastPlantConversionHighlight(int playerLocalId);
    void ShowLastPlantConversionCallout(int available);

    ECorporationType SelectedCorporation() const;
    CorporationSelectedCallback m_OnCorporationSelected;
    CardsSelectedCallback m_OnOndrelCardsSelected;
    CardsSelectedCallback m_OnCardsSelected;
    ActionSelectedCallback m_OnActionSelected;
    std::vector<int> m_FinalConvertionSelectedTileIDs;
    std::vector<int> m_HighlightedTiles;
    bool m_FirstPlantSelectionHasBeenAsked = false;
    TilesSelectedCallback m_OnPlantConversionSelected;
    DraftCardEvent* m_DraftCardEvent = nullptr;
    GlobalParameterSelectedCallback m_Callback;
    PlayerAction* m_SellPatentAction = nullptr;
    std::unique_ptr<QV_AIAgent> m_AIAgent;
    std::shared_ptr<QV_HumanAgent*> m_Handle;
};

// A human agent kept by a page or a tutorial step past one call, with its subscription to the selected cards.
// Get() is null once the agent is freed, and the subscription ends on Reset or with the link, without touching an
// agent that is gone: a seat's agent goes with its game, which can be left while its pages are still open.
class HumanAgentLink {
public:
    HumanAgentLink() = default;
    HumanAgentLink(const HumanAgentLink&) = delete;
    HumanAgentLink& operator=(const HumanAgentLink&) = delete;
    ~HumanAgentLink() { Reset(); }

    // Ends the subscription to the agent held until now, then holds agent (none: null), calling
    // onSelectedCardsChanged on each change of its selected cards when one is given.
    void Reset(QV_HumanAgent* agent = nullptr, std::function<void()> onSelectedCardsChanged = {});
    // Ends the subscription and keeps the agent.
    void Unsubscribe();
    QV_HumanAgent* Get() const;

private:
    std::weak_ptr<QV_HumanAgent*> m_Handle;
    engine::EventToken m_Token = 0;
};
