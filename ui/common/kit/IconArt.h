// The drawing of the icon set: silhouettes and white glyphs as SVG, composed into one picture per icon.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiTypes.h"

namespace UI::IconArt {

// The outline an icon's kind is known by.
enum class Silhouette {
    None,         // the glyph alone
    Disc,         // tags, the money coin
    RoundSquare,  // board resources and production
    Shield,       // resources kept on cards
    Hexagon,      // tiles
    Octagon,      // global parameters
    Diamond,      // standard projects
    Pennant,      // milestones
    Cup,          // awards
    Starburst,    // victory points
    Planet,       // Hestrel tiles
    Card,         // a project card
};

struct Icon {
    Silhouette Shape = Silhouette::Disc;
    engine::Color Main;
    std::string Glyph;  // a glyph id of Glyphs()
    // Glyph drawn in the main colour on a white silhouette (tags of event cards, for instance).
    bool Inverted = false;
};

// Every glyph id the art can draw.
std::vector<std::string> Glyphs();
bool HasGlyph(const std::string& glyph);
// The whole picture in a 100 x 100 box.
std::string Compose(const Icon& icon, engine::Color glyphColor);
// A corporation's mark: one of a few outlines, a colour and an abstract figure chosen by its number.
std::string CorporationMark(int number, const std::vector<engine::Color>& palette, engine::Color glyphColor);
// A player's seat marker: a filled shape per seat (disc, square, triangle, diamond, pentagon).
std::string SeatMarker(int seat, engine::Color color, engine::Color rim);

}  // namespace UI::IconArt
