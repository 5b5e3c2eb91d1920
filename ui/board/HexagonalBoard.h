// The planet board of a running game, drawn flat: a star backdrop, the planet as a gradient disc that greens
// as the planet is made habitable, and one tile view per slot of the rules board. It mirrors the rules board
// and never writes it (save for a prepared game's pre-placed tiles); the placements show their tiles on it,
// the tile-placement controller highlights the cells a player may choose, and the camera pans and zooms it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "actions/TilePlacementServices.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "model/QV_GameBoardData.h"
#include "ui/board/BoardTooltips.h"
#include "ui/board/HexagonalBoardTile.h"
#include "ui/board/PerspectiveCameraController.h"
#include "ui/board/VisualTileController.h"

class QV_CustomSetupData;
class QV_GlobalParameterGameData;
class QV_BoardDataSet;

namespace UI {

class HexagonalBoard : public engine::MonoBehaviour {
public:
    // Builds the board's object tree in the active scene (its own canvas under the interface's pages).
    static HexagonalBoard* Create();
    // The board of the game scene now shown, or none.
    static HexagonalBoard* Current();

    // Board units per unit of tile position (tile size 1, spacing 0.1).
    static constexpr float kWorldScale = 10.f;
    static constexpr float kTileSize = 1.f;
    static constexpr float kTileSpacing = 0.1f;

    std::map<int, HexagonalBoardTile*>& Grid() { return m_Grid; }
    PerspectiveCameraController* CameraController() const { return m_Camera; }
    BoardTooltips& Tooltips() { return m_Tooltips; }
    VisualTileController* TileEffects() const { return m_VisualTileController; }
    engine::Image* Planet() const { return m_Planet; }
    // The parent of the tile views.
    engine::RectTransform* TileContainer() const { return m_TileContainer; }
    bool IsInitialized() const { return m_IsInitialized; }
    bool IsBuilt() const { return m_IsBuilt; }

    // Makes one tile view per slot of the rules board, one a frame; done runs once they are all made.
    engine::Task Initialize(const QV_GameBoardData& board, std::function<void()> done);
    HexagonalBoardTile* GetTileByID(int boardTileId) const;
    bool IsBoardTileIDValid(int boardTileId) const { return m_Grid.count(boardTileId) > 0; }
    void HighlightTile(int boardTileId);
    void HighlightTile(int boardTileId, engine::Color first, engine::Color second);
    void UnhighlightTile(int boardTileId);
    void UnhighlightAllTiles();
    bool IsAnyTileHighlighted() const;
    void RedrawBoardBasedOnGameData();
    // Shows every tile the rules board holds that the views do not show yet (after a reload, a restore).
    void ShowPlacedTiles();
    void InitializeCustomSetup(const QV_CustomSetupData* setup);
    void SetBackgroundMap(const QV_BoardDataSet* board);
    void OnGlobalParameterChangedHandler(int value, QV_GlobalParameterGameData* parameter);
    // The planet's green share (half the completion of the global parameters).
    float GrassOverlay() const { return m_GrassOverlay; }

    // The local position of a tile from its cube position: the row factor is 0.8.
    static HexVector3 CalculateBoardTilePosition(const HexVector3& cube, float tileSize, float tileSpacing);
    // The board point of a tile's centre (x across, y down).
    static engine::Vector2 BoardPointOf(const HexVector3& cube);
    // Where a board point shows when the planet leans by (pitch, yaw) degrees: the point rides on the planet's
    // sphere, so the middle of the planet moves most and its rim least.
    static engine::Vector2 TiltedPoint(engine::Vector2 boardPoint, engine::Vector2 rotation);

    // Plays a placement's steps with their waits; the rest runs at once if the board goes away first.
    void PlaySequence(TileAnimationSequence sequence);
    bool IsPlayingSequence() const { return m_PlayingSequences > 0; }

    // A line of instructions below the board (an ask the board answers, as the ocean slot).
    void ShowPrompt(const std::string& text);
    void HidePrompt();
    engine::Text* Prompt() const { return m_PromptText; }

    // The cell under a screen point, or none.
    HexagonalBoardTile* TileAt(engine::Vector2 screenPoint) const;
    // The screen insets (canvas units at 1280x720) the interface covers around the board.
    float InsetLeft = 110.f, InsetRight = 205.f, InsetTop = 72.f, InsetBottom = 130.f;
    // The left inset beside the two parameter columns, and beside the three of a game with the Drovia track.
    static constexpr float PlainInsetLeft = 110.f, DroviaInsetLeft = 180.f;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task RunSequence(std::shared_ptr<TileAnimationSequence> sequence, std::shared_ptr<std::size_t> next);
    void LayoutTiles();
    // Sets each location's name beside or inside its cell, by the cells around it.
    void PlaceLocationNames();
    void UpdateDimming();
    void ApplyGrass(float value);

    std::map<int, HexagonalBoardTile*> m_Grid;
    std::map<int, int> m_DescribedRevision;
    BoardTooltips m_Tooltips;
    engine::RectTransform* m_Root = nullptr;
    engine::RectTransform* m_TileContainer = nullptr;
    engine::RectTransform* m_TintLayer = nullptr;
    VisualTileController* m_VisualTileController = nullptr;
    engine::Image* m_Planet = nullptr;
    engine::Image* m_Stars = nullptr;
    engine::Image* m_PromptPanel = nullptr;
    engine::Text* m_PromptText = nullptr;
    engine::Color m_Ground;
    PerspectiveCameraController* m_Camera = nullptr;
    bool m_IsInitialized = false;
    bool m_IsBuilt = false;
    bool m_Dimming = false;
    // The seat to act when the board last looked: a cell's tooltip does not stay open into another seat's turn.
    int m_TooltipTurn = 0;
    int m_LaidOutRevision = -1;
    engine::Rect m_LaidOutScreen;
    // Stops listening to the shown game's global parameters.
    std::function<void()> m_StopParameter;
    float m_GrassOverlay = 0.f;
    std::shared_ptr<engine::Tween> PlanetTween;
    int m_PlayingSequences = 0;
    std::vector<std::pair<std::shared_ptr<TileAnimationSequence>, std::shared_ptr<std::size_t>>> m_Sequences;
};

}  // namespace UI
