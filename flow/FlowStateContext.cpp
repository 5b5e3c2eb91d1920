/*
 * Finds the flow context through the provider's running game and supplies the defaults its
 * interfaces fall back on. A shared presenter that answers at once stands in when no view is
 * installed. The current phase is read from the root machine's state, and the seat colours come
 * from an installed deal or the board data.
 */
#include "flow/FlowStateContext.h"

#include "flow/OnlineRecords.h"
#include "flow/SeatColours.h"
#include "flow/QV_StateMachine.h"
#include "flow/SimpleStateMachine.h"
#include "model/QV_PlayerBoardData.h"

IFlowStateContext* IFlowStateContext::Of(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    return game ? game->GetFlowStateContext() : nullptr;
}

IFlowStateContext* IFlowGame::GetFlowStateContext() { return nullptr; }

IFlowStatesPresenter& IFlowStateContext::NullPresenter()
{
    static IFlowStatesPresenter presenter;
    return presenter;
}

IFlowStatesPresenter& IFlowStateContext::StatesPresenter()
{
    IFlowStatesPresenter* presenter = GetStatesPresenter();
    return presenter ? *presenter : NullPresenter();
}

EPhase IFlowStateContext::GetCurrentPhase()
{
    SimpleStateMachine* root = FlowGame().GetRootStateMachine();
    return root ? PhaseOf(root->GetCurrentState()) : EPhase::None;
}

std::vector<int> IFlowStateContext::GetPlayerColorOrder(int playerCount) const
{
    if (SeatColours::Deal) {
        std::vector<int> dealt = SeatColours::Deal(playerCount);
        // A deal of the wrong size is dropped: for 3 seats, a deal of 2 colours falls through to
        // the board data's colours at 0, 1 and 2.
        if (static_cast<int>(dealt.size()) == playerCount) return dealt;
    }
    std::vector<int> order;
    for (int i = 0; i < playerCount; ++i)
        order.push_back(static_cast<int>(QV_PlayerBoardData::GetPlayerColorTypeAt(i)));
    return order;
}

Fennick::CorvaneModule::IServerConnectionHandler* IFlowStateContext::GetServerConnectionHandler()
{
    return Fennick::CorvaneModule::IServerConnectionHandler::Instance();
}
