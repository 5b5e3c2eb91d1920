/*
 * Gives card views their sprites and colors by meaning, so that they need not know which data set
 * or color key holds them. The lookups keep no state and cache nothing here: each call asks the UI
 * data sets or the icon kit again. CountedNextTo is the exception, a small rule that picks a tile
 * type whose sprite can then be looked up.
 */
#include "ui/common/cardview/CardArt.h"

#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI::Cards::CardArt {

SpritePtr Resource(EResourceType type) { return UIDataSets::CardResources().GetResourceSpriteByResourceType(type); }
SpritePtr Tag(ETagType tag) { return UIDataSets::CardResources().GetTagSpriteByTagType(tag); }
// Reads the separate white set, so a tag needs an entry there as well as in the normal one.
SpritePtr WhiteTag(ETagType tag) { return UIDataSets::CardResourcesWhite().GetTagSpriteByTagType(tag); }
engine::Color TagColor(ETagType tag) { return UIDataSets::CardResources().GetTagColorByTagType(tag); }
SpritePtr Tile(EGridTileType tile) { return UIDataSets::CardResources().GetTileSpriteByTileType(tile); }
// Finds the tile a victory-point effect counts neighbours of. A tile the card names itself wins;
// Normal and Invalid count as not named, and the effect then decides. ByCapital with Normal gives
// Ocean, while ByCapital with City stays City.
EGridTileType CountedNextTo(ECardVPEffect effect, EGridTileType named)
{
    if (named != EGridTileType::Normal && named != EGridTileType::Invalid) return named;
    if (effect == ECardVPEffect::ByCapital) return EGridTileType::Ocean;
    if (effect == ECardVPEffect::ByCommercialDistrict) return EGridTileType::City;
    // Other effects imply no tile, so Normal or Invalid goes back unchanged and the caller must be
    // ready for it.
    return named;
}
SpritePtr WhiteTile(EGridTileType tile) { return UIDataSets::CardResourcesWhite().GetTileSpriteByTileType(tile); }
SpritePtr GlobalParameter(EGlobalParameter parameter)
{
    return UIDataSets::CardResources().GetGlobalParamSpriteByGlobalParamType(parameter);
}
SpritePtr HestrelIcon() { return UIDataSets::CardResources().HestrelIcon(); }
SpritePtr TradeFleetIcon() { return UIDataSets::CardResources().TradeFleetIcon(); }
SpritePtr HestrelTileIcon() { return UIDataSets::CardResources().HestrelTileIcon(); }
SpritePtr TradeActionIcon() { return UIDataSets::CardResources().TradeActionIcon(); }
SpritePtr HestrelBonusesIcon() { return UIDataSets::CardResources().HestrelBonusesIcon(); }
SpritePtr MoneyPlate() { return Icons::Sprite(Icons::MoneyPlateIcon); }
SpritePtr LookIcon() { return Icons::Sprite(Icons::LookIcon); }
SpritePtr ReUseIcon() { return Icons::Sprite(Icons::ReUseIcon); }
SpritePtr FaceDownIcon() { return Icons::Sprite(Icons::FaceDownIcon); }
SpritePtr TakeIcon() { return Icons::Sprite(Icons::TakeIcon); }
SpritePtr LowestProductionIcon() { return Icons::Sprite(Icons::LowestProductionIcon); }
SpritePtr FavoriteProjectIcon() { return Icons::Sprite(Icons::FavoriteProjectIcon); }
SpritePtr RequirementIcon() { return Icons::Sprite(Icons::RequirementIcon); }
SpritePtr StandardProjectsIcon() { return Icons::Sprite(Icons::StandardProjectsIcon); }
SpritePtr OreBonusIcon() { return Icons::Sprite(Icons::OreBonusIcon); }
SpritePtr FloodLossIcon() { return Icons::Sprite(Icons::FloodLossIcon); }
SpritePtr RulesExceptionIcon() { return Icons::Sprite(Icons::RulesExceptionIcon); }
// Has no icon of its own: it is the tile sprite for ReservedForPlayer, so changing that sprite
// changes this one too.
SpritePtr LandClaimIcon() { return Tile(EGridTileType::ReservedForPlayer); }
// Shares the sprite of the CardDraw resource.
SpritePtr CardIcon() { return Resource(EResourceType::CardDraw); }
SpritePtr PlacementIcon(EAllResourceType type, bool placementVictoryPoint)
{
    return UIDataSets::ResourceIcons().GetResourceIconSpriteByResourceType(type, placementVictoryPoint);
}

// Hands out only the main color of the card color's definition.
engine::Color CardColor(ECardColor color) { return UIDataSets::Colors().GetCardColorDefinition(color).MainColor; }

// Maps a surface to its key in the color set. The keys can't be built from the enumerator names,
// since some differ: CostCoin reads Card/Cost and BoxOutline reads Card/Outline. A new surface
// therefore needs its own case here.
engine::Color SurfaceColor(Surface surface)
{
    switch (surface) {
    case Surface::CardBody: return UIDataSets::Color("Card/Body");
    case Surface::CardText: return UIDataSets::Color("Card/Text");
    case Surface::CardTextOnBand: return UIDataSets::Color("Card/TextOnBand");
    case Surface::CostCoin: return UIDataSets::Color("Card/Cost");
    case Surface::CostText: return UIDataSets::Color("Card/CostText");
    case Surface::DiscountCoin: return UIDataSets::Color("Card/Discount");
    case Surface::Requirement: return UIDataSets::Color("Card/Requirement");
    case Surface::EffectBox: return UIDataSets::Color("Card/EffectBox");
    case Surface::ActionBox: return UIDataSets::Color("Card/ActionBox");
    case Surface::ImmediateBox: return UIDataSets::Color("Card/ImmediateBox");
    case Surface::ProductionBox: return UIDataSets::Color("Card/Production");
    case Surface::VictoryBadge: return UIDataSets::Color("Card/VictoryBadge");
    case Surface::VictoryText: return UIDataSets::Color("Card/VictoryText");
    case Surface::RedBorder: return UIDataSets::Color("Card/RedBorder");
    case Surface::Separator: return UIDataSets::Color("Card/Separator");
    case Surface::Protected: return UIDataSets::Color("Card/Protected");
    case Surface::BoxOutline: return UIDataSets::Color("Card/Outline");
    }
    // Reached only by a value without a case above, which gets the normal text color.
    return UIDataSets::Color("Card/Text");
}

}  // namespace UI::Cards::CardArt
