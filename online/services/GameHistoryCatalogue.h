// The history of an account's online games at the web API: yearly summaries per game, the paged archive, the
// most recent games and the most recent opponents.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/services/AvatarCatalogue.h"
#include "online/services/RestJson.h"

namespace CorvaneNet::Network::RestApi {

// Several flags of a status set: "disconnected,ended,reserved" of those among disconnected, ended, proposed,
// reserved and scheduled (published is never sent).
std::string GameStatusQuery(std::int32_t flags);

class UserOnlineGameGameData {
public:
    // Equality compares all four fields while the hash is the Id alone, so the same player with
    // two different scores gives two unequal records in one hash bucket.
    struct OtherPlayer {
        int Id = 0;
        OptionalText LoginName, Avatar;
        int Score = 0;
        bool operator==(const OtherPlayer&) const = default;
        std::int32_t GetHashCode() const { return Id; }
    };
    static UserOnlineGameGameData FromJson(const nlohmann::json& game);

    OptionalText TableId, Date, Game;
    std::vector<std::string> Options;
    std::optional<std::int32_t> Status;  // the flag named by the text; 0 for an empty text; none for another name
    OptionalText Variant;
    int Score = 0;
    // None and an empty list are different values of this field, so test for a value before
    // walking it.
    std::optional<std::vector<OtherPlayer>> OtherPlayers;

    bool operator==(const UserOnlineGameGameData& o) const;
    // Options and OtherPlayers take no part, so two games that differ just there share a hash and
    // operator== has to tell them apart. A Status of none hashes like a Status of 0. The parts are
    // joined by XOR, so swapping the texts of TableId and Date gives the same number.
    std::int32_t GetHashCode() const
    {
        return RecordHash::Of(TableId) ^ RecordHash::Of(Date) ^ RecordHash::Of(Game) ^ Status.value_or(0) ^
               RecordHash::Of(Variant) ^ Score;
    }
};

class UserOnlineGameRecentOpponentsData {
public:
    // One game played against the opponent, with both sides' scores.
    struct Game {
        OptionalText TableId, GameName, Date;
        std::optional<GameStatus> Status;
        int OtherScore = 0, Score = 0;
        bool operator==(const Game&) const = default;
        // XOR cancels equal values: scores of 5 and 5 add nothing to the hash, just as 0 and 0 do.
        // That costs collisions but breaks nothing, because equal games still hash alike.
        std::int32_t GetHashCode() const
        {
            return RecordHash::Of(TableId) ^ RecordHash::Of(GameName) ^ RecordHash::Of(Date) ^
                   (Status ? static_cast<std::int32_t>(*Status) : 0) ^ OtherScore ^ Score;
        }
    };
    static UserOnlineGameRecentOpponentsData FromJson(const nlohmann::json& opponent);
    int Id = 0;
    OptionalText LoginName, Avatar, LastGameDate;
    std::optional<std::vector<Game>> Games;
    bool operator==(const UserOnlineGameRecentOpponentsData& o) const;
    // Games is left out, so the hash stays the same when an opponent's list of games changes,
    // though it does change with LastGameDate.
    std::int32_t GetHashCode() const
    {
        return Id ^ RecordHash::Of(LoginName) ^ RecordHash::Of(Avatar) ^ RecordHash::Of(LastGameDate);
    }
};

class ApiOnlineGameHistorySummaries {
public:
    // The summaries of one game, keyed by an int with at most one entry per key; walking the map
    // goes from the lowest key to the highest.
    struct Game {
        struct SummaryGameData {
            OptionalText Game, Variant;
            int Year = 0, Count = 0, CountFinished = 0;
            bool operator==(const SummaryGameData&) const = default;
            // The fields go through Mix one after another instead of being joined by XOR, so a
            // Count equal to CountFinished does not simply cancel out. A field added to this
            // struct enters the defaulted equality by itself, but enters the hash only if it is
            // mixed in here.
            std::int32_t GetHashCode() const
            {
                std::int32_t h = RecordHash::Mix(RecordHash::Of(Game), RecordHash::Of(Variant));
                h = RecordHash::Mix(h, Year);
                h = RecordHash::Mix(h, Count);
                return RecordHash::Mix(h, CountFinished);
            }
        };
        std::string ID;
        std::map<int, SummaryGameData> SummaryPerYear;
        bool operator==(const Game&) const = default;
        // The ID alone is hashed, while equality also compares the whole map of years.
        std::int32_t GetHashCode() const { return RecordHash::Of(ID); }
    };
    std::vector<Game> Summaries;
    bool Contains(const std::string& id, const std::map<int, Game::SummaryGameData>& years) const;
    // Equality goes through SameSet and the hash through OfSet. The two have to stay a pair: if
    // one is changed to a plain element-by-element walk, equal summaries could hash differently.
    bool operator==(const ApiOnlineGameHistorySummaries& o) const { return SameSet(Summaries, o.Summaries); }
    std::int32_t GetHashCode() const { return RecordHash::OfSet(Summaries); }
};

class UserOnlineGameHistorySummariesEndpoint : public RecordEndpoint<ApiOnlineGameHistorySummaries> {
public:
    // An account's summaries (public) or, without one, the signed-in user's; year -1: every year.
    UserOnlineGameHistorySummariesEndpoint(std::optional<int> userId, const std::string& gameId, int year = -1,
                                           OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const ApiOnlineGameHistorySummaries> Read(const nlohmann::json& data) const override;
};

class UserOnlineGameGetUserGameArchivesEndpoint : public EndpointWithPaginatedResponse<UserOnlineGameGameData> {
public:
    // The short form passes status 0, year -1 and ascending true to the full constructor. The
    // number of arguments picks the overload: four or five land here, seven or eight in the full
    // form. Offset and limit are both plain ints, so a swapped pair still compiles.
    UserOnlineGameGetUserGameArchivesEndpoint(std::optional<int> userId, const std::string& gameId, int offset,
                                              int limit, OAuthGate* oauthGate = nullptr)
        : UserOnlineGameGetUserGameArchivesEndpoint(userId, gameId, 0, -1, true, offset, limit, oauthGate)
    {}
    UserOnlineGameGetUserGameArchivesEndpoint(std::optional<int> userId, const std::string& gameId, std::int32_t status,
                                              int year, bool ascending, int offset, int limit,
                                              OAuthGate* oauthGate = nullptr);

protected:
    // The name of the JSON member that holds this endpoint's page of elements.
    const char* ElementsKey() const override { return "games"; }
    // The result is optional, so an element can yield no record.
    std::optional<UserOnlineGameGameData> ConvertElement(const nlohmann::json& e) const override;
};

class UserOnlineGameGetRecentGamesEndpoint : public RecordEndpoint<std::vector<UserOnlineGameGameData>> {
public:
    UserOnlineGameGetRecentGamesEndpoint(const OptionalText& game, std::optional<GameStatus> status,
                                         OAuthGate* oauthGate = nullptr);

protected:
    // The list is handed out as a shared pointer to const, so holders can share one result but
    // cannot alter it through this pointer.
    std::shared_ptr<const std::vector<UserOnlineGameGameData>> Read(const nlohmann::json& data) const override;
};

class UserOnlineGameGetRecentOpponentsEndpoint : public RecordEndpoint<std::vector<UserOnlineGameRecentOpponentsData>> {
public:
    UserOnlineGameGetRecentOpponentsEndpoint(const OptionalText& game, std::optional<GameStatus> status,
                                             OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const std::vector<UserOnlineGameRecentOpponentsData>> Read(
        const nlohmann::json& data) const override;
};

}  // namespace CorvaneNet::Network::RestApi
