/*
 * Builds the labels for seats from the player's name, adding the corporation or the seat's colour
 * from the board. SeatName returns plain text, while ColouredSeatName and
 * GetPlayerNameOrCorporation escape the name themselves, so their results must not be escaped
 * again.
 */
#include "ui/common/kit/PlayerNames.h"

#include <algorithm>

#include "app/LocalizationInterface.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "model/QV_CardData.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/kit/RichText.h"

namespace UI::PlayerNames {

std::string CutName(const std::string& name, const std::string& corporation, int limit)
{
    return QV_PlayerBoardData::CutPlayerName(name, corporation, limit);
}

std::string CorporationName(const QV_PlayerBoardData* board)
{
    if (!board || board->Corporation == ECorporationType::None || !GameManager::IsInstanced()) return {};
    const QV_GameDataSet* data = GameManager::Instance()->DataSet.get();
    // Corporation cards have negative ids: enum value 7 is card -7.
    QV_CardData* card = data ? data->GetCardById(-static_cast<int>(board->Corporation)) : nullptr;
    return card ? card->GetLocalizedName(false) : std::string();
}

std::string DefaultSeatName(int seat)
{
    return Orvo::Format(LocalizationInterface::GetLocalizedText("GameMessage/PlayerTurnBar"), seat);
}

std::string SeatName(int playerLocalId)
{
    const QV_Player* player = HudGame::Seat(playerLocalId);
    if (player && !player->Name().empty()) return player->Name();
    return DefaultSeatName(playerLocalId);
}

std::string ColouredSeatName(int playerLocalId)
{
    // Only the name is escaped, before the colour tag is added; escaping the finished string would
    // break the tag too.
    const std::string name = RichText::Escape(SeatName(playerLocalId));
    const QV_PlayerBoardData* board = HudGame::Board(playerLocalId);
    if (!board) return name;
    return "<color=#" + HudLook::PlayerHighlightColor(board->PlayerColor).ToHex() + ">" +
           HudLook::PlayerMarkerGlyph(board->PlayerColor) + " " + name + "</color>";
}

std::string GetPlayerNameOrCorporation(const QV_PlayerBoardData* board, int limit)
{
    if (!board) return LocalizationInterface::GetLocalizedText("Board/tab_NeutralPlayer");
    const std::string corporation = CorporationName(board);
    const std::string name = SeatName(board->PlayerLocalID);
    // Without a corporation there is no separator to leave dangling.
    if (corporation.empty()) return RichText::Escape(CutName(name, "", limit));
    // Cutting comes before escaping, so the limit counts visible characters and no escape sequence
    // is split. With limit 50 and a 10-character corporation, a long name keeps 34 characters: 34
    // + 3 dots + 3 for the separator + 10 = 50.
    return RichText::Escape(CutName(name, corporation, limit)) + " - " + corporation;
}

}  // namespace UI::PlayerNames
