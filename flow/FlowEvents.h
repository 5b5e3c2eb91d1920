// The events one game's flow raises as it runs: kept on the game, so that the pages, the agents, the tutorial and
// the achievements of one game never hear another game of the same process.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/core/Event.h"
#include "model/ModelEvents.h"

class GameFlow;
class QV_Phase;
class QV_Player;
struct EndTurnArgs;
struct GameReplayStatusChangedArgs;
struct InputRequestedArgs;
struct OtherPlayerHasPlayedArgs;
struct PlayerStartActionPhaseArgs;
struct StashedGameData;

class FlowEvents {
public:
    // A seat was asked for its action of the turn.
    engine::Event<QV_Player*, const PlayerStartActionPhaseArgs&> PlayerStartActionPhase;
    // A seat's agent ended its turn: the agent, the seat.
    engine::Event<void*, const EndTurnArgs&> EndTurn;
    // Every step of the solar phase is done.
    engine::Event<> OnSolarPhaseComplete;
    // A stashed game data became the live one again.
    engine::Event<const StashedGameData&> StashedGameDataApplied;
    // A state machine of the flow changed its current state.
    engine::Event<> StateChanged;
    // A phase began, or ended.
    engine::Event<QV_Phase*> PhaseStart;
    engine::Event<QV_Phase*> PhaseEnd;
    // Another device's seat played an action here.
    engine::Event<const OtherPlayerHasPlayedArgs&> OtherPlayerHasPlayed;
    // The flow began or stopped replaying recorded events; a reload is over.
    engine::Event<GameFlow*, const GameReplayStatusChangedArgs&> GameReplayStatusChanged;
    engine::Event<> GameReloadingDone;

    // A seat is asked for an input of the kind, and the filled input is sent.
    template <typename TInput>
    engine::Event<const InputRequestedArgs&>& InputRequested()
    {
        return Typed<EKind::InputRequested, const InputRequestedArgs&>(typeid(TInput));
    }
    template <typename TInput>
    engine::Event<const std::shared_ptr<TInput>&>& PlayerInputSent()
    {
        return Typed<EKind::InputSent, const std::shared_ptr<TInput>&>(typeid(TInput));
    }
    // An event of the kind starts to be handled on the live game, and has been handled.
    template <typename TEvent>
    engine::Event<const std::shared_ptr<TEvent>&>& StartHandlingGameStateEvent()
    {
        return Typed<EKind::HandlingStarted, const std::shared_ptr<TEvent>&>(typeid(TEvent));
    }
    template <typename TEvent>
    engine::Event<const std::shared_ptr<TEvent>&>& GameStateEventHandled()
    {
        return Typed<EKind::Handled, const std::shared_ptr<TEvent>&>(typeid(TEvent));
    }

private:
    enum class EKind { InputRequested, InputSent, HandlingStarted, Handled };

    template <EKind Kind, typename... Args>
    engine::Event<Args...>& Typed(std::type_index type)
    {
        std::shared_ptr<void>& slot = m_Typed[{Kind, type}];
        if (!slot) slot = std::make_shared<engine::Event<Args...>>();
        return *static_cast<engine::Event<Args...>*>(slot.get());
    }

    std::map<std::pair<EKind, std::type_index>, std::shared_ptr<void>> m_Typed;
};

// Subscribes a handler to an event of a game's flow, chosen by the call given the set; the call returned
// unsubscribes it, and does nothing once the game (and its set) is gone. Nothing is subscribed without a set.
template <typename Pick, typename F>
std::function<void()> SubscribeToFlowEvent(const std::shared_ptr<FlowEvents>& events, Pick pick, F handler)
{
    if (!events) return [] {};
    const engine::EventToken token = pick(*events).Subscribe(std::move(handler));
    const std::weak_ptr<FlowEvents> weak = events;
    return [weak, pick, token] {
        if (const std::shared_ptr<FlowEvents> held = weak.lock()) pick(*held).Unsubscribe(token);
    };
}
