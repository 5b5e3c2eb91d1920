/*
 * Plays a tree of events one at a time from a queue that can grow at both ends. An entry point
 * sets the root and the end callback; the loop then takes the front event, finds its action,
 * checks that it can be played, gathers missing input and hands the event over. When the action
 * calls back, the reactions it triggered are queued and the loop goes on, until an empty queue
 * ends the run and fires the end callback. Sub-events go to the front, so a subtree is finished
 * before its later siblings.
 */
#include "actions/GameActionEventPlayer.h"

#include <algorithm>
#include <optional>

#include "actions/ActionContext.h"
#include "actions/BonusPlayerAction.h"
#include "actions/LiveEvaluationScope.h"
#include "actions/PlayerAction.h"
#include "actions/TriggeredPassivesRecorder.h"
#include "model/QV_GameData.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

using Orvo::Format;
using Orvo::Log;

namespace {
// An event with no recorded choices, shared by all callers. Asking an action about it tells
// whether the action would need input from scratch.
const GameActionEvent& BlankGameActionEvent()
{
    static const GameActionEvent blank;
    return blank;
}
}  // namespace

// The default recorder is owned here and m_Passives merely points at it, so a recorder set later
// is not owned. The pointer is read from m_DefaultPassives, which must therefore stay declared
// before m_Passives.
GameActionEventPlayer::GameActionEventPlayer(IActionContext* game, QV_GameData* gameData)
    : m_Game(game),
      m_GameData(gameData),
      m_DefaultPassives(std::make_unique<TriggeredPassivesRecorder>(game)),
      m_Passives(m_DefaultPassives.get())
{}

GameActionEventPlayer::~GameActionEventPlayer()
{
    // Another player may have registered on the context since, so the entry is cleared only if it
    // is still this one.
    if (m_Game && m_Game->ContextState().PlayingEventPlayer == this)
        m_Game->ContextState().PlayingEventPlayer = nullptr;
}

GameActionEventPlayer* GameActionEventPlayer::PlayingOn(IActionContext* context)
{
    return context ? context->ContextState().PlayingEventPlayer : nullptr;
}

void GameActionEventPlayer::PlayAll(const GameActionEventPtr& root, Callback callback)
{
    m_RootEvent = root;
    m_OnActionHandledCallback = std::move(callback);
    // Events left over from an earlier run must not be played under the new root.
    m_ActionQueue = {};
    if (root) m_ActionQueue.AddElementToQueue(root);
    if (m_Game) {
        // Registered before the start is announced, so a listener that calls PlayingOn already
        // finds this player.
        m_Game->ContextState().PlayingEventPlayer = this;
        m_Game->Events().PlayingEventStarted.Raise(this, PlayingEventArgs{root});
    }
    if (root && root->GameActionID) {
        if (PlayerAction* action =
                PlayerAction::GetPlayerActionByPathID(*root->GameActionID, root->PlayerLocalID, m_GameData))
            action->ResetEvaluableGameData();
    }
    HandleNextActionEventInQueue();
}

void GameActionEventPlayer::HandleNextActionEventInQueue()
{
    // A callback that runs inside the loop asks for one more turn of it instead of nesting a new one.
    if (m_Running) {
        m_ContinueRequested = true;
        return;
    }
    m_Running = true;
    // RunQueue can return with a request still set: an input request may be answered at once,
    // inside AskUserForInput, or the end callback may start a new PlayAll. Without this loop such
    // a run would stall, as the nested call has merely set the flag.
    do {
        m_ContinueRequested = false;
        RunQueue();
    } while (m_ContinueRequested);
    m_Running = false;
}

