// The running game as the game-flow machines, phases and conditions see it. The running game implements it;
// tests implement it with small fixtures. Only presentation hooks have bodies: they answer at once without a view.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flow/FlowEvents.h"
#include "model/IGameModelContext.h"
#include "model/QV_CardTypes.h"
#include "model/QV_RulesTypes.h"

class Game;
class GameState;
class GameActionEventPlayer;
class IActionContext;
class IServiceProvider;
class QV_CustomSetupData;
class QV_GameData;
class QV_GameDataSet;
class SimpleStateMachine;
class IState;

// The parts of the in-game overlay that phases show and hide.
enum class EHudPageElements : std::int32_t {
    Callouts = 0,
    PlayerTabs = 1,
    GlobalParameters = 2,
    ActionButtons = 3,
    PlayerTray = 4,
    CheckGameStateToggle = 5,
    Deck = 6,
    GameOptionsButtons = 7,
};

// What the phases show of the game; the running game hands none when there is no view. Every operation answers
// at once by default, as it does while a game reloads.
class IFlowPresenter {
public:
    virtual ~IFlowPresenter() = default;
    // Calls the routine after the given seconds of game time (a timed sequence).
    virtual void Delay(float seconds, std::function<void()> routine)
    {
        (void)seconds;
        routine();
    }
    // A centred callout (localized text key, format argument or empty, seconds, the colour of a seat or -1, sound
    // id or empty); done runs when it is gone.
    virtual void ShowCallout(const std::string& textKey, const std::string& argument, float seconds, int colourSeat,
                             const std::string& sound, std::function<void()> done)
    {
        (void)textKey, (void)argument, (void)seconds, (void)colourSeat, (void)sound;
        if (done) done();
    }
    virtual bool HasFunctionalitiesEnabled() const { return true; }
    virtual void SetHasFunctionalitiesEnabled(bool enabled) { (void)enabled; }
    virtual int DisplayedPlayerLocalId() const { return -1; }
    virtual void SetPlayerTray(int playerLocalId) { (void)playerLocalId; }
    virtual void ShowHudElement(EHudPageElements element, bool shown) { (void)element, (void)shown; }
    virtual void EnableTopActionButtons(bool enabled) { (void)enabled; }
    virtual void ResetPlayerTabs() {}
    // The in-game menu's Settings and Forfeit buttons.
    virtual void EnableMenuSettingsAndForfeit(bool enabled) { (void)enabled; }
    // The global-parameter bars and counters show the live values without animation.
    virtual void RefreshGlobalParameters() {}
    virtual void RefreshGenerationCounter(bool playEffect) { (void)playEffect; }
    // One seat's production on screen (tray indicator, energy to heat, rating income, counters); done runs at
    // its end. The phase has already changed the model.
    virtual void AnimateProduction(int playerLocalId, std::function<void()> done)
    {
        (void)playerLocalId;
        done();
    }
    // The results page with the final scores.
    virtual void PushResultPage() {}
    // The planet camera zooms out and locks its zoom; false when there is no camera (done is then not called).
    virtual bool ZoomOutCamera(float seconds, std::function<void()> done)
    {
        (void)seconds, (void)done;
        return false;
    }
    // The hestrel board's solar-phase animation for a seat.
    virtual void AnimateHestrelsSolarPhase(int playerLocalId, std::function<void()> done)
    {
        (void)playerLocalId;
        done();
    }
    // Whether the overlay shows a callout now.
    virtual bool HasCallout() const { return false; }
    // A neutral tile appears on the board view.
    virtual void ShowNeutralTile(int tileId, EGridTileType type) { (void)tileId, (void)type; }
};

class IFlowStateContext;

class IFlowGame {
public:
    IFlowGame() = default;
    virtual ~IFlowGame() = default;

    // ---- the driver ----
    virtual bool IsPaused() const = 0;
    virtual bool IsReloadingGame() const = 0;
    // The root machine of the game flow; none before the flow is initialized.
    virtual SimpleStateMachine* GetRootStateMachine() = 0;
    // The innermost running state of the root machine.
    virtual IState* GetDeepestCurrentState() = 0;

