// The handle states: each applies one kind of event of the provider to the live game when it is entered, and
// marks it handled (clears ToHandle, records it, tells the listeners) once its work, possibly finished in a
// callback, is done.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "flow/FlowStateContext.h"
#include "flow/USerializableState.h"
#include "foundation/CastByType.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/EventHistory.h"
#include "model/EventProvider.h"
#include "model/GameEvents.h"
#include "model/IServiceProvider.h"
#include "model/QV_GameData.h"

class QV_GlobalParameterGameData;
class QV_PlayerBoardData;

class HandleEventState : public USerializableState {
    SOLWEND_CONTENT_CLASS(HandleEventState)
public:
    virtual bool CanHandle(const IEvent* event) const = 0;
};

namespace HandleEventStateDetail {
// The event's text for the log: online, another seat's event shows only its kind and identity.
std::string LogText(IFlowGame* game, const IEvent& event);
int CurrentGeneration(QV_GameData* data);
}  // namespace HandleEventStateDetail

template <typename TEvent>
class HandleEventStateT : public HandleEventState {
public:
    // The start and the end of the handling are told on the game's flow events (StartHandlingGameStateEvent,
    // GameStateEventHandled of the event's kind).
    bool CanHandle(const IEvent* event) const override { return CastByType<const TEvent>(event) != nullptr; }

    void Begin(IServiceProvider* provider) override
    {
        InitializeData(provider);
        std::shared_ptr<IEvent> current = _EventProvider ? _EventProvider->CurrentEvent : nullptr;
        auto typed = SharedCastByType<TEvent>(current);
        if (_Game) _Game->GameFlowEvents().template StartHandlingGameStateEvent<TEvent>().Raise(typed);
        if (!current) {
            Orvo::Log::Error(std::string("Handle event (") + ClassName() +
                                 ") called with a null currentEvent in the EventProvider. Might be a fail somewhere.",
                             Orvo::GameLogTags::HandlingEvent);
            return;
        }
        if (typed) {
            Orvo::Log::InfoLazy(
                [&] {
                    return Orvo::Format("Handling event of type {0} :\n\t{1}", TypeNameOf(),
                                        HandleEventStateDetail::LogText(_Game, *current));
                },
                Orvo::GameLogTags::HandlingEvent);
            HandleEvent(typed);
            Orvo::Log::Info("Handled last event", Orvo::GameLogTags::HandlingEvent);
        } else {
            Orvo::Log::Fatal(std::string("Current event is not the right type for the state that want to handle it. "
                                         "(Event:\"") +
                                 current->TypeName() + "\", State handler:\"" + TypeNameOf() + "\")",
                             Orvo::GameLogTags::HandlingEvent);
        }
    }
    void Update() override {}
    void End() override { CleanData(); }

    virtual void InitializeData(IServiceProvider* provider)
    {
        Orvo::Log::InfoLazy([&] { return Orvo::Format("InitializeData {0}", GetName()); },
                            Orvo::GameLogTags::HandlingEvent);
        _EventProvider = provider ? provider->GetEventProvider() : nullptr;
        m_HandledEventHistory = provider ? provider->GetEventHistory() : nullptr;
        _Game = FlowGameOf(provider);
        _Context = IFlowStateContext::Of(provider);
        _GameData = _Game ? _Game->GetGameData() : nullptr;
    }
    virtual void CleanData()
    {
        Orvo::Log::InfoLazy([&] { return Orvo::Format("CleanData {0}", GetName()); }, Orvo::GameLogTags::HandlingEvent);
        _EventProvider = nullptr;
        m_HandledEventHistory = nullptr;
        _Game = nullptr;
        _Context = nullptr;
        _GameData = nullptr;
    }
    virtual void HandleEvent(const std::shared_ptr<TEvent>& event) = 0;

