#include "actions/LiveEvaluationScope.h"

#include <algorithm>

#include "actions/PlayerAction.h"

int LiveEvaluationScope::s_Depth = 0;
std::vector<PlayerAction*> LiveEvaluationScope::s_Tracked;

LiveEvaluationScope::LiveEvaluationScope() { ++s_Depth; }

LiveEvaluationScope::~LiveEvaluationScope()
{
    if (--s_Depth == 0) HandOverSnapshots();
}

bool LiveEvaluationScope::IsOpen() { return s_Depth > 0; }

void LiveEvaluationScope::Track(PlayerAction* action)
{
    if (std::find(s_Tracked.begin(), s_Tracked.end(), action) == s_Tracked.end()) s_Tracked.push_back(action);
}

void LiveEvaluationScope::Forget(PlayerAction* action)
{
    s_Tracked.erase(std::remove(s_Tracked.begin(), s_Tracked.end(), action), s_Tracked.end());
}

void LiveEvaluationScope::HandOverSnapshots()
{
    // One copy per live game: the live data has not changed since any of these actions first read it.
    std::vector<std::pair<const QV_GameData*, std::shared_ptr<QV_GameData>>> snapshots;
    std::vector<PlayerAction*> tracked;
    tracked.swap(s_Tracked);
    for (PlayerAction* action : tracked) {
        const QV_GameData* live = action->LiveGameData();
        if (!live) continue;
        auto found = std::find_if(snapshots.begin(), snapshots.end(), [live](const auto& entry) { return entry.first == live; });
        if (found == snapshots.end()) {
            snapshots.emplace_back(live, action->GetCurrentGameDataCopy());
            found = std::prev(snapshots.end());
        }
        action->TakeSharedEvaluableGameData(found->second);
    }
}
