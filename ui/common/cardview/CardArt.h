// The looks the card views draw with: the icon of each resource, tag, tile and parameter, and the colours of
// card kinds and card surfaces. One narrow door, so the views never hold an icon name or a colour of their own.
#pragma once

#include <memory>

#include "engine/ui/Graphics.h"
#include "model/QV_CardTypes.h"
#include "model/QV_PlayerResourceDataBank.h"

namespace UI::Cards::CardArt {

using SpritePtr = std::shared_ptr<engine::Sprite>;

SpritePtr Resource(EResourceType type);
SpritePtr Tag(ETagType tag);
// White figures, for the victory-point badge.
SpritePtr WhiteTag(ETagType tag);
SpritePtr WhiteTile(EGridTileType tile);
engine::Color TagColor(ETagType tag);
SpritePtr Tile(EGridTileType tile);
// The tiles a victory-point rule counts next to the capital (water) or to a commercial district (cities), when the
// rule names none of its own.
EGridTileType CountedNextTo(ECardVPEffect effect, EGridTileType named);
SpritePtr GlobalParameter(EGlobalParameter parameter);
SpritePtr HestrelIcon();
SpritePtr TradeFleetIcon();
SpritePtr HestrelTileIcon();
SpritePtr TradeActionIcon();
// Every Hestrel marker's bonus, gained at once.
SpritePtr HestrelBonusesIcon();
SpritePtr CardIcon();
// The credits' coin that holds an amount, without the coin's sign.
SpritePtr MoneyPlate();
// Looking at cards without keeping them.
SpritePtr LookIcon();
// The card marks: what an action or an effect does beyond its resources and tiles.
SpritePtr ReUseIcon();             // use a played card's action again
SpritePtr FaceDownIcon();          // turn a card face down
SpritePtr TakeIcon();              // taken from another player
SpritePtr LowestProductionIcon();  // the player's lowest production
SpritePtr FavoriteProjectIcon();
SpritePtr RequirementIcon();       // a card with a requirement
SpritePtr StandardProjectsIcon();  // any standard project
SpritePtr OreBonusIcon();          // placed on a steel or titanium bonus
SpritePtr FloodLossIcon();         // neighbouring owners may lose credits
SpritePtr LandClaimIcon();         // a cell claimed for the player
SpritePtr RulesExceptionIcon();    // a card whose rules have an exception
// The icon of a board resource, reward or parameter, or of the victory points a placement earns.
SpritePtr PlacementIcon(EAllResourceType type, bool placementVictoryPoint);

// The main colour of a card kind (title band, frame, tag slots).
engine::Color CardColor(ECardColor color);

// Surfaces of the card anatomy.
enum class Surface {
    CardBody,        // the card's face
    CardText,        // text on the face
    CardTextOnBand,  // text on the coloured title band
    CostCoin,        // the coin of the cost
    CostText,
    DiscountCoin,   // the coin of a lowered cost
    Requirement,    // the requirement strip
    EffectBox,      // passive effects
    ActionBox,      // repeatable actions
    ImmediateBox,   // what the card does when played
    ProductionBox,  // the frame of production changes
    VictoryBadge,
    VictoryText,
    RedBorder,  // marks what targets other players
    Separator,  // "/", "or", arrows
    Protected,
    BoxOutline,  // the edge of the boxes and strips on the card's face
};
engine::Color SurfaceColor(Surface surface);

}  // namespace UI::Cards::CardArt
