// What the peer does besides breaking links: game messages forged as another seat's, and the count of the commit
// packets it received, by which a test sees that no client wrote a move twice.
#pragma once

#include <string>

namespace SolwendTest {
class GameServerPeer;
}

namespace PeerForgery {

// Once a game is under way, sends each seat's client a game message that seems to come from the other seat and
// holds a log rewriting the game's first move and longer than the game's own: an honest client refuses it.
// True when it was sent (once per game is enough: the caller stops asking).
bool SendLogReplacingMessage(SolwendTest::GameServerPeer& peer);

// From now on, once per game a few turns in, the log a commit pushes to the other seats has the committing seat's
// first new move pay far more heat than it holds, and a few turns later a part of a move (its first sub-move) does;
// the server's own log stays as committed, so an honest client that refuses the pushed move finds the move as it was
// made in the server's next report.
void ForgeRelayedMoves(SolwendTest::GameServerPeer& peer);

// From now on every commit is refused with a code that is neither a lost race for the turn nor the seat's end: the
// server and its clients no longer agree, and a client must stop and say so rather than send the commit again.
void RefuseEveryCommit(SolwendTest::GameServerPeer& peer);

// "refused commits N": how many commits were refused that way.
std::string RefusalReport(SolwendTest::GameServerPeer& peer);

// "commit packets N, sent again M": the commit requests received, and how many of them repeated the packet id of
// an earlier commit on the same link.
std::string CommitPacketReport(const SolwendTest::GameServerPeer& peer);
// "game G holds N events", a line for each game, the events of the log the server holds for it.
std::string GameLogReport(SolwendTest::GameServerPeer& peer);

}  // namespace PeerForgery
