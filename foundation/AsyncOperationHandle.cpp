/*
 * Runs the life of shared operation states: creation, a single completion, and destruction by the
 * last release. The factories build an OperationState and return a handle on it. Complete then
 * fills the result through Finish, sets Done and runs the waiting callbacks, whether it is reached
 * from the engine's callback, from a wait or from the first step of a chain. Release counts
 * holders down and, at zero, runs the destroyed callbacks before it invalidates the handles and
 * drops the result.
 */
#include "foundation/AsyncOperationHandle.h"

namespace Orvo {

namespace {
const std::string s_empty;

// Does nothing on a second call, so the engine's callback and WaitForCompletion may both get here.
// Done is set after Finish and before the callbacks, because Result returns nullptr until then.
void Complete(const std::shared_ptr<detail::OperationState>& state)
{
    if (state->Done || state->Destroyed) return;
    if (state->Finish) state->Finish(*state);
    state->Done = true;
    AsyncOperationHandle handle(state);
    // Moved to a local list, so a callback that releases the operation, which clears Completed,
    // doesn't disturb this loop.
    auto callbacks = std::move(state->Completed);
    state->Completed.clear();
    for (auto& c : callbacks) c(handle);
}
}  // namespace

const std::string& AsyncOperationHandle::DebugName() const { return m_state ? m_state->DebugName : s_empty; }
const std::string& AsyncOperationHandle::OperationException() const { return m_state ? m_state->Error : s_empty; }

void AsyncOperationHandle::OnCompleted(std::function<void(const AsyncOperationHandle&)> callback) const
{
    if (!IsValid() || !callback) return;
    if (m_state->Done) callback(*this);
    else m_state->Completed.push_back(std::move(callback));
}

void AsyncOperationHandle::OnDestroyed(std::function<void(const AsyncOperationHandle&)> callback) const
{
    if (IsValid() && callback) m_state->DestroyedCallbacks.push_back(std::move(callback));
}

void AsyncOperationHandle::WaitForCompletion() const
{
    if (!IsValid() || m_state->Done) return;
    if (m_state->Operation) m_state->Operation->WaitForCompletion();
    Complete(m_state);
}

AsyncOperationHandle AsyncOperationHandle::Acquire() const
{
    if (IsValid()) ++m_state->RefCount;
    return *this;
}

void AsyncOperationHandle::Release() const
{
    if (!IsValid()) return;
    // RefCount starts at 1 for the creator: one Acquire makes it 2, the first Release leaves 1 and
    // returns, the second reaches 0 and destroys. Copying a handle doesn't count.
    if (--m_state->RefCount > 0) return;
    auto state = m_state;
    AsyncOperationHandle self = *this;
    auto callbacks = std::move(state->DestroyedCallbacks);
    state->DestroyedCallbacks.clear();
    // The callbacks still see a valid handle; it turns invalid once they have run.
    for (auto& c : callbacks) c(self);
    state->Destroyed = true;
    ++state->Version;
    state->Asset.reset();
    state->Object.Reset();
    state->Completed.clear();
}

AsyncOperationHandle AssetOperations::CreateCompletedOperation(std::shared_ptr<engine::Asset> asset,
                                                               engine::Object* object, std::string error)
{
    auto state = std::make_shared<detail::OperationState>();
    state->Asset = std::move(asset);
    state->Object = engine::WeakRef<engine::Object>(object);
    state->Error = std::move(error);
    state->Done = true;
    state->DebugName = "CompletedOperation";
    return AsyncOperationHandle(state);
}

AsyncOperationHandle AssetOperations::CreateChainOperation(
    const AsyncOperationHandle& first, std::function<AsyncOperationHandle(const AsyncOperationHandle&)> next)
{
    auto state = std::make_shared<detail::OperationState>();
    state->DebugName = "ChainOperation(" + first.DebugName() + ")";
    AsyncOperationHandle chained(state);
    // Weak, because this state holds FirstStep, whose Completed list can hold finishWith; a strong
    // pointer would close a cycle.
    std::weak_ptr<detail::OperationState> weak = state;
    auto finishWith = [weak, next](const AsyncOperationHandle& done) {
        auto s = weak.lock();
        if (!s || s->Destroyed) return;
        AsyncOperationHandle second = next(done);
        s->Finish = [second](detail::OperationState& st) {
            if (second.IsValid()) {
                st.Asset = second.State()->Asset;
                st.Object = second.State()->Object;
                st.Error = second.State()->Error;
            }
        };
        Complete(s);
    };
    // Waiting on the chain waits on its first step.
    state->Operation = first.IsValid() ? first.State()->Operation : nullptr;
    state->FirstStep = first.State();
    if (first.IsValid()) {
        first.OnCompleted(finishWith);
    } else {
        // An invalid first step still runs next, at once, with that invalid handle.
        finishWith(first);
    }
    return chained;
}

AsyncOperationHandle AssetOperations::Track(const std::shared_ptr<engine::AsyncOperation>& operation,
                                            std::string debugName, std::function<void(detail::OperationState&)> finish)
{
    auto state = std::make_shared<detail::OperationState>();
    state->Operation = operation;
    // Set before the engine's callback is registered, so Complete finds it whenever that callback
    // fires.
    state->Finish = std::move(finish);
    state->DebugName = std::move(debugName);
    std::weak_ptr<detail::OperationState> weak = state;
    operation->OnCompleted([weak](engine::AsyncOperation&) {
        if (auto s = weak.lock()) Complete(s);
    });
    return AsyncOperationHandle(state);
}

}  // namespace Orvo
