// The board's bonus panel: during a tile placement, what each player would gain from a slot (one line per player,
// in their colour, with the resource icons); on a placed special tile, its name, location and flavour text.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphics.h"
#include "model/QV_GridSlotTileData.h"
#include "ui/common/kit/KitTypes.h"
#include "ui/common/kit/PanelTooltip.h"

class QV_PlayerBoardData;

namespace UI {

class PanelBonusTileToolTip : public PanelTooltip {
public:
    struct BonusElement {
        EAllResourceType bonusType = EAllResourceType::None;
        int m_value = 0;
        bool m_production = false;
        int m_playerID = -1;
        bool m_placementVictoryPoint = false;
    };

    engine::Text* title = nullptr;
    engine::Text* title2 = nullptr;
    std::vector<engine::Text*> text;
    std::vector<engine::Transform*> resourcesContainer;
    std::string m_BonusTitleKey = "Tooltip/Bonus_title";
    // Icons placed on the lines, and the lines grouped by player.
    std::vector<engine::GameObject*> increaseResourcesEffectUI;
    std::vector<std::vector<BonusElement>> allBonusElements;

    void SetData(const BonusTileToolTip& bonus);
    bool SetText(EGridTileType type, const QV_GridSlotTileData* slot);
    void ResetTitleText();
    void RecycleResources();
    void DisplayRessources(EAllResourceType resource, bool production, int amount, int playerId, std::size_t line,
                           bool placementVictoryPoint);
    // The text key of the flavour of the card that puts the special tile down, or empty (no content, no card).
    static std::string GetCardFlavourOnTileType(EGridTileType type);
    // The tiles a card puts down with a name of their own (the capital to the restricted area).
    static bool IsSpecialTile(EGridTileType type);

    // A hidden panel with enough lines for five players and a neutral owner.
    static PanelBonusTileToolTip* Build(engine::Transform* parent, std::size_t lines = 6);

protected:
    void OnDisable() override;

private:
    void Highlight(const BonusElement& e, bool on);
    static int CurrentPlayer();
};

}  // namespace UI
