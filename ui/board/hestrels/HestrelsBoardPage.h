// The Hestrel board: the tiles in play (or the candidates of a pick) as tile widgets beside the fleet tile. One page
// serves every board mode: in the pick modes the user uses or selects tiles and the page hands the pick back; in
// the animation modes it shows what the rules decided until its caller's finish step; on the plain board the
// local player's ready fleet starts a trade.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "ui/board/hestrels/FleetsTileUI.h"
#include "ui/board/hestrels/HestrelTileUI.h"
#include "ui/board/hestrels/HestrelsBoardPageParameters.h"
#include "ui/common/PageBase.h"

class QV_Game;
class TradeWithHestrelPlayerAction;

namespace UI {

class HestrelsBoardPage : public PageBaseT<HestrelsBoardPageParameters> {
public:
    static HestrelsBoardPage* Build(engine::Transform* parent);

    void InitializePage() override;
    // The in-game page's tray is turned off while the board is on the stack, and on again before it leaves.
    void AfterEnterStack() override;
    void BeforeExitStack() override;
    // Above the HUD (whose order follows the stack's size) while it is the page to answer.
    int GetSortingOrder(int stackPosition) const override;
    void ResetPage() override;
    // A board destroyed while it shows (its scene unloaded) leaves the overlay's event, which outlives it.
    void OnDestroy() override;
    void OnCloseButtonClick() override;
    bool OnBackButtonClick() override;

    // The parameters in use: the page's own, or a plain board for the player a number parameter names (a board
    // opened for a seat shows that seat).
    HestrelsBoardPageParameters& Shown() { return *m_Shown; }
    const std::vector<HestrelTileUI*>& Tiles() const { return m_Tiles; }
    FleetsTileUI* Fleets() const { return m_FleetsTile; }
    const std::vector<EHestrelType>& SelectedHestrelType() const { return m_SelectedHestrelType; }
    bool CanConfirmSelection() const;
    // Shows the board again from the game's tiles (after a tile, level or marker changed).
    void RefreshTiles();
    HestrelTileUI* TileOf(EHestrelType tile) const;
    // The enlarged tiles, starting at the tapped one.
    void OpenZoom(EHestrelType tile);

    // The pieces moving on the shown board. Each calls done once when its pieces have settled, and at once
    // when there is nothing to move (a tile or fleet the board does not show).
    // The player's used fleet leaves the fleet tile and lands on the traded tile.
    void AnimateTradeFleet(EHestrelType tile, int player, std::function<void()> done);
    void AnimateBuild(EHestrelType tile, int player, std::function<void()> done);
    void AnimateTradeLevel(EHestrelType tile, int increase, int player, std::function<void()> done);
    // A tile coming into play (not yet among the game's tiles) is added to the board and appears.
    void AddNewHestrel(EHestrelType tile, std::function<void()> done);
    void AnimateNewFleet(int player, int index, std::function<void()> done);
    // The fleet trading with the tile flies back to a used place of its player on the fleet tile.
    void AnimateFleetReturn(EHestrelType tile, std::function<void()> done);
    // The fleet on its way from the fleet tile to a tile, while it flies.
    engine::Image* FlyingFleet() const { return m_FlyingFleet; }

    void OnHestrelUsed(EHestrelType tile, int raise);
    void OnHestrelTileClickedSelected(EHestrelType tile);
    void OnConfirmButtonClicked();
    // The set-up choice goes back to the seat's previous set-up step.
    void OnBackToSelectionCorporation();
    // The trade started from a fleet tap, once its payment is chosen: the seat's agent confirms and plays it.
    void OnTradePaymentDone();

    engine::Text* m_TitleText = nullptr;
    engine::Text* m_DescriptionText = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::Button* m_CloseButton = nullptr;
    // Shown during the players' set-up: the button back to the previous set-up choice.
    engine::GameObject* m_PanelBackSelectionPage = nullptr;
    engine::Button* m_BackSelectionButton = nullptr;
    engine::Text* m_textBackSelectionPage = nullptr;
    // Which parts of the in-game page's tray are off while the board is on the stack.
    bool m_HideCardHand = true;
    bool m_HideMenuButtons = true;
    bool m_DisableAllButtons = true;

private:
    void BuildTiles();
    void HandleHUD(bool shown);
    // Selects or deselects a candidate tile; the others take clicks only while the pick has room.
    void ToggleSelection(EHestrelType tile);
    void ReleaseTiles();
    HestrelTileUI* AddTileWidget(const QV_HestrelsTile& record);

    HestrelsBoardPageParameters* m_Shown = nullptr;
    HestrelsBoardPageParameters m_Fallback;
    engine::RectTransform* m_TilesArea = nullptr;
    FleetsTileUI* m_FleetsTile = nullptr;
    std::vector<HestrelTileUI*> m_Tiles;
    std::vector<std::shared_ptr<QV_HestrelsTile>> m_PreviewTiles;
    std::vector<EHestrelType> m_SelectedHestrelType;
    // The set-up pick the seat confirmed last, with the choice it answered: stepping back to that choice (which
    // takes the tiles out of the game again) shows it selected as it was. It belongs to its game through the
    // game's handle, which expires when the game is freed and which no later game shares, even one made at the
    // same address (a game makes its data once).
    struct SetUpPick {
        std::weak_ptr<QV_Game*> Game;
        int Player = 0;
        std::vector<EHestrelType> Offered, Picked;
    };
    SetUpPick m_SetUpPick;
    // The tiles to show selected at a set-up choice: those the game holds, else the pick made there before.
    std::vector<EHestrelType> ChosenBefore() const;
    QV_Game* m_Game = nullptr;
    TradeWithHestrelPlayerAction* m_FleetTrade = nullptr;
    engine::Image* m_FlyingFleet = nullptr;
    engine::Image* m_Window = nullptr;
    // A page pushed shows its parameters from its next frame: animations asked before wait for it.
    bool m_Initialized = false;
    bool m_IsPlayerSetupPhase = false;
    // The inspection toggle's state is saved while the board shows.
    bool m_ToggleSaved = false;
    engine::EventToken m_OverlayToken = 0;
    std::vector<std::function<void()>> m_WaitingAnimations;
    // Runs now on a shown board, or once it shows.
    void WhenShown(std::function<void()> animation);
};

}  // namespace UI
