// A hierarchical state machine: a stack of states (root first, current last) that states change through their
// controller link. Requests made during a transition are queued and run, in order, once it ends; messages are
// offered to the covered states for interception, then from the current state down to the root.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "foundation/Relay.h"
#include "foundation/TypeName.h"

namespace Orvo {

class HsmMessage;
class HsmMessageState;

class HsmState : public IObject {
public:
    enum class HsmStateEvent : int { ENTER = 0, EXIT = 1, INIT = 2, RELEASED = 3 };
    enum class Status : int { CREATED = 0, INITIALIZED = 1, ACTIVE = 2, RELEASED = 3 };

    // Parameters handed to a state's Init; pooled, owned by the state that takes them.
    class InitParam : public IObject {
    public:
        virtual std::string GetDescription() const { return {}; }
        void Reset() override {}
        // "[name:text]", or "[name:null]" without a value.
        static std::string GetFieldDescription(const std::string& name, const std::string* field);
        // Returns a parameter to its pool.
        static void Release(InitParam*& param);
    };

    // A state class: how to make one and which stacked states count as one.
    struct Type {
        std::string Name;
        std::function<HsmState*(bool pooled)> Create;
        std::function<bool(const HsmState&)> Matches;
    };
    template <typename T>
    static const Type* TypeOf();

    class Machine;
    class FriendProxy;

    HsmState();
    ~HsmState() override = default;

    Relays::IRelayLink<HsmState*, HsmStateEvent>& EventRelay() { return m_eventRelay; }

    void Reset() override { SetDefaultValues(); }
    virtual void SetDefaultValues();
    virtual bool Init(InitParam* param);
    virtual void Enter(HsmState* stateFrom);
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual void OnDrawGizmos() {}
    virtual void OnDrawGizmosSelected() {}
    virtual void Exit(HsmState* stateTo);
    virtual void Exit(HsmState* stateTo, bool willBeRemoved);
    virtual void Release();
    virtual bool InterceptMessage(HsmMessage* message);
    virtual bool OnMessage(HsmMessage* message);
    virtual bool OnStateMessage(HsmMessageState* message);
    virtual void PopState();

    bool IsActive() const;
    engine::Object* Owner() const;
    HsmState* CurrentState() const;
    InitParam* Param() const { return m_param; }
    bool IsStateInStack(const Type* type) const;
    int CountStateInStack(const Type* type) const;

    void ChangeState(const Type* state, InitParam* param);
    template <typename T>
    void ChangeState(InitParam* param)
    {
        ChangeState(TypeOf<T>(), param);
    }
    void ChangeState(HsmMessageState* message);
    void PushState(const Type* state, InitParam* param);
    template <typename T>
    void PushState(InitParam* param)
    {
        PushState(TypeOf<T>(), param);
    }
    void PushState(HsmMessageState* message);
    void SwitchRootState(const Type* state, InitParam* param);
    template <typename T>
    void SwitchRootState(InitParam* param)
    {
        SwitchRootState(TypeOf<T>(), param);
    }
    void SwitchRootState(HsmMessageState* message);
    void RemoveState();
    void SetController(FriendProxy* controller) { m_controller = controller; }

    // The class's own name.
    std::string TypeName() const;

private:
    friend class Machine;
    FriendProxy* m_controller = nullptr;
    Relays::Relay<HsmState*, HsmStateEvent> m_eventRelay{1, 1};
    InitParam* m_param = nullptr;
};

class HsmState::FriendProxy {
public:
    explicit FriendProxy(Machine* machine) : m_machine(machine) {}
    Machine* GetMachine() const { return m_machine; }
    void ChangeState(HsmState* request, const Type* state, InitParam* param);
    void PushState(HsmState* request, const Type* state, InitParam* param);
    void PopState(HsmState* request);
    void SwitchRootState(const Type* state, InitParam* param);
    void RemoveState(HsmState* request);

private:
    Machine* m_machine;
};

class HsmState::Machine {
public:
    using LogFormatterDelegate = std::function<std::string(const std::string&)>;
    using LogContextDelegate = std::function<const engine::Object*()>;
    using StateRelay = Relays::Relay<engine::Object*, HsmState*, HsmState*>;
    using PostStateRelay = Relays::Relay<engine::Object*, HsmState*>;

    enum class EventType : int { SWITCH = 0, CHANGE = 1, CLEAR = 2, PUSH = 3, POP = 4 };
    struct RequestEvent : IObject {
        EventType Event = EventType::SWITCH;
        HsmState* Request = nullptr;
        const Type* State = nullptr;
        InitParam* Param = nullptr;
        void Setup(EventType evt, HsmState* request, const Type* state, InitParam* param)
        {
            Event = evt;
            Request = request;
            State = state;
            Param = param;
        }
        void Reset() override { Setup(EventType::SWITCH, nullptr, nullptr, nullptr); }
    };

