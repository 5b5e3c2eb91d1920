// What the game flow, the model and the actions show on the HUD, served by the HUD page's elements: callouts,
// timed sequences, the tray, tabs and parameter bars, the deck counter, the game log and the seats' yes/no
// questions. Registered once with the presenter bridge. Without a HUD page every call completes at once.
#pragma once

#include <functional>
#include <vector>

#include "actions/IScoreActionView.h"
#include "flow/FlowStateContext.h"
#include "flow/IFlowGame.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_Player.h"
#include "model/IGameModelContext.h"
#include "ui/common/GameSceneViews.h"

namespace UI {

class HudPresenter : public IFlowPresenter,
                     public IGameModelPresenter,
                     public IFlowStatesPresenter,
                     public IScoreActionView,
                     public IGameLogView,
                     public IQV_PlayerPresenter,
                     public IAIAgentPresenter {
public:
    static HudPresenter& Instance();
    // Registers every view of this presenter with the bridge.
    static void Register();

    // IFlowPresenter
    void Delay(float seconds, std::function<void()> routine) override;
    void ShowCallout(const std::string& textKey, const std::string& argument, float seconds, int colourSeat,
                     const std::string& sound, std::function<void()> done) override;
    bool HasFunctionalitiesEnabled() const override;
    void SetHasFunctionalitiesEnabled(bool enabled) override;
    int DisplayedPlayerLocalId() const override;
    void SetPlayerTray(int playerLocalId) override;
    void ShowHudElement(EHudPageElements element, bool shown) override;
    void EnableTopActionButtons(bool enabled) override;
    void ResetPlayerTabs() override;
    void EnableMenuSettingsAndForfeit(bool enabled) override;
    void RefreshGlobalParameters() override;
    void RefreshGenerationCounter(bool playEffect) override;
    void AnimateProduction(int playerLocalId, std::function<void()> done) override;
    void PushResultPage() override;
    bool ZoomOutCamera(float seconds, std::function<void()> done) override;
    void AnimateHestrelsSolarPhase(int playerLocalId, std::function<void()> done) override;
    bool HasCallout() const override;

    // IGameModelPresenter
    void SetCardNumberLeftInDeck(int cardsLeft, int cardsDiscarded) override;
    void LogCardsShuffle() override;
    void DisplayReshuffleNotification() override;
    void ShowCallout(const std::string& textKey, float duration) override;

    // IFlowStatesPresenter
    void PopAllPagesButHudAndHestrels() override;
    void ShowPopupYesOnly(const std::string& title, const std::string& text, std::function<void()> onOk) override;
    std::string GetLocalizedText(const std::string& key) override;
    std::string GetPlayerColorName(int playerLocalId) override;
    void ShowGlobalParameters() override;
    void ShowPlayerTrayAndTabs(bool shown) override;
    void ShowPlayerTabs() override;
    void RefreshGlobalParameters(bool animate) override;
    void PlaySound(const std::string& soundId) override;
    void TriggerReorderAnimation(std::function<void()> done) override;
    void TriggerMoneyAnimation(int playerLocalId, int moneyAfter, int change, std::function<void()> done) override;
    void RefreshPlayerTray(int playerLocalId) override;
    void SolarPhaseCalloutBegin() override;
    void LogPlayerAction(const GameActionEvent& event) override;
    void OnActionDone(const GameActionEvent& event, std::function<void()> done) override;
    void LogSolarPhase(const IEvent& event) override;
    // A seat played here chooses its set-up tiles on the Hestrel board; any other seat takes the first offered.
    void OpenHestrelsSelection(int playerLocalId, const std::vector<EHestrelType>& offered, int amount,
                               std::function<void(const std::vector<EHestrelType>&)> done) override;
    void CloseHestrelsSelection() override;

    // IScoreActionView
    void SetGlobalParameterValue(EGlobalParameter parameter, int value, bool animate) override;
    bool AnimateVovavedavuroRating(int playerId, int rating, std::function<void()> done) override;
    void ShowResourceChange(int playerId, EResourceType type, int amount) override;
    void PlaySequence(const std::vector<HudSequenceStep>& steps, std::function<void()> done) override;

    // IGameLogView
    std::unique_ptr<IGameLogger> CreateGameLogger(QV_Game& game) override;

    // IQV_PlayerPresenter
    void ShowYesNo(const std::string& titleKey, const std::string& textKey, std::function<void()> yes,
                   std::function<void()> no) override;
    void ShowYesOnly(const std::string& textKey, std::function<void()> closed) override;
    bool DoShowOpponentEndTurn() const override { return false; }

    // IAIAgentPresenter
    void ShowCallout(const std::string& text, float durationSeconds, std::function<void()> ended) override;

    // Runs the delayed routines whose time has come (once a frame).
    void Tick(float deltaSeconds);
    std::size_t PendingDelays() const { return m_Delays.size(); }
    // Drops the routines of a game that is gone.
    void Reset();
    // Whether the HUD's feedback of the acting seat is skipped now.
    static bool SkipAnimations();

private:
    struct Pending {
        float Remaining = 0.f;
        std::function<void()> Routine;
    };
    std::vector<Pending> m_Delays;
    engine::EventToken m_Hook = 0;
};

}  // namespace UI
