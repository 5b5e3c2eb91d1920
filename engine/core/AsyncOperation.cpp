#include "engine/core/AsyncOperation.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::shared_ptr<AsyncOperation>>& Pending() {
    static std::vector<std::shared_ptr<AsyncOperation>> v;
    return v;
}
}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (m_Done) fn(*this);
    else m_Completed.Subscribe(std::move(fn));
}

void AsyncOperation::Advance() {
    if (m_Done) return;
    if (Step()) {
        m_Done = true;
        m_Progress = 1.f;
        m_Completed.Raise(*this);
    }
}

void AsyncOperation::WaitForCompletion() {
    m_AllowSceneActivation = true;
    while (!m_Done) Advance();
}

void AsyncOperation::Start(const std::shared_ptr<AsyncOperation>& operation) {
    if (operation && !operation->m_Done) Pending().push_back(operation);
}

void AsyncOperation::StepAll() {
    // Operations started during this step begin in the next frame.
    auto current = Pending();
    for (auto& op : current) op->Advance();
    std::erase_if(Pending(), [](auto& op) { return op->m_Done; });
}

void AsyncOperation::ClearAll() { Pending().clear(); }

}  // namespace engine
