// The Hestrel board: the tiles in play (or the candidates of a pick) as tile widgets beside the fleet tile. One page
// serves every board mode: in the pick modes the user uses or selects tiles and the page hands the pick back; in
// the animation modes it shows what the rules decided until its caller's finish step; on the plain board the
// local player's ready fleet starts a trade.
#pragma once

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
    // Above the HUD (whose order follows the stack's size) while it is the page to answer.
    int GetSortingOrder(int stackPosition) const override;
    void ResetPage() override;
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

    void OnHestrelUsed(EHestrelType tile, int raise);
    void OnHestrelTileClickedSelected(EHestrelType tile);
    void OnConfirmButtonClicked();
    // The trade started from a fleet tap, once its payment is chosen: the seat's agent confirms and plays it.
    void OnTradePaymentDone();

    engine::Text* m_TitleText = nullptr;
    engine::Text* m_DescriptionText = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::Button* m_CloseButton = nullptr;

private:
    void BuildTiles();
    void ReleaseTiles();

    HestrelsBoardPageParameters* m_Shown = nullptr;
    HestrelsBoardPageParameters m_Fallback;
    engine::RectTransform* m_TilesArea = nullptr;
    FleetsTileUI* m_FleetsTile = nullptr;
    std::vector<HestrelTileUI*> m_Tiles;
    std::vector<std::shared_ptr<QV_HestrelsTile>> m_PreviewTiles;
    std::vector<EHestrelType> m_SelectedHestrelType;
    QV_Game* m_Game = nullptr;
    TradeWithHestrelPlayerAction* m_FleetTrade = nullptr;
};

}  // namespace UI
