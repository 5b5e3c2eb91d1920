/*
 * Carries out state changes on a stack of states and passes messages through it. A state's request
 * goes through its FriendProxy to the Machine, which runs it at once when idle or stores it as a
 * RequestEvent while m_busy is set. A transition such as DoChange initializes the new state, exits
 * the old one, enters the new one and releases the old, then calls Settle to run whatever was
 * queued meanwhile. Parameters travel with the request to the new state, which gives them up in
 * SetDefaultValues; a refused request has its parameter released straight away.
 */
#include "app/HsmState.h"

#include <algorithm>

#include "app/HsmMessage.h"
#include "foundation/Format.h"

namespace Orvo {

namespace {

// Keeps what follows the last "::", so "Orvo::HsmState" becomes "HsmState"; the + 2 skips both
// colons.
std::string ShortTypeName(const std::type_info& type)
{
    std::string n = DemangledTypeName(type);
    auto pos = n.rfind("::");
    return pos == std::string::npos ? n : n.substr(pos + 2);
}

}  // namespace

// ---- InitParam

std::string HsmState::InitParam::GetFieldDescription(const std::string& name, const std::string* field)
{
    return Format("[{0}:{1}]", name, field ? *field : std::string("null"));
}

// Takes the pointer by reference so the caller's copy becomes null and a second call does nothing.
void HsmState::InitParam::Release(InitParam*& param)
{
    if (param) PoolManager::ReleaseAbstract(param);
    param = nullptr;
}

// ---- HsmState

HsmState::HsmState() = default;

std::string HsmState::TypeName() const { return ShortTypeName(typeid(*this)); }

// Runs on Reset. Listeners are dropped so that a reused state does not notify those of its earlier
// life, and the parameter taken in Init is released here. An override has to call this base to
// keep both effects.
void HsmState::SetDefaultValues()
{
    m_controller = nullptr;
    m_eventRelay.RemoveAll(true, true);
    InitParam::Release(m_param);
}

// Returning false rejects the state. Once m_param is set the state owns the parameter, which
// InitState relies on when it decides who releases it after a failure.
bool HsmState::Init(InitParam* param)
{
    m_eventRelay.Dispatch(this, HsmStateEvent::INIT);
    m_param = param;
    return true;
}

void HsmState::Enter(HsmState*) { m_eventRelay.Dispatch(this, HsmStateEvent::ENTER); }

void HsmState::Exit(HsmState*) { m_eventRelay.Dispatch(this, HsmStateEvent::EXIT); }

// The machine calls this two-argument form; by default it forwards to the other one. An override
// that does not forward also suppresses the EXIT event.
void HsmState::Exit(HsmState* stateTo, bool) { Exit(stateTo); }

void HsmState::Release() { m_eventRelay.Dispatch(this, HsmStateEvent::RELEASED); }

bool HsmState::InterceptMessage(HsmMessage*) { return false; }

// Only state messages get a default route, to OnStateMessage; a state that handles other kinds
// overrides this method.
bool HsmState::OnMessage(HsmMessage* message)
{
    if (auto* state = dynamic_cast<HsmMessageState*>(message)) return OnStateMessage(state);
    return false;
}

bool HsmState::OnStateMessage(HsmMessageState*) { return false; }

void HsmState::PopState()
{
    if (m_controller) m_controller->PopState(this);
}

bool HsmState::IsActive() const { return m_controller && m_controller->GetMachine()->CurrentState() == this; }

engine::Object* HsmState::Owner() const { return m_controller ? m_controller->GetMachine()->Owner() : nullptr; }

HsmState* HsmState::CurrentState() const { return m_controller ? m_controller->GetMachine()->CurrentState() : nullptr; }

bool HsmState::IsStateInStack(const Type* type) const
{
    return m_controller && m_controller->GetMachine()->IsStateInStack(type);
}

int HsmState::CountStateInStack(const Type* type) const
{
    return m_controller ? m_controller->GetMachine()->CountStateInStack(type) : 0;
}

void HsmState::ChangeState(const Type* state, InitParam* param)
{
    if (m_controller) m_controller->ChangeState(this, state, param);
}

// Hands over the message's Param without clearing it there. The handler must then report the
// message as processed, because HsmMessageState::OnProcessed releases the Param of an unprocessed
// one.
void HsmState::ChangeState(HsmMessageState* message)
{
    if (message) ChangeState(message->State, message->Param);
}

void HsmState::PushState(const Type* state, InitParam* param)
{
    if (m_controller) m_controller->PushState(this, state, param);
}

void HsmState::PushState(HsmMessageState* message)
{
    if (message) PushState(message->State, message->Param);
}

void HsmState::SwitchRootState(const Type* state, InitParam* param)
{
    if (m_controller) m_controller->SwitchRootState(state, param);
}

void HsmState::SwitchRootState(HsmMessageState* message)
{
    if (message) SwitchRootState(message->State, message->Param);
}

void HsmState::RemoveState()
{
    if (m_controller) m_controller->RemoveState(this);
}

// ---- FriendProxy

void HsmState::FriendProxy::ChangeState(HsmState* request, const Type* state, InitParam* param)
{
    m_machine->ChangeState(request, state, param);
}

void HsmState::FriendProxy::PushState(HsmState* request, const Type* state, InitParam* param)
{
    m_machine->PushState(request, state, param);
}

void HsmState::FriendProxy::PopState(HsmState* request) { m_machine->PopState(request); }

void HsmState::FriendProxy::SwitchRootState(const Type* state, InitParam* param)
{
    m_machine->SwitchRootState(state, param);
}

void HsmState::FriendProxy::RemoveState(HsmState* request) { m_machine->RemoveState(request); }

// ---- Machine

HsmState::Machine::Machine(engine::Object* owner, LogFormatterDelegate logFormatter, LogContextDelegate logContext)
    : m_logTag(&LogTags::HSM),
      m_owner(owner),
      m_logFormatter(std::move(logFormatter)),
      m_logContext(std::move(logContext))
{}

HsmState::Machine::~Machine()
{
    // Staying busy makes requests issued from a state's Release go into the queue, which is
    // emptied below, instead of starting transitions during destruction.
    m_busy = true;
    while (!m_stackedStates.empty()) {
        HsmState* s = m_stackedStates.back();
        m_stackedStates.pop_back();
        ReleaseState(s);
    }
    for (auto* r : m_queuedEvent) {
        InitParam::Release(r->Param);
        PoolManager::ReleaseAbstract(r);
    }
    for (auto* m : m_queuedMessage) PoolManager::ReleaseAbstract(m);
}

// The relay is created on first request; until then the transitions find a null pointer and skip
// the dispatch.
Relays::IRelayLink<engine::Object*, HsmState*, HsmState*>& HsmState::Machine::GetStateRelay()
{
    if (!m_stateRelay) m_stateRelay = std::make_unique<StateRelay>();
    return *m_stateRelay;
}

Relays::IRelayLink<engine::Object*, HsmState*>& HsmState::Machine::GetPostStateRelay()
{
    if (!m_postStateRelay) m_postStateRelay = std::make_unique<PostStateRelay>();
    return *m_postStateRelay;
}

int HsmState::Machine::IndexOf(const HsmState* state) const
{
    for (std::size_t i = 0; i < m_stackedStates.size(); ++i)
        if (m_stackedStates[i] == state) return static_cast<int>(i);
    return -1;
}

// Matching goes through Type::Matches, a dynamic_cast, so states of derived classes count too.
int HsmState::Machine::CountStateInStack(const Type* state) const
{
    if (!state) return 0;
    return static_cast<int>(std::count_if(m_stackedStates.begin(), m_stackedStates.end(),
                                          [&](const HsmState* s) { return state->Matches(*s); }));
}

// Searches from the root, so with several matches the one nearest the root is returned.
HsmState* HsmState::Machine::FindStateInStack(const Type* state) const
{
    if (!state) return nullptr;
    for (HsmState* s : m_stackedStates)
        if (state->Matches(*s)) return s;
    return nullptr;
}

// A custom formatter replaces the "[owner] message" head, but the stack listing is appended either
// way. Without formatter or owner, the head reads "[None] message".
std::string HsmState::Machine::BuildLogText(const std::string& message) const
{
    std::string text = m_logFormatter
                           ? m_logFormatter(message)
                           : Format("[{0}] {1}", m_owner ? m_owner->GetName() : std::string("None"), message);
    if (!m_stackedStates.empty()) {
        text += "\nStacked States:";
        for (std::size_t i = 0; i < m_stackedStates.size(); ++i)
            text += "\n" + Format("\t[{0}] {1}", static_cast<int>(i), m_stackedStates[i]->TypeName());
    }
    return text;
}

void HsmState::Machine::LogError(const std::string& message) const
{
    Log::Error(BuildLogText(message), *m_logTag, m_logContext ? m_logContext() : nullptr);
}

// Returns false when the machine is idle, telling the caller to perform the request itself.
// Otherwise the record holds the parameter until Settle or DoClear takes it out.
bool HsmState::Machine::Queue(EventType evt, HsmState* request, const Type* state, InitParam* param)
{
    if (!m_busy) return false;
    auto* record = PoolManager::Acquire<RequestEvent>();
    record->Setup(evt, request, state, param);
    m_queuedEvent.push_back(record);
    return true;
}

void HsmState::Machine::ChangeState(HsmState* request, const Type* state, InitParam* param)
{
    if (!Queue(EventType::CHANGE, request, state, param)) DoChange(request, state, param);
}

void HsmState::Machine::PushState(HsmState* request, const Type* state, InitParam* param)
{
    if (!Queue(EventType::PUSH, request, state, param)) DoPush(request, state, param);
}

void HsmState::Machine::PopState(HsmState* request)
{
    if (!Queue(EventType::POP, request, nullptr, nullptr)) DoPop(request);
}

void HsmState::Machine::SwitchRootState(const Type* state, InitParam* param)
{
    if (!Queue(EventType::SWITCH, nullptr, state, param)) DoSwitch(state, param);
}

void HsmState::Machine::Clear()
{
    if (!Queue(EventType::CLEAR, nullptr, nullptr, nullptr)) DoClear();
}

HsmState* HsmState::Machine::Acquire(const Type* state)
{
    HsmState* s = state->Create(PoolAllowed);
    // One proxy serves all states of this machine. It is attached before Init runs, so a state can
    // already issue requests from there.
    if (!m_proxy) m_proxy = std::make_unique<FriendProxy>(this);
    s->SetController(m_proxy.get());
    return s;
}

void HsmState::Machine::ReleaseState(HsmState* state)
{
    // The RELEASED event has to go out before the reset, which removes the listeners.
    state->Release();
    if (PoolAllowed) {
        PoolManager::ReleaseAbstract(state);
    } else {
        state->Reset();
        m_dropped.emplace_back(state);
    }
}

// Acts at once even during a transition, unlike the queued requests, and calls neither Exit on the
// state nor Enter on the one beneath it.
void HsmState::Machine::RemoveState(HsmState* state)
{
    int i = IndexOf(state);
    if (i < 0) return;
    m_stackedStates.erase(m_stackedStates.begin() + i);
    // A state removing itself while a transition exits it is released once, by that transition.
    if (state == m_leaving) return;
    ReleaseState(state);
}

// While m_leaving is set, RemoveState on that state only unstacks it and leaves the release to the
// transition. The previous value is restored afterwards so that nested exits keep their own mark.
void HsmState::Machine::ExitLeaving(HsmState* state, HsmState* to)
{
    HsmState* outer = m_leaving;
    m_leaving = state;
    state->Exit(to, true);
    m_leaving = outer;
}

void HsmState::Machine::Unstack(HsmState* state)
{
    if (int i = IndexOf(state); i >= 0) m_stackedStates.erase(m_stackedStates.begin() + i);
}

// Removes the states between parent and the top, but leaves the top one for the following
// transition to exit. With [A, B, C, D] and parent B, keepParent false removes C and B, leaving
// [A, D]; true removes only C. A null parent clears everything below the top. The removed states
// get Release without Exit.
void HsmState::Machine::ReleaseChildren(HsmState* parent, bool keepParent)
{
    m_busy = true;
    int lower = parent ? IndexOf(parent) + (keepParent ? 1 : 0) : 0;
    for (int i = static_cast<int>(m_stackedStates.size()) - 2; i >= lower && i >= 0; --i) {
        HsmState* s = m_stackedStates[static_cast<std::size_t>(i)];
        m_stackedStates.erase(m_stackedStates.begin() + i);
        ReleaseState(s);
    }
    m_busy = false;
}

bool HsmState::Machine::InitState(HsmState* state, const Type* type, InitParam* param)
{
    if (state->Init(param)) return true;
    std::string description = param ? param->GetDescription() : std::string();
    LogError("state " + type->Name + " failed to initialize with parameters (" +
             (description.empty() ? std::string() : "(" + description + ")") + ")");
    // If Init stored the parameter, releasing the failed state takes care of it; releasing it here
    // as well would return it twice.
    if (state->m_param != param) InitParam::Release(param);
    return false;
}

namespace {
// Returns true when the request was refused, in which case param is already released. A queued
// request can outlast its state's place in the stack, so request is compared by address and not
// dereferenced.
bool RefuseStranger(HsmState::Machine& machine, HsmState* request, HsmState::InitParam* param, const char* what)
{
    for (HsmState* s : machine.StackedStates())
        if (s == request) return false;
    Log::Error(machine.BuildLogText(std::string(what) + " requested by a state that is not in the stack"),
               machine.GetLogTag());
    HsmState::InitParam::Release(param);
    return true;
}
}  // namespace

void HsmState::Machine::DoChange(HsmState* request, const Type* state, InitParam* param)
{
    if (!state) {
        LogError("change to no state");
        InitParam::Release(param);
        return;
    }
    if (request != CurrentState()) {
        if (request && RefuseStranger(*this, request, param, "change")) return;
        // A covered requester is replaced together with all states above it: in [A, B, C, D], a
        // change from B first leaves [A, D], then D is exchanged for the new state.
        ReleaseChildren(request, false);
    }
    m_busy = true;
    HsmState* next = Acquire(state);
    // Initialization comes before the old state's exit, so a failure leaves the current state in
    // place without an Exit or Enter.
    if (!InitState(next, state, param)) {
        ReleaseState(next);
        m_busy = false;
        Settle(CurrentState());
        return;
    }
    HsmState* old = CurrentState();
    if (old) {
        ExitLeaving(old, next);
        // Looked up again by address, since the exit may already have removed the old state from
        // the stack.
        Unstack(old);
    }
    m_stackedStates.push_back(next);
    next->Enter(old);
    if (m_stateRelay) m_stateRelay->Dispatch(m_owner, old, next);
    // Released last, because Enter and the relay listeners still receive the old state.
    if (old) ReleaseState(old);
    m_busy = false;
    Settle(next);
}

void HsmState::Machine::DoPush(HsmState* request, const Type* state, InitParam* param)
{
    if (!state) {
        LogError("push of no state");
        InitParam::Release(param);
        return;
    }
    if (request != CurrentState()) {
        if (request && RefuseStranger(*this, request, param, "push")) return;
        // A covered requester stays while the states above it go: in [A, B, C], a push from B
        // turns C into the new state, which gives [A, B, next].
        ReleaseChildren(request, true);
        DoChange(CurrentState(), state, param);
        return;
    }
    m_busy = true;
    HsmState* next = Acquire(state);
    if (!InitState(next, state, param)) {
        ReleaseState(next);
        m_busy = false;
        Settle(CurrentState());
        return;
    }
    HsmState* previous = CurrentState();
    // The false tells the state that it is only covered and remains in the stack.
    if (previous) previous->Exit(next, false);
    m_stackedStates.push_back(next);
    next->Enter(previous);
    if (m_stateRelay) m_stateRelay->Dispatch(m_owner, previous, next);
    m_busy = false;
    Settle(next);
}

void HsmState::Machine::DoPop(HsmState* request)
{
    if (request != CurrentState()) {
        if (request && RefuseStranger(*this, request, nullptr, "pop")) return;
        // Popping a covered state also takes those above it: in [A, B, C], a pop from B removes B
        // here and C below, and A is entered.
        ReleaseChildren(request, false);
    }
    if (m_stackedStates.empty()) return;
    m_busy = true;
    HsmState* popped = CurrentState();
    HsmState* under = m_stackedStates.size() >= 2 ? m_stackedStates[m_stackedStates.size() - 2] : nullptr;
    ExitLeaving(popped, under);
    Unstack(popped);
    // The exit may have removed other states: the state entered is the one now on top.
    under = m_stackedStates.empty() ? nullptr : m_stackedStates.back();
    if (under) under->Enter(popped);
    if (m_stateRelay) m_stateRelay->Dispatch(m_owner, popped, under);
    ReleaseState(popped);
    m_busy = false;
    Settle(under);
}

// First reduces the stack to its top state, which DoChange then replaces, so the new state ends up
// alone as the root.
void HsmState::Machine::DoSwitch(const Type* state, InitParam* param)
{
    ReleaseChildren(nullptr, false);
    DoChange(nullptr, state, param);
}

void HsmState::Machine::DoClear()
{
    if (m_stackedStates.empty()) return;
    ReleaseChildren(nullptr, false);
    m_busy = true;
    HsmState* last = CurrentState();
    ExitLeaving(last, nullptr);
    Unstack(last);
    ReleaseState(last);
    m_busy = false;
    // Requests queued before or during the clearing are discarded, and their parameters go back to
    // the pool.
    while (!m_queuedEvent.empty()) {
        RequestEvent* r = m_queuedEvent.front();
        m_queuedEvent.pop_front();
        InitParam::Release(r->Param);
        PoolManager::ReleaseAbstract(r);
    }
}

// Each queued transition ends in its own Settle, so this recurses. The post-state relay fires only
// from a call that finds both queues empty, not after every intermediate transition.
void HsmState::Machine::Settle(HsmState* target)
{
    if (m_queuedEvent.empty() && m_queuedMessage.empty()) {
        if (m_postStateRelay) m_postStateRelay->Dispatch(m_owner, target);
        return;
    }
    while (!m_queuedEvent.empty()) {
        RequestEvent* r = m_queuedEvent.front();
        m_queuedEvent.pop_front();
        // Copied before the record returns to its pool, since the transition below may queue
        // requests that reuse the same record.
        RequestEvent copy = *r;
        r->Param = nullptr;
        PoolManager::ReleaseAbstract(r);
        switch (copy.Event) {
        case EventType::SWITCH: DoSwitch(copy.State, copy.Param); break;
        case EventType::CHANGE: DoChange(copy.Request, copy.State, copy.Param); break;
        case EventType::CLEAR: DoClear(); break;
        case EventType::PUSH: DoPush(copy.Request, copy.State, copy.Param); break;
        case EventType::POP: DoPop(copy.Request); break;
        }
    }
    // Route puts a message back into this queue while the machine is busy, so without the m_busy
    // test the loop could spin forever.
    while (!m_queuedMessage.empty() && !m_busy) {
        HsmMessage* m = m_queuedMessage.front();
        m_queuedMessage.pop_front();
        Route(m);
    }
}

void HsmState::Machine::ProcessMessage(HsmMessage* message)
{
    if (message) Route(message);
}

void HsmState::Machine::Route(HsmMessage* message)
{
    if (m_busy) {
        m_queuedMessage.push_back(message);
        return;
    }
    bool processed = false;
    if (m_stackedStates.empty()) {
        if (auto* stateMessage = dynamic_cast<HsmMessageState*>(message)) {
            // With no state to ask, a state message is carried out directly: its state becomes the
            // root.
            if (stateMessage->State) SwitchRootState(stateMessage->State, stateMessage->Param);
            else Clear();
            processed = true;
        }
    } else {
        // Interception runs from the root upwards and leaves out the current state; the first
        // state to return true ends the routing.
        for (std::size_t i = 0; i + 1 < m_stackedStates.size(); ++i) {
            if (m_stackedStates[i]->InterceptMessage(message)) {
                processed = true;
                break;
            }
        }
        if (!processed) {
            for (int i = static_cast<int>(m_stackedStates.size()) - 1; i >= 0; --i) {
                // A handler may shrink the stack and still return false. If three states drop to
                // one while i is 2, index 1 is skipped and 0 is still offered the message.
                if (i >= static_cast<int>(m_stackedStates.size())) continue;
                if (m_stackedStates[static_cast<std::size_t>(i)]->OnMessage(message)) {
                    processed = true;
                    break;
                }
            }
        }
    }
    if (!message->OnProcessed(m_owner, processed)) {
        HsmState* current = CurrentState();
        LogError("message not processed: state(" + (current ? current->TypeName() : std::string("None")) +
                 "), message(" + message->GetDescription() + ")");
    }
    PoolManager::ReleaseAbstract(message);
}

void HsmState::Machine::Update(float deltaTime)
{
    // Unpooled states released earlier are destroyed only here, so a state that replaces itself
    // during its own Update stays alive until that call has returned.
    if (!m_busy) m_dropped.clear();
    if (HsmState* s = CurrentState()) s->Update(deltaTime);
}

void HsmState::Machine::OnDrawGizmos()
{
    if (HsmState* s = CurrentState()) s->OnDrawGizmos();
}

void HsmState::Machine::OnDrawGizmosSelected()
{
    if (HsmState* s = CurrentState()) s->OnDrawGizmosSelected();
}

// ---- Messages

std::string HsmMessage::GetDescription() const { return ShortTypeName(typeid(*this)); }

// A result callback counts as having dealt with the outcome, so its presence alone makes this
// true. An unprocessed REQUIRED_RECEIVER message without a callback gives false.
bool HsmMessage::OnProcessed(engine::Object* receiver, bool processed)
{
    if (m_resultCallback) m_resultCallback(this, receiver, processed);
    return m_resultCallback || processed || m_options == MessageOptions::ALLOW_NO_RECEIVER;
}

HsmMessageState* HsmMessageState::Create(const HsmState::Type* state, HsmState::InitParam* param,
                                         ResultDelegate resultCallback)
{
    auto* m = PoolManager::Acquire<HsmMessageState>();
    m->Setup(state, param, std::move(resultCallback));
    return m;
}

// Both messages then point to the same parameter, so only one of them may release it or pass it
// on.
HsmMessageState* HsmMessageState::Create(const HsmMessageState& other, ResultDelegate resultCallback)
{
    return Create(other.State, other.Param, std::move(resultCallback));
}

// Overwrites Param without releasing the earlier one, so it belongs on a fresh or reset message.
void HsmMessageState::Setup(const HsmState::Type* state, HsmState::InitParam* param, ResultDelegate resultCallback)
{
    m_options = MessageOptions::REQUIRED_RECEIVER;
    State = state;
    Param = param;
    m_resultCallback = std::move(resultCallback);
}

// For a message that was not handed to ProcessMessage; after that call the machine returns it to
// the pool.
void HsmMessageState::Release(HsmMessageState*& message)
{
    if (!message) return;
    HsmState::InitParam::Release(message->Param);
    PoolManager::ReleaseAbstract(message);
    message = nullptr;
}

std::string HsmMessageState::GetDescription() const
{
    return HsmMessage::GetDescription() + "(state: " + (State ? State->Name : std::string("null")) + ")";
}

bool HsmMessageState::OnProcessed(engine::Object* receiver, bool processed)
{
    // A processed message has passed its parameter on, so only an unprocessed one releases it.
    // This happens before the callback, which then sees a null Param.
    if (!processed) HsmState::InitParam::Release(Param);
    return HsmMessage::OnProcessed(receiver, processed);
}

}  // namespace Orvo
