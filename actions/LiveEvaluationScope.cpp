#include "actions/LiveEvaluationScope.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/PlayerAction.h"
#include "model/QV_GameData.h"

LiveEvaluationScope::LiveEvaluationScope(IActionContext* context, OnClose onClose)
    : m_Context(context), m_OnClose(onClose)
{
    if (!m_Context) return;
    ActionContextState& state = m_Context->ContextState();
    if (state.LiveEvaluationDepth++ == 0) state.LiveSlotQueries.clear();
}

LiveEvaluationScope::~LiveEvaluationScope()
{
    if (!m_Context || --m_Context->ContextState().LiveEvaluationDepth != 0) return;
    m_Context->ContextState().LiveSlotQueries.clear();
    if (m_OnClose == OnClose::Drop) DropTracked(*m_Context);
    else HandOverSnapshots(*m_Context);
}

bool LiveEvaluationScope::IsOpen(const IActionContext* context)
{
    return context && context->ContextState().LiveEvaluationDepth > 0;
}

void LiveEvaluationScope::Track(PlayerAction* action)
{
    IActionContext* context = action ? action->m_Service : nullptr;
    if (!context || action->m_LiveTrackedBy) return;
    context->ContextState().LiveEvaluationTracked.push_back(action);
    action->m_LiveTrackedBy = context;
}

void LiveEvaluationScope::Forget(PlayerAction* action)
{
    // The context an action is followed by outlives the scope that follows it.
    IActionContext* context = action ? action->m_LiveTrackedBy : nullptr;
    if (!context) return;
    std::vector<PlayerAction*>& tracked = context->ContextState().LiveEvaluationTracked;
    tracked.erase(std::remove(tracked.begin(), tracked.end(), action), tracked.end());
    action->m_LiveTrackedBy = nullptr;
}

void LiveEvaluationScope::LiveDataTried(IActionContext* context)
{
#ifndef NDEBUG
    if (!IsOpen(context)) return;
    for (PlayerAction* action : context->ContextState().LiveEvaluationTracked)
        if (QV_GameData* copy = action->EvaluableGameDataBorrowingBoards()) copy->AcceptSourceAsItIs();
#else
    (void)context;
#endif
}

void LiveEvaluationScope::HandOverSnapshots(IActionContext& context)
{
    // One copy per live game: the live data has not changed since any of these actions first read it.
    std::vector<std::pair<const QV_GameData*, std::shared_ptr<QV_GameData>>> snapshots;
    std::vector<PlayerAction*> tracked;
    tracked.swap(context.ContextState().LiveEvaluationTracked);
    for (PlayerAction* action : tracked) action->m_LiveTrackedBy = nullptr;
    tracked = KeepBorrowedCopies(std::move(tracked));
    for (PlayerAction* action : tracked) {
        const QV_GameData* live = action->LiveGameData();
        if (!live) continue;
        auto found =
            std::find_if(snapshots.begin(), snapshots.end(), [live](const auto& entry) { return entry.first == live; });
        if (found == snapshots.end()) {
            snapshots.emplace_back(live, action->GetCurrentGameDataCopy());
            found = std::prev(snapshots.end());
        }
        action->TakeSharedEvaluableGameData(found->second);
    }
}

void LiveEvaluationScope::DropTracked(IActionContext& context)
{
    std::vector<PlayerAction*> tracked;
    tracked.swap(context.ContextState().LiveEvaluationTracked);
    // The copies changed inside the scope go too: kept, they would have to take their own copy of whatever they
    // still borrow from the live data before it changes, for readers that come back only after a new request has
    // reset their caches. A reader that does come back takes the live data afresh, as the other actions do.
    for (PlayerAction* action : tracked) {
        action->m_LiveTrackedBy = nullptr;
        action->DropEvaluableGameData();
    }
}

std::vector<PlayerAction*> LiveEvaluationScope::KeepBorrowedCopies(std::vector<PlayerAction*> tracked)
{
    // A copy changed inside the scope stays its root's: the live parts it still borrows are copied once for every
    // such root of a game, as the live data may change from now on.
    std::vector<std::pair<const QV_GameData*, std::vector<QV_GameData*>>> borrowers;
    std::vector<PlayerAction*> others;
    for (PlayerAction* action : tracked) {
        QV_GameData* copy = action->EvaluableGameDataBorrowingBoards();
        const QV_GameData* live = action->LiveGameData();
        if (!copy || !live) {
            others.push_back(action);
            continue;
        }
        auto found =
            std::find_if(borrowers.begin(), borrowers.end(), [live](const auto& entry) { return entry.first == live; });
        if (found == borrowers.end()) found = borrowers.emplace(borrowers.end(), live, std::vector<QV_GameData*>{});
        found->second.push_back(copy);
    }
    for (const auto& [live, copies] : borrowers) QV_GameData::Rehome(copies, *live);
    return others;
}
