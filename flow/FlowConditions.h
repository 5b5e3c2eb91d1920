// The conditions the game-flow graph tests the game with: phase ends and the general vocabulary.
#pragma once

#include <functional>
#include <vector>

#include "flow/FlowGameLookup.h"
#include "flow/USerializableState.h"
#include "model/QV_CardTypes.h"
#include "model/QV_RulesTypes.h"

class EndGamePhase;
class EventHistory;
class EventProvider;
class IFlowGame;
class IFlowPresenter;
class PlayerOrderPhase;
class QV_GameData;
class QV_PlayerBoardData;

// Whether every seat of the game is decided elsewhere (a game only watched here).
bool IsEverySeatDecidedElsewhere(IFlowGame* game);

// A condition that keeps the provider and the running game from Begin to End.
class UFlowGameCondition : public USerializableCondition {
public:
    void Begin(IServiceProvider* provider) override;
    void End() override;

protected:
    virtual void OnBegin() {}
    virtual void OnEnd() {}
    QV_GameData* GameData() const;
    IServiceProvider* m_Provider = nullptr;
    IFlowGame* m_Game = nullptr;

private:
    FlowGameLookup m_FlowGame;
};

// ---- phase ends ----

class EndInitializationPhaseCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(EndInitializationPhaseCondition)
public:
    bool IsSatisfied() override;
};

class EndProductionPhaseCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(EndProductionPhaseCondition)
public:
    bool IsSatisfied() override;
};

// Holds once the first seat of the generation order differs from the one at the last phase start.
class EndPlayerOrderPhaseCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(EndPlayerOrderPhaseCondition)
public:
    bool IsSatisfied() override;

protected:
    void OnBegin() override;
    void OnEnd() override;

private:
    std::vector<int> m_StartingPhasePlayerOrder;
    std::function<void()> m_StopPhaseStart;
};

class EndSolarPhaseCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(EndSolarPhaseCondition)
public:
    bool IsSatisfied() override;
};

class EndGiveRedereEffectPhaseCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(EndGiveRedereEffectPhaseCondition)
public:
    bool IsSatisfied() override;
};

class EndEndGamePhaseCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(EndEndGamePhaseCondition)
public:
    bool IsSatisfied() override;

protected:
    void OnBegin() override;
    void OnEnd() override { m_EndGamePhase = nullptr; }

private:
    EndGamePhase* m_EndGamePhase = nullptr;
    StateOfTypeUnder<EndGamePhase> m_EndGamePhaseOfRoot;
};

// ---- the vocabulary ----

#define SOLWEND_FLOW_CONDITION(Name)         \
    class Name : public UFlowGameCondition { \
        SOLWEND_CONTENT_CLASS(Name)          \
    public:                                  \
        bool IsSatisfied() override;         \
    };

SOLWEND_FLOW_CONDITION(AmIAllowedToPlayCondition)
SOLWEND_FLOW_CONDITION(CanIncreaseGlobalParameter)
SOLWEND_FLOW_CONDITION(HasPendingEventCondition)
// Every seat of the table is decided elsewhere: the game is only watched here, so this table makes no event of
// its own (a hand-over waits for the one the players' log brings).
SOLWEND_FLOW_CONDITION(IsTableWatchedOnlyCondition)
SOLWEND_FLOW_CONDITION(HasSaveEventCondition)
SOLWEND_FLOW_CONDITION(HasSimultaneousTurnBufferedEvent)
SOLWEND_FLOW_CONDITION(HasRederePublicEffect)
SOLWEND_FLOW_CONDITION(HasStashedGameData)
SOLWEND_FLOW_CONDITION(IsCurrentPlayerOpponent)
SOLWEND_FLOW_CONDITION(IsCustomGame)
SOLWEND_FLOW_CONDITION(IsDraft)
SOLWEND_FLOW_CONDITION(IsLastPlayerCondition)
SOLWEND_FLOW_CONDITION(IsOnline)
SOLWEND_FLOW_CONDITION(IsPassAndPlay)
SOLWEND_FLOW_CONDITION(IsPendingEventOpponentCondition)
SOLWEND_FLOW_CONDITION(IsPlayingAfterRedere)
SOLWEND_FLOW_CONDITION(IsProvidedEventPlayerChange)
SOLWEND_FLOW_CONDITION(IsRedereUsedCondition)
SOLWEND_FLOW_CONDITION(IsUsedOndrelPhase)
SOLWEND_FLOW_CONDITION(IsUsedSolarPhase)
SOLWEND_FLOW_CONDITION(ReorderAfterSolarPhaseCondition)

#undef SOLWEND_FLOW_CONDITION

class CheckGameVariant : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(CheckGameVariant)
public:
    EGameVariant m_VariantToCheck = EGameVariant::Any;
    bool IsSatisfied() override;
};

class CheckIfExtensionIsUsedCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(CheckIfExtensionIsUsedCondition)
public:
    EGameExtension m_ExtensionToCheck = EGameExtension::None;
    bool IsSatisfied() override;
};

class GenerationNumberCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(GenerationNumberCondition)
public:
    int m_GenerationNumberRequired = 0;
    bool IsSatisfied() override;
};

// The deck and discard pile hold enough cards for every seated player to research.
class HasEnoughCardsToResearch : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(HasEnoughCardsToResearch)
public:
    int m_CardCountToDraw = 4;
    bool IsSatisfied() override;

protected:
    void OnBegin() override;

private:
    int m_PlayerCount = 0;
};

class IsCalloutFinished : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(IsCalloutFinished)
public:
    bool IsSatisfied() override;

protected:
    void OnBegin() override;
    void OnEnd() override { m_Callout = nullptr; }

private:
    IFlowPresenter* m_Callout = nullptr;
};

class IsExtensionSolarPhaseCompletedCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(IsExtensionSolarPhaseCompletedCondition)
public:
    EGameExtension m_ExtensionToCheck = EGameExtension::None;
    bool IsSatisfied() override;

protected:
    void OnBegin() override;
};

class IsPlayerOrderPhaseReadyToHandleCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(IsPlayerOrderPhaseReadyToHandleCondition)
public:
    bool IsSatisfied() override;

protected:
    void OnBegin() override;
    void OnEnd() override { m_PlayerOrderPhase = nullptr; }

private:
    PlayerOrderPhase* m_PlayerOrderPhase = nullptr;
    StateOfTypeUnder<PlayerOrderPhase> m_PlayerOrderPhaseOfRoot;
};

// Holds when the player who was current at Begin no longer waits to start the replay.
class IsPlayerWaitToReplay : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(IsPlayerWaitToReplay)
public:
    bool IsSatisfied() override;

protected:
    void OnBegin() override;

private:
    int m_Player = -1;
};

// Holds for the current player when it is the generation's first player and allowed to play.
class IsWorldGovernement : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(IsWorldGovernement)
public:
    bool IsSatisfied() override;
    int WorldGovernmentPlayer() const { return m_WorldGovernmentPlayer; }

protected:
    void OnBegin() override;
    void OnEnd() override { m_WorldGovernmentPlayer = -1; }

private:
    int m_WorldGovernmentPlayer = -1;
};

// Holds on the last generation: a solo game's generation limit, else a fully terraformed planet (oceans,
// temperature and oxygen; the second planet's scale does not count).
class LastTurnCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(LastTurnCondition)
public:
    int LastGenInSolo = 14;
    int LastGenInSoloWithOndrel = 12;
    bool IsSatisfied() override;
};

class SoloLastTurnCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(SoloLastTurnCondition)
public:
    int m_LastGenerationNumber = 14;
    int LastGenerationNumber() const { return m_LastGenerationNumber; }
    bool IsSatisfied() override;
};

// Whether other players still have to answer a sub-action before the turn goes on.
class NeedSubActionHandlingCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(NeedSubActionHandlingCondition)
public:
    bool IsSatisfied() override;
};

// Holds when this user's seat has an event of the kind in the current generation's history that the
// condition accepts.
template <typename TEvent>
class HasLocalPlayerPlayed : public UFlowGameCondition {
public:
    bool IsSatisfied() override;
    virtual bool IsEventValid(const TEvent& event);

protected:
    void OnBegin() override;
    EventHistory* m_EventHistory = nullptr;
    QV_GameData* _GameData = nullptr;
    int _MyPlayerID = -1;
};

class DraftCardEvent;
class StartingCardEvent;
class SelectResearchCardsEvent;

// Only the pick of the draft's current round counts: its offer is the board's offer plus the picked card.
class HasLocalPlayedDraftCardEvent : public HasLocalPlayerPlayed<DraftCardEvent> {
    SOLWEND_CONTENT_CLASS(HasLocalPlayedDraftCardEvent)
public:
    bool IsEventValid(const DraftCardEvent& event) override;

protected:
    void OnBegin() override;

private:
    QV_PlayerBoardData* m_LocalPlayerBoardData = nullptr;
};

class HasLocalPlayedStartingCardEvent : public HasLocalPlayerPlayed<StartingCardEvent> {
    SOLWEND_CONTENT_CLASS(HasLocalPlayedStartingCardEvent)
};

class HasLocalPlayerSelectedResearchCardsCondition : public HasLocalPlayerPlayed<SelectResearchCardsEvent> {
    SOLWEND_CONTENT_CLASS(HasLocalPlayerSelectedResearchCardsCondition)
};
