// The view of one cell of the planet board: its hexagon in the colours of the cell's kind, up to three
// placement-bonus icons, the location name of a named cell, and once a tile is placed the tile's figure with
// the owner's ring and shape marker. The cell sits on the board's input layer, so a touch on it names its
// board tile id to tile placement.
#pragma once

#include <optional>
#include <vector>

#include "app/ITouchedBoardTile.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "model/HexagonalGrid.h"
#include "model/QV_GridSlotTileData.h"
#include "ui/board/GridTileEffectDataSet.h"
#include "ui/board/HexTileGraphic.h"
#include "ui/common/kit/ITooltipHost.h"

class PlaceTilePlayerAction;
class QV_GameBoardData;

namespace UI {

class PlacementBonusTile;
class VisualTileController;

class HexagonalBoardTile : public engine::MonoBehaviour,
                           public Fennick::InputModule::ITouchedBoardTile,
                           public ITooltipOutlineTarget {
public:
    // A tile view object under parent, with its hexagon, anchors and texts; id is the preset board tile id.
    static HexagonalBoardTile* Create(engine::Transform* parent, int boardTileId);

    int BoardTileID() const override { return m_BoardTileID; }
    const HexVector3& Position() const { return m_Position; }
    EGridTileLocationName GridLocationName() const { return m_GridLocationName; }
    int TileVarianceID() const { return m_TileVarianceID; }
    EGridTileType DefaultMaterialType = EGridTileType::Normal;
    EGridTileType CurrentTileType() const { return m_currentTileType; }
    int CurrentPlayerId() const { return m_currentPlayerId; }
    bool HasSpawnedObject() const { return m_GridTileObject != nullptr; }
    const std::vector<PlacementBonusTile*>& PlacementBonusTiles() const { return m_PlacementBonusTiles; }
    engine::Text* LocationText() const { return m_LocationText; }
    // Where the location's name stands in its cell's rows: beside the cell, outside the board, for the first or
    // last cell of its row (side -1 left, 1 right), else inside the cell, one word a line.
    void PlaceLocationName(int side);
    // The panel of the cell's named location (from the board's location tooltips), or none.
    engine::GameObject* LocationTooltipPanel() const { return m_LocationTooltipPanel.Get(); }
    engine::GameObject* LocationTooltipPanelPc() const { return m_LocationTooltipPanelPc.Get(); }
    HexTileGraphic* Graphic() const { return m_Graphic; }
    // Changes whenever the cell shows another tile or its bonuses change.
    int LookRevision() const { return m_LookRevision; }
    // The planet tint of the board the cell belongs to.
    VisualTileController* m_VisualTileController = nullptr;
    // The action that last previewed the cell's bonuses, and whether its preview shows.
    PlaceTilePlayerAction* placeTilePlayerAction = nullptr;
    bool ShowsBonusPreview = false;

    void Initialize(const HexVector3& position, const QV_GridSlotTileData& slot);
    // Owner -1: a tile of no player (its reserved tint is not kept).
    void SetAsTileType(EGridTileType type, engine::Color ownerColor, int playerId);
    void SetAsOceanTile();
    void ResetTile();
    void HighlightTile();
    void HighlightTile(engine::Color first, engine::Color second);
    void UnhighlightTile();
    bool IsHighlighted() const { return m_IsHighlighted; }
    // While another cell is to be chosen the cell is veiled.
    void SetDimmed(bool dimmed);
    void ClearPlacementBonuses();
    void ClearLocationName();
    void ClearToolTipTrigger();
    void SetMaterialByGridTileType(EGridTileType type, bool isDefault);
    void ResetMaterial();
    void SetupIce();
    void SetMaterialPlayerColor(engine::Color color);
    void SetMaterialColor(engine::Color first, engine::Color second, float alpha, float highlight);
    void SpawnGridTilePrefab(EGridTileType type, int playerId);
    void RemoveSpawnedObject();
    static void PlayTilePlacementSound(EGridTileType type, EGridTileLocationName location);
    // The sound id of a placement, empty for none.
    static std::string TilePlacementSoundId(EGridTileType type, EGridTileLocationName location);
    // The turn (degrees) of a great dam at a cube position: it faces the first neighbour holding an ocean, or
    // keeps its figure's own orientation (none) without one.
    static std::optional<float> GreatDamTurn(const QV_GameBoardData& board, const HexVector3& position);
    // The main (or highlight) colour of a seat's colour.
    static engine::Color GetHighlightTileColor(int playerLocalId, bool highlight);
    // "_Alpha" of a cell that is not highlighted.
    static constexpr float DefaultTileAlpha = 0.25f;

    // The outline under the pointer: the cell's look is kept, then drawn opaque with a white ring.
    void SaveMaterial() override;
    void SetOutline(bool opaqueWhite) override;
    void RestoreMaterial() override;
    void ForgetMaterial() override { m_SavedLook.reset(); }
    bool HasSavedMaterial() const override { return m_SavedLook.has_value(); }
    bool IsOutlined() const;

private:
    struct Look {
        engine::Color Color1, Color2;
        float Alpha = 1.f;
        bool Outline = false;
    };
    std::optional<Look> m_SavedLook;
    void InitializeLocationName(EGridTileLocationName location);
    void InitializePlacementBonuses(const std::vector<EBonusType>& bonuses, int costValue);
    void CreatePlacementBonus(EBonusType bonus, int costValue, engine::Vector2 anchorMin, engine::Vector2 anchorMax);
    TileMaterial CurrentMaterial() const { return m_Material; }

    int m_BoardTileID = 0;
    int m_LookRevision = 0;
    HexVector3 m_Position;
    EGridTileLocationName m_GridLocationName = EGridTileLocationName::None;
    int m_TileVarianceID = 0;
    engine::Color m_MatColor1 = engine::Color::White();
    engine::Color m_MatColor2 = engine::Color::White();
    engine::Color m_OwnerColor = engine::Color::White();
    float m_DefaultAlpha = DefaultTileAlpha;
    bool m_IsHighlighted = false;
    EGridTileType m_currentTileType = EGridTileType::Normal;
    int m_currentPlayerId = -1;
    TileMaterial m_Material;
    HexTileGraphic* m_Graphic = nullptr;
    engine::RectTransform* m_BonusContainer = nullptr;
    engine::RectTransform* m_VisualTilePlacement = nullptr;
    engine::GameObject* m_GridTileObject = nullptr;
    engine::Text* m_LocationText = nullptr;
    engine::WeakRef<engine::GameObject> m_LocationTooltipPanel, m_LocationTooltipPanelPc;
    std::vector<PlacementBonusTile*> m_PlacementBonusTiles;
};

}  // namespace UI
