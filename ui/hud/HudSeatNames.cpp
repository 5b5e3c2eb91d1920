#include "ui/hud/HudSeatNames.h"

#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/EnumInfo.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/kit/RichText.h"

namespace UI::HudSeatNames {

std::string Label(int playerLocalId)
{
    QV_PlayerBoardData* board = HudGame::Board(playerLocalId);
    QV_Player* player = HudGame::Seat(playerLocalId);
    QV_Game* game = HudGame::Current();
    if (!board) return HudGame::ColorName(playerLocalId);
    if (player && game && game->GameInfo && HudGame::IsOnline()) {
        const std::string aiLevel = "Menus/AI" + Orvo::EnumInfo<EAILevel>::GetName(player->AILevel());
        return game->GameInfo->IsPlayerReplaced(playerLocalId)
                   ? HudGame::Localized(aiLevel) + " [" + HudGame::CorporationName(*board) + "]"
                   : RichText::Escape(player->Name());
    }
    std::string name;
    if (board->Corporation != ECorporationType::None && HudGame::Phase() != EPhase::PlayerSetup)
        name = HudGame::CorporationName(*board);
    if (name.empty()) name = HudGame::ColorName(playerLocalId);
    if (player && player->IsAI())
        name =
            HudGame::Localized("Menus/AI" + Orvo::EnumInfo<EAILevel>::GetName(player->AILevel())) + " \u00B7 " + name;
    return name;
}

std::string Coloured(int playerLocalId)
{
    QV_PlayerBoardData* board = HudGame::Board(playerLocalId);
    if (!board) return Label(playerLocalId);
    // The highlight shade reads on the dark surfaces the HUD draws its texts on.
    return "<color=#" + HudLook::PlayerHighlightColor(board->PlayerColor).ToHex() + ">" +
           HudLook::PlayerMarkerGlyph(board->PlayerColor) + " " + Label(playerLocalId) + "</color>";
}

}  // namespace UI::HudSeatNames
