// What the request, handling, bookkeeping, set-up and commit states need of the running game beyond what the
// machines and phases need: the seats as the requests ask them, the table's hand-overs, the views that show a
// move, and the rules the running game carries out. The running game implements it; tests use small fakes.
// Only presentation operations have bodies: they answer at once, as they do while a game reloads or with no view.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/EPhase.h"
#include "flow/IFlowGame.h"
#include "model/GameActionEvent.h"
#include "model/QV_CardTypes.h"
#include "model/QV_RulesTypes.h"

class IEvent;
namespace Fennick::CorvaneModule {
class IServerConnectionHandler;
}
struct GameVariantDataInfo;

// The agent kinds that decide for a seat, as the flow tells them apart.
enum class EFlowAgentKind : std::int32_t { None = 0, Human = 1, AI = 2 };

// One seat of the table, as the request states ask it; the seat routes each request to the agent that decides.
class IFlowSeat {
public:
    virtual ~IFlowSeat() = default;
    virtual int LocalID() const = 0;
    virtual int NbActionsLeft() const = 0;
    virtual void SetNbActionsLeft(int value) = 0;
    // The kind of the seat's own agent.
    virtual EFlowAgentKind AgentKind() const = 0;
    // The kind of the agent that decides when the given seat plays for this one (a human seat played from
    // another seat is decided by its helper AI).
    EFlowAgentKind PlayingAgentKind(int playingPlayerLocalId) const
    {
        return playingPlayerLocalId != LocalID() && AgentKind() == EFlowAgentKind::Human ? EFlowAgentKind::AI
                                                                                         : AgentKind();
    }
    bool IsAI() const { return AgentKind() == EFlowAgentKind::AI; }
    bool IsHuman() const { return AgentKind() == EFlowAgentKind::Human; }
    // Online the connected user's seat; offline always true.
    virtual bool IsMe() const = 0;
    bool IsOpponent() const { return IsMe() ? IsAI() : true; }
    // The level of the seat's AI agent, or of a human seat's helper AI.
    virtual EAILevel AILevel() const = 0;

    virtual void SelectAction(int playingPlayerLocalId) = 0;
    virtual void SelectOndrelAction(int playingPlayerLocalId) = 0;
    virtual void SelectCorporation(const std::vector<ECorporationType>& offered, int playingPlayerLocalId) = 0;
    virtual void SelectOndrelCards(const std::vector<int>& offered, int playingPlayerLocalId) = 0;
    virtual void SelectCardsToPurchase(const std::vector<int>& offered, int playingPlayerLocalId) = 0;
    virtual void SelectDraftCard(int countToSelect) = 0;
    virtual void RequestLastPlantConversion(int playingPlayerLocalId) = 0;
    // The solar-phase choice as an EGlobalParameter value; with useHelperAI a human seat's own AI chooses.
    virtual void SelectSolarPhaseGlobalParameter(bool useHelperAI, std::function<void(int)> callback) = 0;
    // The final plant conversion replayed from its tile list: the event of the conversion action.
    virtual GameActionEventPtr CreateLastPlantConversionAction(const std::vector<int>& tileIds) = 0;
    // Offline with several humans: the turn-done pop-up that holds back a replay.
    virtual void EndTurnReplayPopup() {}
    // A human agent forgets its remembered set-up selections.
    virtual void ClearSelectedCards() {}
};

// The views the states drive. Every operation answers at once by default.
class IFlowStatesPresenter {
public:
    virtual ~IFlowStatesPresenter() = default;
    virtual void PopAllPagesButHudAndHestrels() {}
    // A one-button pop-up; title and text are already localized.
    virtual void ShowPopupYesOnly(const std::string& title, const std::string& text, std::function<void()> onOk)
    {
        (void)title;
        (void)text;
        if (onOk) onOk();
    }
    virtual std::string GetLocalizedText(const std::string& key) { return key; }
    virtual std::string GetPlayerColorName(int playerLocalId) { return std::to_string(playerLocalId); }
    virtual void ShowGlobalParameters() {}
    virtual void ShowPlayerTrayAndTabs(bool shown) { (void)shown; }
    virtual void ShowPlayerTabs() {}
    virtual void RefreshGlobalParameters(bool animate) { (void)animate; }
    virtual void PlaySound(const std::string& soundId) { (void)soundId; }
    virtual void TriggerReorderAnimation(std::function<void()> done) { done(); }
    virtual void TriggerMoneyAnimation(int playerLocalId, int moneyAfter, int change, std::function<void()> done)
    {
        (void)playerLocalId;
        (void)moneyAfter;
        (void)change;
        done();
    }
    virtual void RefreshPlayerTray(int playerLocalId) { (void)playerLocalId; }
    virtual void SolarPhaseCalloutBegin() {}
    virtual bool HasCallout() const { return false; }
    virtual void RedrawBoardBasedOnGameData() {}
    // The game log.
    virtual void LogPlayerAction(const GameActionEvent& event) { (void)event; }
    virtual void OnActionDone(const GameActionEvent& event, std::function<void()> done)
    {
        (void)event;
        done();
    }
    virtual void LogSolarPhase(const IEvent& event) { (void)event; }
    // The Hestrel board's selection page; without a view the first tiles offered are taken.
    virtual void OpenHestrelsSelection(int playerLocalId, const std::vector<EHestrelType>& offered, int amount,
                                       std::function<void(const std::vector<EHestrelType>&)> done)
    {
        (void)playerLocalId;
        const std::size_t count = std::min<std::size_t>(offered.size(), static_cast<std::size_t>(std::max(amount, 0)));
        done(std::vector<EHestrelType>(offered.begin(), offered.begin() + static_cast<std::ptrdiff_t>(count)));
    }
    virtual void CloseHestrelsSelection() {}
};

