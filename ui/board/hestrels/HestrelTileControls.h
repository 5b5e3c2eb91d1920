// What the Hestrel board's tile and the enlarged tile share: the tile shown under the board's parameters, and the
// board mode's button (trade, build, move the track, select) with the raise of a trade, wired the same way.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "ui/board/hestrels/HestrelsBoardPageParameters.h"

class QV_Game;

namespace UI {

class HestrelTileControls {
public:
    using Used = std::function<void(EHestrelType tile, int raise)>;
    using Selected = std::function<void(EHestrelType tile)>;

    virtual ~HestrelTileControls();

    // Raised when a tile changes the raise a trade takes, which the board's tiles share: every tile shown (on the
    // board and enlarged) shows its level and income with the new raise.
    static engine::Event<>& OnTradeLevelChanged();

    engine::Button* UseButton = nullptr;
    engine::Button* RaiseButton = nullptr;
    engine::Button* LowerButton = nullptr;

protected:
    // The mode button selects the tile in a pick and uses it otherwise (a trade with the raise picked); the
    // raise steps stay within the raise the tile allows.
    void WireButtons();
    // Shows the tile record (not owned) under the board's shared parameters: the raise a trade may take (what
    // the player's cards allow, within the track), whether the mode lets the tile be used, and the buttons.
    void Bind(const QV_HestrelsTile& tile, HestrelsBoardPageParameters& parameters, QV_Game* game, Used used,
              Selected selected);
    // The raise of the trade being picked on this tile (0 outside a trade, or when the tile cannot be used).
    int PickedRaise() const;
    // The raise before a trade that the page's player may take at most.
    static int RaiseAllowed(const HestrelsBoardPageParameters& parameters, QV_Game* game);
    virtual void Refresh() = 0;
    // Stops following the shared raise (a tile follows it from its first Bind until it goes).
    void StopFollowingTradeLevel();

    const QV_HestrelsTile* m_Tile = nullptr;
    EHestrelType m_Type = EHestrelType::Any;
    HestrelsBoardPageParameters* m_Parameters = nullptr;
    QV_Game* m_Game = nullptr;
    Used m_Used;
    Selected m_SelectedHandler;
    bool m_Usable = false;
    bool m_Selected = false;
    int m_MaxRaise = 0;

private:
    engine::EventToken m_TradeLevelToken = 0;
};

}  // namespace UI
