/*
 * Shows, hides or removes HUD objects in answer to game events, phases, states and generations.
 * The components fetch the shown game from HudGame once, when they awake or are enabled, and
 * subscribe to its events. The phase, the reload flag and the next event are read only when an
 * event arrives, so the answer fits that moment. The calls that end the subscriptions are kept in
 * members and run on destroy or disable, because the handlers capture the component itself.
 */
#include "ui/hud/HUD_Activators.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "flow/EventBookkeepingStates.h"
#include "flow/FlowConditions.h"
#include "flow/GameFlow.h"
#include "flow/HandleEventStates.h"
#include "flow/QV_StateMachine.h"
#include "flow/USerializableState.h"
#include "model/GameEvents.h"
#include "model/GameState.h"
#include "model/QV_GameData.h"
#include "ui/common/HudGame.h"
#include "ui/hud/HUD_TextPopupAgents.h"

namespace UI {
namespace {
bool Contains(const std::vector<EPhase>& phases, EPhase phase)
{
    // An empty list holds no phase, so a replay activator without allowed phases stays hidden.
    return std::find(phases.begin(), phases.end(), phase) != phases.end();
}
}  // namespace

void HUD_Activator::Awake()
{
    // The subscription is made before the object is switched off and is given back in OnDestroy,
    // not on disable. The hidden object therefore still hears the event that shows it.
    m_Unsubscribe = Subscribe();
    GetGameObject()->SetActive(false);
}

void HUD_Activator::OnDestroy()
{
    if (m_Unsubscribe) m_Unsubscribe();
    m_Unsubscribe = nullptr;
}

void HUD_Activator::Activate() { GetGameObject()->SetActive(true); }

std::function<void()> ActivateOnDevicePassed::Subscribe()
{
    QV_Game* game = HudGame::Current();
    return SubscribeToFlowEvent(
        game ? game->FlowEventsHandle() : nullptr,
        [](FlowEvents & of) -> auto& { return of.GameStateEventHandled<PlayerChange>(); },
        [this](const std::shared_ptr<PlayerChange>&) {
            if (HudGame::Phase() != EPhase::PlayerOrder) Activate();
        });
}

std::function<void()> ActivateOnReplay::Subscribe()
{
    QV_Game* game = HudGame::Current();
    return SubscribeToGameEvent(
        game ? game->FlowEventsHandle() : nullptr, &FlowEvents::GameReplayStatusChanged,
        [this](GameFlow* sender, const GameReplayStatusChangedArgs& args) { OnReplayStatusChanged(sender, args); });
}

bool ActivateOnReplay::BaseTestPasses(const GameReplayStatusChangedArgs& args) const
{
    // Both flags must agree: with m_DoActivateOnReplayStart false, only arguments whose IsReplay
    // is false pass.
    return args.IsReplay == m_DoActivateOnReplayStart && !HudGame::IsReloading() &&
           Contains(m_AllowedPhases, HudGame::Phase());
}

void ActivateOnReplay::OnReplayStatusChanged(GameFlow*, const GameReplayStatusChangedArgs& args)
{
    if (BaseTestPasses(args)) Activate();
}

void ActivateOnOnlineReplay::OnReplayStatusChanged(GameFlow*, const GameReplayStatusChangedArgs& args)
{
    if (!BaseTestPasses(args)) return;
    QV_Game* game = HudGame::Current();
    ::GameState* state = game ? game->GetGameState() : nullptr;
    // With no game, no state or no waiting event there is nothing that could be this user's own,
    // and the object is shown.
    const std::shared_ptr<IEvent> next = state ? state->GetNextEvent() : nullptr;
    if (next) {
        const int me = game->GetMyPlayerLocalId();
        if (const auto* change = dynamic_cast<const PlayerChange*>(next.get())) {
            // A player change is judged by the player whose turn it ends, other events by their
            // own player id.
            if (change->LastPlayingPlayerLocalID == me) return;
            QV_GameData* data = HudGame::Data();
            // In the first generation's action phase of a game with the Ondrel phase, a player
            // change that is the only waiting event does not show the object.
            if (game->UseOndrelPhase() && data && data->GenerationLevel == 1 && HudGame::Phase() == EPhase::Action &&
                state->GetWaitingEventCount() == 1)
                return;
        } else if (next->GetPlayerLocalID() == me) {
            return;
        }
    }
    Activate();
}

std::function<void()> ActivateOnStashedGameDataApplied::Subscribe()
{
    QV_Game* game = HudGame::Current();
    return SubscribeToGameEvent(game ? game->FlowEventsHandle() : nullptr, &FlowEvents::StashedGameDataApplied,
                                [this](const StashedGameData&) { Activate(); });
}

void OnPhasePopupAgentEvaluator::Awake()
{
    // Runs before the first evaluation below, because a derived ConditionHolds may depend on what
    // OnSetUp looks up.
    OnSetUp();
    QV_Game* game = HudGame::Current();
    m_StopPhase = SubscribeToGameEvent(
        game ? game->FlowEventsHandle() : nullptr,
        m_ActivateOnPhaseStart ? &FlowEvents::PhaseStart : &FlowEvents::PhaseEnd,
        [this](QV_Phase* phase) { UpdatePopupAgentActiveState(phase ? phase->PhaseID() : EPhase::None); });
    // The current phase may have started before this component awoke, so it is evaluated at once.
    // The phase-end variant waits for the next end.
    if (m_ActivateOnPhaseStart) UpdatePopupAgentActiveState(HudGame::Phase());
}

void OnPhasePopupAgentEvaluator::OnDestroy()
{
    // The event it subscribed to, even when m_ActivateOnPhaseStart changed since.
    if (m_StopPhase) std::exchange(m_StopPhase, nullptr)();
}

void OnPhasePopupAgentEvaluator::UpdatePopupAgentActiveState(EPhase phase)
{
    // A failed condition skips hiding as well as showing.
    if (!ConditionHolds()) return;
    const bool match = phase == m_PhaseID;
    // The agent is called only on a change. With m_PhaseID Action, an Action phase activates a
    // hidden agent, a second Action does nothing, and another phase deactivates it.
    if (match == GetGameObject()->IsActiveInHierarchy()) return;
    if (auto* agent = GetGameObject()->GetComponent<HUD_SimpleTextPopupAgent>()) agent->Activate(match);
}

void ActivateOnPhaseWithCanResearch::OnSetUp()
{
    QV_Game* game = HudGame::Current();
    QV_StateMachine* root = game && game->GetGameFlow() ? game->GetGameFlow()->StateMachine() : nullptr;
    m_Condition = root ? root->GetCondition<HasEnoughCardsToResearch>() : nullptr;
}

bool ActivateOnPhaseWithCanResearch::ConditionHolds() const
{
    return m_Condition && m_Condition->IsSatisfied() == m_IsSatisfied;
}

void InvokeActionForExpectedState::OnEnable()
{
    // A machine already in the expected state triggers the action at once, and again each time the
    // object is enabled.
    if (m_StateMachine) TryInvokeAction(m_StateMachine);
}

void InvokeActionForExpectedState::TryInvokeAction(IStateMachine* sender)
{
    if (!sender || !m_ExpectedState || !m_Action) return;
    // States are compared by address, so another state object of the same type does not match.
    if (sender->GetCurrentState() == static_cast<const IState*>(m_ExpectedState)) m_Action(sender);
}

void DestroyOnGeneration::OnEnable()
{
    // Subscribed first: a destroy from the first test runs OnDisable, which takes the subscription back.
    if (QV_Game* game = HudGame::Current())
        m_StopGeneration = SubscribeToGameEvent(game->ModelEventsHandle(), &ModelEvents::OnGenerationLevelChanged,
                                                [this](int generation) { Test(generation); });
    // The generation may already be reached when the object is enabled. With a limit of 3,
    // generation 2 keeps the object, while 3 or 4 destroys it.
    if (QV_GameData* data = HudGame::Data()) Test(data->GenerationLevel);
}

void DestroyOnGeneration::OnDisable()
{
    if (m_StopGeneration) std::exchange(m_StopGeneration, nullptr)();
}

void DestroyOnGeneration::Test(int generation)
{
    if (generation >= m_GenerationLevelToDestroy) engine::Object::Destroy(GetGameObject());
}

void KeepAliveOnFlow::Awake()
{
    // Tested once, so later phases no longer matter to an object that was kept.
    if (Contains(m_AllowedFlows, HudGame::Phase())) engine::Object::Destroy(this);
    else engine::Object::Destroy(GetGameObject());
}

}  // namespace UI
