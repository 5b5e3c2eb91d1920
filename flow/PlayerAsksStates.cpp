/*
 * Runs the set-up questions put to one player as a list of steps that can be walked forwards and
 * backwards. On entry the state keeps the steps whose condition the game meets; the next and
 * previous callbacks then move an index through that list, and going back also undoes the choice
 * of the step returned to. The conditions at the end let the flow follow along: one compares the
 * current step, the others look in the game data for the emptied values that the resets leave
 * behind.
 */
#include "flow/PlayerAsksStates.h"

#include "actions/HestrelsUtils.h"
#include "flow/IFlowGame.h"
#include "flow/SimpleStateMachine.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/IServiceProvider.h"
#include "model/QV_GameData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/RequestedPlayerService.h"

namespace {

QV_PlayerBoardData* BoardOf(IFlowGame& game, int playerLocalId)
{
    QV_GameData* data = game.GetGameData();
    return data ? data->GetPlayerBoardData(playerLocalId) : nullptr;
}

int RequestedPlayerOf(IServiceProvider* provider)
{
    // The -1 stands for no requested player, the same value CleanData leaves in
    // m_RequestedPlayerID.
    RequestedPlayerService* requested = provider ? provider->GetRequestedPlayerToPlay() : nullptr;
    return requested ? requested->PlayerID : -1;
}

}  // namespace

void PlayerAskCorporationStep::ResetStep(IFlowGame& game, int playerLocalId)
{
    // None is the value HasPlayerRevertedCorporation looks for, so the two must stay in step.
    if (QV_PlayerBoardData* board = BoardOf(game, playerLocalId)) board->SetCorporationType(ECorporationType::None);
}

bool PlayerAskHestrelsTilesStep::StepCondition(IFlowGame& game) const
{
    // Both must hold: with the extension on but more than one player, this step is left out of the
    // active list.
    return game.IsExtensionUsed(EGameExtension::Hestrels) && game.IsSoloModeGame();
}

void PlayerAskHestrelsTilesStep::ResetStep(IFlowGame& game, int)
{
    QV_GameData* data = game.GetGameData();
    if (!data || !data->HestrelsTiles) return;
    // The tiles belong to the game data and not to a player's board, which is why the player id is
    // unused. The actions are removed while the tiles are still in place.
    HestrelsUtils::RemoveHestrelsActions(*data);
    data->HestrelsTiles->Clear();
}

bool PlayerAskOndrelCardsStep::StepCondition(IFlowGame& game) const
{
    return game.IsExtensionUsed(EGameExtension::Ondrel);
}

void PlayerAskOndrelCardsStep::ResetStep(IFlowGame& game, int playerLocalId)
{
    QV_PlayerBoardData* board = BoardOf(game, playerLocalId);
    IGameModelContext* context = game.GetModelContext();
    // The empty hand is what HasPlayerRevertedOndrelCards tests. Without a board or a model
    // context the hand stays as it was.
    if (board && context) board->SetOndrelCardsToHand({}, true, *context);
}

HandlePlayerAsksState::HandlePlayerAsksState()
{
    // The order here is the order of the questions: the active list keeps it, and next and
    // previous follow it.
    m_AllPlayerAsksSteps.push_back(std::make_unique<PlayerAskCorporationStep>());
    m_AllPlayerAsksSteps.push_back(std::make_unique<PlayerAskHestrelsTilesStep>());
    m_AllPlayerAsksSteps.push_back(std::make_unique<PlayerAskOndrelCardsStep>());
    m_AllPlayerAsksSteps.push_back(std::make_unique<PlayerAskResearchCardsStep>());
}

void HandlePlayerAsksState::InitializeData(IServiceProvider* provider)
{
    QV_StateMachine::InitializeData(provider);
    // Both callbacks capture this object, so CleanData clears them when the state is left.
    m_OnGoToPreviousState = [this] { GoToPreviousState(); };
    m_OnGoToNextState = [this] { GoToNextState(); };
    m_CurrentGameFlow = m_Game;
    m_RequestedPlayerID = RequestedPlayerOf(provider);
    if (m_AllPlayerAsksSteps.empty()) {
        Orvo::Log::Error(Orvo::Format("{0} is Null or Empty for {1} : {2}", "m_AllPlayerAsksSteps",
                                      "m_RequestedPlayerID", m_RequestedPlayerID));
        return;
    }
    m_ActiveSteps.clear();
    if (m_CurrentGameFlow) {
        for (const auto& step : m_AllPlayerAsksSteps)
            if (step->StepCondition(*m_CurrentGameFlow)) m_ActiveSteps.push_back(step.get());
    }
    if (m_ActiveSteps.empty()) {
        Orvo::Log::Error(Orvo::Format("{0} is empty, so no steps had valid condition for {1} : {2}", "m_ActiveSteps",
                                      "m_RequestedPlayerID", m_RequestedPlayerID));
        return;
    }
    m_currentStateIndex = 0;
    // The first step has nothing before it, so previous equals current there. GoToPreviousState
    // restores the same rule when it comes back to index 0.
    m_CurrentAskState = m_PreviousAskState = m_ActiveSteps.front()->State();
}

void HandlePlayerAsksState::CleanData()
{
    QV_StateMachine::CleanData();
    m_ActiveSteps.clear();
    m_currentStateIndex = 0;
    m_PreviousAskState = m_CurrentAskState = EPlayerAsksState::Corporations;
    m_OnGoToPreviousState = nullptr;
    m_OnGoToNextState = nullptr;
    m_RequestedPlayerID = -1;
    m_CurrentGameFlow = nullptr;
}

