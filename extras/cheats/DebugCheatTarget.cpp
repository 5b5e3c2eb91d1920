/*
 * Looks up the running game afresh on every call and hands out its model, context or player board,
 * giving null as soon as one link is absent, so callers test a single pointer.
 */
#include "extras/cheats/DebugCheatTarget.h"

#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"

QV_Game* DebugCheatTarget::Game()
{
    GameManager* games = GameManager::Instance();
    return games ? games->Game() : nullptr;
}

QV_GameData* DebugCheatTarget::Data()
{
    QV_Game* game = Game();
    return game ? game->GetGameData() : nullptr;
}

IGameModelContext* DebugCheatTarget::Context()
{
    QV_Game* game = Game();
    return game ? game->GetModelContext() : nullptr;
}

QV_PlayerBoardData* DebugCheatTarget::Board(int playerId)
{
    QV_GameData* data = Data();
    if (!data) return nullptr;
    // Boards are matched by id; the pointer returned is borrowed and its smart pointer stays the
    // owner.
    for (auto& [id, board] : data->PlayerBoardData)
        if (id == playerId) return board.get();
    return nullptr;
}

void DebugCheatTarget::DisableReplay()
{
    if (QV_Game* game = Game()) game->IsReplayDisabled = true;
}

bool DebugCheatTarget::IsReplayDisabled(const QV_Game& game) { return game.IsReplayDisabled; }
