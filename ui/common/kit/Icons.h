// The icon set: every resource, tag, tile, global parameter, placement bonus, standard project, milestone, award,
// corporation, Hestrel tile, score category and seat has one icon of ours, drawn as SVG in the colour bank's
// colours. An image whose sprite is Icons::Sprite(name) is rasterised at the size it is drawn, once per size,
// and kept. One icon means one thing everywhere: the names below are the only way to reach them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphics.h"
#include "ui/common/kit/KitTypes.h"

namespace UI::Icons {

// Builds every icon into the engine's SVG library (again when the colour bank was reloaded); idempotent.
void RegisterAll();
bool IsRegistered(const std::string& name);
// The SVG text of an icon, or nullptr.
const std::string* Svg(const std::string& name);
// "svg:NAME", the sprite id that draws the icon.
std::string SpriteId(const std::string& name);
// A sprite that draws the icon at any size; nullptr for an empty name.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name);
// The white figure of an icon without its outline, for dark or coloured grounds ("white/NAME").
std::string White(const std::string& name);

std::string Name(EResourceType resource);
std::string Name(ETagType tag);
std::string Name(EGridTileType tile);
std::string Name(EGlobalParameter parameter);
std::string Name(EBonusType bonus);
// Resources of the board, rewards and parameters as one list; placementVictoryPoint gives the victory points
// earned by a placement.
std::string Name(EAllResourceType resource, bool placementVictoryPoint = false);
std::string Name(EStandardProject project);
std::string Name(EMilestoneType milestone);
std::string Name(EAwardType award);
// The corporation's mark (its card logo; the player tab shows the same mark).
std::string Name(ECorporationType corporation);
std::string Name(EHestrelType hestrel);
std::string Name(EScoreType score);
std::string Name(ECardEra era);
// The seat's shape marker in its colour, so that no seat is told by colour alone.
std::string Name(EPlayerColor seat);

// The Hestrel expansion's own pictures.
inline const std::string HestrelIcon = "hestrel/Hestrel";
inline const std::string HestrelTileIcon = "hestrel/Tile";
inline const std::string TradeActionIcon = "hestrel/Trade";
// The bonus of every Hestrel marker a player has, gained at once.
inline const std::string HestrelBonusesIcon = "hestrel/Bonuses";
inline const std::string TradeFleetIcon = "res/TradeFleet";
// The credits' coin without its sign: the plate that holds an amount of credits, so the number is never drawn over
// the coin's glyph.
inline const std::string MoneyPlateIcon = "res/MoneyPlate";
// A cell's cost without the cost's sign: the plate its amount is written in on the board.
inline const std::string CostPlateIcon = "bonus/CostPlate";
// Looking at cards of the deck without keeping them.
inline const std::string LookIcon = "res/Look";
// The card marks: what a card action or effect does beyond its resources and tiles.
// Using a played card's action again.
inline const std::string ReUseIcon = "mark/ReUse";
// Turning a card face down.
inline const std::string FaceDownIcon = "mark/FaceDown";
// Taking from another player.
inline const std::string TakeIcon = "mark/Take";
// The lowest production.
inline const std::string LowestProductionIcon = "mark/LowestProduction";
// The favourite project.
inline const std::string FavoriteProjectIcon = "mark/FavoriteProject";
// A card with a requirement.
inline const std::string RequirementIcon = "mark/Requirement";
// Any standard project.
inline const std::string StandardProjectsIcon = "mark/StandardProjects";
// Placed on a steel or titanium bonus.
inline const std::string OreBonusIcon = "mark/OreBonus";
// Neighbours may lose credits.
inline const std::string FloodLossIcon = "mark/FloodLoss";
// A card whose rules have an exception to the usual ones.
inline const std::string RulesExceptionIcon = "mark/RulesException";
// Several kinds of resources: what a count of the kinds a player holds is drawn with.
inline const std::string ResourceKindsIcon = "res/Kinds";

// The text key of what an icon stands for ("Steel", "Building tag", "Mayor"...), for its tooltip; empty for a
// name that is no icon of the set.
std::string MeaningKey(const std::string& name);

struct Entry {
    std::string Category;  // "Resources", "Tags", "Tiles", ...
    std::string Name;
    std::string Meaning;  // what it stands for, e.g. "EResourceType.Steel"
};
// Every icon of the set (not the white figures, not the second names of a corporation's mark), grouped by
// category, in the order of the enumerations.
const std::vector<Entry>& Catalogue();

// Puts a sprite on an image; no sprite leaves the image empty (not a blank square).
void Show(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
// An image drawing an icon, size x size canvas units, placed at the top left of its parent (empty for no name).
engine::Image* Create(engine::Transform* parent, const std::string& objectName, const std::string& icon, float size);

}  // namespace UI::Icons
