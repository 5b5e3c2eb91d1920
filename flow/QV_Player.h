// A seat of a running game: it routes every decision to the agent that is to decide and turns the answer into
// the provided event (or plays the chosen action).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "flow/FlowStateContext.h"
#include "flow/GameInfo.h"
#include "flow/ISolwendAgent.h"
#include "model/QV_CardTypes.h"
#include "model/QV_RulesTypes.h"

class EventProvider;
class IServiceProvider;
class PlayerAction;
class QV_AIAgent;
class QV_Game;
class QV_HumanAgent;
class QV_Player;
struct ActionSelection;
enum class EActionType : std::int32_t;

struct EndTurnArgs {
    QV_Player* Player = nullptr;
};
struct PlayerStartActionPhaseArgs {
    QV_Player* CurrentPlayer = nullptr;
};
struct ActionSelectedArgs {
    QV_Player* Player = nullptr;
    PlayerAction* SelectedAction = nullptr;
};

// The seat's own question to the interface: a yes/no confirmation (the game's views, GameViews::Player). Without
// one the answer is yes at once (headless runs and tests).
class IQV_PlayerPresenter {
public:
    virtual ~IQV_PlayerPresenter() = default;
    // Title and text are localization keys.
    virtual void ShowYesNo(const std::string& titleKey, const std::string& textKey, std::function<void()> yes,
                           std::function<void()> no) = 0;
    // A one-button pop-up; the callback runs when it is closed.
    virtual void ShowYesOnly(const std::string& textKey, std::function<void()> closed) = 0;
    // The HUD's tray shows this seat.
    virtual void SetPlayerTray(int playerLocalId) = 0;
    // The user's setting that shows the opponents' end of turn.
    virtual bool DoShowOpponentEndTurn() const = 0;
};

class QV_Player : public Fennick::CorvaneModule::Player, public IFlowSeat {
public:
    static constexpr int NEUTRAL_PLAYER_ID = -1;

    // The seat of the arguments ends its turn, then its game's flow events tell EndTurn (none without a seat).
    // The seat's game's flow events tell PlayerStartActionPhase when it is asked for an action.
    static void RaiseEndTurn(void* sender, const EndTurnArgs& args);

    QV_Player(std::optional<quillory::Player> record, Fennick::CorvaneModule::EPresence presence, std::string name);
    ~QV_Player() override;

    ESortingMethod CardSortingMethod{};
    int CardSortingModifier = 0;
    ESortingMethod PlayedCardSortingMethod{};
    int PlayedCardSortingModifier = 0;
    // Invoked after every assignment of NbActionsLeft.
    std::function<void()> OnNbActionPerTurnReset;
    // The agent that received the last request.
    Fennick::CorvaneModule::BaseAgent* PlayingAgent = nullptr;

    bool FinalPlantConversionCompleted() const { return m_FinalPlantConversionCompleted; }
    void SetFinalPlantConversionCompleted(bool value);
    int NbActionsLeft() const override { return nbActionLeft; }
    void SetNbActionsLeft(int value) override;
    bool WaitToStartReplay() const { return m_WaitToStartReplay; }
    void SetWaitToStartReplay(bool value) { m_WaitToStartReplay = value; }
    void SetShouldSkipReplayPopup(bool value) { m_SkipNextReplayPopup = value; }
    bool ShouldSkipNextReplayPopup() const { return m_SkipNextReplayPopup; }

    // Identity and agent kind.
    int LocalID() const override;
    bool IsAI() const;
    bool IsHuman() const;
    bool IsOpponent() const;
    bool IsMe() const override { return Player::IsMe(); }
    EFlowAgentKind AgentKind() const override;
    bool TryGetAgentAsHuman(QV_HumanAgent*& agent) const;
    bool TryGetAgentAsAI(QV_AIAgent*& agent) const;
    QV_AIAgent* AIAgent() const;
    EAILevel AILevel() const override;
    // The agent that decides when the playing player is the given seat.
    Fennick::CorvaneModule::BaseAgent* GetPlayingAgent(int playingPlayerLocalId) const;

    // Decision requests.
    void SelectCorporation(const std::vector<ECorporationType>& offered, int playingPlayerLocalId) override;
    void SelectOndrelCards(const std::vector<int>& offered, int playingPlayerLocalId) override;
    void SelectCardsToPurchase(const std::vector<int>& offered, int playingPlayerLocalId) override;
    void SelectOndrelAction(int playingPlayerLocalId) override;
    void SelectAction(int playingPlayerLocalId) override;
    void SelectDraftCard(int countToSelect) override;
    void RequestLastPlantConversion(int playingPlayerLocalId) override;
    // With useHelperAI a human seat's own AI agent chooses.
    void SelectSolarPhaseGlobalParameter(bool useHelperAI, std::function<void(int)> callback) override;
    // The final conversion's action comes with the plant-conversion actions; until then none (logged).
    GameActionEventPtr CreateLastPlantConversionAction(const std::vector<int>& tileIds) override;

    // A human's choice from the HUD or a card view during a game-action request.
    void HandleSelectActionSelection(EActionType type, const ActionSelection& selection);
    // One final greenery conversion on the tile, played at once; done runs when the play completes.
    void ConvertPlantOnTile(int tileId, std::function<void()> done);

    // Answers with an action.
    void OnActionSelected(PlayerAction* action);
    void OnGameActionEventInput(PlayerAction* action);

    void EndTurnReplayPopup() override;
    // A human agent forgets its card selection.
    void ClearSelectedCards() override;

    // Lifecycle.
    void Begin(IServiceProvider* serviceProvider);
    void End();
    void Dispose() { Dispose(true); }
    void Dispose(bool disposing);

    // The game the seat was begun in, while it is alive (none once it is freed: the seat outlives it in the
    // settings, and an answer that comes after the game is gone is dropped).
    QV_Game* Game() const;
    // The game's seat presenter; none in a headless game.
    IQV_PlayerPresenter* Presenter() const;
    EventProvider* GetEventProvider() const;

private:
    void OnEndTurn(void* sender, const EndTurnArgs& args);
    ISolwendAgent* AskAgent(int playingPlayerLocalId);
    void OnCorporationSelected(ECorporationType corporation);
    void OnOndrelCardsSelected(const std::vector<int>& cards);
    void OnCardsSelected(const std::vector<int>& cards);
    void OnLastPlantConvertionSelected(const std::vector<int>& tiles);
    void AnswerWithAction(PlayerAction* action);

    bool m_FinalPlantConversionCompleted = false;
    int nbActionLeft = 0;
    bool m_WaitToStartReplay = false;
    bool m_SkipNextReplayPopup = false;
    std::weak_ptr<QV_Game*> m_Game;
    bool m_IsDisposed = false;
};
