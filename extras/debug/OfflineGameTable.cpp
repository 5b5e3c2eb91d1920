#include "extras/debug/OfflineGameTable.h"

namespace Fennick::DebugModule {

OfflineGameTable& OfflineGameTable::Shared()
{
    static OfflineGameTable s_Table;
    return s_Table;
}

void OfflineGameTable::Install(std::unique_ptr<::QV_GameInfo> info)
{
    // A game that was just left may still read the previous settings until the game manager drops it.
    m_Previous = std::move(m_Info);
    m_Info = std::move(info);
    IServerConnectionHandler::SetInstance(this);
}

}  // namespace Fennick::DebugModule
