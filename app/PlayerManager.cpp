#include "app/PlayerManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/Log.h"

namespace Orvo {

void PlayerManager::RegisterPlayer(PlayerHandle* handle, bool doRegister)
{
    if (!handle) return;
    if (!doRegister) {
        std::erase(m_players, handle);
        return;
    }
    if (GetPlayer<PlayerHandle>(handle->Ident()) ||
        std::find(m_players.begin(), m_players.end(), handle) != m_players.end()) {
        Log::Warning(std::string("PlayerManager: ") +
                     (handle->Ident() ? handle->Ident()->ToString() : std::string("null")) + " already registered");
        return;
    }
    m_players.push_back(handle);
}

void PlayerManager::SetEnabled(bool value, const void* owner)
{
    for (PlayerHandle* handle : std::vector<PlayerHandle*>(m_players)) handle->SetEnabled(value, owner);
}

void PlayerManager::Tick(float deltaTime)
{
    for (PlayerHandle* handle : std::vector<PlayerHandle*>(m_players))
        BasePlayerHandle::FriendProxy::Update(*handle, deltaTime);
}

void PlayerManager::Update() { Tick(engine::Time::GetDeltaTime()); }

}  // namespace Orvo
