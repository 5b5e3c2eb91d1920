// The name a seat goes by on the HUD: the player's own, the same on the tabs, the banners, the phase line, the log
// and the strip of another seat's move (ui/common/kit/PlayerNames gives it, with the one fallback for a seat saved
// without a name). The corporation is said only where it is the subject, as the tab's second line.
#pragma once

#include <string>

namespace UI::HudSeatNames {

// Plain text, rich-text tags of a typed name escaped.
std::string Label(int playerLocalId);
// The label in the seat's colour, with the seat's marker before it, for a rich text.
std::string Coloured(int playerLocalId);
// The tab's second line: the corporation (empty before one is chosen), after the AI level for a seat an AI plays.
std::string Subtitle(int playerLocalId);

}  // namespace UI::HudSeatNames
