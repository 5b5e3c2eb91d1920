// The HUD's look in one place, over the shared colour bank and icon set: player, resource and parameter colours,
// their icons, and the shape glyphs written in texts.
#pragma once

#include <string>

#include "engine/ui/UiTypes.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_RulesTypes.h"

namespace UI::HudLook {

engine::Color PlayerMainColor(EPlayerColor color);
engine::Color PlayerHighlightColor(EPlayerColor color);
// The key of the colour's name ("Menus/Color_Green"); the neutral colour names the neutral player.
std::string PlayerColorNameKey(EPlayerColor color);
// A shape that tells the seats apart without colour (disc, square, triangle, diamond, star).
std::string PlayerMarkerGlyph(EPlayerColor color);
// The icon names of the shared icon set.
std::string PlayerMarkerIcon(EPlayerColor color);
std::string ResourceIcon(EResourceType type);
std::string ParameterIcon(EGlobalParameter parameter);

engine::Color ResourceColor(EResourceType type);
std::string ResourceGlyph(EResourceType type);
// The cards in a hand: a card's back, kept apart from the menu's three bars and the deck's word.
std::string HandGlyph();
engine::Color ParameterColor(EGlobalParameter parameter);
// The parameter's colour lightened for its value written on the HUD's dark panels.
engine::Color ParameterTextColor(EGlobalParameter parameter);

// Surfaces and text of the HUD.
engine::Color Surface();
engine::Color SurfaceLight();
// Windows over the HUD (pop-ups, the log).
engine::Color Window();
engine::Color WindowOutline();
engine::Color Text();
engine::Color MutedText();
engine::Color Accent();
// The accent deep enough to lie under white labels: a chosen tab or a main button's face.
engine::Color AccentFace();
engine::Color Warning();
// The text colour that reads best on a background: the light text or the dark one, whichever has the higher
// contrast (a seat's colour under a letter).
engine::Color TextOn(engine::Color background);
// The contrast ratio of two opaque colours (1 to 21).
float Contrast(engine::Color a, engine::Color b);
// A colour laid at the alpha over an opaque one, as drawn.
engine::Color Over(engine::Color top, float alpha, engine::Color bottom);

}  // namespace UI::HudLook
