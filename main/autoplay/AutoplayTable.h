// The table of an autoplayed game: the simulator's creation options (seats, board, variant, expansions and the
// draft, the AI seats' levels) and the seats played on this device. The table is made exactly as solwend-sim
// makes its own, so the two games can end in the same state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/QV_RulesTypes.h"

class QV_GameDataSet;
class QV_GameInfo;

namespace Autoplay {

struct TableOptions {
    int Seed = 1;
    int Players = 4;
    EBoardType Map = EBoardType::Oskarel;
    EGameVariant Variant = EGameVariant::BaseGame;
    bool Ondrel = false;
    bool Drovia = false;
    bool Hestrel = false;
    bool Draft = false;
    // The seats (1-based) played through the interface; the others are AI seats.
    std::vector<int> Humans{1};
    // One level for every AI seat, or one per seat in seat order (a human seat's entry is not used).
    std::vector<EAILevel> Levels{EAILevel::Medium};
    // When set, the autoplay saves pictures of one whole game here: the menu, the creation page, the corporation
    // choice, a turn in the middle of the game with the board, a placement, the log and the results.
    std::string ScreenshotFolder;
    // When set, the autoplay writes the game's event log here at the end (as the simulator's -LogDir does), so
    // the two logs of one table can be laid side by side with solwend-log.
    std::string EventLogPath;
    // Online: "create" makes a public game of the table's seats, "join" joins the game the server browser lists,
    // "invite" makes a private two-seat game with the friend seated, "accept" accepts its invitation; the account
    // signs in with this login (its password from $SOLWEND_AUTOPLAY_PASSWORD). Empty: a local game.
    std::string OnlineRole;
    std::string OnlineLogin;
    // Online: the autoplay ends once the started game has loaded ("started online game ID" on the standard output).
    bool StopAtStart = false;
    // Online, "observe": the account watches the first game under way that the server lists, to its end.
    // StallAfter (above 0): after that many decisions this client decides nothing more, so its seat's clock runs
    // out; once the server hands the seat to the robot, the client watches the game to its end instead.
    int StallAfter = 0;
    // Online, "create": the game is made ranked on the creation page.
    bool Ranked = false;
    // Online (above 0): after that many decisions this client gives its game up through the in-game menu's
    // forfeit; the other seats play on with the robot in its seat, or the server aborts a game left with one player.
    int ForfeitAfter = 0;
    // Online (above 0): after that many decisions, at the first moment this seat's moves are not all on the server,
    // this client leaves the game through the in-game menu (no forfeit: the game goes on on the server) and ends.
    int LeaveAfter = 0;
    // Online: once the first game is over for this client (given up, aborted), it plays its role again from the
    // same session (back in the lobby, a new game created or joined) and ends once that second game has loaded.
    bool Again = false;
};

// Handlers' checks: an empty text when the value is accepted.
std::string ParseHumans(const std::string& text, std::vector<int>& humans);
std::string ParseVariant(const std::string& text, EGameVariant& variant);
// Ondrel, Drovia, Hestrel, Draft or None, comma-separated.
std::string ParseExpansions(const std::string& text, TableOptions& options);
// The switches shared with the developer runs, read from the raw arguments: -Players N, -Map NAME|N and
// -AILevel NAME[,NAME...]|N (names as solwend-sim takes them, numbers as the developer runs do).
std::string ReadSharedSwitches(const std::vector<std::string>& arguments, TableOptions& options);
// The seat count and human seats agree (a solo variant has one seat); the problem otherwise.
std::string Normalize(TableOptions& options);

// The settings of the game as solwend-sim builds them; human seats get the human agent.
std::unique_ptr<QV_GameInfo> MakeTable(const QV_GameDataSet* dataSet, const TableOptions& options);
// "4 seats (humans 1,3) on Oskarel, BaseGame, expansions Ondrel+Draft, seed 7"
std::string Describe(const TableOptions& options);

}  // namespace Autoplay
