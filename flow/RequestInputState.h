// The request of one decision: a default event of the expected kind is published with ToInput and the seat is
// asked to fill it; the input-done condition on the leaving transition sees it complete; leaving the state
// registers it as requested and announces it. The player-request states set which seat is asked.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "flow/FlowStateContext.h"
#include "flow/QV_StateMachine.h"
#include "foundation/CastByType.h"
#include "model/EventHistory.h"
#include "model/EventProvider.h"
#include "model/GameEvents.h"
#include "model/OnlineSynchronizationService.h"
#include "model/QV_GameData.h"
#include "model/RequestedPlayerService.h"

struct InputRequestedArgs {
    int PlayerID = -1;
};

// Helpers shared by the request states (not templated).
namespace RequestInputStateDetail {
// Steps 2 to 7 of a request's begin: the ids of the request, the published default event, the reset caches.
void PublishDefaultInput(IServiceProvider* provider, const std::shared_ptr<IEvent>& input);
int RequestedPlayerID(IServiceProvider* provider);
int MyPlayerLocalID(IServiceProvider* provider);
int CurrentGeneration(IServiceProvider* provider);
}  // namespace RequestInputStateDetail

template <typename TInput>
class RequestInputState : public QV_StateMachine {
public:
    // The request and the sent input are told on the game's flow events (InputRequested, PlayerInputSent of the
    // input's kind).
    IFlowStateContext* CurrentContext() const { return IFlowStateContext::Of(ServiceProvider); }
    QV_GameData* CurrentGameData() const
    {
        IFlowStateContext* context = CurrentContext();
        return context ? context->FlowGame().GetGameData() : nullptr;
    }

    virtual std::shared_ptr<TInput> GetDefaultInput(int aPlayerID, int aProxyPlayerID) = 0;
    virtual void RequestInput() = 0;
    virtual void HandleCompletedInput(const std::shared_ptr<TInput>& input)
    {
        EventProvider* provider = GetEventProvider();
        if (provider) provider->CurrentStatus = provider->CurrentStatus & ~EventProvider::EStatus::ToInput;
        if (EventHistory* history = GetEventHistory())
            history->RegisterRequestedEvent(input, RequestInputStateDetail::CurrentGeneration(this));
        if (const std::shared_ptr<FlowEvents> events = FlowEventsOfGame())
            events->template PlayerInputSent<TInput>().Raise(input);
    }

    void BeginState(IServiceProvider* provider) override
    {
        QV_StateMachine::BeginState(provider);
        const int playerId = RequestInputStateDetail::RequestedPlayerID(this);
        const int proxyId = RequestInputStateDetail::MyPlayerLocalID(this);
        std::shared_ptr<TInput> input = GetDefaultInput(playerId, proxyId);
        RequestInputStateDetail::PublishDefaultInput(this, input);
        RequestInput();
        if (const std::shared_ptr<FlowEvents> events = FlowEventsOfGame())
            events->template InputRequested<TInput>().Raise(InputRequestedArgs{playerId});
    }

    void EndState() override
    {
        QV_StateMachine::EndState();
        EventProvider* provider = GetEventProvider();
        if (!provider || !HasFlag(provider->CurrentStatus, EventProvider::EStatus::ToInput)) return;
        if (auto input = SharedCastByType<TInput>(provider->CurrentEvent)) HandleCompletedInput(input);
    }

protected:
    static bool HasFlag(EventProvider::EStatus status, EventProvider::EStatus flag) { return (status & flag) == flag; }
    // The event provider's current event as the request's kind; none when it is another.
    std::shared_ptr<TInput> CurrentInput()
    {
        EventProvider* provider = GetEventProvider();
        return provider ? SharedCastByType<TInput>(provider->CurrentEvent) : nullptr;
    }
    IFlowSeat* Seat(int playerLocalId) const
    {
        IFlowStateContext* context = CurrentContext();
        return context ? context->GetSeat(playerLocalId) : nullptr;
    }
    QV_PlayerBoardData* Board(int playerLocalId) const
    {
        QV_GameData* data = CurrentGameData();
        return data ? data->GetPlayerBoardData(playerLocalId) : nullptr;
    }
    // The ids of an optional list, empty when there is none.
    template <typename T>
    static std::vector<T> ListOrEmpty(const std::unique_ptr<std::vector<T>>& list)
    {
        return list ? *list : std::vector<T>{};
    }
};

// Holds once the provider's current event is of the request's kind and complete.
template <typename TInput>
class InputDoneCondition : public USerializableCondition {
public:
    void Begin(IServiceProvider* provider) override { InitializeData(provider); }
    void End() override { CleanData(); }
    bool IsSatisfied() override
    {
        if (!_EventProvider || !_EventProvider->CurrentEvent) return false;
        auto event = SharedCastByType<TInput>(_EventProvider->CurrentEvent);
        return event && IsEventValid(*event);
    }
    virtual void InitializeData(IServiceProvider* provider)
    {
        _EventProvider = provider ? provider->GetEventProvider() : nullptr;
    }
    virtual void CleanData() { _EventProvider = nullptr; }
    virtual bool IsEventValid(const TInput& event)
    {
        return event.GetPlayerLocalID() != -1 && event.GetProxyPlayerLocalID() != -1;
    }

protected:
    EventProvider* _EventProvider = nullptr;
};