    // Marks the provider's current event handled when it is of this state's kind.
    void UpdateEventStatus()
    {
        if (!_EventProvider) return;
        auto typed = SharedCastByType<TEvent>(_EventProvider->CurrentEvent);
        if (!typed) return;
        Orvo::Log::InfoLazy([&] { return Orvo::Format("UpdateEventStatus {0}", GetName()); },
                            Orvo::GameLogTags::HandlingEvent);
        _EventProvider->CurrentStatus = _EventProvider->CurrentStatus & ~EventProvider::EStatus::ToHandle;
        if (m_HandledEventHistory)
            m_HandledEventHistory->RegisterHandledEvent(typed, HandleEventStateDetail::CurrentGeneration(_GameData));
        if (_Game) _Game->GameFlowEvents().template GameStateEventHandled<TEvent>().Raise(typed);
    }

protected:
    static const char* TypeNameOf()
    {
        static const std::string name = TEvent().TypeName();
        return name.c_str();
    }

    EventProvider* _EventProvider = nullptr;
    EventHistory* m_HandledEventHistory = nullptr;
    IFlowGame* _Game = nullptr;
    IFlowStateContext* _Context = nullptr;
    QV_GameData* _GameData = nullptr;
};

class HandleGameActionEventState : public HandleEventStateT<GameActionEvent> {
    SOLWEND_CONTENT_CLASS(HandleGameActionEventState)
public:
    void HandleEvent(const std::shared_ptr<GameActionEvent>& event) override;
    void OnActionEventEnded(const std::shared_ptr<GameActionEvent>& event);

private:
    // Another device's seat has played: the listeners of the action phase hear of it.
    void TellOtherPlayerHasPlayed(const GameActionEvent& event);
};

class HandlePlayerChangeState : public HandleEventStateT<PlayerChange> {
    SOLWEND_CONTENT_CLASS(HandlePlayerChangeState)
public:
    void InitializeData(IServiceProvider* provider) override;
    void CleanData() override;
    void HandleEvent(const std::shared_ptr<PlayerChange>& event) override;
    virtual void ChangePlayerToNextPlayer(int playerLocalId);

protected:
    RequestedPlayerService* m_RequestedPlayerToPlay = nullptr;
};

// The player change that closes a generation's player-order phase: the tabs reorder, a pass-and-play device is
// handed on, then the generation order changes.
class PlayerOrderHandlePlayerChangeState : public HandlePlayerChangeState {
    SOLWEND_CONTENT_CLASS(PlayerOrderHandlePlayerChangeState)
public:
    void HandleEvent(const std::shared_ptr<PlayerChange>& event) override;
    void ChangePlayerToNextPlayer(int playerLocalId) override;
};

class HandleDraftCardEventState : public HandleEventStateT<DraftCardEvent> {
    SOLWEND_CONTENT_CLASS(HandleDraftCardEventState)
public:
    void HandleEvent(const std::shared_ptr<DraftCardEvent>& event) override;
};

class HandleSelectResearchCardsEventState : public HandleEventStateT<SelectResearchCardsEvent> {
    SOLWEND_CONTENT_CLASS(HandleSelectResearchCardsEventState)
public:
    void HandleEvent(const std::shared_ptr<SelectResearchCardsEvent>& event) override;
    // Free only for the Beginner corporation during the player set-up.
    virtual bool HasToPay(const QV_PlayerBoardData& board);
};

class HandleFinalPlantConversionEventState : public HandleEventStateT<FinalPlantConversionEvent> {
    SOLWEND_CONTENT_CLASS(HandleFinalPlantConversionEventState)
public:
    void HandleEvent(const std::shared_ptr<FinalPlantConversionEvent>& event) override;
    // Whether the conversion still has to be played: its first slot is still free for the player.
    bool DoReplay(const FinalPlantConversionEvent& event) const;
};

class HandleGiveRedereEffectEventState : public HandleEventStateT<GameActionEvent> {
    SOLWEND_CONTENT_CLASS(HandleGiveRedereEffectEventState)
public:
    void HandleEvent(const std::shared_ptr<GameActionEvent>& event) override;
};

class HandleDroviaSolarPhaseEventState : public HandleEventStateT<SolarPhaseEvent> {
    SOLWEND_CONTENT_CLASS(HandleDroviaSolarPhaseEventState)
public:
    void HandleEvent(const std::shared_ptr<SolarPhaseEvent>& event) override;
    void CleanData() override;
    void PlaceSolarPhaseOcean(const SolarPhaseEvent& event, bool raise);

private:
    QV_GlobalParameterGameData* m_GlobalParameterData = nullptr;
    bool m_ShouldSkipAnimations = false;
    bool m_IsReloadingGame = false;
};
