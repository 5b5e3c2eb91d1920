// The enlarged Hestrel tiles over the Hestrel board: the board's tiles, in its mode and with its parameters, one
// enlarged tile per page of a snapping horizontal scroll that starts at the tapped tile; a tile is used, selected,
// traded with or built on from here as on the board. The compendium's zoom shows one tile definition enlarged,
// outside any game.
#pragma once

#include <vector>

#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Selectable.h"
#include "ui/board/hestrels/HestrelsBoardPageParameters.h"
#include "ui/board/hestrels/ZoomedHestrelTileUI.h"
#include "ui/common/PageBase.h"

class QV_HestrelsTile;

namespace UI {

class HestrelsBoardPage;

class ZoomedHestrelsPageParameters : public PageBase::PageParameters {
public:
    // The tile shown first, and whether the page was opened for a trade from an enlarged tile.
    EHestrelType StartHestrel = EHestrelType::Any;
    bool TradeOriginPoint = false;

    static ZoomedHestrelsPageParameters* Create(EHestrelType startHestrel);
    static ZoomedHestrelsPageParameters* CreateForTrade(EHestrelType startHestrel);
    // A copy (the page history's) is a page opened by a tap.
    PageParameters* CreateCopy() const override { return Create(StartHestrel); }
    void Reset() override
    {
        StartHestrel = EHestrelType::Any;
        TradeOriginPoint = false;
    }
};

class ZoomedHestrelsPage : public PageBaseT<ZoomedHestrelsPageParameters> {
public:
    static ZoomedHestrelsPage* Build(engine::Transform* parent);
    void InitializePage() override;
    void ResetPage() override;
    void BeforeExitStack() override;
    int GetSortingOrder(int stackPosition) const override;

    // The board's parameters these tiles show (the board's own object, shared with its tiles).
    HestrelsBoardPageParameters* BoardParameters() const;
    const std::vector<ZoomedHestrelTileUI*>& Tiles() const { return m_Tiles; }
    int CurrentTileIndex() const { return m_CurrentTileIndex; }
    ZoomedHestrelTileUI* CurrentTile() const;
    void GoToTile(int index, bool animate = true);
    // Whether the view still glides to its page.
    bool IsTurning() const { return m_Snap && m_Snap->IsSnapping(); }

    void OnHestrelUsed(EHestrelType tile, int raise);
    void OnPageChanged(int index);

    engine::Button* m_PreviousButton = nullptr;
    engine::Button* m_NextButton = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::Text* m_TitleText = nullptr;

private:
    void ReleaseTiles();
    void UpdateArrows();
    // The enlarged tiles show the board's selection.
    void SyncSelection();

    engine::ScrollRect* m_Scroll = nullptr;
    engine::ScrollSnap* m_Snap = nullptr;
    engine::RectTransform* m_Content = nullptr;
    std::vector<engine::GameObject*> m_Pages;
    std::vector<ZoomedHestrelTileUI*> m_Tiles;
    int m_CurrentTileIndex = 0;
    bool m_TradeOrigin = false;
    int m_BoardPlayer = 1;
    engine::EventToken m_PageToken = 0;
};

class ZoomedHestrelsCompendiumPage : public PageBaseT<ZoomedHestrelsCompendiumPageParameters> {
public:
    static ZoomedHestrelsCompendiumPage* Build(engine::Transform* parent);
    void InitializePage() override;
    void BeforeExitStack() override;
    HestrelTileView* TileView() const { return m_TileUI; }

private:
    engine::RectTransform* m_HestrelContainer = nullptr;
    HestrelTileView* m_TileUI = nullptr;
};

}  // namespace UI
