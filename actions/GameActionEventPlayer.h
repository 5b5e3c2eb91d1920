// Plays recorded event trees onto the live game, with the passive reactions they trigger.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "model/GameActionEvent.h"

class IActionContext;
class QV_GameData;
class PlayerAction;

// A queue whose front can be added to.
template <typename T>
class ActionEventPriorityQueue {
public:
    T GetNextQueueElement()
    {
        if (m_List.empty()) return T{};
        T element = std::move(m_List.front());
        m_List.pop_front();
        return element;
    }
    void AddElementToBeginningOfQueue(T element) { m_List.push_front(std::move(element)); }
    void AddElementsToBeginningOfQueue(const ActionEventPriorityQueue* other)
    {
        if (other) m_List.insert(m_List.begin(), other->m_List.begin(), other->m_List.end());
    }
    void AddElementToQueue(T element, const T& before = T{})
    {
        if (before) {
            for (auto it = m_List.begin(); it != m_List.end(); ++it) {
                if (*it == before) {
                    m_List.insert(it, std::move(element));
                    return;
                }
            }
        }
        m_List.push_back(std::move(element));
    }
    void AddElementsToQueue(ActionEventPriorityQueue& other)
    {
        while (!other.IsQueueEmpty()) m_List.push_back(other.GetNextQueueElement());
    }
    bool IsQueueEmpty() const { return m_List.empty(); }
    void RemoveElement(const T& element)
    {
        auto it = std::find(m_List.begin(), m_List.end(), element);
        if (it != m_List.end()) m_List.erase(it);
    }
    const std::deque<T>& Elements() const { return m_List; }

private:
    std::deque<T> m_List;
};

// The passive effects of the players, as the event player needs them: after each played event they record
// their triggered reactions into the event's PassiveEffectsTriggered (or, for an event already handled,
// only reset their trigger counts).
class ITriggeredPassivesRecorder {
public:
    virtual ~ITriggeredPassivesRecorder() = default;
    virtual void HandleAllPlayersTriggeredPassives(GameActionEvent& event, bool wasAlreadyHandled) = 0;
};

struct PlayingEventArgs {
    GameActionEventPtr RootEvent;
};

class GameActionEventPlayer {
public:
    using Callback = std::function<void()>;

    // The players' passive effects record their reactions unless another recorder is set.
    GameActionEventPlayer(IActionContext* game, QV_GameData* gameData);
    ~GameActionEventPlayer();

    void SetPassivesRecorder(ITriggeredPassivesRecorder* recorder) { m_Passives = recorder; }
    void PlayAll(const GameActionEventPtr& root, Callback callback);
    void HandleTriggeredPassives(const GameActionEventPtr& event, Callback callback);
    void EnqueueTriggeredPlayerAction(const GameActionEventPtr& event);
    void ContinuePlay() { HandleNextActionEventInQueue(); }
    bool IsPlaying() const { return m_RootEvent != nullptr; }
    // The event player playing an event tree on the context now, or none.
    static GameActionEventPlayer* PlayingOn(IActionContext* context);

    const ActionEventPriorityQueue<GameActionEventPtr>& ActionQueue() const { return m_ActionQueue; }
    const GameActionEventPtr& CurrentlyHandledAction() const { return m_CurrentlyHandledAction; }
    const GameActionEventPtr& LastHandledAction() const { return m_LastHandledAction; }

private:
    void HandleNextActionEventInQueue();
    // Plays queued events until one waits for input or an animation, or the queue runs out.
    void RunQueue();
    void Play(const GameActionEventPtr& event, PlayerAction* action);
    void QueueSubEvents(const GameActionEvent& event);
    void DropQueuedSubEvents(const GameActionEvent& event);
    void EnqueueTriggeredPassives(const GameActionEvent& event);
    void Stop();

    GameActionEventPtr m_RootEvent;
    GameActionEventPtr m_CurrentlyHandledAction;
    GameActionEventPtr m_LastHandledAction;
    ActionEventPriorityQueue<GameActionEventPtr> m_ActionQueue;
    Callback m_OnActionHandledCallback;
    IActionContext* m_Game = nullptr;
    QV_GameData* m_GameData = nullptr;
    std::unique_ptr<ITriggeredPassivesRecorder> m_DefaultPassives;
    ITriggeredPassivesRecorder* m_Passives = nullptr;
    bool m_Running = false;
    bool m_ContinueRequested = false;
};
