// Typed keys of an animator's parameters and states: each carries the machine's hash of its name, so code
// never passes names around. AnimatorParam is the key designers fill in on assets.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Animator.h"
#include "foundation/AEnum.h"

namespace Orvo {

namespace AnimatorData {

class Item : public AEnumKey {
public:
    std::int32_t NameHash() const { return Value(); }
    bool Optional() const { return m_optional; }
    void SetOptional(bool optional) { m_optional = optional; }
    // The hash as a decimal number (the name is not kept).
    std::string ToString() const { return std::to_string(NameHash()); }

protected:
    Item(const std::string& name, bool optional) : AEnumKey(engine::AnimatorStringToHash(name)), m_optional(optional) {}
    Item(std::int32_t nameHash, bool optional) : AEnumKey(nameHash), m_optional(optional) {}

private:
    bool m_optional = false;
};

class Param : public Item {
public:
    using Type = engine::AnimatorControllerParameter::Type;
    virtual Type GetType() const = 0;

protected:
    using Item::Item;
};

#define ORVO_ANIMATOR_PARAM(NAME, KIND)                                                            \
    class NAME final : public Param {                                                              \
    public:                                                                                        \
        explicit NAME(const std::string& name, bool optional = false) : Param(name, optional) {}   \
        explicit NAME(std::int32_t nameHash, bool optional = false) : Param(nameHash, optional) {} \
        Type GetType() const override { return Type::KIND; }                                       \
    };
ORVO_ANIMATOR_PARAM(FloatParam, Float)
ORVO_ANIMATOR_PARAM(IntegerParam, Int)
ORVO_ANIMATOR_PARAM(BoolParam, Bool)
ORVO_ANIMATOR_PARAM(TriggerParam, Trigger)
#undef ORVO_ANIMATOR_PARAM

// Names a state by its tag.
class State : public Item {
public:
    explicit State(const std::string& name, bool optional = false) : Item(name, optional) {}
};

}  // namespace AnimatorData

class AnimatorParam final : public AnimatorData::Item {
public:
    explicit AnimatorParam(std::string name = {}) : Item(name, false), m_name(std::move(name)) {}
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

}  // namespace Orvo
