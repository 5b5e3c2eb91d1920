// While a scope is open the live game data stays as it is (the AI only weighs its choices), so the actions'
// evaluation data read the live data itself and copy it only to change it. When the game's last scope closes,
// every action still reading the live data gets one copy of it, shared, as each of them would have copied it alone.
// A scope may instead end by letting the actions drop their evaluation data, the copies they made to change it
// included: the AI's weighing and the event player's legality check of an event it is about to play need no data
// of it afterwards, and copying the game for them is the cost the scope exists to avoid. The outermost scope of a
// game says which. An action that copied the live data to change it borrows the live data's other parts until it
// reaches them (BorrowedPart, SeatBoards): it is followed too, and when the scope hands over snapshots the parts it
// still borrows are moved onto one copy of each live part for all such actions; the copies stay theirs.
// The scopes and the actions they follow are the game's own (kept on its action context).
#pragma once

#include <vector>

class IActionContext;
class PlayerAction;

class LiveEvaluationScope {
public:
    // A scope over the evaluations of the game behind the context (none without a context).
    enum class OnClose { ShareSnapshot, Drop };
    explicit LiveEvaluationScope(IActionContext* context, OnClose onClose = OnClose::ShareSnapshot);
    ~LiveEvaluationScope();
    LiveEvaluationScope(const LiveEvaluationScope&) = delete;
    LiveEvaluationScope& operator=(const LiveEvaluationScope&) = delete;

    static bool IsOpen(const IActionContext* context);
    // The action's evaluation data reads the live data of its game until the game's scope closes.
    static void Track(PlayerAction* action);
    // The action's evaluation data no longer reads the live data (it was reset, copied or released).
    static void Forget(PlayerAction* action);
    // The live data was changed inside the scope on purpose, to be put back (a trial): the copies that borrow from
    // it read it as they find it, as they always did; Debug builds take it as it is now for what they borrowed.
    static void LiveDataTried(IActionContext* context);

private:
    static void HandOverSnapshots(IActionContext& context);
    static void DropTracked(IActionContext& context);
    // Moves what the followed roots' copies to change still borrow from the live data onto copies of the live
    // parts; the other followed actions.
    static std::vector<PlayerAction*> KeepBorrowedCopies(std::vector<PlayerAction*> tracked);
    IActionContext* m_Context = nullptr;
    OnClose m_OnClose = OnClose::ShareSnapshot;
};
