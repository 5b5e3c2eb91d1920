// Base of manager components of which one instance lives at a time. T is the concrete class.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "foundation/Relay.h"

namespace Orvo {

namespace detail {
// The class's own name without namespaces ("UpdateManager").
std::string SimpleTypeName(const std::type_info& type);
void LogSingletonAwake(const std::string& typeName, const engine::Object* context);
void LogSingletonDuplicate(const std::string& typeName, const std::string& objectName);
void LogSingletonDestroy(const std::string& typeName, const engine::Object* context);
}  // namespace detail

template <typename T>
class Singleton : public engine::MonoBehaviour {
public:
    // The live instance, or nullptr; an instance the engine has destroyed counts as none.
    static T* Instance() { return s_Instance.Get(); }
    static bool IsInstanced() { return s_Instance.Get() != nullptr; }

    // Told true when an instance becomes the singleton and false when it is destroyed.
    static Relays::IRelayLink<bool>& InstantiateRelay()
    {
        if (!m_instantiateRelay) m_instantiateRelay = std::make_unique<Relays::Relay<bool>>(1, 0);
        return *m_instantiateRelay;
    }

    // Makes this component the singleton, or removes it as a duplicate. A second call on the live
    // instance changes nothing.
    void ForceInit()
    {
        if (!IsInstanced()) {
            s_Instance = engine::WeakRef<T>(static_cast<T*>(this));
            engine::GameObject* object = GetGameObject();
            if (object && object->GetParent() == nullptr && engine::Application::IsPlaying())
                engine::Object::DontDestroyOnLoad(object);
            detail::LogSingletonAwake(TypeName(), this);
            if (m_instantiateRelay) m_instantiateRelay->Dispatch(true);
        }
        if (s_Instance.Raw() != this) {
            engine::GameObject* object = GetGameObject();
            detail::LogSingletonDuplicate(TypeName(), object ? object->GetName() : GetName());
            engine::Object::Destroy(this);
        }
    }

protected:
    Singleton() = default;

    // Subclasses that override these call the base first.
    void Awake() override { ForceInit(); }
    void OnDestroy() override
    {
        if (s_Instance.Raw() != this) return;
        detail::LogSingletonDestroy(TypeName(), this);
        // Instance stays visible to the relay's listeners, and is cleared on every way out.
        struct DestroyingScope {
            DestroyingScope() { m_destroying = true; }
            ~DestroyingScope()
            {
                m_destroying = false;
                s_Instance.Reset();
            }
        } scope;
        if (m_instantiateRelay) m_instantiateRelay->Dispatch(false);
    }
    void OnApplicationQuit() override {}

private:
    static const std::string& TypeName()
    {
        static const std::string name = detail::SimpleTypeName(typeid(T));
        return name;
    }

    // While the destroyed instance tells its listeners, the handle may already test false.
    struct Handle {
        engine::WeakRef<T> ref;
        T* Get() const { return ref.Get() ? ref.Get() : (m_destroying ? ref.Raw() : nullptr); }
        T* Raw() const { return ref.Raw(); }
        void Reset() { ref.Reset(); }
        Handle& operator=(const engine::WeakRef<T>& r)
        {
            ref = r;
            return *this;
        }
    };

    static inline Handle s_Instance;
    static inline bool m_destroying = false;
    static inline std::unique_ptr<Relays::Relay<bool>> m_instantiateRelay;
};

}  // namespace Orvo
