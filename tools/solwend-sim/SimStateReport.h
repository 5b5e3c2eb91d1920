// The final state of a game per seat as text: the corporation, each installed passive effect and bank action with
// the card it came from, then the resources with their production.
#pragma once

#include <string>

class QV_Game;

std::string SimStateReport(QV_Game& game);
