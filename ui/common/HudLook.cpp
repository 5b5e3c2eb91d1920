#include "ui/common/HudLook.h"

#include "foundation/EnumInfo.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI::HudLook {
namespace {
const PlayerColorDefinition* Seat(EPlayerColor color) { return UIDataSets::Colors().GetPlayerColorDefinition(color); }
}  // namespace

engine::Color PlayerMainColor(EPlayerColor color)
{
    const PlayerColorDefinition* seat = Seat(color);
    return seat ? seat->MainColor : UIDataSets::Color("Surface/PanelLight");
}

engine::Color PlayerHighlightColor(EPlayerColor color)
{
    const PlayerColorDefinition* seat = Seat(color);
    return seat ? seat->HighlightColor : UIDataSets::Color("Text/Muted");
}

std::string PlayerColorNameKey(EPlayerColor color)
{
    const PlayerColorDefinition* seat = Seat(color);
    return seat && !seat->LocalizationId.empty() ? seat->LocalizationId : "Board/tab_NeutralPlayer";
}

std::string PlayerMarkerIcon(EPlayerColor color) { return Icons::Name(color); }

std::string PlayerMarkerGlyph(EPlayerColor color)
{
    switch (color) {
    case EPlayerColor::Green: return "\u25CF";
    case EPlayerColor::Grey: return "\u25A0";
    case EPlayerColor::Yellow: return "\u25B2";
    case EPlayerColor::Red: return "\u25C6";
    case EPlayerColor::Blue: return "\u2605";
    default: return "\u25CB";
    }
}

engine::Color ResourceColor(EResourceType type)
{
    return UIDataSets::Color("Resource/" + Orvo::EnumInfo<EResourceType>::GetName(type));
}

std::string ResourceIcon(EResourceType type) { return Icons::Name(type); }

std::string ResourceGlyph(EResourceType type)
{
    switch (type) {
    case EResourceType::MegaCredit: return "M\u20AC";
    case EResourceType::Steel: return "\u2692";
    case EResourceType::Titanium: return "\u2605";
    case EResourceType::Plant: return "\u2698";
    case EResourceType::Energy: return "\u26A1";
    case EResourceType::Heat: return "\u2668";
    default: return "?";
    }
}

engine::Color ParameterColor(EGlobalParameter parameter)
{
    return UIDataSets::Color("Param/" + Orvo::EnumInfo<EGlobalParameter>::GetName(parameter));
}

engine::Color ParameterTextColor(EGlobalParameter parameter)
{
    return UIDataSets::Color("Param/" + Orvo::EnumInfo<EGlobalParameter>::GetName(parameter) + "/Text");
}

std::string ParameterIcon(EGlobalParameter parameter) { return Icons::Name(parameter); }

// The HUD's bars and panels are opaque: the board never shows through them.
engine::Color Surface() { return UIDataSets::Color("Surface/Panel"); }
engine::Color SurfaceLight() { return UIDataSets::Color("Surface/PanelLight"); }
engine::Color Window() { return UIDataSets::Color("Surface/PanelLight"); }
engine::Color WindowOutline() { return UIDataSets::Color("Tooltip/Border"); }
engine::Color Text() { return UIDataSets::Color("Text/Primary"); }
engine::Color MutedText() { return UIDataSets::Color("Text/Muted"); }
engine::Color Accent() { return UIDataSets::Color("Accent"); }
engine::Color AccentFace() { return UIDataSets::Color("Accent/Face"); }
engine::Color Warning() { return UIDataSets::Color("Warning"); }

}  // namespace UI::HudLook
