// The web API's scores and ranks: a game's leaderboard for a period and its rank table (paged), a user's score and
// rank, and publishing the signed-in user's score for one period or for all of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/services/Builder.h"
#include "online/services/RestJson.h"
#include "online/services/User.h"

namespace CorvaneNet::Network::RestApi {

// Describes web API replies on scores and ranks as plain records, and declares the requests that
// fetch or send them. The paged endpoints tell their base which JSON key holds the elements and
// how one element becomes a record; the others override Read to turn the reply's data into a
// single record. A UserLeaderboardData is made from its Builder, because its constructor is
// private. Records that define an equality also define a hash over the same fields, so two equal
// records hash alike.
enum class Period { day = 0, week = 1, ever = 2 };
enum class RankingType { established = 0, provisional = 1 };
const char* ToString(Period period);
const char* ToString(RankingType type);

class GameLeaderboardGetLeaderboardForGameData {
public:
    struct Player {
        int Rank = 0, Id = 0, Score = 0;
        OptionalText Context, Name, Avatar;
        std::optional<DateTime> When;
        // A new field joins this comparison by itself, while the hash below lists its fields by
        // hand. A field left out of the hash only weakens it; hashing something the comparison
        // ignores would let equal players hash differently.
        bool operator==(const Player&) const = default;
        std::int32_t GetHashCode() const
        {
            // XOR ignores which field a number came from: Rank 3 with Id 5 gives 6, and so does
            // Rank 5 with Id 3. An equal hash therefore never proves equality.
            return Rank ^ Id ^ Score ^ RecordHash::Of(Context) ^ RecordHash::Of(Name) ^ RecordHash::Of(Avatar) ^
                   RecordHash::Of(When);
        }
    };
    OptionalText Id, Game;
    // The type needs its qualifier because the member has the same name and hides the enum inside
    // this class.
    RestApi::Period Period = RestApi::Period::ever;
    std::vector<Player> Players;

    // Players compare as sets; the hash ignores their order too.
    bool operator==(const GameLeaderboardGetLeaderboardForGameData& o) const
    {
        return Id == o.Id && Game == o.Game && Period == o.Period && SameSet(Players, o.Players);
    }
    std::int32_t GetHashCode() const
    {
        // The period enters as its number: day is 0 and changes nothing, ever flips the bit worth
        // 2.
        return RecordHash::Of(Id) ^ RecordHash::Of(Game) ^ static_cast<int>(Period) ^ RecordHash::OfSet(Players);
    }
};

struct GameRanksFetchData {
    int Id = 0;
    OptionalText Name;
    int NbGames = 0, Karma = 0, Score = 0, Rank = 0;
    bool operator==(const GameRanksFetchData&) const = default;
    std::int32_t GetHashCode() const { return Id ^ RecordHash::Of(Name) ^ NbGames ^ Karma ^ Score ^ Rank; }
};

class UserRankGetUserRankData {
public:
    UserRankGetUserRankData() = default;
    // The order here is games, rank, karma, score, while GameRanksFetchData has games, karma,
    // score, rank. They are all ints, so swapped arguments still compile.
    UserRankGetUserRankData(int id, OptionalText name, int nbGames, int rank, int karma, int score,
                            OptionalText ranking)
        : Id(id),
          Name(std::move(name)),
          NbGames(nbGames),
          Rank(rank),
          Karma(karma),
          Score(score),
          Ranking(std::move(ranking))
    {}
    // From a search result's online game: the rank score truncated toward zero.
    UserRankGetUserRankData(int id, OptionalText name, const User::OnlineGame& game);
    static UserRankGetUserRankData FromJson(const nlohmann::json& user);

    int Id = 0;
    OptionalText Name;
    int NbGames = 0, Rank = 0, Karma = 0, Score = 0;
    OptionalText Ranking;
    bool operator==(const UserRankGetUserRankData&) const = default;
    std::int32_t GetHashCode() const
    {
        return Id ^ RecordHash::Of(Name) ^ NbGames ^ Rank ^ Karma ^ Score ^ RecordHash::Of(Ranking);
    }
};

class UserLeaderboardData {
public:
    // Holds its own copy of each value. The product's constructor takes the builder by const
    // reference and copies through the getters, so the builder keeps its values after a build.
    class Builder : public Utils::Builder<UserLeaderboardData> {
    public:
        Builder() = default;
        // From the "data" of a rank-score reply ("user": score, context, rank, when).
        explicit Builder(const nlohmann::json& data);
        // Each setter returns the builder itself, so calls chain, as in Score(120).Rank(3). A
        // chain begun on a temporary must finish in the same expression, since the reference dies
        // with the temporary.
        Builder& Score(int v)
        {
            m_Score = v;
            return *this;
        }
        Builder& Context(OptionalText v)
        {
            m_Context = std::move(v);
            return *this;
        }
        Builder& Rank(int v)
        {
            m_Rank = v;
            return *this;
        }
        Builder& When(std::optional<DateTime> v)
        {
            m_When = v;
            return *this;
        }
        // Takes a plain bool: once called, the value is present, and no setter makes it unset
        // again.
        Builder& IsNew(bool v)
        {
            m_IsNew = v;
            return *this;
        }
        int GetScore() const { return m_Score; }
        const OptionalText& GetContext() const { return m_Context; }
        int GetRank() const { return m_Rank; }
        std::optional<DateTime> GetWhen() const { return m_When; }
        std::optional<bool> GetIsNew() const { return m_IsNew; }
        // One "Context" error when the context is longer than 200 characters.
        std::optional<std::vector<BuilderErrors>> Validate() const override;

