/*
 * Gives each object an instance ID and a shared slot recording whether it is alive, and routes
 * destruction of live objects to their own DestroyObject.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
std::atomic<int> g_NextInstanceID{1};
}

Object::Object() : m_InstanceID(g_NextInstanceID++), m_Slot(std::make_shared<detail::ObjectSlot>()) {}
Object::Object(std::string name)
    : m_Name(std::move(name)), m_InstanceID(g_NextInstanceID++), m_Slot(std::make_shared<detail::ObjectSlot>())
{}
// The slot is shared and can outlive the object, so its holders can still read that it is gone.
Object::~Object() { m_Slot->Alive = false; }

void Object::Destroy(Object* object)
{
    if (IsLive(object)) object->DestroyObject();
}

void Object::DestroyImmediate(Object* object)
{
    if (!IsLive(object)) return;
    object->DestroyObject();
    // DestroyObject has run the callbacks and buried the object by now.
    detail::Lifecycle::FreeNow(object);
}

void Object::DontDestroyOnLoad(Object* object)
{
    if (!IsLive(object)) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->GetGameObject();
    }
    if (go) SceneManager::MoveToDontDestroyOnLoad(go);
}

}  // namespace engine
