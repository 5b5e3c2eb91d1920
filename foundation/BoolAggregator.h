// A pooled accumulator that combines yes/no votes with OR or AND.
#pragma once

#include "foundation/PoolManager.h"

namespace Orvo {

// Keeps a running result and the rule for combining, not the votes themselves, so a change of rule
// takes a new Setup.
class BoolAggregator : public IObject {
public:
    enum class EBehaviour : std::int32_t { OR = 0, AND = 1 };

    // Setup overwrites both fields after the pool has supplied the instance, so no earlier result
    // shows through.
    static void Acquire(BoolAggregator*& instance, EBehaviour behaviour)
    {
        PoolManager::Acquire(instance);
        instance->Setup(behaviour);
    }
    static void Acquire(BoolAggregator*& instance, EBehaviour behaviour, bool initialValue)
    {
        PoolManager::Acquire(instance);
        instance->Setup(behaviour, initialValue);
    }
    static ObjectScope<BoolAggregator> AcquireScope(BoolAggregator*& instance, EBehaviour behaviour)
    {
        Acquire(instance, behaviour);
        return ObjectScope<BoolAggregator>(instance);
    }
    static ObjectScope<BoolAggregator> AcquireScope(BoolAggregator*& instance, EBehaviour behaviour, bool initialValue)
    {
        Acquire(instance, behaviour, initialValue);
        return ObjectScope<BoolAggregator>(instance);
    }
    static void Release(BoolAggregator*& instance) { PoolManager::Release(instance); }

    // Starts at the neutral element: false for OR, true for AND.
    void Setup(EBehaviour behaviour) { Setup(behaviour, behaviour == EBehaviour::AND); }
    // A start value may settle the result beforehand: OR started at true, or AND started at false,
    // keeps that value whatever is added.
    void Setup(EBehaviour behaviour, bool initialValue)
    {
        m_behaviour = behaviour;
        m_value = initialValue;
    }
    // With OR from false, the votes false, true, false end at true; with AND from true, they end
    // at false.
    void Add(bool vote) { m_value = m_behaviour == EBehaviour::OR ? (m_value || vote) : (m_value && vote); }
    bool Value() const { return m_value; }
    EBehaviour Behaviour() const { return m_behaviour; }
    // The rule goes back to OR as well, so an AND use must call Setup again.
    void Reset() override
    {
        m_value = false;
        m_behaviour = EBehaviour::OR;
    }

private:
    bool m_value = false;
    EBehaviour m_behaviour = EBehaviour::OR;
};

}  // namespace Orvo
