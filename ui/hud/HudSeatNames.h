// The name a seat goes by on the HUD: online the player's own (or, for a seat the AI took over, the AI level with
// the corporation); offline the corporation once chosen (the colour's name before), with the AI level for an AI
// seat. The tabs, the banners and the phase line all name a seat this way.
#pragma once

#include <string>

namespace UI::HudSeatNames {

// Plain text, rich-text tags of a typed name escaped.
std::string Label(int playerLocalId);
// The label in the seat's colour, with the seat's marker before it, for a rich text.
std::string Coloured(int playerLocalId);

}  // namespace UI::HudSeatNames
