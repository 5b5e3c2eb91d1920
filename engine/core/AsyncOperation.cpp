/*
 * Runs queued operations one step per frame and reports their completion. StepAll and
 * WaitForCompletion both go through Advance, which does nothing once an operation is done, so
 * waiting on a queued one is harmless and the next StepAll removes it.
 */
#include "engine/core/AsyncOperation.h"

#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {
std::vector<std::shared_ptr<AsyncOperation>>& Pending()
{
    static std::vector<std::shared_ptr<AsyncOperation>> v;
    return v;
}
}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn)
{
    if (m_Done) fn(*this);
    else m_Completed.Subscribe(std::move(fn));
}

void AsyncOperation::Advance()
{
    if (m_Done) return;
    bool done = false;
    try {
        done = Step();
    } catch (const std::exception& e) {
        Debug::Write(LogType::Exception, std::string("Async operation failed: ") + e.what());
        // A throwing step completes the operation; otherwise it would be retried every frame and
        // WaitForCompletion might never return.
        done = true;
    } catch (...) {
        Debug::Write(LogType::Exception, "Async operation failed");
        done = true;
    }
    if (!done) return;
    // Set before the event is raised, so handlers see a finished operation and OnCompleted called
    // from one runs at once.
    m_Done = true;
    m_Progress = 1.f;
    try {
        m_Completed.Raise(*this);
    } catch (const std::exception& e) {
        Debug::Write(LogType::Exception, std::string("Async operation completion handler failed: ") + e.what());
    } catch (...) {
        Debug::Write(LogType::Exception, "Async operation completion handler failed");
    }
}

void AsyncOperation::WaitForCompletion()
{
    m_AllowSceneActivation = true;
    while (!m_Done) Advance();
}

void AsyncOperation::Start(const std::shared_ptr<AsyncOperation>& operation)
{
    if (operation && !operation->m_Done) Pending().push_back(operation);
}

void AsyncOperation::StepAll()
{
    // Operations started during this step begin in the next frame.
    auto current = Pending();
    // The copy keeps the operations alive and the iteration valid even if a step calls Start or
    // ClearAll.
    for (auto& op : current) op->Advance();
    std::erase_if(Pending(), [](auto& op) { return op->m_Done; });
}

void AsyncOperation::ClearAll() { Pending().clear(); }

}  // namespace engine
