// While a scope is open the live game data stays as it is (the AI only weighs its choices), so the actions'
// evaluation data read the live data itself and copy it only to change it. When the game's last scope closes,
// every action still reading the live data gets one copy of it, shared, as each of them would have copied it alone.
// The scopes and the actions they follow are the game's own (kept on its action context).
#pragma once

class IActionContext;
class PlayerAction;

class LiveEvaluationScope {
public:
    // A scope over the evaluations of the game behind the context (none without a context).
    explicit LiveEvaluationScope(IActionContext* context);
    ~LiveEvaluationScope();
    LiveEvaluationScope(const LiveEvaluationScope&) = delete;
    LiveEvaluationScope& operator=(const LiveEvaluationScope&) = delete;

    static bool IsOpen(const IActionContext* context);
    // The action's evaluation data reads the live data of its game until the game's scope closes.
    static void Track(PlayerAction* action);
    // The action's evaluation data no longer reads the live data (it was reset, copied or released).
    static void Forget(PlayerAction* action);

private:
    static void HandOverSnapshots(IActionContext& context);
    IActionContext* m_Context = nullptr;
};
