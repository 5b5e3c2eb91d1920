/*
 * Turns what is running into a presence key for the tracker's player, plus the seat and board
 * values used by the playing text.
 */
#include "app/GamePresence.h"

#include "app/RichPresenceManager.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"

namespace Orvo {

const RichPresenceKey* GamePresenceSettings::GetAt(int index) const
{
    // Any other index gives null.
    return index == MainMenu ? &m_mainMenu : index == Playing ? &m_playing : nullptr;
}

void GamePresenceTracker::Track()
{
    RichPresenceManager* presence = RichPresenceManager::Instance();
    if (!presence || !Settings) return;
    GameManager* games = GameManager::Instance();
    const QV_Game* game = games ? games->Game() : nullptr;
    // A game that has no info yet counts as the main menu, because seats and board are read from
    // that info.
    if (!game || !game->GameInfo) {
        presence->SetPresence(Player, GamePresenceSettings::MainMenu);
        return;
    }
    presence->SetPresence(Player, GamePresenceSettings::Playing);
    Settings->Seats.SetValue(Player, static_cast<int>(game->GameInfo->GetPlayersLocalIDs().size()));
    Settings->Board.SetValue(Player, game->GameInfo->BoardType);
}

}  // namespace Orvo