class RequestDraftCardEventState;

class DraftCardEventInputDoneCondition : public InputDoneCondition<DraftCardEvent> {
    SOLWEND_CONTENT_CLASS(DraftCardEventInputDoneCondition)
public:
    void InitializeData(IServiceProvider* provider) override;
    void CleanData() override;
    bool IsEventValid(const DraftCardEvent& event) override;

private:
    RequestDraftCardEventState* m_RequestState = nullptr;
};

class FinalPlantConversionEventInputDoneCondition : public InputDoneCondition<FinalPlantConversionEvent> {
    SOLWEND_CONTENT_CLASS(FinalPlantConversionEventInputDoneCondition)
public:
    bool IsEventValid(const FinalPlantConversionEvent& event) override;
};

class GameActionEventInputDoneCondition : public InputDoneCondition<GameActionEvent> {
    SOLWEND_CONTENT_CLASS(GameActionEventInputDoneCondition)
public:
    bool IsEventValid(const GameActionEvent& event) override;
};

class GiveRedereEffectInputDoneCondition : public InputDoneCondition<GameActionEvent> {
    SOLWEND_CONTENT_CLASS(GiveRedereEffectInputDoneCondition)
public:
    bool IsEventValid(const GameActionEvent& event) override;
};

// A hand-over is made at once by the table that reaches it, except on a table whose every seat is decided
// elsewhere (a game only watched here): that one makes none of its own and takes the hand-over the players' log
// brings, as a pending event.
class PlayerChangeInputDoneCondition : public InputDoneCondition<PlayerChange> {
    SOLWEND_CONTENT_CLASS(PlayerChangeInputDoneCondition)
public:
    void InitializeData(IServiceProvider* provider) override;
    void CleanData() override;
    bool IsEventValid(const PlayerChange& event) override;

private:
    bool EverySeatDecidedElsewhere() const;
    IFlowGame* m_Game = nullptr;
};

class SelectHestrelsTilesEventInputDoneCondition : public InputDoneCondition<SelectHestrelsTilesEvent> {
    SOLWEND_CONTENT_CLASS(SelectHestrelsTilesEventInputDoneCondition)
public:
    bool IsEventValid(const SelectHestrelsTilesEvent& event) override;
};

class SelectOndrelCardsEventInputDoneCondition : public InputDoneCondition<SelectOndrelCardsEvent> {
    SOLWEND_CONTENT_CLASS(SelectOndrelCardsEventInputDoneCondition)
public:
    bool IsEventValid(const SelectOndrelCardsEvent& event) override;
};

class SelectResearchCardsEventInputDoneCondition : public InputDoneCondition<SelectResearchCardsEvent> {
    SOLWEND_CONTENT_CLASS(SelectResearchCardsEventInputDoneCondition)
public:
    bool IsEventValid(const SelectResearchCardsEvent& event) override;
};

class StartingCardEventInputDoneCondition : public InputDoneCondition<StartingCardEvent> {
    SOLWEND_CONTENT_CLASS(StartingCardEventInputDoneCondition)
public:
    bool IsEventValid(const StartingCardEvent& event) override;
};

class StartingCorporationEventInputDoneCondition : public InputDoneCondition<StartingCorporationEvent> {
    SOLWEND_CONTENT_CLASS(StartingCorporationEventInputDoneCondition)
public:
    bool IsEventValid(const StartingCorporationEvent& event) override;
};

class DroviaSolarPhaseInputDoneCondition : public InputDoneCondition<SolarPhaseEvent> {
    SOLWEND_CONTENT_CLASS(DroviaSolarPhaseInputDoneCondition)
public:
    bool IsEventValid(const SolarPhaseEvent& event) override;
};

// Sets the requested player for the requests nested in it, before any of them begins.
class PlayerRequestState : public QV_StateMachine {
public:
    virtual int GetRequestedPlayerID(IServiceProvider* provider) = 0;
    void InitializeData(IServiceProvider* provider) override;
    void CleanData() override;
    void BeginState(IServiceProvider* provider) override;
    void EndState() override;

protected:
    RequestedPlayerService* m_RequestedPlayerService = nullptr;
};

// The current player when this device plays for an absent opponent, else this device's seat.
class CurrentPlayerRequestState : public PlayerRequestState {
    SOLWEND_CONTENT_CLASS(CurrentPlayerRequestState)
public:
    int GetRequestedPlayerID(IServiceProvider* provider) override;
};

class LocalPlayerRequestState : public PlayerRequestState {
    SOLWEND_CONTENT_CLASS(LocalPlayerRequestState)
public:
    int GetRequestedPlayerID(IServiceProvider* provider) override;
};
