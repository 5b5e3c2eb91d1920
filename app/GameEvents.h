// Designer events: assets raised by components and answered by listener components with bound responses.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Fennick::Events {

enum class EEventType : int {
    None = -1,
    NoParameter = 1,
    OneParamater = 2,
    TwoParamaters = 4,
    ThreeParamaters = 8,
    FourParamaters = 16,
};

class GameEventListener;

class GameEvent {
public:
    EEventType SendableEventType = EEventType::None;

    // Listeners are called from the last registered to the first, so one may unregister itself.
    void Raise();
    void Raise(engine::Object* sender);
    void Raise(engine::Object* sender, engine::Object* args);
    void RegisterListener(GameEventListener* listener);
    void UnregisterListener(GameEventListener* listener);
    int ListenerCount() const { return static_cast<int>(eventListeners.size()); }

private:
    template <typename Call>
    void Walk(Call&& call);
    std::vector<GameEventListener*> eventListeners;
};

class GameEventListener : public engine::MonoBehaviour {
public:
    // Set it before the component wakes (a template), or through SetEvent, which moves a live registration.
    GameEvent* Event = nullptr;
    void SetEvent(GameEvent* event);
    std::function<void()> Response;
    std::function<void(engine::Object*)> ResponseSender;
    std::function<void(engine::Object*, engine::Object*)> ResponseSenderArgs;

    void OnEventRaised()
    {
        if (Response) Response();
    }
    void OnEventRaised(engine::Object* sender)
    {
        if (ResponseSender) ResponseSender(sender);
    }
    void OnEventRaised(engine::Object* sender, engine::Object* args)
    {
        if (ResponseSenderArgs) ResponseSenderArgs(sender, args);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Register();
    void Unregister();
    // Whether the listener answers now: enabled and active, or for a persistent one from its creation on.
    bool m_Live = false;

private:
    GameEvent* m_RegisteredWith = nullptr;
};

// Stays registered from creation to destruction, whatever its enabled state.
class PersistentGameEventListener : public GameEventListener {
protected:
    void Awake() override;
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override;
};

}  // namespace Fennick::Events
