// The running game as the HUD reads it: the current game, its seats, boards and phase, and the pause of its
// flow. Every accessor answers none (or a neutral value) when no game runs.
#pragma once

#include <string>

#include "flow/EPhase.h"
#include "flow/QV_Game.h"
#include "model/QV_PlayerBoardData.h"

class QV_Player;
class QV_HumanAgent;

namespace UI::HudGame {

QV_Game* Current();
QV_GameData* Data();
const QV_GameDataSet* DataSet();
QV_PlayerBoardData* Board(int playerLocalId);
QV_Player* Seat(int playerLocalId);
QV_HumanAgent* HumanAgent(int playerLocalId);
EPhase Phase();
bool IsReloading();
bool IsReplay();
int CurrentPlayerLocalId();
int MyPlayerLocalId();
bool IsSolo();
// A game played against the server (its flow may run as a local one).
bool IsOnline();
// The localized text of a key, with {0} replaced by the argument when one is given.
std::string Localized(const std::string& key);
std::string Localized(const std::string& key, const std::string& argument);
// The localized colour name of the player's colour.
std::string ColorName(int playerLocalId);
// The seat's corporation name, empty while none is set.
std::string CorporationName(const QV_PlayerBoardData& board);
// Pauses the game flow; true when this call paused it (it was running).
bool PauseFlow();
// Resumes the flow as a caller other than the tutorial.
void ResumeFlow();

}  // namespace UI::HudGame
