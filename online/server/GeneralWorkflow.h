// The signed-in user's own requests of the game-server client: buddy and ignore lists with their management, the
// presence service and its table, status reports of the user's games, any player's information, games created
// with invited friends and answers to invitations, and the server statistics. Calls that wait for an answer
// complete once (an error code when they failed, also without sign-in or when no answer comes in time).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "async.pb.h"
#include "engine/core/Event.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/PendingCalls.h"

namespace CorvaneNet::Network::ScalableServer {

class GeneralWorkflow {
public:
    using Error = std::optional<ErrorCode>;
    using Player = com::quillory::Player;

    enum class Presence : std::int32_t { unknown = 0, absent = 1, present = 2 };
    struct Buddy {
        Player player;
        std::optional<com::quillory::PlayerActivity> playerActivity;
        bool present = false;
    };
    struct ServerStatistics {
        std::int32_t hostedGames = 0, players = 0, connectedPlayers = 0;
    };
    using InvitationAnsweredListener = std::function<void(std::int64_t gameId, const Player& invitee, bool accept)>;

    GeneralWorkflow(ServerConnection& connection, AuthenticationWorkflow& authentication);
    ~GeneralWorkflow();
    GeneralWorkflow(const GeneralWorkflow&) = delete;
    GeneralWorkflow& operator=(const GeneralWorkflow&) = delete;
    void Dispose();

    engine::Event<const std::map<std::int32_t, Presence>&> PresenceDidChange;
    engine::Event<const std::optional<ServerStatistics>&> ServerStatisticsDidChange;
    engine::Event<std::int64_t, const Player&, bool> invitationAnsweredListener;
    // Raised whenever a status-report answer of this workflow matched (the flow's waiting flag is cleared).
    engine::Event<> StatusReportAnswered;
    // The packet id of each one-game poll sent (GetGameInformation), before its answer can come.
    engine::Event<std::int64_t> OneGamePollSent;

    void GetBuddyList(std::function<void(Error, const std::vector<Buddy>*)> done,
                      const std::vector<std::string>* webCardFilter = nullptr);
    void AddBuddy(std::function<void(Error, const Player*)> done, std::int32_t playerId);
    void RemoveBuddy(std::function<void(Error)> done, std::int32_t playerId);
    void GetIgnoreList(std::function<void(Error, const std::vector<Player>*)> done);
    void AddIgnore(std::function<void(Error, const Player*)> done, std::int32_t playerId);
    void RemoveIgnore(std::function<void(Error)> done, std::int32_t playerId);
    void GetGameInformation(std::function<void(Error, const com::quillory::async::StatusReport*)> done,
                            std::int64_t gameId, bool summaryDataOnly);
    void GetCurrentGamesInformation(
        std::function<void(Error, const std::vector<com::quillory::async::StatusReport>*)> done, bool summaryDataOnly);
    void GetPlayerInformation(std::function<void(Error, const Player*)> done, std::int32_t playerId);
    void EngageGameWithFriends(std::function<void(Error, const com::quillory::async::GameDetails*)> done,
                               const com::quillory::async::GameConfiguration& gameConfiguration,
                               const std::vector<std::int32_t>& friends, const std::string* userData = nullptr,
                               const std::string* initialState = nullptr,
                               const std::string* initialStateSummary = nullptr);
    void AnswerInvitation(std::function<void(Error)> done, std::int64_t gameId, bool accept,
                          const std::string* userData = nullptr);

    void AskServerStatistics(bool subscribe);
    void RegisterPresence(const std::vector<std::int32_t>& playerIds);
    void UnregisterPresence(const std::vector<std::int32_t>& playerIds);
    void SubscribePresenceService();
    void UnsubscribePresenceService();

    Presence PlayerPresence(std::int32_t playerId) const;
    const std::optional<ServerStatistics>& LatestServerStatistics() const { return _latestServerStatistics; }
    bool SubscribedToPresenceService() const { return _subscribedToPresenceService; }

private:
    bool SignedIn(const std::string& call) const;
    template <class Answer>
    void Expect(std::int64_t packetId, int answerNumber, std::function<void(const Answer&)> onAnswer,
                std::function<void(ErrorCode)> onError);
    // The four changes of the buddies and the ignored.
    enum class ListChange { AddBuddy, RemoveBuddy, AddIgnore, RemoveIgnore };
    // A change of the buddies or the ignored, when signed in (else `done` gets WRONG_STATE): sends the request for
    // the player; the answer's player is checked against the one asked for (a mismatch is logged, the answer still
    // goes through), then `done` gets the failure, or the player added (none for a removal).
    template <class Answer>
    void ChangeList(ListChange change, std::int32_t playerId, std::function<void(Error, const Player*)> done);
    std::int64_t SendListChange(ListChange change, std::int32_t playerId);
    void AnnouncePresences(const std::map<std::int32_t, Presence>& announced);
    void AuthenticationWorkflowDidAuthenticate();
    void AuthenticationWorkflowDidDeAuthenticate();

    ServerConnection& _serverConnection;
    AuthenticationWorkflow& _authenticationWorkflow;
    PendingCalls m_Calls;
    std::optional<ServerStatistics> _latestServerStatistics;
    bool _subscribedToPresenceService = false;
    std::map<std::int32_t, Presence> _presences;
    engine::EventToken m_AuthenticatedToken = 0, m_DeAuthenticatedToken = 0;
    engine::EventToken m_PartialUpdate = 0, m_Statistics = 0, m_InvitationAnswered = 0;
    bool m_Listening = false, m_Disposed = false;
};

const char* ToString(GeneralWorkflow::Presence presence);

}  // namespace CorvaneNet::Network::ScalableServer
