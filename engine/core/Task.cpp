#include "engine/core/Task.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

WaitForSeconds::WaitForSeconds(float seconds) : m_Until(Time::GetTime() + seconds) {}
bool WaitForSeconds::KeepWaiting() const { return Time::GetTime() < m_Until; }

WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds) : m_Until(Time::GetRealtimeSinceStartup() + seconds) {}
bool WaitForSecondsRealtime::KeepWaiting() const { return Time::GetRealtimeSinceStartup() < m_Until; }

namespace {
void ReportFailure(std::exception_ptr& error)
{
    if (!error) return;
    try {
        std::rethrow_exception(std::exchange(error, {}));
    } catch (const std::exception& e) {
        Debug::Write(LogType::Exception, std::string("Task failed: ") + e.what());
    } catch (...) {
        Debug::Write(LogType::Exception, "Task failed: unknown exception");
    }
}
}  // namespace

Task& Task::operator=(Task&& other) noexcept
{
    if (this != &other) {
        Reset();
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

void Task::Reset()
{
    if (m_Handle) std::exchange(m_Handle, {}).destroy();
}

Task::promise_type::~promise_type()
{
    if (Child) Child.destroy();
}

bool Task::IsReady(Handle h)
{
    if (!h || h.done()) return false;
    auto& p = h.promise();
    if (p.Child) return IsReady(p.Child);
    return !p.Wait || !p.Wait->KeepWaiting();
}

void Task::Step(Handle h)
{
    if (!h || h.done()) return;
    auto& p = h.promise();
    if (p.Child) {
        Step(p.Child);
        if (!p.Child.done()) return;
        std::exchange(p.Child, {}).destroy();
    }
    p.Wait.reset();
    h.resume();
    ReportFailure(p.Error);
}

bool Task::NestedAwaiter::await_suspend(Handle outer)
{
    if (!Child) return false;
    Step(Child);
    if (Child.done()) {
        std::exchange(Child, {}).destroy();
        return false;
    }
    outer.promise().Child = std::exchange(Child, {});
    return true;
}

}  // namespace engine