bool HandlePlayerAsksState::TryGetPlayerAsksState(IFlowGame* game, HandlePlayerAsksState*& state)
{
    state = nullptr;
    SimpleStateMachine* root = game ? game->GetRootStateMachine() : nullptr;
    IState* current = root ? root->GetCurrentState() : nullptr;
    // Follows the running states downwards from the root, one nested machine at a time, and stops
    // at the outermost match. A HandlePlayerAsksState that exists but is not running is not found.
    while (current) {
        if (auto* asks = dynamic_cast<HandlePlayerAsksState*>(current)) {
            state = asks;
            return true;
        }
        auto* machine = dynamic_cast<SimpleStateMachine*>(current);
        current = machine ? machine->GetCurrentState() : nullptr;
    }
    return false;
}

std::string HandlePlayerAsksState::GetBackLocalizationKey(const HandlePlayerAsksState* state)
{
    if (!state) return {};
    // The key names the step that going back would lead to, hence the previous state and not the
    // current one.
    switch (state->PreviousAskState()) {
    case EPlayerAsksState::Corporations: return "Board/CorporationChange";
    case EPlayerAsksState::HestrelsTiles: return "Board/HestrelsChange";
    case EPlayerAsksState::OndrelCards: return "Board/OndrelChange";
    // Research comes last in the constructor's order, so no step follows it and there is no text
    // for going back to it; the empty key is returned without an error.
    case EPlayerAsksState::ResearchCards: return {};
    }
    Orvo::Log::Error(
        Orvo::Format("The player asks state is not handle for now : {0}", static_cast<int>(state->PreviousAskState())));
    return {};
}

void HandlePlayerAsksState::GoToNextState()
{
    // With three active steps, index 2 is the last: 2 + 1 >= 3 stops here and nothing changes. An
    // empty list stops here too, as 0 + 1 >= 0.
    if (m_currentStateIndex + 1 >= ActiveStepCount()) {
        Orvo::Log::Error(
            "Attempted to advance beyond the last available state. No further states should be triggered.");
        return;
    }
    m_PreviousAskState = m_ActiveSteps[m_currentStateIndex]->State();
    ++m_currentStateIndex;
    m_CurrentAskState = m_ActiveSteps[m_currentStateIndex]->State();
}

void HandlePlayerAsksState::GoToPreviousState()
{
    if (m_currentStateIndex <= 0) {
        Orvo::Log::Error("Already at the first state. Cannot go back any further.");
        return;
    }
    --m_currentStateIndex;
    m_CurrentAskState = m_ActiveSteps[m_currentStateIndex]->State();
    // The step returned to is reset, not the one being left, so that its question can be answered
    // anew. The index and current state are already moved, so code reached from the reset sees the
    // new step.
    if (m_CurrentGameFlow) m_ActiveSteps[m_currentStateIndex]->ResetStep(*m_CurrentGameFlow, m_RequestedPlayerID);
    // Going back from index 2 makes step 1 current and step 0 previous; going back once more makes
    // step 0 both.
    m_PreviousAskState = m_currentStateIndex > 0 ? m_ActiveSteps[m_currentStateIndex - 1]->State() : m_CurrentAskState;
}

PlayerAsksStep* HandlePlayerAsksState::GetCurrentStep() const
{
    if (m_currentStateIndex < 0 || m_currentStateIndex >= ActiveStepCount()) return nullptr;
    return m_ActiveSteps[m_currentStateIndex];
}

EPlayerAsksState HandlePlayerAsksState::GetActiveStepState(int position) const
{
    // A position outside the list gives the current state, so a caller cannot tell it from a valid
    // answer and must check the range itself if that matters.
    if (position < 0 || position >= ActiveStepCount()) return m_CurrentAskState;
    return m_ActiveSteps[position]->State();
}

bool CheckPlayerAsksStep::IsSatisfied()
{
    HandlePlayerAsksState* state = nullptr;
    // False here can mean another step or no running asks state; only the second logs the warning,
    // and it does so on each check.
    if (!HandlePlayerAsksState::TryGetPlayerAsksState(m_Game, state)) {
        Orvo::Log::Warning("Search for HandlePlayerAsksState but didn't find it in StatesHierarchy");
        return false;
    }
    return state->CurrentAskState() == m_PlayerAsksStateToCheck;
}

void RequestedBoardCondition::OnBegin()
{
    QV_GameData* data = GameData();
    const int player = RequestedPlayerOf(m_Provider);
    // The board is fixed when the condition begins; a change of the requested player afterwards is
    // not seen until the next Begin.
    m_Board = data ? data->GetPlayerBoardData(player) : nullptr;
}

// Looks only at the present value, so it cannot tell a corporation taken back from one not chosen
// yet. Without a board it is false.
bool HasPlayerRevertedCorporation::IsSatisfied() { return m_Board && m_Board->Corporation == ECorporationType::None; }

bool HasPlayerRevertedOndrelCards::IsSatisfied() { return m_Board && m_Board->HandOndrelCards.empty(); }

bool HasPlayerRevertedHestrelsTiles::IsSatisfied()
{
    QV_GameData* data = GameData();
    // Reads the game data afresh on each call and needs no board, since the tiles are shared;
    // missing tile data counts as not reverted.
    return data && data->HestrelsTiles && data->HestrelsTiles->Count() == 0;
}
