// Root of every engine object: a name, an instance id, and a live flag that turns false on destruction.
#pragma once

#include <string>

namespace engine {

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int GetInstanceID() const { return m_InstanceID; }

    // False once the object has been destroyed (it may still be in memory until the end of the frame).
    bool IsAlive() const { return !m_Destroyed; }

protected:
    void MarkDestroyed() { m_Destroyed = true; }

private:
    std::string m_Name;
    int m_InstanceID;
    bool m_Destroyed = false;
};

// True when the object exists and has not been destroyed.
inline bool IsLive(const Object* o) { return o != nullptr && o->IsAlive(); }

}  // namespace engine
