// The program's unattended modes over the real interface, offscreen: the autoplay of human seats (each decision
// of a human seat made by clicks, drags and keys on the real pages, choosing what a Hard AI in that seat would
// choose, up to the results page) and the monkey (random input on whatever can be used, for a number of frames).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "main/autoplay/AutoplayTable.h"

namespace engine {
class UiDriver;
}

namespace Autoplay {

// Once the boot scene runs: starts the game of the table from the main menu, plays it to the results page and
// prints "digest HEX" of the final state on the standard output. stepFrame runs one frame. The exit status: 0 at
// the results page; 1 on a stall, a FATAL line or a game that does not start.
int RunHumans(const TableOptions& options, const std::function<void()>& stepFrame);

// The online start from the main menu (sign-in, then a public game created or joined, or a private game created
// with an invited friend or accepted): true once the started game is loaded, with this client's seat.
bool StartOnlineGame(engine::UiDriver& ui, const TableOptions& options, int& seat, std::string& failure);
// The role once more from the same session, after this client's first game was left: back to the online menu and
// the lobby, then the game created or joined as the first was.
bool StartOnlineGameAgain(engine::UiDriver& ui, const TableOptions& options, int& seat, std::string& failure);
// From the online menu in the lobby, the role's game created, joined or observed: true once it is loaded.
bool EnterOnlineGame(engine::UiDriver& ui, const TableOptions& options, int& seat, std::string& failure);
// The server aborted the game played, which was quit to the menus.
bool OnlineGameAborted();
// The server refused a commit of the game played for good, and the player was told the game desynced.
bool OnlineGameDesynced();
// Gives the online game played up through the in-game menu: true once the game is left.
bool ForfeitOnlineGame(engine::UiDriver& ui, std::string& failure);
// Leaves the online game through the in-game menu's main-menu button (no forfeit); the events of its log when it
// was left, or -1 (and the failure) when it could not be.
int LeaveOnlineGame(engine::UiDriver& ui, std::string& failure);
// The online game ended and the server was told (the other clients can finish).
bool OnlineGameOverSent();
// This client's seat ran out of time and the game was quit to the menus.
bool OnlineSeatTimedOut();
// From the lobby, watches the game (the first game under way the server lists when none is given): true once the
// server let this client observe it and the game is loading.
bool ObserveOnlineGame(engine::UiDriver& ui, std::optional<std::int64_t> gameId, std::string& failure);

struct MonkeyOptions {
    int Seed = 1;
    long Frames = 20000;
    // Frames in which the game waits for a decision nobody can make before it counts as a stall.
    int StallFrames = 3000;
};
// Random clicks, drags, wheel turns and keys on what can be used, from the main menu on, for the frames given.
// The exit status: 0 without a crash, a FATAL line or a stall; 1 otherwise (said on the standard error).
int RunMonkey(const MonkeyOptions& options, const std::function<void()>& stepFrame);

}  // namespace Autoplay
