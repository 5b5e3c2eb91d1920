#include "ui/common/cardview/CardArt.h"

#include <string>

#include "engine/ui/SvgLibrary.h"
#include "model/QV_EnumNames.h"

namespace UI::Cards::CardArt {
namespace {

SpritePtr Icon(const std::string& name)
{
    return engine::Sprite::Make(engine::SvgLibrary::SpriteId(name), {64.f, 64.f});
}

}  // namespace

SpritePtr Resource(EResourceType type) { return Icon("resource_" + EnumName(type)); }
SpritePtr Tag(ETagType tag) { return Icon("tag_" + EnumName(tag)); }
engine::Color TagColor(ETagType) { return engine::Color::White(); }
SpritePtr Tile(EGridTileType tile) { return Icon("tile_" + EnumName(tile)); }
SpritePtr GlobalParameter(EGlobalParameter parameter) { return Icon("parameter_" + EnumName(parameter)); }
SpritePtr HestrelIcon() { return Icon("hestrel"); }
SpritePtr TradeFleetIcon() { return Icon("trade_fleet"); }
SpritePtr HestrelTileIcon() { return Icon("hestrel_tile"); }
SpritePtr TradeActionIcon() { return Icon("trade_action"); }
SpritePtr CardIcon() { return Icon("resource_CardDraw"); }

engine::Color CardColor(ECardColor color)
{
    switch (color) {
    case ECardColor::Action: return engine::Color::FromBytes(58, 110, 180);
    case ECardColor::Instant: return engine::Color::FromBytes(70, 140, 80);
    case ECardColor::Events: return engine::Color::FromBytes(190, 70, 60);
    case ECardColor::Ondrel: return engine::Color::FromBytes(150, 100, 170);
    case ECardColor::Corporation: return engine::Color::FromBytes(120, 120, 130);
    case ECardColor::Hestrels: return engine::Color::FromBytes(200, 150, 60);
    default: return engine::Color::Black();
    }
}

engine::Color SurfaceColor(Surface surface)
{
    switch (surface) {
    case Surface::CardBody: return engine::Color::FromBytes(34, 38, 48);
    case Surface::CardText: return engine::Color::FromBytes(232, 236, 244);
    case Surface::CardTextOnBand: return engine::Color::FromBytes(255, 255, 255);
    case Surface::CostCoin: return engine::Color::FromBytes(232, 190, 70);
    case Surface::CostText: return engine::Color::FromBytes(40, 30, 10);
    case Surface::DiscountCoin: return engine::Color::FromBytes(120, 210, 120);
    case Surface::Requirement: return engine::Color::FromBytes(60, 52, 40);
    case Surface::EffectBox: return engine::Color::FromBytes(40, 62, 96);
    case Surface::ActionBox: return engine::Color::FromBytes(36, 74, 110);
    case Surface::ImmediateBox: return engine::Color::FromBytes(48, 54, 66);
    case Surface::ProductionBox: return engine::Color::FromBytes(110, 76, 50);
    case Surface::VictoryBadge: return engine::Color::FromBytes(150, 96, 50);
    case Surface::VictoryText: return engine::Color::FromBytes(255, 244, 225);
    case Surface::RedBorder: return engine::Color::FromBytes(225, 60, 50);
    case Surface::Separator: return engine::Color::FromBytes(200, 206, 218);
    case Surface::Protected: return engine::Color::FromBytes(120, 200, 230);
    }
    return engine::Color::White();
}

}  // namespace UI::Cards::CardArt
