/*
 * Turns seat colours, resources and global parameters into the colours, icon names and glyphs the
 * HUD draws, and picks readable text for a given background. Colours are looked up in the shared
 * bank by string key on each call, so nothing is kept here between calls. Some keys are fixed,
 * while others are built from an enum's name, which ties the bank's entries to the spelling of the
 * enumerators. The contrast arithmetic goes from channel to luminance to ratio, and TextOn
 * compares two such ratios.
 */
#include "ui/common/HudLook.h"

#include <algorithm>
#include <cmath>

#include "foundation/EnumInfo.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI::HudLook {
namespace {
// Can give null for a colour without a definition, so the callers below test the result and fall
// back to a neutral entry or key.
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
    // The key follows the enumerator's name: a type named Steel reads "Resource/Steel". Renaming
    // an enumerator therefore needs the same change in the colour bank.
    return UIDataSets::Color("Resource/" + Orvo::EnumInfo<EResourceType>::GetName(type));
}

std::string ResourceIcon(EResourceType type) { return Icons::Name(type); }

std::string HandGlyph() { return "\U0001F0A0"; }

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
    // Uses the same key as ParameterColor with "/Text" added, so a parameter needs both entries in
    // the bank.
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

namespace {
// Undoes the sRGB curve for a channel of 0 to 1: dark values follow a straight line, the rest a
// power curve. A channel of 0.5 becomes about 0.21.
float Channel(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// The weights add up to 1, so white gives 1 and black 0. Alpha plays no part.
float Luminance(engine::Color c) { return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b); }
}  // namespace

float Contrast(engine::Color a, engine::Color b)
{
    const float x = Luminance(a), y = Luminance(b);
    // Taking the larger luminance on top makes the order of the arguments irrelevant. The 0.05
    // keeps the divisor above zero: white with black gives 1.05 / 0.05 = 21, and equal colours
    // give 1.
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

engine::Color Over(engine::Color top, float alpha, engine::Color bottom)
{
    // Only the alpha argument counts, not top's own, and the result is opaque. A channel of 1 laid
    // at 0.25 over 0.2 gives 0.25 + 0.15 = 0.4.
    return {top.r * alpha + bottom.r * (1.f - alpha), top.g * alpha + bottom.g * (1.f - alpha),
            top.b * alpha + bottom.b * (1.f - alpha), 1.f};
}

engine::Color TextOn(engine::Color background)
{
    const engine::Color light = Text(), dark = UIDataSets::Color("Text/Dark");
    // A tie goes to the light text. The background is taken as opaque, so a translucent one has to
    // be flattened with Over first.
    return Contrast(light, background) >= Contrast(dark, background) ? light : dark;
}

}  // namespace UI::HudLook
