/*
 * Gives an AI seat a set of cards and records them, in order, as its forced plays. The text is
 * parsed first; hand, record and replay are touched only when both the seat's board and a game
 * context exist.
 */
#include "extras/cheats/DebugAICheats.h"

#include <charconv>

#include "extras/cheats/DebugCheatTarget.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "model/QV_PlayerBoardData.h"

namespace {

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void DebugAICheats::AddCardToHandAndForceToPlayIt(int aAIPlayerID, const std::string& aCardIDs)
{
    std::vector<int> ids;
    std::size_t start = 0;
    // Runs once per piece between commas: "12, 7,x" gives 12 and 7, and drops x. A piece must be a
    // number to its last character, so "7a" is dropped too.
    while (start <= aCardIDs.size()) {
        const std::size_t comma = aCardIDs.find(',', start);
        const std::string piece =
            Trimmed(aCardIDs.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        int value = 0;
        const char* end = piece.data() + piece.size();
        auto [last, error] = std::from_chars(piece.data(), end, value);
        if (!piece.empty() && error == std::errc() && last == end) ids.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    QV_PlayerBoardData* board = DebugCheatTarget::Board(aAIPlayerID);
    IGameModelContext* context = DebugCheatTarget::Context();
    if (!board || !context) return;
    board->AddCardsToHand(ids, *context);
    // Replaces the seat's earlier list; it does not add to it.
    ForcedCardsToPlayInOrder[aAIPlayerID] = ids;
    DebugCheatTarget::DisableReplay();
}

std::vector<int> DebugAICheats::GetAIPlayerList()
{
    QV_Game* game = DebugCheatTarget::Game();
    std::vector<int> ids;
    if (!game || !game->GameInfo) return ids;
    for (int id : game->GameInfo->GetPlayersLocalIDs()) {
        QV_Player* player = game->GameInfo->GetPlayerWithLocalId(id);
        // A seat counts as AI by the type of its current agent.
        if (player && dynamic_cast<QV_AIAgent*>(player->Agent())) ids.push_back(id);
    }
    return ids;
}
