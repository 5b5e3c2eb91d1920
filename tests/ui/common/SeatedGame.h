// A game current in a game manager, with one seat begun on it: the pages that follow the running game hear its
// events, and the seat ends its turn on it.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "tests/flow/FlowGameTestUtil.h"

namespace pagetest {

struct SeatedGame {
    SeatedGame() : DataSet(MakeFlowDataSet()), Info(DataSet.get())
    {
        Holder = engine::GameObject::Create("GameManager");
        Manager = Holder->AddComponent<GameManager>();
        auto game = std::make_unique<QV_Game>();
        game->GameInfo = &Info;
        Game = game.get();
        Manager->SetCurrentGame(std::move(game));
        Info.CreatePlayer(std::nullopt, 1, EAgentType::Human, Fennick::CorvaneModule::EPresence::inGame, "");
        Seat()->Begin(Game);
    }
    ~SeatedGame()
    {
        Manager->SetCurrentGame(nullptr);
        engine::Object::DestroyImmediate(Holder);
    }
    SeatedGame(const SeatedGame&) = delete;
    SeatedGame& operator=(const SeatedGame&) = delete;
    QV_Player* Seat() const { return Info.GetPlayerWithLocalId(1); }
    // The seat ends its turn, as the flow has it.
    void EndTurn() const { QV_Player::RaiseEndTurn(nullptr, EndTurnArgs{Seat()}); }

    std::shared_ptr<QV_GameDataSet> DataSet;
    QV_GameInfo Info;
    engine::GameObject* Holder = nullptr;
    GameManager* Manager = nullptr;
    QV_Game* Game = nullptr;
};

}  // namespace pagetest
