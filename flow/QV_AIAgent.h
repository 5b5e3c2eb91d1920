// The AI's decisions for a seat: by the AI points of the candidate actions, with per-level rules for the
// opening and research choices.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/BaseAgent.h"
#include "flow/ISolwendAgent.h"
#include "model/QV_CardTypes.h"
#include "model/QV_RulesTypes.h"

class PlayerAction;
class QV_Game;
class QV_Player;
class QV_PlayerBoardData;

// What the AI shows of its solar-phase choice: a centred callout that answers when it ends (the game's views,
// GameViews::AIAgent). Without one the callout ends at once.
class IAIAgentPresenter {
public:
    virtual ~IAIAgentPresenter() = default;
    // Hides a callout being shown, then shows the text for the duration and calls back when it ends.
    virtual void ShowCallout(const std::string& text, float durationSeconds, std::function<void()> ended) = 0;
};

class QV_AIAgent : public Fennick::CorvaneModule::AiAgent, public ISolwendAgent {
public:
    explicit QV_AIAgent(Fennick::CorvaneModule::Player* owner);

    EAILevel AILevel = EAILevel::None;
    bool HasToPass = false;
    // The seat is played as a person plays it through the interface (the simulator's stand-in for a human seat):
    // in a tutorial game it keeps to the tutorial's limits, as a human seat's own AI does.
    bool PlaysAsPerson = false;

    void SetAILevel(EAILevel level) { AILevel = level; }
    QV_Player* Seat() const;
    PlayerAction* SelectedAction() const { return m_SelectedAction; }

    // The seat's available actions that can be played, each tested afresh.
    std::vector<PlayerAction*> GetActionsAllowedToPlay() const;
    // The candidate with the highest AI points; the earlier one on a tie; none when no candidate beats -1000.
    virtual PlayerAction* GetMostOptimalPlayerAction(const std::vector<PlayerAction*>& candidates, int playerId);
    // How many cards the seat can afford to buy now.
    int EvaluateCardBuyingLimit() const;

    void SelectCorporation(std::vector<ECorporationType>& offered, CorporationSelectedCallback callback) override;
    void SelectOndrelCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback) override;
    void SelectCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback) override;
    void SelectPlantConversion(TilesSelectedCallback callback) override;
    void SelectDraftCard(DraftCardEvent& event, int countToSelect) override;
    void SelectSolarPhaseGlobalParameter(GlobalParameterSelectedCallback callback) override;
    void SelectOndrelAction(ActionSelectedCallback callback) override;
    void SelectAction(ActionSelectedCallback callback) override;
    // Not supported: an AI seat's final conversion ends with its SelectPlantConversion answer.
    void HandleLastPlantConversion() override;

protected:
    PlayerAction* GetForcedAction();
    PlayerAction* GetTradeSubAction();
    void CallForActionSelected();

private:
    QV_Game* CurrentGame() const;
    QV_PlayerBoardData* Board() const;
    int LocalId() const;
    void RaiseEndTurn();
    // A human seat's own AI, or one that plays as a person.
    bool StandsForPerson() const;
    // In a tutorial game, an AI that stands for a person keeps to TutorialLimits.
    bool KeepsToTutorialLimits() const;
    // Pooled card actions for the offered ids; released with ReleaseCandidates.
    std::vector<PlayerAction*> BuildCardCandidates(const std::vector<int>& cardIds, bool ondrel) const;
    static void ReleaseCandidates(std::vector<PlayerAction*>& candidates);

    std::vector<EGlobalParameter> m_AvailableGlobalParameterDuringSolarPhase;
    ActionSelectedCallback m_OnActionSelected_callback;
    PlayerAction* m_SelectedAction = nullptr;
    // The last corporation this agent chose; the set-up purchase is asked before the seat's board has it.
    ECorporationType m_ChosenCorporation = ECorporationType::None;
};