    // ---- the table and the settings ----
    virtual bool IsOnline() const = 0;
    virtual const IQV_GameSettings* GetSettings() const = 0;
    virtual std::vector<int> GetGenerationPlayerOrder() const = 0;
    virtual std::vector<int> GetPlayersLocalIDs() const = 0;
    virtual int GetCurrentPlayerLocalId() const = 0;
    virtual int GetMyPlayerLocalId() const = 0;
    virtual bool AmIAllowedToPlay() const = 0;
    // This user's seat as the game server knows it; -1 offline.
    virtual int GetServerMyLocalId() const = 0;
    virtual bool IsPlayerOpponent(int playerLocalId) const = 0;
    virtual bool IsPlayerWaitingToReplay(int playerLocalId) const = 0;
    // The seat's actions left in its turn.
    virtual void SetNbActionsLeft(int playerLocalId, int value) = 0;
    virtual EGameVariant GetVariantType() const = 0;
    virtual bool IsExtensionUsed(EGameExtension extension) const = 0;
    virtual bool UseOndrelPhase() const = 0;
    virtual bool UseDrovia() const = 0;
    virtual bool UseDroviaSolarPhase() const = 0;
    virtual bool UseHestrels() const = 0;
    virtual bool IsDraftUsed() const = 0;
    virtual bool IsPassAndPlayGame() const = 0;
    // The custom set-up of a tutorial or prepared game; none in ordinary play.
    virtual const QV_CustomSetupData* GetCustomSetupData() const = 0;
    bool IsCustomGame() const { return GetCustomSetupData() != nullptr; }
    bool IsSoloModeGame() const { return GetVariantType() == EGameVariant::SoloMode; }
    // The game's stored event log and replay cursor.
    virtual GameState* GetGameState() = 0;

    // ---- the rules ----
    virtual QV_GameData* GetGameData() = 0;
    virtual const QV_GameDataSet* GetGameDataSet() const = 0;
    virtual IActionContext* GetActionContext() = 0;
    virtual IGameModelContext* GetModelContext() = 0;
    virtual GameActionEventPlayer* GetEventPlayer() = 0;
    // Whether the animations of a seat's moves are skipped (for an opponent's or one's own).
    virtual bool ShouldSkipAnimation(bool forOpponent) const = 0;
    // The user's display preference: the tray follows the current player (none without a view).
    virtual bool DoAutomaticallySwitchToCurrentPlayer() const { return false; }

    // The seat's action bank gets its built-in actions anew (after it was emptied).
    virtual void InitializeActionBank(int playerLocalId) = 0;

    // Whether the seat's passive-effect bank holds the public Redere effect.
    virtual bool HasRederePublicEffect(int playerLocalId) const = 0;

    // ---- the running game's flags ----
    virtual bool InitializationComplete() const = 0;
    virtual std::map<EGameExtension, bool>& SolarPhasesComplete() = 0;
    // Sets the extension's solar-phase step; once every step is done the solar phase is complete.
    virtual void CompleteSolarPhaseStep(EGameExtension extension, bool done) = 0;
    virtual bool GiveRedereEffectPhaseHandledComplete() const = 0;

    // ---- presentation; none when no view is installed ----
    virtual IFlowPresenter* GetPresenter() { return nullptr; }

    // The game as the request, handling and set-up states reach it; none when it does not serve them.
    virtual IFlowStateContext* GetFlowStateContext();

    // ---- the events of this game's flow; held shared, so that a listener left behind unsubscribes safely ----
    FlowEvents& GameFlowEvents() { return *m_FlowEvents; }
    const std::shared_ptr<FlowEvents>& FlowEventsHandle() const { return m_FlowEvents; }

protected:
    // A view of a game that tells that game's own flow events.
    explicit IFlowGame(std::shared_ptr<FlowEvents> events) : m_FlowEvents(std::move(events)) {}

private:
    std::shared_ptr<FlowEvents> m_FlowEvents = std::make_shared<FlowEvents>();
};

// The running game behind a provider's current game; none outside a game.
IFlowGame* FlowGameOf(IServiceProvider* provider);
