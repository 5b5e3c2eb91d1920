// Messages routed through a state machine; a state message asks for a state with its parameter.
#pragma once

#include <functional>
#include <string>

#include "app/HsmState.h"

namespace Orvo {

class HsmMessage : public IObject {
public:
    enum class MessageOptions : int { REQUIRED_RECEIVER = 0, ALLOW_NO_RECEIVER = 1 };
    using ResultDelegate = std::function<void(HsmMessage* message, engine::Object* receiver, bool processed)>;

    HsmMessage() = default;
    HsmMessage(MessageOptions options, ResultDelegate resultCallback)
        : m_options(options), m_resultCallback(std::move(resultCallback))
    {}
    ~HsmMessage() override = default;

    MessageOptions Options() const { return m_options; }
    void Reset() override
    {
        m_resultCallback = nullptr;
        m_options = MessageOptions::ALLOW_NO_RECEIVER;
    }
    virtual std::string GetDescription() const;
    // Whether going unprocessed is acceptable; false makes the machine log an error.
    virtual bool OnProcessed(engine::Object* receiver, bool processed);

    // Takes a message of type T from its pool.
    template <typename T>
    static T* Acquire()
    {
        return PoolManager::Acquire<T>();
    }
    static void ReleaseToPool(HsmMessage* message) { PoolManager::ReleaseAbstract(message); }

protected:
    void SetOptions(MessageOptions options) { m_options = options; }
    MessageOptions m_options = MessageOptions::ALLOW_NO_RECEIVER;
    ResultDelegate m_resultCallback;
};

class HsmMessageState : public HsmMessage {
public:
    HsmMessageState() { Reset(); }
    HsmMessageState(const HsmState::Type* state, HsmState::InitParam* param, ResultDelegate resultCallback)
    {
        Setup(state, param, std::move(resultCallback));
    }

    HsmState::InitParam* Param = nullptr;
    const HsmState::Type* State = nullptr;

    static HsmMessageState* Create(const HsmState::Type* state, HsmState::InitParam* param,
                                   ResultDelegate resultCallback = {});
    static HsmMessageState* Create(const HsmMessageState& other, ResultDelegate resultCallback = {});
    void Setup(const HsmState::Type* state, HsmState::InitParam* param, ResultDelegate resultCallback);
    // Returns the parameter and the message to their pools.
    static void Release(HsmMessageState*& message);

    template <typename T>
    bool IsStateType() const
    {
        if (!State) return false;
        // A state type is T or derives from it when an instance of it is a T.
        HsmState* probe = State->Create(false);
        bool is = dynamic_cast<T*>(probe) != nullptr;
        delete probe;
        return is;
    }

    std::string GetDescription() const override;
    bool OnProcessed(engine::Object* receiver, bool processed) override;
    void Reset() override
    {
        HsmMessage::Reset();
        m_options = MessageOptions::REQUIRED_RECEIVER;
        Param = nullptr;
        State = nullptr;
    }
};

}  // namespace Orvo
