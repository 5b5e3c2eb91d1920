/*
 * Holds the HUD's palette and symbols as pure lookups from a seat colour, resource or global
 * parameter to a colour, glyph or text key. Nothing is stored, so the functions may be called in
 * any order. Each switch ends in a default, so a value without a case still gets something to
 * draw.
 */
#include "ui/hud/HudLook.h"

namespace UI::HudLook {
namespace {
constexpr engine::Color Rgb(int r, int g, int b) { return engine::Color::FromBytes(r, g, b); }
}  // namespace

// Okabe-Ito hues, one per seat colour.
engine::Color PlayerMainColor(EPlayerColor color)
{
    switch (color) {
    case EPlayerColor::Green: return Rgb(0, 158, 115);
    case EPlayerColor::Grey: return Rgb(153, 153, 153);
    case EPlayerColor::Yellow: return Rgb(240, 228, 66);
    case EPlayerColor::Red: return Rgb(213, 94, 0);
    case EPlayerColor::Blue: return Rgb(86, 180, 233);
    default: return Rgb(90, 100, 120);
    }
}

// Moves each channel 45% of the way to white and keeps the result opaque. Grey's 153 is 0.6 of
// full, so it becomes 0.6 + 0.4 * 0.45 = 0.78; a channel already at 1 stays there, so nothing
// overflows.
engine::Color PlayerHighlightColor(EPlayerColor color)
{
    engine::Color c = PlayerMainColor(color);
    return engine::Color{c.r + (1.f - c.r) * 0.45f, c.g + (1.f - c.g) * 0.45f, c.b + (1.f - c.b) * 0.45f, 1.f};
}

std::string PlayerColorNameKey(EPlayerColor color)
{
    switch (color) {
    case EPlayerColor::Green: return "Menus/Color_Green";
    case EPlayerColor::Grey: return "Menus/Color_Grey";
    case EPlayerColor::Yellow: return "Menus/Color_Yellow";
    case EPlayerColor::Red: return "Menus/Color_Red";
    case EPlayerColor::Blue: return "Menus/Color_Blue";
    default: return "Board/tab_NeutralPlayer";
    }
}

// Each seat colour has a shape of its own, so seats can be told apart without relying on hue; the
// hollow circle stands for a value that is no seat colour.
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
    switch (type) {
    case EResourceType::MegaCredit: return Rgb(230, 190, 60);
    case EResourceType::Steel: return Rgb(160, 110, 70);
    case EResourceType::Titanium: return Rgb(150, 150, 175);
    case EResourceType::Plant: return Rgb(70, 170, 70);
    case EResourceType::Energy: return Rgb(150, 90, 200);
    case EResourceType::Heat: return Rgb(225, 95, 45);
    default: return Rgb(120, 130, 150);
    }
}

// Titanium's star is the same character as the blue seat's marker, so the glyph alone does not
// tell the two apart.
std::string ResourceGlyph(EResourceType type)
{
    switch (type) {
    case EResourceType::MegaCredit: return "M";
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
    switch (parameter) {
    // The same bytes as heat in ResourceColor, written out again: a change to one does not reach
    // the other.
    case EGlobalParameter::TemperatureLevel: return Rgb(225, 95, 45);
    case EGlobalParameter::OxygenLevel: return Rgb(120, 200, 230);
    case EGlobalParameter::OceanLevel: return Rgb(40, 110, 210);
    case EGlobalParameter::DroviaScale: return Rgb(200, 160, 230);
    default: return Rgb(120, 130, 150);
    }
}

// The one surface that lets the board show through; it is written in floats because Rgb takes no
// alpha.
engine::Color Surface() { return engine::Color{0.10f, 0.12f, 0.17f, 0.92f}; }
engine::Color SurfaceLight() { return Rgb(44, 52, 70); }
engine::Color Window() { return Rgb(38, 45, 62); }
engine::Color WindowOutline() { return Rgb(86, 98, 126); }
engine::Color Text() { return Rgb(236, 240, 248); }
engine::Color MutedText() { return Rgb(150, 160, 180); }
engine::Color Accent() { return Rgb(86, 156, 255); }
engine::Color Warning() { return Rgb(240, 170, 60); }

}  // namespace UI::HudLook