void GameActionEventPlayer::RunQueue()
{
    while (true) {
        if (m_ActionQueue.IsQueueEmpty()) {
            Stop();
            return;
        }
        GameActionEventPtr event = m_ActionQueue.GetNextQueueElement();
        if (!event) continue;
        Log::InfoLazy([&] { return "TryHandle next event " + event->GameActionID.value_or(""); },
                      PlayerAction::s_LogTag());
        // In a running game that is not reloading, an event already marked as handled is passed
        // over when the root's proxy player is the user now allowed to play. During a reload
        // handled events are played again.
        const bool runningGame = m_Game && m_Game->HasRunningGame();
        if (runningGame && !m_Game->IsReloadingGame() && event->ActionHasBeenHandled && m_RootEvent &&
            m_Game->GetUserAllowedToPlayLocalID() == m_RootEvent->ProxyPlayerLocalID)
            continue;
        // Set before the checks, so a skipped event counts as the last handled one too.
        m_LastHandledAction = event;
        Log::InfoLazy([&] { return Format("Handle next event {0}", event->ToString()); });
        PlayerAction* action =
            PlayerAction::GetPlayerActionByPathID(event->GameActionID.value_or(""), event->PlayerLocalID, m_GameData);
        if (!action) {
            Log::Error(Format("Null action received when playing event {0}", event->ToString()),
                       Orvo::GameLogTags::HandlingEvent);
            if (runningGame && m_Game->IsReloadingGame()) m_Game->QuitGameOnLoadingError();
        }
        // The check reads the live data, unchanged until the play, and copies only what an evaluation writes.
        std::optional<LiveEvaluationScope> check;
        check.emplace(m_Game, LiveEvaluationScope::OnClose::Drop);
        bool skip = !action;
        if (action) {
            // A reused event must also be replayable, and it is checked through
            // EvaluateCanPlayAction instead of CanPlayAction.
            skip = event->IsReuse ? !(action->IsReplayable() && action->EvaluateCanPlayAction(true))
                                  : !action->CanPlayAction(true);
        }
        if (skip) check.reset();
        if (skip) {
            const auto line = [&] {
                return Format("Skipping action {0} because it can't be played : {1}", event->IsReuse ? "(reused)" : "",
                              action ? action->ToString() : std::string());
            };
            // A bonus whose global parameter has not reached its step is recorded with every such play: its skip
            // is the usual case, not a fault.
            if (dynamic_cast<BonusPlayerAction*>(action)) Log::InfoLazy(line);
            else Log::Warning(line());
            // The sub-events are queued in Play, so skipping an event here leaves out its whole
            // subtree.
            continue;
        }
        Log::InfoLazy([&] { return Format("Playing action {0}", action->ToString()); });
        if (action->RequireInputToCompleteAction(*event)) {
            // Without a game context there is nobody to ask, so the player counts as an AI.
            const bool isAI = !m_Game || m_Game->IsPlayerAI(event->PlayerLocalID);
            Log::InfoLazy([&] {
                return Format("Required input for action {0} on localPlaying agent = {1}", action->PlayerActionName(),
                              isAI ? "AI" : "Human");
            });
            // Makes this event the action's own, so that choices written through GetActionEvent
            // land in the event about to be played.
            action->RecursiveForceSetActionEvent(event);
            if (!isAI) {
                Log::InfoLazy([&] { return "Asking user input for action " + action->PlayerActionName(); });
                // True means that the answer will call Play, so the loop is left. False, as when
                // there is no page or nothing to pick, falls through to the AI path below, which
                // makes the choice instead.
                if (action->AskUserForInput([this, event, action] { Play(event, action); })) return;
            }
            // The choice is a by-product of the evaluation, so a value kept from before is cleared
            // to make GetAIValue evaluate again.
            if (action->IsAIValueSet()) action->ResetAIValueSet();
            action->GetAIValue();
            // Asked again whether the line is on or not: the ocean action's answer may drop sub-events.
            const bool stillRequired = action->RequireInputToCompleteAction(*event);
            Log::InfoLazy([&] {
                return Format("Playing action{0} for localPlayer with InputsRequired = {1} ", action->ToString(),
                              stillRequired ? "True" : "False");
            });
        }
        // The evaluation scope has to end before the play starts to change the live data.
        check.reset();
        Play(event, action);
        // Play ended synchronously only when its continuation asked for the next turn.
        if (!m_ContinueRequested) return;
        m_ContinueRequested = false;
    }
}

void GameActionEventPlayer::QueueSubEvents(const GameActionEvent& event)
{
    if (!event.SubActionEvents) return;
    const auto& subs = *event.SubActionEvents;
    // Each one is pushed to the front, so walking backwards keeps the order: A, B, C are pushed as
    // C, B, A and come out as A, B, C.
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        if (!*it) {
            Log::Warning("An action is null in the GameEventAction", PlayerAction::s_LogTag());
            continue;
        }
        m_ActionQueue.AddElementToBeginningOfQueue(*it);
    }
}

void GameActionEventPlayer::DropQueuedSubEvents(const GameActionEvent& event)
{
    if (!event.SubActionEvents) return;
    Log::InfoLazy(
        [&] {
            return Format("Event {0} was refused: its {1} sub-events are not played", event.GameActionID.value_or(""),
                          event.SubActionEvents->size());
        },
        PlayerAction::s_LogTag());
    // Works because the queue holds the same pointers as the event. Sub-events added by
    // EnqueueTriggeredPlayerAction during the play are in this list too and are dropped with the
    // rest.
    for (const GameActionEventPtr& sub : *event.SubActionEvents) m_ActionQueue.RemoveElement(sub);
}

