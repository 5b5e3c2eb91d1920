// The enlarged view of one Hestrel tile: its picture, name and description, the trade track with the income of
// every level (the level shown marked, the fleet trading with the tile beside it), the build places with the
// owners' markers or the reward the next marker brings, and the bonus every owner receives when someone trades.
// The enlarged tile of the Hestrel board and of the compendium both show it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "model/QV_RulesTypes.h"
#include "ui/common/PageBase.h"

class QV_CardAction;
class QV_HestrelsTile;
class QV_HestrelsTileData;
enum class EPlayerColor : std::int32_t;

namespace UI {

class HestrelTileView : public engine::MonoBehaviour {
public:
    static constexpr float Width = 720.f;
    static constexpr float Height = 420.f;
    // The compendium shows a tile at this track level.
    static constexpr int CompendiumLevel = 2;

    // What one card action of a tile gives: its amount and the icon of what it gives; false for an action
    // without one amount.
    struct Gain {
        int Amount = 0;
        std::string Icon;
        bool IsProduction = false;
    };
    static bool Describe(const QV_CardAction* action, Gain& gain);

    static HestrelTileView* Build(engine::Transform* parent, float x, float y);
    // Shows the tile record (its level, owners and trading player) of the definition; seatColour gives the colour
    // of an owner (a player id).
    void Show(const QV_HestrelsTileData* definition, const QV_HestrelsTile& record,
              std::function<EPlayerColor(int)> seatColour);
    // Marks another level as the one shown (a raise being chosen), the income there included.
    void ShowLevel(int level);
    int ShownLevel() const { return m_ShownLevel; }
    EHestrelType Type() const { return m_Type; }

    engine::Image* m_Picture = nullptr;
    engine::Text* m_Name = nullptr;
    engine::Text* m_Description = nullptr;
    engine::Image* m_Fleet = nullptr;
    // One per track level: the level's place, its income icon and amount.
    std::vector<engine::Image*> m_LevelSlots;
    std::vector<engine::Image*> m_TradeSlots;
    std::vector<engine::Text*> m_TradeAmountSlot;
    // One per build place: the owner's marker, or the reward's icon and amount.
    std::vector<engine::Image*> m_BuildSlots;
    std::vector<engine::Image*> m_BuildMarkers;
    std::vector<engine::Image*> m_BuildRewardIcons;
    std::vector<engine::Text*> m_BuildRewardAmounts;
    engine::Image* m_BonusIcon = nullptr;
    engine::Text* m_BonusAmount = nullptr;

private:
    EHestrelType m_Type = EHestrelType::Any;
    int m_ShownLevel = 0;
    int m_Level = 0;
};

// The compendium's enlarged tile page asks for one tile type.
class ZoomedHestrelsCompendiumPageParameters : public PageBase::PageParameters {
public:
    EHestrelType Tile = EHestrelType::Any;
    static ZoomedHestrelsCompendiumPageParameters* Create(EHestrelType tile);
    PageParameters* CreateCopy() const override { return Create(Tile); }
    void Reset() override { Tile = EHestrelType::Any; }
};

}  // namespace UI
