/*
 * Supplies the texts a seat is shown by: the plain and the coloured label come straight from
 * PlayerNames, while the subtitle is put together here from the current game state on each call.
 */
#include "ui/hud/HudSeatNames.h"

#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/EnumInfo.h"
#include "ui/common/HudGame.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/kit/RichText.h"

namespace UI::HudSeatNames {

std::string Label(int playerLocalId) { return RichText::Escape(PlayerNames::SeatName(playerLocalId)); }

std::string Coloured(int playerLocalId) { return PlayerNames::ColouredSeatName(playerLocalId); }

std::string Subtitle(int playerLocalId)
{
    QV_PlayerBoardData* board = HudGame::Board(playerLocalId);
    QV_Player* player = HudGame::Seat(playerLocalId);
    QV_Game* game = HudGame::Current();
    std::string corporation = board ? HudGame::CorporationName(*board) : std::string();
    // An AI seat says so: offline the AI plays it from the start, online it took over a player who left.
    const bool ai =
        player && (HudGame::IsOnline() ? game && game->GameInfo && game->GameInfo->IsPlayerReplaced(playerLocalId)
                                       : player->IsAI());
    if (!ai) return corporation;
    // Only reached with a player, since ai stays false without one. The key is Menus/AI followed
    // by the level's enum name. With no corporation the level stands alone, without the separating
    // dot.
    const std::string level = HudGame::Localized("Menus/AI" + Orvo::EnumInfo<EAILevel>::GetName(player->AILevel()));
    return corporation.empty() ? level : level + " \u00B7 " + corporation;
}

}  // namespace UI::HudSeatNames
