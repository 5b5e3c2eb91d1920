// While a scope is open the live game data stays as it is (the AI only weighs its choices), so the actions'
// evaluation data read the live data itself and copy it only to change it. When the last scope closes, every
// action still reading the live data gets one copy of it, shared, as each of them would have copied it alone.
#pragma once

#include <vector>

class PlayerAction;

class LiveEvaluationScope {
public:
    LiveEvaluationScope();
    ~LiveEvaluationScope();
    LiveEvaluationScope(const LiveEvaluationScope&) = delete;
    LiveEvaluationScope& operator=(const LiveEvaluationScope&) = delete;

    static bool IsOpen();
    // The action's evaluation data reads the live data until the scope closes.
    static void Track(PlayerAction* action);
    // The action's evaluation data no longer reads the live data (it was reset, copied or released).
    static void Forget(PlayerAction* action);

private:
    static void HandOverSnapshots();
    static int s_Depth;
    static std::vector<PlayerAction*> s_Tracked;
};
