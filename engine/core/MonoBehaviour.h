// Base of scripted components: the lifecycle callbacks and tasks started on the component.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace engine {

namespace detail {
class Lifecycle;
}

// Callback order: Awake when the object is first active in the hierarchy (also when the component is
// disabled); OnEnable each time it becomes enabled and active; Start once, before its first Update;
// FixedUpdate, Update and LateUpdate each frame while enabled and active; OnDisable when it stops being
// either; OnDestroy when it is destroyed after Awake ran. A callback that throws is logged and the pass
// goes on with the next component.
class MonoBehaviour : public Behaviour {
public:
    // Starts a task owned by this component; its first step runs at once. Fails (logged, empty handle)
    // when the object is not active. The task stops when the object is deactivated or destroyed.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    bool HasStarted() const { return m_Started; }

protected:
    MonoBehaviour() = default;
    ~MonoBehaviour() override;
    MonoBehaviour& operator=(const MonoBehaviour& other)
    {
        Behaviour::operator=(other);
        return *this;
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    // The object's parent changed, or its list of children did.
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

    void EnabledChanged() override;

private:
    friend class detail::Lifecycle;
    bool m_Awoken = false;
    bool m_Active = false;  // OnEnable ran and OnDisable has not
    bool m_Started = false;
    bool m_StartQueued = false;
    bool m_Destroying = false;
    int m_CoroutineCount = 0;
    int m_LoopIndex = -1;  // place in the frame loop's list of active behaviours
};

}  // namespace engine
