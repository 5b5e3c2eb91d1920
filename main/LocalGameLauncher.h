// Starts offline games in the real program: the offline table that hands the game's settings to the flow as
// the online client would, and the resume of a saved local game (or of an event log the simulator wrote).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "model/QV_RulesTypes.h"

class QV_GameInfo;

namespace Fennick::SaveModule {
class LocalGameSave;
}

namespace AppStartup {

// The most recently played local save, or none.
std::shared_ptr<Fennick::SaveModule::LocalGameSave> LatestLocalGame();
// Loads the game scene with the save's game; false (logged) when there is no rule data or no save.
bool ResumeLocalGame(std::shared_ptr<Fennick::SaveModule::LocalGameSave> save);
bool ResumeLatestLocalGame();
// Plays a new table made by the offline game creation: it becomes the offline table and the game scene loads;
// false (logged) without rule data or a table.
bool PlayOfflineTable(std::unique_ptr<QV_GameInfo> table);
// Makes a local save of AI seats from a simulator's event log ("game-S.log", with "game-S.json" beside it for
// the seed and the seats' levels), keeping the first events only when given; false with the reason.
bool ImportSimulatorLog(const std::filesystem::path& log, int keepEvents, std::string& error);
// The expansions and the draft of a new local game (their rules, without their cards in the decks) and its map.
struct NewGameExpansions {
    bool Ondrel = false;
    bool Drovia = false;
    bool Hestrel = false;
    bool Draft = false;
    EBoardType Map = EBoardType::Oskarel;
};

// Makes a new local save: seat 1 is played on this device, the other seats by the AI at Medium (one seat: a
// solo game), with the expansions' rules given; false with the reason.
bool CreateNewLocalGame(int seats, int seed, std::string& error, const NewGameExpansions& expansions = {});

}  // namespace AppStartup
