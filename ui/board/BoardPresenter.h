// The board's side of the presenter bridge: it builds the board view of a game scene (IGameBoardView), answers
// the tile placements (ITileBoardView), the human seat's board taps and highlights (IHumanAgentBoardInput), the
// solar phase's ocean slot (IOceanSlotView: the free ocean cells glow and a click on one answers) and the
// tooltips of the running game (ITooltipHost), always on the board of the game scene now shown. A call that
// finds no board ends at once, as headless.
#pragma once

#include <functional>
#include <vector>

#include "actions/TilePlacementServices.h"
#include "engine/core/Event.h"
#include "ui/common/GameSceneViews.h"
#include "ui/common/HumanAgentPages.h"
#include "ui/common/kit/ITooltipHost.h"

namespace UI {

class BoardPresenter : public IGameBoardView,
                       public ITileBoardView,
                       public IHumanAgentBoardInput,
                       public IOceanSlotView,
                       public ITooltipHost {
public:
    static BoardPresenter& Instance();
    // Registers the presenter's views with the bridge.
    static void Register();

    // IGameBoardView
    void InitializeBoard(QV_Game& game, std::function<void()> done) override;

    // ITileBoardView
    bool HasTileView(int tileId) const override;
    void HighlightTile(int tileId) override;
    bool IsHighlighted(int tileId) const override;
    void UnhighlightAllTiles() override;
    void ClearLocationName(int tileId) override;
    void SetAsOceanTile(int tileId) override;
    void SetAsTileType(int tileId, EGridTileType type, EPlayerColor color, int ownerId) override;
    void SetTileTooltip(int tileId, PlaceTilePlayerAction* action, bool outline, bool tooltip) override;
    HexVector3 GetCameraTarget() const override;
    HexVector3 GetTileViewPosition(int tileId) const override;
    void MoveCameraTo(const HexVector3& target, float seconds) override;
    void PlaySequence(TileAnimationSequence sequence) override;
    void ShowMessage(const std::string& key) override;
    void PushResourcePayment(const TileResourcePaymentRequest& request, std::function<void(int, int)> onPaid) override;

    // IHumanAgentBoardInput
    void RemoveAllHighlights() override;
    void HighlightTiles(const std::vector<int>& tileIds) override;
    void ShowTileBonusPreview(int tileId) override;
    void SetBoardTouchListener(std::function<void(int tileId)> listener) override;

    // IOceanSlotView: the free ocean slots are highlighted until a click on one of them; without a board (or a
    // free slot) the first free one (or -1) answers at once. A new ask drops one still waiting.
    void AskOceanSlot(int playerLocalId, std::function<void(int)> done) override;
    bool IsAskingOceanSlot() const { return m_OceanToken != 0; }

    // ITooltipHost: the game's tooltips open while the HUD shows; the board shows their indicator.
    bool IsTutorialActive() const override { return false; }
    bool HasHUDPage() const override;
    void ShowBlackOverlay(bool) override {}
    void ShowBoardTooltipIndicator(bool show, engine::Vector3 position, bool isScreenPosition) override;

private:
    BoardPresenter() = default;
    void StopAskingOceanSlot();
    engine::EventToken m_TouchToken = 0;
    engine::EventToken m_OceanToken = 0;
    std::vector<int> m_OceanSlots;
};

}  // namespace UI
