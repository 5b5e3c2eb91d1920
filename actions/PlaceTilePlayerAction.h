// Puts one tile of one kind on one board slot: the legal slots come from the placement rule, the slot from a
// human touch, the AI's evaluation or the given event; handling the event changes the board, pays the money
// for adjacent oceans and the slot's bonuses and charges the slot's cost.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actions/PlayerAction.h"
#include "actions/TilePlacementController.h"
#include "actions/TilePlacementServices.h"
#include "engine/core/Event.h"
#include "model/HexagonalGrid.h"

class AddTileAction;
class QV_GameBoardData;
class QV_GridSlotTileData;

class PlaceTilePlayerAction : public PlayerAction {
public:
    // Scores of the candidate slots, in candidate order.
    using TileValues = std::vector<std::pair<QV_GridSlotTileData*, float>>;

    void Init(const PlayerActionCreationArgs& args) override;
    // The set-up of a card's tile action: the class's own Init, then the asset's rule and tile type.
    virtual void Init(const PlayerActionCreationArgs& args, const AddTileAction& asset);
    // The set-up on a known slot: the slot's bonuses become child actions.
    virtual void Init(const PlayerActionCreationArgs& args, int tileID);
    void Reset() override;
    void ResetTriggeredChildActions(bool resetChildren) override;

    EGridTileType GridTileType() const { return m_GridTileType; }
    ETilePlacementRules TilePlacementRules() const { return m_TilePlacementRule; }
    int TileID() const { return m_TileID; }
    TilePlacementController* Controller() const { return m_TilePlacementController.get(); }
    bool IsCheckPlacingTile() const { return m_IsCheckPlacingTile; }
    bool HasAutoZoomed() const { return m_HasAutoZoomed; }

    // The extra money a parent must require for a costly slot (0 when a free or affordable slot exists).
    int TileSlotCostRequirement(int cardCost, int megaCredits);
    // The costs of the legal slots; empty when one of them is free.
    std::vector<int> GetTileCost();
    // The slot of a tile id of the service's game data; false for -1 or an unknown id.
    bool TryGetTileInfo(int tileID, QV_GridSlotTileData*& slot) const;

    // AI slot scoring.
    virtual void UpdateTilePositionValues(TileValues& values, const QV_GameBoardData& board);
    virtual void UpdateActionEvent(GameActionEvent& event, const QV_GridSlotTileData& slot);
    TileValues EvaluateTileBonusesForPlayer(const std::vector<QV_GridSlotTileData*>& candidates) const;
    static QV_GridSlotTileData* GetHighestValueTile(const TileValues& values);
    // The slots of a copy of a board that stand where the slots of the board copied stand; false when a slot
    // cannot be found by its id.
    static bool SameSlotsIn(const std::vector<QV_GridSlotTileData*>& slots, const QV_GameBoardData& from,
                            const QV_GameBoardData& copy, std::vector<QV_GridSlotTileData*>& found);

    // Slot bonus preview.
    static void CheckTileBonus(IActionContext* service, EGridTileType tileType, int ownerPlayerID,
                               QV_GridSlotTileData& slot, PlaceTilePlayerAction* action);
    static void GetBaseBonus(EGridTileType tileType, int ownerPlayerID, QV_GridSlotTileData& slot);
    static void GetBonusFromPlacingTile(IActionContext* service, EGridTileType tileType, QV_GridSlotTileData& slot,
                                        int ownerPlayerID, int playerID);
    static void GetBonusFromPassiveEffects(IActionContext* service, PlaceTilePlayerAction* action,
                                           QV_GridSlotTileData& slot, int playerID);
    void ResetBonusTileToolTip();

    // Human slot choice.
    bool AskUserForInput(PlayerActionCallback callback) override;
    std::vector<int> HighlightAllAvailableTilesForPlacement();
    bool TryGetAutoZoomToMoonSequence(const std::vector<int>& highlightedIds, TileAnimationSequence& sequence);
    void AskUserForTilePlacement();
    void HandleOnTouchUpEvent(const TileTouchData& touch);
    void PlaceTile(int boardTileId);
    void OnHeatPayed(int megaCredits, int heat);
    void FinalizePlaceTile(QV_GridSlotTileData& slot);
    bool IsWaitingForTouch() const { return m_TouchToken != 0; }
    // While the player only inspects the board (the HUD's check-game-state mode) no cell is lit and a tap places
    // nothing; given back, the legal cells light again and the placement waits for its tap.
    void SetInspectingBoard(bool inspecting);

    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "PlaceTilePlayerAction"; }
    void LogInfoAction(const std::string& message) const;

    // Makes the placement classes from card assets and the ocean of a water-tile bonus.
    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

    void SetRuleAndType(ETilePlacementRules rule, EGridTileType type)
    {
        m_TilePlacementRule = rule;
        m_GridTileType = type;
    }
    std::vector<QV_GridSlotTileData*> GetLegalSlots(const QV_GameData& data) const;
    QV_GameData* LiveData() const;

private:
    void PlaceTileOnBoard(const GameActionEvent& event, QV_GridSlotTileData& slot, TileAnimationSequence* sequence);
    void GiveAdjacentWaterTileBonus(const GameActionEvent& event, QV_GridSlotTileData& slot,
                                    TileAnimationSequence* sequence);
    void GiveTilePlacementBonus(GameActionEvent& event, QV_GridSlotTileData& slot, TileAnimationSequence* sequence);
    // Why the costly slot's recorded payment does not hold (empty when it does, or when the slot asks for none).
    std::string CostlySlotPaymentRefusal(const GameActionEvent& event, const QV_GridSlotTileData& slot);
    bool ShouldZoomTo(int playerId) const;
    void StopWaitingForTouch();

    EGridTileType m_GridTileType = EGridTileType::Invalid;
    ETilePlacementRules m_TilePlacementRule = ETilePlacementRules::AllAvailableRules;
    std::unique_ptr<TilePlacementController> m_TilePlacementController;
    int m_TileID = -1;
    bool m_IsTileIDUnset = true;
    bool m_IsCheckPlacingTile = false;
    bool m_HasAutoZoomed = false;
    HexVector3 m_PositionBeforeZoomingIn{};
    std::function<void(int, int)> m_OnHeatPayed;
    QV_GridSlotTileData* m_TileSlotOfPlacedTile = nullptr;
    std::vector<int> m_HighlightedIds;
    engine::EventToken m_TouchToken = 0;
};

// The tile-slot money the placement children of an action require on top of its base cost.
int ComputeChildTileSlotCosts(const PlayerAction& parent, int baseCost, int megaCredits);
