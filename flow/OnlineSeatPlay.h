// Plays one seat of an online table, and is the one place its moves are committed. Every client runs the same flow
// in seat order; the local seat's decisions come from its agent, every other seat's decisions from the event log the
// server pushes: when the flow asks such a seat and the server's log holds its decision, the phase takes it as a
// pending event in place of an answer. Whenever the flow asks another seat while local moves are not yet on the
// server, or while the server says it still waits for this client (the game's needCommit), the whole log goes to the
// server as one commit that hands the turn to that seat. The commit waits for its answer, and its outcome is kept in
// the game's synchronisation flags: a success marks the game synchronised; a refusal because another move came first
// (or because the link it reached was not signed in yet) waits for a fresh report (waitingForPussycat) and is tried
// again, a few times; any other refusal tells the player the game is out of step and leaves it. The flags also say
// whether every move the server would take from this client is on it: a plain quit waits on them, and a quit in the
// middle of this seat's turn commits the moves so far, the turn staying this seat's. A move the server pushes is not
// taken on trust: one that pays (itself, or any of its parts) with more credits, heat, steel or titanium than its
// seat holds is refused, and the moves not played yet are taken from the server's own log, which its next report
// brings.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flow/OnlineRecords.h"

class IEvent;
class OnlineSynchronizationService;
class PlayerRequestState;
class QV_Game;
class SimpleStateMachine;

class OnlineSeatPlay {
public:
    // A seat's final points and the credits that break a tie on points.
    struct FinalSeat {
        int Seat = 0;
        int Points = 0;
        int Credits = 0;
    };
    // The seats in ranking order: more points first, then more credits.
    using Winners = std::vector<FinalSeat>;

    OnlineSeatPlay(QV_Game& game, Fennick::CorvaneModule::IServerConnectionHandler& link, std::int64_t gameId,
                   int mySeat);
    ~OnlineSeatPlay();
    OnlineSeatPlay(const OnlineSeatPlay&) = delete;
    OnlineSeatPlay& operator=(const OnlineSeatPlay&) = delete;
    // How many times in a row a commit overtaken by another move is tried again, each after a fresh report.
    static constexpr int kOvertakenRetries = 3;

    // One step, each frame after the game's own update, the game's synchronisation flags kept with it.
    void Update();
    // The server handed this client a seat whose player ran out of time or forfeited: its AI plays it here from
    // now on and its moves are committed with this client's own. Asked for its decision right now, the seat is
    // asked again, so that its new agent answers.
    void TakeOverSeat(int seat);
    // Whether this client decides for the seat (its own, or one it took over).
    bool PlaysSeat(int seat) const;
    // This client's own seat ran out of time: it plays nothing more.
    void Stop(std::string why);
    // The server holds a log of this many events (a received log or an accepted commit).
    void NoteServerLog(int events);

    bool IsOver() const { return m_Over; }
    // Whether the last step found nothing to do but wait for the server (another seat's move, an answer).
    bool IsWaiting() const { return m_Waiting; }
    // Why the play stopped short; empty while it runs or after a normal end.
    const std::string& Failure() const { return m_Failure; }
    // The server refused a commit for a cause that is no lost race: the player was told the game desynced.
    bool Desynced() const { return m_Desynced; }
    int ServerEvents() const { return m_ServerEvents; }
    // Whether moves of this client are not on the server yet while the server would take them (its turn is one of
    // this client's seats), or a commit of them waits for its answer.
    bool HoldsUncommittedMoves() const;
    int Commits() const { return m_Commits; }
    // Called once when the game has ended and every local move is on the server.
    std::function<void(const Winners&)> OnGameOver;

private:
    void Step();
    int LocalEvents() const;
    OnlineSynchronizationService* Sync() const;
    // Whether the server said it waits for this client's commit (a report naming this seat, or a commit whose answer
    // a broken link lost while the server still waits).
    bool ServerWaitsForCommit() const;
    void Commit(int nextSeat);
    void OnCommitted(int sent, int nextSeat);
    // Why the move cannot be paid from what its seat holds now; empty when it can (or pays nothing).
    std::string UnheldPayment(const IEvent& event) const;
    // The pushed moves not played yet are dropped, and the server's log is asked for.
    void RefuseServerMove(const IEvent& event, const std::string& reason);
    // The moves not played yet, from the server's report of the game.
    void TakeServerLogFromReport();
    // A commit the server did not take: tried again after a fresh report when another move came first; else the
    // player is told the game is out of step and leaves it.
    void OnCommitRefused(const Fennick::CorvaneModule::CommitOutcome& outcome);
    std::vector<std::int32_t> OrderFrom(int seat) const;
    bool ReachedEnd();
    void TakePending();
    // The outermost request of the running phase and the machine that runs it; none when nothing is asked.
    std::pair<SimpleStateMachine*, PlayerRequestState*> CurrentRequest() const;
    int AskedSeat() const;

    QV_Game& m_Game;
    Fennick::CorvaneModule::IServerConnectionHandler& m_Link;
    std::int64_t m_GameId;
    int m_MySeat;
    std::vector<int> m_TakenSeats;
    int m_ServerEvents = 0;
    int m_Commits = 0;
    bool m_CommitInFlight = false;
    // The server refused a commit for good: nothing more is sent.
    bool m_CommitRefused = false;
    int m_Overtaken = 0;
    // A pushed move was refused: nothing more is played until the server's report of the game has come.
    bool m_AwaitingServerLog = false;
    // The moves (seat, time) taken from the server's own report: the server holds them as they are.
    std::set<std::pair<int, std::int64_t>> m_HeldByServer;
    engine::EventToken m_ListToken = 0;
    // Expires with this object: a commit answered after the play ended finds nothing to update.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    bool m_Waiting = false;
    bool m_SawEndGame = false;
    bool m_Over = false;
    bool m_Desynced = false;
    std::string m_Failure;
};
