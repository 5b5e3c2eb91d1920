// The first state of a game: the seats' action banks and ratings, the solo game's neutral tiles and a custom
// set-up with the effects of the cards it puts into play.
#pragma once

#include <deque>

#include "flow/USerializableState.h"
#include "model/QV_RulesTypes.h"

class IFlowGame;
class PlayerAction;
class QV_CustomSetupData;
class QV_GameData;
class QV_GridSlotTileData;
class QV_PlayerBoardData;

class InitializationPhase : public USerializableState {
    SOLWEND_CONTENT_CLASS(InitializationPhase)
public:
    void Begin(IServiceProvider* provider) override;
    void Update() override {}
    void End() override;

    bool HasFinishedPlayingCardActions = false;

    // A neutral tile (owner -1) on the slot: only cities and greeneries; no event, bonus or rating.
    void PlaceTile(EGridTileType type, QV_GridSlotTileData* slot);

    // The custom set-up's stock and production amounts of the seat added to its board (forced).
    static void SetupCustomPlayerResources(const QV_CustomSetupData& setup, QV_PlayerBoardData& board);
    // The custom set-up's tag quantities of the seat added to its tag bank.
    static void SetupCustomPlayerTags(const QV_CustomSetupData& setup, QV_PlayerBoardData& board);

private:
    void PlaceSoloNeutralTiles();
    void InitializeCustomSetup();
    void PlayNextCardAction();

    IServiceProvider* m_Provider = nullptr;
    IFlowGame* m_Game = nullptr;
    IFlowGame* m_GameInfo = nullptr;
    QV_GameData* m_GameData = nullptr;
    const QV_CustomSetupData* m_CustomSetupData = nullptr;
    std::deque<PlayerAction*> m_AlreadyPlayedCardPlayerActions;
};
