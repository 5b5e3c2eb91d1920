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
namespace {

int CodePoints(const std::string& s)
{
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string FirstCodePoints(const std::string& s, int count)
{
    std::size_t i = 0;
    for (int seen = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return s.substr(0, i);
}

}  // namespace

std::string CutName(const std::string& name, const std::string& corporation, int limit)
{
    const int corporationLength = CodePoints(corporation);
    if (CodePoints(name) + corporationLength + 3 <= limit) return name;
    return FirstCodePoints(name, std::max(0, limit - 6 - corporationLength)) + "...";
}

std::string CorporationName(const QV_PlayerBoardData* board)
{
    if (!board || board->Corporation == ECorporationType::None || !GameManager::IsInstanced()) return {};
    const QV_GameDataSet* data = GameManager::Instance()->DataSet.get();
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
    if (corporation.empty()) return RichText::Escape(CutName(name, "", limit));
    return RichText::Escape(CutName(name, corporation, limit)) + " - " + corporation;
}

}  // namespace UI::PlayerNames
