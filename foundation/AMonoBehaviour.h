// Base of components whose per-frame work the update manager drives in priority order. A class takes
// part in a pass by implementing its interface: IAUpdate (default pass), IALateUpdate, IAFixedUpdate.
#pragma once

#include <array>
#include <memory>
#include <typeindex>

#include "engine/core/MonoBehaviour.h"
#include "foundation/UpdateManager.h"

namespace Orvo {

class IAUpdate {
public:
    virtual ~IAUpdate() = default;
    virtual void AUpdate() = 0;
};
class IALateUpdate {
public:
    virtual ~IALateUpdate() = default;
    virtual void ALateUpdate() = 0;
};
class IAFixedUpdate {
public:
    virtual ~IAFixedUpdate() = default;
    virtual void AFixedUpdate() = 0;
};

class AMonoBehaviour : public engine::MonoBehaviour {
public:
    struct UpdateInfo {
        UpdateMode Mode;
        const char* CustomMethodName;
    };
    static const std::array<UpdateInfo, 3> UPDATE_INFOS;

    // Read at registration; the priority is to stay constant while the component is enabled.
    virtual bool AutoUpdateRegistration() const { return true; }
    virtual int UpdatePriority() const { return UpdateManager::DEFAULT_PRIORITY; }

    void OnImport() {}

protected:
    AMonoBehaviour() = default;
    AMonoBehaviour& operator=(const AMonoBehaviour& other)
    {
        engine::MonoBehaviour::operator=(other);
        return *this;  // the bound callbacks belong to each instance
    }

    // Subclasses that override these call the base.
    void Awake() override {}
    void OnEnable() override;
    void OnDisable() override;

    void RegisterUpdate(bool doRegister);

private:
    // The callback of one pass bound to this component, or empty when its class takes no part in it.
    UpdateManager::Callback MakeCallback(std::size_t row);

    std::unique_ptr<std::array<UpdateManager::Callback, UpdateManager::UpdateModeCount>> m_updatesByMode;
};

}  // namespace Orvo
