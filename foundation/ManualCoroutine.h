// Runs a step routine when its owner calls MoveNext, instead of on the engine's schedule. Pooled.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "foundation/PoolManager.h"
#include "foundation/StepRoutine.h"

namespace Orvo::Threading {

class ManualCoroutine : public IObject {
public:
    // Empties the stack, then pushes the routine unless it is empty.
    void Init(StepRoutine routine);
    // One step; whether the stack was non-empty when the call began.
    bool MoveNext();
    bool IsDone() const { return m_enumerators.empty(); }
    void Reset() override { m_enumerators.clear(); }
    void Release() { PoolManager::Release(this); }

private:
    // The top is what runs; the bottom is the routine given to Init.
    using Entry = std::variant<std::shared_ptr<StepRoutine>, std::shared_ptr<engine::YieldInstruction>>;
    std::vector<Entry> m_enumerators;
};

}  // namespace Orvo::Threading
