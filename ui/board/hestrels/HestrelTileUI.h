// The view of one Hestrel tile on the Hestrel board: its picture and name, its trade track with the current level
// (or the level a trade or a trade-level change would reach), its build places with the owners' markers or the
// rewards still to take (the next place lit when the player may build there now), the income of a trade at the
// level shown, the bonus owners receive on every trade, the fleet trading with it, and the button of the board's
// mode (trade, build, move the track, select) with the track raise of a trade.
// Under the pointer a tile that takes taps lights its frame. During a tutorial a tile reacts only to what the
// running step allows: its button only when the step allows the tile's use, a tap only when it allows its use or
// its opening (a blocked tap gives the unavailable sound).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "ui/board/hestrels/HestrelTileControls.h"
#include "ui/board/hestrels/HestrelsBoardPageParameters.h"

class QV_Game;
namespace engine {
class Tween;
}

namespace UI {

class IntAnimatedText;

class HestrelTileUI : public engine::MonoBehaviour,
                      public engine::IPointerClickHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public HestrelTileControls {
public:
    static constexpr float Width = 228.f;
    static constexpr float Height = 164.f;
    // The frame's width at rest and under the pointer.
    static constexpr float RestOutline = 2.f;
    static constexpr float HoverOutline = 4.f;
    using Zoom = std::function<void(EHestrelType tile)>;
    // A build place: free but not buildable now, the place the player can build on now, taken by a Hestrel, or
    // no place at that track position.
    enum class EBuildState { Available = 0, Constructible = 1, Unavailable = 2, None = 3 };
    // Whether the board's mode lets the player use the tile (trade with it, build on it, move its track, select it).
    static bool IsUsableIn(const QV_HestrelsTile& tile, const HestrelsBoardPageParameters& parameters, QV_Game* game);
    // Whether a tap on a tile opens the enlarged tiles in the board's mode (not while the board animates).
    static bool CanZoomIn(EHestrelsBoardMode mode);

    static HestrelTileUI* Build(engine::Transform* parent, float x, float y);

    // Shows the tile record (not owned; it outlives the widget) under the board's shared parameters.
    void Initialize(const QV_HestrelsTile& tile, HestrelsBoardPageParameters& parameters, QV_Game* game, Used used,
                    Selected selected);
    // Whether the mode lets this tile be used (its button shows and takes clicks).
    bool IsUsable() const { return m_Usable; }
    void SetButtonSelection(bool selected);
    // A tap on the tile (not on its buttons) opens the enlarged tiles where the mode allows it.
    void SetZoom(Zoom zoom) { m_Zoom = std::move(zoom); }
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    bool IsHovered() const { return m_Hovered; }
    // Whether the tile takes taps: by the board's mode (in a pick, when it can be used), and during a tutorial
    // as the running step allows.
    bool IsInteractable() const;
    // The running tutorial step allows the tile's button and its taps (asked again at every step); during a
    // tutorial the select button shows its face for a tile not selected (the selection itself is kept).
    void UpdateTutorial();
    void SetSelectable(bool interactable);
    bool IsSelected() const { return m_Selected; }
    EHestrelType Type() const { return m_Type; }
    const QV_HestrelsTile* Record() const { return m_Tile; }
    // The level shown (0-based), the tile's level plus the raise of a trade being picked (or the step a track
    // animation has reached).
    int ShownLevel() const;
    // The state of the build place (0 for the first), as the tile shows it.
    EBuildState BuildState(int place) const;
    // Whether a track place is one the track can be set to in the mode (in a trade, the levels from the tile's up
    // to the raise the player's cards allow; in a trade-level change, those it moves over).
    bool IsTrackPlaceAvailable(int level) const;
    // A tap on a track place in a trade: the raise becomes what reaches that level, for every tile of the board.
    void ChooseTradeLevel(int level);
    void Refresh() override;

    // The pieces moving; each calls done once at its end, and at once when there is nothing to move.
    // The track steps by the increase from the tile's level (a track that cannot move does not).
    void AnimateTradeLevel(int increase, int player, std::function<void()> done);
    // The player's new marker lands on the next build place.
    void AnimateBuild(int player, std::function<void()> done);
    // The tile comes into play.
    void AnimateAppear(std::function<void()> done);
    // The fleet trading with the tile, hidden until one lands, shown in the trader's colour.
    void HideFleet();
    void ShowFleet();
    bool IsAnimating() const { return m_Animations > 0; }

    engine::Text* m_Name = nullptr;
    engine::Text* m_Income = nullptr;
    std::vector<engine::Image*> m_TrackSlots;
    // One per track place: takes taps only where a trade may set the track.
    std::vector<engine::Button*> m_TrackTaps;
    std::vector<engine::Image*> m_Markers;
    engine::Image* m_Fleet = nullptr;  // the fleet trading with the tile
    engine::Image* m_IconImage = nullptr;
    engine::Image* m_IncomeIcon = nullptr;
    // One per build place: its panel, and the reward's icon and amount while it is free.
    std::vector<engine::Image*> m_BuildPlaces;
    std::vector<engine::Image*> m_BuildRewardIcons;
    std::vector<engine::Text*> m_BuildRewardAmounts;
    // The bonus each owner of a Hestrel here receives when someone trades with the tile.
    engine::Text* m_BonusAmount = nullptr;
    engine::Image* m_BonusIcon = nullptr;
    // The track's level in figures (from 1), which bumps as the track moves.
    IntAnimatedText* m_LevelCounter = nullptr;

protected:
    void OnDestroy() override;

private:
    bool TutorialAllows(bool use) const;
    // Whether the tile shows the level the board's trade-level change would move it to.
    bool IsPreviewingLevel() const;
    void SetHovered(bool hovered);
    void ApplyButtons();
    // Logs the tile's interactability when it is shown and each time it changes.
    void NoteInteractability();

    Zoom m_Zoom;
    // The level a track animation shows, -1 when none runs; the marker place a build animation fills.
    int m_AnimatedLevel = -1;
    int m_BuildingPlayer = 0;
    int m_Animations = 0;
    int m_CounterShown = 0;
    bool m_FleetHidden = false;
    // Whether a pick still has room for this tile (a full pick takes no further one).
    bool m_Selectable = true;
    bool m_Hovered = false;
    // The interactability logged last (none since the tile was last shown).
    std::optional<bool> m_LoggedInteractable;
    std::weak_ptr<engine::Tween> m_HoverTween;
    engine::EventToken m_TutorialToken = 0;
    bool m_ListensToTutorial = false;
};

}  // namespace UI
