// A code-built finite state machine: named states with enter, update and exit callbacks, linked by guarded
// transitions in priority order, stepped by its owner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CorvaneNet::Utils {

struct ActionState {
    ActionState(std::string name, std::function<void()> enter = {}, std::function<void()> update = {},
                std::function<void()> exit = {})
        : Name(std::move(name)),
          ActionEnter(std::move(enter)),
          ActionUpdate(std::move(update)),
          ActionExit(std::move(exit))
    {}
    std::string Name;
    std::function<void()> ActionEnter;
    std::function<void()> ActionUpdate;
    std::function<void()> ActionExit;
};

enum class TransitionType { Normal = 0, WithDuration = 1 };

struct Transition {
    Transition(ActionState* start, ActionState* end, std::function<bool()> condition, TransitionType type)
        : ActionStateStart(start), ActionStateEnd(end), Condition(std::move(condition)), TransitionType(type)
    {}
    Transition(ActionState* start, ActionState* end, float duration, enum TransitionType type)
        : ActionStateStart(start), ActionStateEnd(end), TransitionType(type), TransitionDuration(duration)
    {}
    ActionState* ActionStateStart;  // none: from any other state
    ActionState* ActionStateEnd;
    std::function<bool()> Condition;
    enum TransitionType TransitionType;
    float TransitionDuration = 0.f;
};

class StateMachine {
public:
    explicit StateMachine(std::string fsmName) : FSMName(std::move(fsmName)) {}

    ActionState* AddActionState(const std::string& name, std::function<void()> enter = {},
                                std::function<void()> update = {}, std::function<void()> exit = {});
    Transition* AddTransition(ActionState* end, std::function<bool()> condition);
    Transition* AddTransition(ActionState* start, ActionState* end, std::function<bool()> condition);
    Transition* AddTransition(ActionState* start, ActionState* end, float duration);
    void Reset();
    // Runs the current state's update, then fires at most one transition. A transition with a duration and no
    // condition is passed over.
    void Update();

    ActionState* CurrentState = nullptr;
    ActionState* PreviousState = nullptr;
    bool IsDebug = false;
    bool FirstUpdate = false;
    std::string FSMName;
    std::function<void()> OnStateChanged;
    bool Enabled = true;

    const std::vector<std::unique_ptr<ActionState>>& States() const { return _listState; }
    const std::vector<std::unique_ptr<Transition>>& Transitions() const { return _listTransition; }

private:
    std::vector<std::unique_ptr<ActionState>> _listState;
    std::vector<std::unique_ptr<Transition>> _listTransition;
    std::vector<std::unique_ptr<ActionState>> _retired;  // states removed by Reset while still current
};

}  // namespace CorvaneNet::Utils
