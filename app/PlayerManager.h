// The registered player handles, in registration order: ticked every frame, switched on and off together
// (the scene loader switches input off while it loads).
#pragma once

#include <vector>

#include "app/PlayerHandle.h"
#include "foundation/Singleton.h"

namespace Orvo {

class PlayerManager : public Singleton<PlayerManager> {
public:
    const std::vector<PlayerHandle*>& List() const { return m_players; }
    auto begin() const { return m_players.begin(); }
    auto end() const { return m_players.end(); }

    // The first handle whose id equals the id, when it is a T.
    template <typename T>
    T* GetPlayer(const OptionalPlayerId& id) const
    {
        for (PlayerHandle* handle : m_players)
            if (handle->Ident() == id) return dynamic_cast<T*>(handle);
        return nullptr;
    }
    // Adds a handle (not owned) unless one with an equal id is registered; false removes it.
    void RegisterPlayer(PlayerHandle* handle, bool doRegister);
    void SetEnabled(bool value, const void* owner);
    void Tick(float deltaTime);

protected:
    void Update() override;

private:
    std::vector<PlayerHandle*> m_players;
};

}  // namespace Orvo
