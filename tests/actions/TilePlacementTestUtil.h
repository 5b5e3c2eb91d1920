// A small game for the tile placements: the small board, real banks and a digest of everything a placement
// changes.
#pragma once

#include <memory>
#include <string>

#include "actions/GameActionEventPlayer.h"
#include "actions/PlaceTilePlayerActions.h"
#include "actions/PlayerActionFactories.h"
#include "model/QV_CardAction.h"
#include "model/QV_GlobalParameterGameData.h"
#include "tests/actions/ActionTestUtil.h"

// A running game whose animation setting the test chooses.
struct TileGameContext : TestGameContext {
    using TestGameContext::TestGameContext;
    bool SkipAnimations = true;
    bool FinalPlantConversion = false;
    // Both switches answer alike for every seat, since the player index is ignored. A test sets
    // them on the context before it starts the event they should affect.
    bool SettingsSkipAnimation(int) const override { return SkipAnimations; }
    bool IsInFinalPlantConversionPhase() const override { return FinalPlantConversion; }
};

// One game on the small board; every seat is an AI unless the test makes player 1 human.
struct TileGame {
    // Member order matters: the context holds a raw pointer to the game, so it is built after the
    // game and destroyed before it.
    TestSettings settings;
    std::unique_ptr<QV_GameData> game;
    std::unique_ptr<TileGameContext> context;
    TileGame(const QV_GameDataSet& data, std::vector<int> players = {1, 2})
    {
        // The seats have to be in the settings before the game is constructed from them.
        settings.Players = std::move(players);
        game = std::make_unique<QV_GameData>(data, settings);
        context = std::make_unique<TileGameContext>(game.get(), &data, true);
        // Fixes the ocean money, so a tile touching two oceans earns 2 * 2 = 4.
        game->MCreditEarnedPerAdjacentWaterTile = 2;
        for (auto& [id, board] : game->PlayerBoardData) {
            Bank(id).CloseBuiltInActions();
            // The stock that payments are counted down from: paying 3 leaves 17.
            board->ResourceBank->MegaCredits()->SetQuantityValue(20, false);
            board->PlayerDynamicValues->ResourcesValues[EResourceType::MegaCredit] = 1.f;
        }
    }
    ~TileGame()
    {
        // The body runs before any member is destroyed, so the actions are released while their
        // game and context still exist.
        for (auto& [id, board] : game->PlayerBoardData) Bank(id).ReleaseAllActions();
    }
    PlayerActionBank& Bank(int player)
    {
        // The cast is unchecked: each seat's bank must really be a PlayerActionBank.
        return static_cast<PlayerActionBank&>(*game->GetPlayerBoardData(player)->PlayerActionBank);
    }
    QV_PlayerBoardData& Board(int player) { return *game->GetPlayerBoardData(player); }
    int Stock(int player, EResourceType type)
    {
        return Board(player).ResourceBank->GetResourceByType(type)->Quantity();
    }
    int Production(int player, EResourceType type)
    {
        return Board(player).ResourceBank->GetResourceByType(type)->ProductionQuantity;
    }
    QV_GridSlotTileData& Slot(int id) { return *game->BoardData->GetGridElementByID(id); }
    void Place(int id, EGridTileType type, int owner)
    {
        // The slot takes over the tile. No action or event is involved, so this sets up a position
        // directly; the tests pass owner -1 for oceans.
        Slot(id).PlaceTile(std::make_unique<QV_GridTileData>(type, owner));
    }
    template <typename T>
    T* Add(T* action, int player)
    {
        // The bank holds the action from here on and the destructor releases it, so a test must
        // not release it as well.
        Bank(player).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    template <typename T>
    T* Make(int player)
    {
        auto* action = Orvo::PoolManager::Acquire<T>();
        action->Init({player, 0, context.get()});
        return Add(action, player);
    }
    PlaceTilePlayerAction* MakeFromAsset(int player, EGridTileType type, ETilePlacementRules rule)
    {
        return Add(MakeChildFromAsset(player, type, rule), player);
    }
    // Outside the bank: the parent it is given to releases it.
    PlaceTilePlayerAction* MakeChildFromAsset(int player, EGridTileType type, ETilePlacementRules rule)
    {
        AddTileAction asset;
        asset.TileType = type;
        asset.TilePlacementRules = rule;
        return CreatePlaceTilePlayerAction({player, 0, context.get()}, asset);
    }
    void Play(const GameActionEventPtr& event)
    {
        // This player lives only for the call, so it suits events that finish inside PlayAll. A
        // choice that waits for a touch needs a player that outlives the call, as
        // SlotChoice::Start keeps.
        GameActionEventPlayer player(context.get(), game.get());
        player.PlayAll(event, [] {});
    }
    // Players' stocks, productions, ratings and hands, the global parameters and every placed tile.
    std::string Digest() const
    {
        std::string digest = ModelDigest(*game);
        // Only the size of a hand counts, so swapping one card for another leaves the digest
        // unchanged.
        for (const auto& [id, board] : game->PlayerBoardData)
            digest += " hand" + std::to_string(board->HandCards.size());
        for (EGlobalParameter p :
             {EGlobalParameter::TemperatureLevel, EGlobalParameter::OxygenLevel, EGlobalParameter::OceanLevel})
            digest += " g" + std::to_string(game->GetGlobalParameterData(p)->Value);
        // Empty slots add nothing; a tile of player 1 on slot 3 adds " 3=type/1", with the type as
        // its enum number.
        for (const QV_GridSlotTileData* slot : game->BoardData->AllTileSlots())
            if (slot->PlacedTile())
                digest += " " + std::to_string(slot->TileID()) + "=" +
                          std::to_string(static_cast<int>(slot->PlacedTile()->TileType)) + "/" +
                          std::to_string(slot->PlacedTile()->OwnerID);
        return digest;
    }
};

// Registers the layer's factories (the placements and the global-parameter steps they make).
struct ScopedTileFactories {
    // There is no destructor, so the end of the scope undoes nothing. The object has to exist
    // before an action needs the factories.
    ScopedTileFactories() { RegisterPlayerActionFactories(); }
};
