// The contracts of the hierarchical state machines that carry the game flow.
#pragma once

#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

class IServiceProvider;
class IStateMachine;
class USerializableState;
class USerializableCondition;

// Something begun with the game's services and ended when it stops.
class IServiceUser {
public:
    virtual ~IServiceUser() = default;
    virtual void Begin(IServiceProvider* provider) = 0;
    virtual void End() = 0;
};

class IState {
public:
    virtual ~IState() = default;
    virtual void Update() = 0;
    // The state as something begun with the services and ended when left; none for a state that is not.
    virtual IServiceUser* AsServiceUser() { return nullptr; }
};

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool IsSatisfied() = 0;
};

class IStateTransition {
public:
    virtual ~IStateTransition() = default;
    virtual bool CanTransitionToNextState(IState* currentState) = 0;
    virtual void TransitionToNextState(IStateMachine* machine) = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual IState* GetCurrentState() const = 0;
    virtual void SetCurrentState(IState* state) = 0;
    virtual bool IsStarted() const = 0;

    // The first state of type T in the hierarchy (this machine first, then depth first in list order).
    template <typename T>
    T* GetState(const std::function<bool(T*)>& predicate = {})
    {
        USerializableState* found = FindState([&predicate](USerializableState* state) {
            T* typed = dynamic_cast<T*>(state);
            return typed && (!predicate || predicate(typed));
        });
        return dynamic_cast<T*>(found);
    }
    // The same without a predicate, searched for once per machine: a game's graph keeps the same states from its
    // reading to its end, and the conditions of every step ask for the same few phases.
    template <typename T>
    T* FirstStateOfType()
    {
        const std::type_info* type = &typeid(T);
        for (const auto& [known, state] : m_FirstStatesOfType)
            if (known == type) return static_cast<T*>(state);
        USerializableState* state = FindFirstStateOfType(
            *type, [](USerializableState* candidate) { return dynamic_cast<T*>(candidate) != nullptr; });
        T* found = dynamic_cast<T*>(state);
        m_FirstStatesOfType.emplace_back(type, found);
        return found;
    }
    // The first condition of type T among the machine's own transitions, then its additional conditions.
    template <typename T>
    T* GetCondition()
    {
        USerializableCondition* found =
            FindCondition([](USerializableCondition* condition) { return dynamic_cast<T*>(condition) != nullptr; });
        return dynamic_cast<T*>(found);
    }

protected:
    virtual USerializableState* FindState(const std::function<bool(USerializableState*)>& accept) = 0;
    virtual USerializableCondition* FindCondition(const std::function<bool(USerializableCondition*)>& accept) = 0;
    // The first state of the type (accept tells a state of it), as FindState finds it; a machine that knows where
    // its graph's states lie answers without walking the graph.
    virtual USerializableState* FindFirstStateOfType(const std::type_info& type,
                                                     const std::function<bool(USerializableState*)>& accept)
    {
        (void)type;
        return FindState(accept);
    }

private:
    std::vector<std::pair<const std::type_info*, void*>> m_FirstStatesOfType;
};

// The first state of type T under a root machine, searched for again only when asked under another root: a game's
// graph keeps the same states from its reading to its end, and a condition begun on every step of a phase need
// not walk the whole graph each time.
template <typename T>
class StateOfTypeUnder {
public:
    T* Get(IStateMachine* root)
    {
        if (root != m_Root) {
            m_Root = root;
            m_Found = root ? root->template FirstStateOfType<T>() : nullptr;
        }
        return m_Found;
    }

private:
    IStateMachine* m_Root = nullptr;
    T* m_Found = nullptr;
};
