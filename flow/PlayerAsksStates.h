// The player set-up's take-backs: a nested machine runs a seat's opening choices in steps (corporation, solo
// hestrel tiles, Ondrel cards, starting project cards) and can step back to erase an earlier choice; the
// conditions let its inner graph return to the erased step's request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/FlowConditions.h"
#include "flow/QV_StateMachine.h"
#include "foundation/EnumInfo.h"

class IFlowGame;
class QV_PlayerBoardData;

enum class EPlayerAsksState : std::int32_t { Corporations = 0, HestrelsTiles = 1, OndrelCards = 2, ResearchCards = 3 };
ORVO_ENUM(EPlayerAsksState, Corporations, HestrelsTiles, OndrelCards, ResearchCards)

class PlayerAsksStep {
public:
    explicit PlayerAsksStep(EPlayerAsksState state) : m_State(state) {}
    virtual ~PlayerAsksStep() = default;
    EPlayerAsksState State() const { return m_State; }
    // Whether the step takes part in this game.
    virtual bool StepCondition(IFlowGame& game) const = 0;
    // Erases what the step chose.
    virtual void ResetStep(IFlowGame& game, int playerLocalId) = 0;

private:
    EPlayerAsksState m_State;
};

class PlayerAskCorporationStep : public PlayerAsksStep {
public:
    PlayerAskCorporationStep() : PlayerAsksStep(EPlayerAsksState::Corporations) {}
    bool StepCondition(IFlowGame&) const override { return true; }
    void ResetStep(IFlowGame& game, int playerLocalId) override;
};

class PlayerAskHestrelsTilesStep : public PlayerAsksStep {
public:
    PlayerAskHestrelsTilesStep() : PlayerAsksStep(EPlayerAsksState::HestrelsTiles) {}
    bool StepCondition(IFlowGame& game) const override;
    void ResetStep(IFlowGame& game, int playerLocalId) override;
};

class PlayerAskOndrelCardsStep : public PlayerAsksStep {
public:
    PlayerAskOndrelCardsStep() : PlayerAsksStep(EPlayerAsksState::OndrelCards) {}
    bool StepCondition(IFlowGame& game) const override;
    // The hand empties two frames later (the selection page is re-opened first).
    void ResetStep(IFlowGame& game, int playerLocalId) override;
};

class PlayerAskResearchCardsStep : public PlayerAsksStep {
public:
    PlayerAskResearchCardsStep() : PlayerAsksStep(EPlayerAsksState::ResearchCards) {}
    bool StepCondition(IFlowGame&) const override { return true; }
    void ResetStep(IFlowGame&, int) override {}
};

class HandlePlayerAsksState : public QV_StateMachine {
    SOLWEND_CONTENT_CLASS(HandlePlayerAsksState)
public:
    HandlePlayerAsksState();

    void InitializeData(IServiceProvider* provider) override;
    void CleanData() override;

    // The first take-back machine of the game's active state hierarchy, from the root down.
    static bool TryGetPlayerAsksState(IFlowGame* game, HandlePlayerAsksState*& state);
    // The back button's text for the state's previous step; empty with no state.
    static std::string GetBackLocalizationKey(const HandlePlayerAsksState* state);

    void GoToNextState();
    void GoToPreviousState();
    const std::function<void()>& OnGoToNextState() const { return m_OnGoToNextState; }
    const std::function<void()>& OnGoToPreviousState() const { return m_OnGoToPreviousState; }

    PlayerAsksStep* GetCurrentStep() const;
    EPlayerAsksState GetActiveStepState(int position) const;
    int ActiveStepCount() const { return static_cast<int>(m_ActiveSteps.size()); }
    EPlayerAsksState CurrentAskState() const { return m_CurrentAskState; }
    EPlayerAsksState PreviousAskState() const { return m_PreviousAskState; }
    int RequestedPlayerID() const { return m_RequestedPlayerID; }

private:
    std::vector<std::unique_ptr<PlayerAsksStep>> m_AllPlayerAsksSteps;
    std::vector<PlayerAsksStep*> m_ActiveSteps;
    EPlayerAsksState m_PreviousAskState = EPlayerAsksState::Corporations;
    EPlayerAsksState m_CurrentAskState = EPlayerAsksState::Corporations;
    int m_currentStateIndex = 0;
    std::function<void()> m_OnGoToPreviousState;
    std::function<void()> m_OnGoToNextState;
    int m_RequestedPlayerID = -1;
    IFlowGame* m_CurrentGameFlow = nullptr;
};

// The take-back machine's current step is the given one.
class CheckPlayerAsksStep : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(CheckPlayerAsksStep)
public:
    EPlayerAsksState m_PlayerAsksStateToCheck = EPlayerAsksState::Corporations;
    bool IsSatisfied() override;
};

// Conditions on the requested player's board.
class RequestedBoardCondition : public UFlowGameCondition {
protected:
    void OnBegin() override;
    void OnEnd() override { m_Board = nullptr; }
    QV_PlayerBoardData* m_Board = nullptr;
};

class HasPlayerRevertedCorporation : public RequestedBoardCondition {
    SOLWEND_CONTENT_CLASS(HasPlayerRevertedCorporation)
public:
    bool IsSatisfied() override;
};

class HasPlayerRevertedOndrelCards : public RequestedBoardCondition {
    SOLWEND_CONTENT_CLASS(HasPlayerRevertedOndrelCards)
public:
    bool IsSatisfied() override;
};

class HasPlayerRevertedHestrelsTiles : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(HasPlayerRevertedHestrelsTiles)
public:
    bool IsSatisfied() override;
};