void GameActionEventPlayer::Play(const GameActionEventPtr& event, PlayerAction* action)
{
    // The line is made once, when the play starts; it is logged again when the play ends.
    const std::string line = Log::IsEnabled(Log::Verbosity::INFO, &Orvo::LogTags::Default)
                                 ? Format("Player {0} Play for player {1} event : {2}", event->ProxyPlayerLocalID,
                                          event->PlayerLocalID, event->ToString())
                                 : std::string();
    Log::Info(line);
    m_CurrentlyHandledAction = event;
    // Queued before the action runs, so an action enqueued during the play lands ahead of the
    // recorded sub-events, and a refusal can still take them all out again.
    QueueSubEvents(*event);
    // Read before the action runs, so that nothing the play does to the event can change the
    // answer.
    const bool wasAlreadyHandled =
        event->ActionHasBeenHandled || (event->PassiveEffectsTriggered && !event->PassiveEffectsTriggered->empty());
    // The callback may run much later. It keeps the event alive through its shared pointer, but
    // this player and the action are raw pointers and must outlive it.
    action->PlayAction(event, [this, event, action, wasAlreadyHandled, line] {
        Log::Info(line);
        if (action->ConsumeRefusedEvent()) {
            DropQueuedSubEvents(*event);
            QV_GameData* data = m_Game ? m_Game->GetGameData() : nullptr;
            action->m_RefusedInGeneration = data ? data->GenerationLevel : 0;
        }
        // Without a running game no new reactions are recorded, but those already in the event are
        // still queued below.
        if (m_Passives && m_Game && m_Game->HasRunningGame())
            m_Passives->HandleAllPlayersTriggeredPassives(*event, wasAlreadyHandled);
        EnqueueTriggeredPassives(*event);
        // Cleared before the next turn, so an action enqueued between plays is not attached to an
        // event that has ended.
        m_CurrentlyHandledAction = nullptr;
        HandleNextActionEventInQueue();
    });
}

// Reactions that need no input are played next, in their order; those that need some wait until
// everything queued has been played. With X queued and reactions a, b, c of which b needs input,
// the queue becomes a, c, X, b.
void GameActionEventPlayer::EnqueueTriggeredPassives(const GameActionEvent& event)
{
    if (!event.PassiveEffectsTriggered || event.PassiveEffectsTriggered->empty()) return;
    ActionEventPriorityQueue<GameActionEventPtr> withoutInput;
    ActionEventPriorityQueue<GameActionEventPtr> withInput;
    for (const GameActionEventPtr& reaction : *event.PassiveEffectsTriggered) {
        if (!reaction) continue;
        PlayerAction* action = PlayerAction::GetPlayerActionByPathID(reaction->GameActionID.value_or(""),
                                                                     reaction->PlayerLocalID, m_GameData);
        // Asks the whole action tree, against the blank event, so choices already recorded in the
        // reaction do not count. A reaction whose action is not found goes with those needing no
        // input and is skipped when its turn comes.
        const bool needsInput = action && action->ExistsPlayerActionRecursive([](PlayerAction& node) {
            return node.RequireInputToCompleteAction(BlankGameActionEvent());
        });
        (needsInput ? withInput : withoutInput).AddElementToQueue(reaction);
    }
    m_ActionQueue.AddElementsToBeginningOfQueue(&withoutInput);
    m_ActionQueue.AddElementsToQueue(withInput);
}

// Does what Play does around an action without playing the action itself: queues the sub-events,
// records the reactions and goes on. Unlike PlayAll it needs a non-null event and keeps what is
// already queued.
void GameActionEventPlayer::HandleTriggeredPassives(const GameActionEventPtr& event, Callback callback)
{
    m_OnActionHandledCallback = std::move(callback);
    m_RootEvent = event;
    m_CurrentlyHandledAction = event;
    QueueSubEvents(*event);
    const bool wasAlreadyHandled =
        event->ActionHasBeenHandled || (event->PassiveEffectsTriggered && !event->PassiveEffectsTriggered->empty());
    Log::InfoLazy([&] { return Format("Handling triggered passives for event : {0}", event->ToString()); });
    if (m_Passives && m_Game && m_Game->HasRunningGame())
        m_Passives->HandleAllPlayersTriggeredPassives(*event, wasAlreadyHandled);
    EnqueueTriggeredPassives(*event);
    m_CurrentlyHandledAction = nullptr;
    HandleNextActionEventInQueue();
}

void GameActionEventPlayer::EnqueueTriggeredPlayerAction(const GameActionEventPtr& event)
{
    if (!event) return;
    // During a play the event is also stored in the current event's tree, so the record contains
    // it. QueueSubEvents has already run by then, so it is not queued twice.
    if (m_CurrentlyHandledAction) {
        if (!m_CurrentlyHandledAction->SubActionEvents) m_CurrentlyHandledAction->SubActionEvents.emplace();
        m_CurrentlyHandledAction->SubActionEvents->push_back(event);
    }
    m_ActionQueue.AddElementToBeginningOfQueue(event);
}

void GameActionEventPlayer::Stop()
{
    // Moved out first, so IsPlaying is already false for listeners and for the end callback.
    GameActionEventPtr root = std::move(m_RootEvent);
    m_RootEvent = nullptr;
    if (m_Game) {
        if (m_Game->ContextState().PlayingEventPlayer == this) m_Game->ContextState().PlayingEventPlayer = nullptr;
        m_Game->Events().PlayingEventStopped.Raise(this, PlayingEventArgs{root});
    }
    // Taken out of the member before the call, because the callback may start a new run that
    // stores its own.
    Callback callback = std::move(m_OnActionHandledCallback);
    m_OnActionHandledCallback = nullptr;
    if (callback) callback();
}
