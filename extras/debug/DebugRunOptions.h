// The developer switches of the unattended runs, read from the process's arguments with their lenient rules:
// exact, case-sensitive names; a value is the next argument (none when the switch is last); text that is not a
// whole number counts as 0; a value out of range falls back to the default; a later switch wins.
#pragma once

#include <string>
#include <vector>

#include "model/QV_RulesTypes.h"

namespace Fennick::DebugModule {

struct DebugRunOptions {
    bool AIvsAIOn = false;
    int NumberOfPlayers = 2;
    // The restart bound: a run plays NumberOfGames + 1 games.
    int NumberOfGames = 1;
    EAILevel AILevel_Enum = EAILevel::Easy;
    EBoardType Map_Enum = EBoardType::Oskarel;
    // The last generation a batch game plays before it is scored and left; 0: the game plays to its end.
    int MaxGeneration = 0;
    bool CheckSaves = false;
    // The folder of saves to check; empty: the data folder's local game saves.
    std::string savesToCheckPath;

    // The arguments, the program's own path first.
    static DebugRunOptions Read(const std::vector<std::string>& arguments);
    bool WantsUnattendedRun() const { return CheckSaves || AIvsAIOn; }
};

}  // namespace Fennick::DebugModule
