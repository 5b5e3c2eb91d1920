// The view of one Hestrel tile on the Hestrel board: its picture and name, its trade track with the current level
// and the markers built on its first places, the income of a trade at the level shown, the fleet trading with it,
// and the button of the board's mode (trade, build, move the track, select) with the track raise of a trade.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "ui/board/hestrels/HestrelsBoardPageParameters.h"

class QV_Game;

namespace UI {

class HestrelTileUI : public engine::MonoBehaviour {
public:
    static constexpr float Width = 236.f;
    static constexpr float Height = 150.f;
    using Used = std::function<void(EHestrelType tile, int raise)>;
    using Selected = std::function<void(EHestrelType tile)>;

    static HestrelTileUI* Build(engine::Transform* parent, float x, float y);

    // Shows the tile record (not owned; it outlives the widget) under the board's shared parameters.
    void Initialize(const QV_HestrelsTile& tile, HestrelsBoardPageParameters& parameters, QV_Game* game, Used used, Selected selected);
    // Whether the mode lets this tile be used (its button shows and takes clicks).
    bool IsUsable() const { return m_Usable; }
    void SetButtonSelection(bool selected);
    void SetSelectable(bool interactable);
    bool IsSelected() const { return m_Selected; }
    EHestrelType Type() const { return m_Type; }
    // The level shown (0-based), the tile's level plus the raise of a trade being picked.
    int ShownLevel() const;
    void Refresh();

    engine::Button* UseButton = nullptr;
    engine::Button* RaiseButton = nullptr;
    engine::Button* LowerButton = nullptr;
    engine::Text* m_Name = nullptr;
    engine::Text* m_Income = nullptr;
    std::vector<engine::Image*> m_TrackSlots;
    std::vector<engine::Image*> m_Markers;
    engine::Image* m_Fleet = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Image* m_IncomeIcon = nullptr;

private:
    bool DecideUsable() const;

    const QV_HestrelsTile* m_Tile = nullptr;
    EHestrelType m_Type = EHestrelType::Any;
    HestrelsBoardPageParameters* m_Parameters = nullptr;
    QV_Game* m_Game = nullptr;
    Used m_Used;
    Selected m_SelectedHandler;
    bool m_Usable = false;
    bool m_Selected = false;
    int m_MaxRaise = 0;
};

}  // namespace UI
