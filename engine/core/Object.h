// Root of every engine object: a name, an instance id, and a live flag that turns false on destruction.
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared between an object and its weak handles; outlives the object. Atomic because log calls on other
// threads test their context object.
struct ObjectSlot {
    std::atomic<bool> Alive{true};
};
}  // namespace detail

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();

    Object(const Object&) = delete;

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int GetInstanceID() const { return m_InstanceID; }

    // False once the object has been destroyed (it may still be in memory until the end of the frame).
    bool IsAlive() const { return m_Slot->Alive; }

    // Destroys a game object (with its hierarchy) or a component. The destroy callbacks run at once and
    // the object is no longer alive when this returns; its memory is released at the end of the frame.
    static void Destroy(Object* object);
    // Destroy, then releases the memory now instead of at the end of the frame. Never call it on an
    // object one of whose callbacks or tasks is running.
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or a component's root object) alive across single scene loads.
    static void DontDestroyOnLoad(Object* object);

    const std::shared_ptr<detail::ObjectSlot>& GetSlot() const { return m_Slot; }

protected:
    // Copying an object's state never copies its identity (id, live flag, name); clones use this.
    Object& operator=(const Object&) { return *this; }

    void MarkDestroyed() { m_Slot->Alive = false; }
    // What Destroy does for this kind of object; the default only marks it destroyed.
    virtual void DestroyObject() { MarkDestroyed(); }

private:
    std::string m_Name;
    int m_InstanceID;
    std::shared_ptr<detail::ObjectSlot> m_Slot;
};

// True when the object exists and has not been destroyed.
inline bool IsLive(const Object* o) { return o != nullptr && o->IsAlive(); }

}  // namespace engine
