// The ends of the multi-turn phases: every seat's closing event handled (and, when asked, the player change
// after it), rewound when a move is taken back; and the end-of-turn test of the provided event.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "flow/FlowConditions.h"
#include "flow/FlowEvents.h"
#include "foundation/EnumInfo.h"
#include "model/EventProvider.h"

class GameActionEvent;
class DraftCardEvent;
class FinalPlantConversionEvent;
class GameState;
class InitAvailableCardsState;
class PlayerChange;
class QV_Phase;
class SelectResearchCardsEvent;
class StartingCardEvent;
struct StashedGameData;

// A seat's progress through a multi-turn phase; None is a bit of its own that every status keeps.
enum class EMultiTurnPhaseStatus : std::int32_t { None = 1, HasSentGenericEvent = 2, HasSentPlayerChange = 4 };
ORVO_FLAGS_ENUM(EMultiTurnPhaseStatus, None, HasSentGenericEvent, HasSentPlayerChange)
ORVO_ENUM_FLAG_OPERATORS(EMultiTurnPhaseStatus)

template <typename TEvent>
class EndMultiTurnPhaseCondition : public USerializableCondition {
public:
    using EStatus = EMultiTurnPhaseStatus;

    EStatus m_RequiredStatus = EStatus::HasSentGenericEvent;

    void Begin(IServiceProvider* provider) override;
    void End() override;
    // Every seat has all the required flags (true without seats).
    bool IsSatisfied() override;

    virtual void InitializeData(IServiceProvider* provider);
    virtual void CleanData();
    virtual bool IsEndPhaseEvent(const TEvent& event) { return (void)event, true; }
    virtual void AttachListeners();
    virtual void DetachListeners();

    // The seat's flags, or 0 when it is not one of the game's seats.
    int StatusOf(int playerLocalId) const;

    void OnPhaseEnd(QV_Phase* phase);
    void OnGenericEventHandled(const std::shared_ptr<TEvent>& event);
    void OnPlayerChangeHandled(const std::shared_ptr<PlayerChange>& change);
    void OnStashedGameDataApplied(const StashedGameData& stash);

protected:
    std::vector<int> m_PlayerIDs;
    std::map<int, int> m_PlayersEndPhaseEventStatus;
    GameState* m_GameState = nullptr;

private:
    void Add(int player, EStatus flag);
    void Remove(int player, EStatus flag);
    // The game's flow events the condition listens to while it runs.
    std::shared_ptr<FlowEvents> m_Events;
    std::vector<std::function<void()>> m_Unsubscribers;
};

// Closed by a pass: an end of turn of kind Pass or PassOndrel (a plain end of turn does not close the phase).
class EndActionPhaseCondition : public EndMultiTurnPhaseCondition<GameActionEvent> {
    SOLWEND_CONTENT_CLASS(EndActionPhaseCondition)
public:
    bool IsEndPhaseEvent(const GameActionEvent& event) override;
};

// Closed when a seat's selection holds as many cards as the configured card-drawing state deals.
class EndDraftPhaseCondition : public EndMultiTurnPhaseCondition<DraftCardEvent> {
    SOLWEND_CONTENT_CLASS(EndDraftPhaseCondition)
public:
    std::shared_ptr<InitAvailableCardsState> m_InitAvailableCardsState;
    bool IsEndPhaseEvent(const DraftCardEvent& event) override;
};

class EndSubDraftPhaseCondition : public EndMultiTurnPhaseCondition<DraftCardEvent> {
    SOLWEND_CONTENT_CLASS(EndSubDraftPhaseCondition)
};

class EndResearchPhaseCondition : public EndMultiTurnPhaseCondition<SelectResearchCardsEvent> {
    SOLWEND_CONTENT_CLASS(EndResearchPhaseCondition)
};

class EndPlayerSetupPhaseCondition : public EndMultiTurnPhaseCondition<StartingCardEvent> {
    SOLWEND_CONTENT_CLASS(EndPlayerSetupPhaseCondition)
};

class EndFinalPlantConversionPhaseCondition : public EndMultiTurnPhaseCondition<FinalPlantConversionEvent> {
    SOLWEND_CONTENT_CLASS(EndFinalPlantConversionPhaseCondition)
};

// Holds when the provided event is a TEvent that ends a turn.
template <typename TEvent>
class EndTurnEventCondition : public USerializableCondition {
public:
    void Begin(IServiceProvider* provider) override;
    void End() override { _EventProvider = nullptr; }
    bool IsSatisfied() override;
    virtual bool IsEndTurnEvent(const TEvent& event) = 0;

protected:
    EventProvider* _EventProvider = nullptr;
};

// Any end of turn, whatever its kind.
class ActionEndTurnEventCondition : public EndTurnEventCondition<GameActionEvent> {
    SOLWEND_CONTENT_CLASS(ActionEndTurnEventCondition)
public:
    bool IsEndTurnEvent(const GameActionEvent& event) override;
};

// The provided event's status has every flag of m_StatusToCheck.
class CheckProvidedEventStatusCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(CheckProvidedEventStatusCondition)
public:
    EventProvider::EStatus m_StatusToCheck = EventProvider::EStatus::None;
    bool IsSatisfied() override;
};

// The player set-up's corporation effects have been played.
class IsPlayerSetupPassiveEffectDoneCondition : public UFlowGameCondition {
    SOLWEND_CONTENT_CLASS(IsPlayerSetupPassiveEffectDoneCondition)
public:
    bool IsSatisfied() override;

protected:
    void OnBegin() override;
    void OnEnd() override { m_State = nullptr; }

private:
    class PlayerSetupCorporationPassiveEffectsState* m_State = nullptr;
};
