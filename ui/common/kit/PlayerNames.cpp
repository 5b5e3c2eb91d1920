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
#include "ui/common/HudGame.h"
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

std::string GetPlayerNameOrCorporation(const QV_PlayerBoardData* board, int limit)
{
    if (!board) return LocalizationInterface::GetLocalizedText("Board/tab_NeutralPlayer");
    const std::string corporation = CorporationName(board);
    QV_Game* game = GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr;
    if (!game || !game->GameInfo) return corporation;
    QV_GameSettingsView settings(*game->GameInfo);
    std::string name;
    if (!HudGame::IsOnline() || !settings.TryGetPlayerName(board->PlayerLocalID, name)) return corporation;
    if (settings.IsPlayerReplaced(board->PlayerLocalID))
        return LocalizationInterface::GetLocalizedText("Menus/AI") +
               EnumName(settings.GetPlayerAILevel(board->PlayerLocalID)) + "\n[" + corporation + "]";
    return RichText::Escape(CutName(name, corporation, limit)) + " - " + corporation;
}

}  // namespace UI::PlayerNames
