/*
 * Delivers a raised event to its registered listeners and keeps each listener's registration in
 * step with its life cycle. The event holds plain pointers, so a listener has to unregister before
 * it goes away.
 */
#include "app/GameEvents.h"

#include <algorithm>

namespace Fennick::Events {

template <typename Call>
void GameEvent::Walk(Call&& call)
{
    for (int i = static_cast<int>(eventListeners.size()) - 1; i >= 0; --i) {
        // A response may remove several listeners. If three shrink to none during the first call,
        // indices 1 and 0 are skipped.
        if (i >= static_cast<int>(eventListeners.size())) continue;
        call(eventListeners[static_cast<std::size_t>(i)]);
    }
}

void GameEvent::Raise()
{
    Walk([](GameEventListener* l) { l->OnEventRaised(); });
}

void GameEvent::Raise(engine::Object* sender)
{
    Walk([&](GameEventListener* l) { l->OnEventRaised(sender); });
}

void GameEvent::Raise(engine::Object* sender, engine::Object* args)
{
    Walk([&](GameEventListener* l) { l->OnEventRaised(sender, args); });
}

void GameEvent::RegisterListener(GameEventListener* listener)
{
    // Refusing duplicates makes a repeated Register harmless: one raise still calls the listener
    // once.
    if (listener && std::find(eventListeners.begin(), eventListeners.end(), listener) == eventListeners.end())
        eventListeners.push_back(listener);
}

void GameEvent::UnregisterListener(GameEventListener* listener)
{
    auto it = std::find(eventListeners.begin(), eventListeners.end(), listener);
    if (it != eventListeners.end()) eventListeners.erase(it);
}

void GameEventListener::SetEvent(GameEvent* event)
{
    Unregister();
    Event = event;
    if (m_Live) Register();
}

void GameEventListener::Register()
{
    // Event is a public field and may have changed since registration, so m_RegisteredWith
    // remembers which event really holds this listener.
    if (m_RegisteredWith && m_RegisteredWith != Event) Unregister();
    if (!Event) return;
    Event->RegisterListener(this);
    m_RegisteredWith = Event;
}

void GameEventListener::Unregister()
{
    if (m_RegisteredWith) m_RegisteredWith->UnregisterListener(this);
    m_RegisteredWith = nullptr;
}

void GameEventListener::OnEnable()
{
    m_Live = true;
    Register();
}

void GameEventListener::OnDisable()
{
    m_Live = false;
    Unregister();
}

void PersistentGameEventListener::Awake()
{
    // OnEnable does nothing in this class, so the live flag and the registration are set here.
    m_Live = true;
    Register();
}

void PersistentGameEventListener::OnDestroy()
{
    m_Live = false;
    Unregister();
}

}  // namespace Fennick::Events