    static inline bool PoolAllowed = true;

    explicit Machine(engine::Object* owner = nullptr, LogFormatterDelegate logFormatter = {},
                     LogContextDelegate logContext = {});
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    HsmState* CurrentState() const { return m_stackedStates.empty() ? nullptr : m_stackedStates.back(); }
    const std::vector<HsmState*>& StackedStates() const { return m_stackedStates; }
    void Clear();
    void SwitchRootState(const Type* state, InitParam* param);
    template <typename T>
    void SwitchRootState(InitParam* param)
    {
        SwitchRootState(TypeOf<T>(), param);
    }
    // Routes the message and returns it to its pool.
    void ProcessMessage(HsmMessage* message);
    void Update(float deltaTime);
    void OnDrawGizmos();
    void OnDrawGizmosSelected();
    bool IsStateInStack(const Type* state) const { return FindStateInStack(state) != nullptr; }
    template <typename T>
    bool IsStateInStack() const
    {
        return IsStateInStack(TypeOf<T>());
    }
    int CountStateInStack(const Type* state) const;
    HsmState* FindStateInStack(const Type* state) const;

    Relays::IRelayLink<engine::Object*, HsmState*, HsmState*>& GetStateRelay();
    Relays::IRelayLink<engine::Object*, HsmState*>& GetPostStateRelay();
    void SetLogFormatter(LogFormatterDelegate f) { m_logFormatter = std::move(f); }
    void SetLogContext(LogContextDelegate c) { m_logContext = std::move(c); }
    const LogTag& GetLogTag() const { return *m_logTag; }
    void SetLogTag(const LogTag& tag) { m_logTag = &tag; }
    engine::Object* Owner() const { return m_owner; }
    bool IsBusy() const { return m_busy; }

    // Reached by states through their controller link.
    void ChangeState(HsmState* request, const Type* state, InitParam* param);
    void PushState(HsmState* request, const Type* state, InitParam* param);
    void PopState(HsmState* request);
    void RemoveState(HsmState* state);

    // The log text: the formatted message, then the stacked states.
    std::string BuildLogText(const std::string& message) const;

private:
    bool Queue(EventType evt, HsmState* request, const Type* state, InitParam* param);
    void ReleaseChildren(HsmState* parent, bool keepParent);
    void DoChange(HsmState* request, const Type* state, InitParam* param);
    void DoPush(HsmState* request, const Type* state, InitParam* param);
    void DoPop(HsmState* request);
    void DoSwitch(const Type* state, InitParam* param);
    void DoClear();
    void Settle(HsmState* target);
    void Route(HsmMessage* message);
    HsmState* Acquire(const Type* state);
    void ReleaseState(HsmState* state);
    bool InitState(HsmState* state, const Type* type, InitParam* param);
    void LogError(const std::string& message) const;
    int IndexOf(const HsmState* state) const;
    // Exits a state that a transition removes; the state may remove itself from its own exit.
    void ExitLeaving(HsmState* state, HsmState* to);
    // Takes the state off the stack wherever it stands (nothing when it is no longer there).
    void Unstack(HsmState* state);

    bool m_busy = false;
    // The state a transition is exiting and will release itself.
    HsmState* m_leaving = nullptr;
    const LogTag* m_logTag;
    engine::Object* m_owner;
    std::deque<RequestEvent*> m_queuedEvent;
    std::deque<HsmMessage*> m_queuedMessage;
    std::vector<HsmState*> m_stackedStates;
    std::unique_ptr<StateRelay> m_stateRelay;
    std::unique_ptr<PostStateRelay> m_postStateRelay;
    std::unique_ptr<FriendProxy> m_proxy;
    LogFormatterDelegate m_logFormatter;
    LogContextDelegate m_logContext;
    // States made without the pools, kept until the machine next runs idle so a running requester stays valid.
    std::vector<std::unique_ptr<HsmState>> m_dropped;
};

template <typename T>
const HsmState::Type* HsmState::TypeOf()
{
    static const Type type{[] {
                               std::string n = DemangledTypeName(typeid(T));
                               auto pos = n.rfind("::");
                               return pos == std::string::npos ? n : n.substr(pos + 2);
                           }(),
                           [](bool pooled) -> HsmState* {
                               if (pooled) return PoolManager::Acquire<T>();
                               return new T();
                           },
                           [](const HsmState& s) { return dynamic_cast<const T*>(&s) != nullptr; }};
    return &type;
}

}  // namespace Orvo