    private:
        // An untouched builder hands on -1 for score and rank, so a real score of 0 stays distinct
        // from one that was not set.
        int m_Score = -1;
        OptionalText m_Context;
        int m_Rank = -1;
        std::optional<DateTime> m_When;
        // Has three states: unset, false and true. Test for presence before reading the flag.
        std::optional<bool> m_IsNew;
    };

    int Score = -1;
    OptionalText Context;
    int Rank = -1;
    std::optional<DateTime> When;
    std::optional<bool> IsNew;

private:
    // The nested Builder may use the private constructor as a member of this class, but its base
    // template may not, hence the friendship.
    friend class Utils::Builder<UserLeaderboardData>;
    explicit UserLeaderboardData(const Builder& b)
        : Score(b.GetScore()), Context(b.GetContext()), Rank(b.GetRank()), When(b.GetWhen()), IsNew(b.GetIsNew())
    {}
};

class LeaderboardScoringInfoError : public WebError {
public:
    // The message and the code -1 are the same for each instance; what went wrong is told only by
    // BuildingErrors.
    explicit LeaderboardScoringInfoError(std::vector<Utils::Builder<UserLeaderboardData>::BuilderErrors> errors)
        : WebError("Error when building the result.", -1), BuildingErrors(std::move(errors))
    {}
    std::vector<Utils::Builder<UserLeaderboardData>::BuilderErrors> BuildingErrors;
};

struct GameLeaderboardPaginatedResult : PaginatedResult<GameLeaderboardGetLeaderboardForGameData::Player> {
    GameLeaderboardGetLeaderboardForGameData GameLeaderboard;
};

class GameLeaderboardGetLeaderboardForGameEndpoint
    : public EndpointWithPaginatedResponse<GameLeaderboardGetLeaderboardForGameData::Player> {
public:
    GameLeaderboardGetLeaderboardForGameEndpoint(const std::string& game, const std::string& leaderboard, Period period,
                                                 int offset = 0, int limit = 20, OAuthGate* oauthGate = nullptr);
    // The page as the leaderboard's page, with the whole leaderboard record.
    static std::shared_ptr<const GameLeaderboardPaginatedResult> AsLeaderboard(
        const std::shared_ptr<const PaginatedResult<GameLeaderboardGetLeaderboardForGameData::Player>>& page)
    {
        // The result shares ownership with the page. It is null when the page is null or is not a
        // GameLeaderboardPaginatedResult.
        return std::dynamic_pointer_cast<const GameLeaderboardPaginatedResult>(page);
    }

protected:
    const char* ElementsKey() const override { return "players"; }
    const nlohmann::json* PageObject(const nlohmann::json& data) const override
    {
        // The players sit one level down, inside the "leaderboard" object, not directly in the
        // reply's data.
        return RestJson::Object(data, "leaderboard");
    }
    // Has to produce a GameLeaderboardPaginatedResult, or AsLeaderboard would return null for this
    // endpoint's pages.
    std::shared_ptr<Page> MakePage(const nlohmann::json& data) const override;
    std::optional<GameLeaderboardGetLeaderboardForGameData::Player> ConvertElement(
        const nlohmann::json& e) const override;
};

// Overrides neither PageObject nor MakePage: the ranks have no surrounding record to keep, so the
// base's page is enough.
class GameRanksFetchEndpoint : public EndpointWithPaginatedResponse<GameRanksFetchData> {
public:
    GameRanksFetchEndpoint(const std::string& gameVariant, RankingType rankingType, int offset = 0, int limit = 20,
                           OAuthGate* oauthGate = nullptr);

protected:
    const char* ElementsKey() const override { return "ranks"; }
    std::optional<GameRanksFetchData> ConvertElement(const nlohmann::json& e) const override;
};

class UserLeaderboardGetRankScoreEndpoint : public RecordEndpoint<UserLeaderboardData> {
public:
    UserLeaderboardGetRankScoreEndpoint(int userId, const std::string& game, const std::string& leaderboard,
                                        Period period, OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const UserLeaderboardData> Read(const nlohmann::json& data) const override;
};

class UserLeaderboardPublicScoreForOnePeriodEndpoint : public RecordEndpoint<UserLeaderboardData> {
public:
    // The score is optional, so an endpoint can be constructed without one.
    UserLeaderboardPublicScoreForOnePeriodEndpoint(const std::string& game, const std::string& leaderboard,
                                                   Period period, const std::optional<UserLeaderboardData>& score,
                                                   OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const UserLeaderboardData> Read(const nlohmann::json& data) const override;
};

class UserLeaderboardPublishScoreInAllPeriodEndpoint;
struct UserLeaderboardAllPeriods {
    // UserLeaderboardData has no default constructor, so this struct cannot be created empty. All
    // three boards must be given at once, in the order daily, weekly, forever.
    UserLeaderboardData DailyLeaderboard, WeeklyLeaderboard, ForeverLeaderboard;
};

class UserLeaderboardPublishScoreInAllPeriodEndpoint : public RecordEndpoint<UserLeaderboardAllPeriods> {
public:
    using Result = UserLeaderboardAllPeriods;
    UserLeaderboardPublishScoreInAllPeriodEndpoint(const std::string& game, const std::string& leaderboard,
                                                   const std::optional<UserLeaderboardData>& score,
                                                   OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const Result> Read(const nlohmann::json& data) const override;
};

class UserRankFetchEndpoint : public RecordEndpoint<UserRankGetUserRankData> {
public:
    UserRankFetchEndpoint(int user, const std::string& gameNameOrVariant, OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const UserRankGetUserRankData> Read(const nlohmann::json& data) const override;
};

}  // namespace CorvaneNet::Network::RestApi
