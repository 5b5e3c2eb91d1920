/*
 * Keeps a stack of routines and waits and advances it by hand, one step per MoveNext. Each call
 * first pushes what the top routine yielded last time, then works down from the top, dropping
 * finished entries until one has yielded or still waits. A routine that throws logs its error
 * here.
 */
#include "foundation/ManualCoroutine.h"

#include "foundation/Log.h"

namespace Orvo::Threading {

void StepRoutine::promise_type::unhandled_exception() noexcept
{
    Clear();
    try {
        // Rethrown just to sort it by type; neither handler lets it reach whoever stepped the
        // routine.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("StepRoutine failed: ") + e.what());
    } catch (...) {
        Log::Error("StepRoutine failed");
    }
}

void ManualCoroutine::Init(StepRoutine routine)
{
    m_enumerators.clear();
    if (routine.IsValid()) m_enumerators.emplace_back(std::make_shared<StepRoutine>(std::move(routine)));
}

bool ManualCoroutine::MoveNext()
{
    if (m_enumerators.empty()) return false;

    // A routine that yielded a nested routine or a wait: that goes on top and starts in this call.
    if (auto* top = std::get_if<std::shared_ptr<StepRoutine>>(&m_enumerators.back())) {
        const StepRoutine& routine = **top;
        if (!routine.IsDone()) {
            // A routine that yields itself is not stacked twice.
            if (routine.CurrentNested() && routine.CurrentNested().get() != top->get())
                m_enumerators.emplace_back(routine.CurrentNested());
            else if (routine.CurrentWait()) m_enumerators.emplace_back(routine.CurrentWait());
        }
    }

    while (!m_enumerators.empty()) {
        Entry& top = m_enumerators.back();
        if (auto* wait = std::get_if<std::shared_ptr<engine::YieldInstruction>>(&top)) {
            if ((*wait)->KeepWaiting()) break;
            m_enumerators.pop_back();
            continue;
        }
        std::shared_ptr<StepRoutine> routine = std::get<std::shared_ptr<StepRoutine>>(top);
        if (routine->MoveNext()) break;
        m_enumerators.pop_back();
    }
    // True even if this call emptied the stack; the next call returns false.
    return true;
}

}  // namespace Orvo::Threading
