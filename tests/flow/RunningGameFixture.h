// A running game on real action banks: seats with their agents, live data from the settings, the services.
#pragma once

#include <memory>
#include <vector>

#include "actions/PlayerActionBank.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "model/QV_GameData.h"
#include "tests/actions/ActionTestUtil.h"
#include "tests/flow/FlowGameTestUtil.h"

// Seats a game from a list of agents and levels, points it at its settings and data set, and on
// Start brings up the services, the live data and the seats. Construction fills in only the
// settings, so a test can still change options such as the player order before Start reads them.
// The board and bank accessors go through the live data and so need Start first. A separate
// counter listens to the flow events of the same game through a seat.
struct SeatSpec {
    EAgentType Agent = EAgentType::AI;
    EAILevel Level = EAILevel::Medium;
};

struct FlowRunningGame {
    explicit FlowRunningGame(std::vector<SeatSpec> seats, EGameVariant variant = EGameVariant::BaseGame)
        : DataSet(MakeFlowDataSet()), Info(DataSet.get())
    {
        Info.SetGameVariant(variant);
        // The seed is fixed so that two fixtures with the same settings deal alike, and a test can
        // rebuild the same generator.
        Info.ForceGameSeed(4711);
        int position = 0;
        for (const SeatSpec& seat : seats) {
            ++position;
            if (seat.Agent == EAgentType::AI) {
                Info.CreateAIPlayer(std::nullopt, position, seat.Level, Fennick::CorvaneModule::EPresence::inGame, "");
            } else {
                Info.CreatePlayer(std::nullopt, position, seat.Agent, Fennick::CorvaneModule::EPresence::inGame, "");
            }
        }
        Info.SetNextPlayers(Info.GetPlayersLocalIDs());
        Game.GameInfo = &Info;
        Game.ActionContext().SetGameDataSet(DataSet.get());
    }
    FlowRunningGame(const FlowRunningGame&) = delete;
    FlowRunningGame& operator=(const FlowRunningGame&) = delete;
    // The services and the live data, and the seats begun on the game.
    void Start()
    {
        // The order matters: Begin hands each seat the game, which by then has its services and
        // live data.
        Game.InitializeServices();
        Game.CreateGameData();
        for (QV_Player* player : Info.QVPlayers()) player->Begin(&Game);
    }
    QV_Player* Seat(int id) const { return Info.GetPlayerWithLocalId(id); }
    QV_PlayerBoardData* Board(int id) const { return Game.GetGameData()->GetPlayerBoardData(id); }
    PlayerActionBank* Bank(int id) const { return dynamic_cast<PlayerActionBank*>(Board(id)->PlayerActionBank.get()); }
    TestResourceAction* AddAction(int player, int amount, bool playable = true)
    {
        TestResourceAction* action =
            MakeResourceAction(Game.ActionContext(), player, EResourceType::MegaCredit, amount);
        action->Blocked = !playable;
        Bank(player)->AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }

    // Members are destroyed in reverse, so Game goes before the Info and DataSet it points to, and
    // Banks goes last.
    ScopedActionBanks Banks;
    std::shared_ptr<QV_GameDataSet> DataSet;
    QV_GameInfo Info;
    QV_Game Game;
};

// Counts the end-of-turn events of one seat.
struct EndTurnCounter {
    explicit EndTurnCounter(QV_Player* seat) : Seat(seat)
    {
        QV_Game* game = seat ? seat->Game() : nullptr;
        Stop = SubscribeToGameEvent(game ? game->FlowEventsHandle() : nullptr, &FlowEvents::EndTurn,
                                    [this](void*, const EndTurnArgs& args) {
                                        if (args.Player == Seat) ++Count;
                                    });
    }
    ~EndTurnCounter() { Stop(); }
    // The subscribed lambda holds this object's address, so a copy would not be counted into and
    // would call Stop a second time.
    EndTurnCounter(const EndTurnCounter&) = delete;
    EndTurnCounter& operator=(const EndTurnCounter&) = delete;
    QV_Player* Seat;
    int Count = 0;
    std::function<void()> Stop;
};
