// A small account service behind the loopback HTTPS peer: accounts, buddies and ignore list, achievements and
// awards, leaderboards and ranks, the showcase, avatars, per-game user data, game history, account settings, the
// status page's summary and avatar pictures, each answered in the web API's reply shapes. Faults replace the
// answer of chosen routes (malformed bodies, error statuses).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/HttpsPeer.h"

namespace SolwendTest {

class WebServicePeer {
public:
    struct Account {
        int Id = 0;
        std::string Login, Email, Avatar, Name, Country = "FR", Birthday, Zipcode;
        bool EmailValid = true;
        // The account's list of online games holds this game (searches asked for online games).
        bool PlaysThisGame = false;
        bool Validated = true;
        std::string JoinDate = "2020-03-01T10:00:00Z";  // empty: no join date
    };
    struct State {
        int Me = 1001;  // the account of the peer's password user
        std::map<int, Account> Accounts;
        std::vector<int> Buddies, Ignored;
        std::vector<nlohmann::json> Achievements;           // of every game, each with its "game"
        std::map<int, std::vector<nlohmann::json>> Awards;  // by account
        std::map<std::string, nlohmann::json> GameData;     // "<account>/<game>" -> object of pairs
        std::vector<nlohmann::json> LeaderboardPlayers;
        std::vector<nlohmann::json> Ranks;
        std::map<std::string, nlohmann::json> Scores;  // "<account>/<game>/<board>/<period>" -> user record
        std::vector<nlohmann::json> Products;
        std::int64_t LastChange = 86400;
        std::vector<nlohmann::json> Avatars;
        std::vector<nlohmann::json> Games;          // the history's archive of the signed-in account
        std::optional<std::vector<int>> Opponents;  // the recent opponents; none: 1002 and 1003
        std::vector<nlohmann::json> Subscriptions;
        std::vector<int> Subscribed;
        std::vector<nlohmann::json> Partners;
        std::string StatusIndicator = "none";
        nlohmann::json StatusSummary;              // when set, the status page's whole summary
        std::map<std::string, std::string> Files;  // path -> bytes served as an image
    };

    explicit WebServicePeer(HttpsPeer& peer);
    // Stops the peer first: a request still being served would otherwise answer from the state being destroyed.
    ~WebServicePeer();
    WebServicePeer(const WebServicePeer&) = delete;
    WebServicePeer& operator=(const WebServicePeer&) = delete;
    void With(const std::function<void(State&)>& change);

    // Until cleared, a request whose method matches and whose path matches the regular expression gets this
    // answer instead.
    void Fault(const std::string& method, const std::string& pathPattern, int status, std::string body);
    void ClearFaults();

    // {"error": false, "status": 200, "data": data}
    static std::string Envelope(const nlohmann::json& data, int status = 200);
    static HttpReply Error(int status, const std::string& error, const std::string& description = {});
    // The summary of a status page with one component per id and the given overall indicator.
    static nlohmann::json StatusPage(const std::string& indicator,
                                     const std::vector<std::pair<std::string, std::string>>& components);

private:
    HttpReply Answer(const HttpRequest& request);
    HttpReply Paged(const HttpRequest& request, const std::string& key, const std::vector<nlohmann::json>& items,
                    int defaultLimit);
    nlohmann::json UserRecord(const Account& a) const;

    HttpsPeer& m_Peer;
    std::mutex m_Lock;
    State m_State;
    struct FaultEntry {
        std::string Method, Pattern;
        int Status;
        std::string Body;
    };
    std::vector<FaultEntry> m_Faults;
};

}  // namespace SolwendTest