// The running game as these states reach it. What the machines and phases ask of the game as well (its table,
// settings and rules) the states ask the game itself.
class IFlowStateContext {
public:
    IFlowStateContext() = default;
    virtual ~IFlowStateContext() = default;
    IFlowStateContext(const IFlowStateContext&) = delete;
    IFlowStateContext& operator=(const IFlowStateContext&) = delete;
    // The game this context belongs to.
    virtual IFlowGame& FlowGame() = 0;
    const IFlowGame& FlowGame() const { return const_cast<IFlowStateContext*>(this)->FlowGame(); }
    // Seats and the table.
    virtual IFlowSeat* GetSeat(int playerLocalId) = 0;
    virtual int GetUserAllowedToPlayLocalID() const = 0;
    // The current player becomes that seat.
    virtual void ChangePlayerToNextPlayer(int playerLocalId) = 0;
    // The generation order turns to the next generation's.
    virtual void ChangeGenerationOrder() = 0;
    virtual bool IsDevicePassedToHuman(int playerLocalId) const = 0;
    virtual bool IsPlayerReplaced(int playerLocalId) const = 0;
    virtual bool IsPlayerResumingSynchronousGame(int playerLocalId) const = 0;
    // 0 for a game the server has not numbered.
    virtual std::int64_t GetGameID() const = 0;
    // The seat colours, one per seat in seat order (this user's human seat gets the preferred colour).
    virtual std::vector<int> GetPlayerColorOrder(int playerCount) const;

    // Settings beyond the machines' needs.
    virtual const GameVariantDataInfo* GetVariantData() const = 0;
    virtual bool UseExtendedStart() const = 0;
    virtual bool UseBeginnerCorporation() const = 0;
    // The developer set-up keeps the Hestrel tiles already in the game instead of asking.
    virtual bool SkipHestrelsSelection() const = 0;

    // The driver.
    virtual void SetPaused(bool paused) = 0;
    virtual void SetIsReplay(bool replay) = 0;
    virtual EPhase GetCurrentPhase();

    // The running game.
    virtual void ResetAllPlayerActionCachedValues() = 0;
    virtual void SetGiveRedereEffectPhaseHandledComplete(bool complete) = 0;
    // The game data taken back from a stash replaces the live one.
    virtual void ForceSetGameData(std::unique_ptr<QV_GameData> data) = 0;
    // Writes the running game's local save; false when it has none or is a tutorial.
    virtual bool SaveCurrentGame() = 0;
    // The local save's event log becomes the game state's (when the game has a local save).
    virtual void UpdateLocalSaveGameState() = 0;
    // Leaves the game for the background page, without forfeit.
    virtual void QuitGameToMenu() = 0;
    // The game-server client's connection handler; the installed one by default, none offline.
    virtual Fennick::CorvaneModule::IServerConnectionHandler* GetServerConnectionHandler();
    // None when no view is installed.
    virtual IFlowStatesPresenter* GetStatesPresenter() { return nullptr; }

    // Rules carried out by the running game and its collaborators.
    // The solar phase's ocean on the slot: board view and board data, no payout.
    virtual void PlaceSolarPhaseOcean(int playerLocalId, int tileId) = 0;
    // A human picks the solar phase's ocean slot; the callback gets the slot id.
    virtual void AskOceanSlot(int playerLocalId, std::function<void(int)> done) = 0;
    // Each player's triggered effects that react to a solar-phase raise play their actions at once.
    virtual void PlaySolarPhaseTriggeredEffects(EGlobalParameter parameter) = 0;
    // A human picks the Redere reward on its page: 0 the microbes on the corporation, 1 the credits. Without a
    // view the credits are taken.
    virtual void AskRedereReward(int playerLocalId, int microbes, std::function<void(int)> done)
    {
        (void)playerLocalId;
        (void)microbes;
        done(1);
    }
    // The public Redere effect enters the seat's passive-effect bank (HasRederePublicEffect tells whether it is).
    virtual void GiveRederePublicEffect(int playerLocalId) = 0;
    // The chosen corporation's passive effects enter the player's bank.
    virtual void InstallCorporationPassiveEffects(int playerLocalId) = 0;
    // The chosen corporation's blue actions, victory-point rule and forced action.
    virtual void InstallCorporationActions(int playerLocalId) = 0;
    // The reactions of the effects triggered so far play; done runs when they have.
    virtual void PlayTriggeredPassives(std::function<void()> done) = 0;
    // Registers the live Hestrel tiles and their actions for the players.
    virtual void RegisterHestrelsAndActions(const std::vector<int>& hestrelTypes) = 0;
    // The custom set-up's tags and resources of one player, again after its banks were reset.
    virtual void SetupCustomPlayer(int playerLocalId) = 0;
    // When the set-up take-back state is current it moves to its next step; false when it is not.
    virtual bool TryGoToNextTakeBackStep() = 0;

    // The running game behind a provider; none outside a game or when it does not serve these states.
    static IFlowStateContext* Of(IServiceProvider* provider);
    // The presenter, or one that answers at once.
    IFlowStatesPresenter& StatesPresenter();
    static IFlowStatesPresenter& NullPresenter();
};
