/*
 * Describes the leaderboard and rank requests of the REST interface and turns their JSON answers
 * into records. Constructors build the path, passing names through Escape, and report the missing
 * input they test for through SetArgumentError; the two publishing endpoints also switch the
 * method to PUT and fill a body. On the way back, Read or MakePage gives null when the object it
 * needs is missing. Single scores pass through UserLeaderboardData::Builder, where a score of -1
 * means none.
 */
#include "online/services/LeaderboardCatalogue.h"

#include <cmath>
#include <limits>

namespace CorvaneNet::Network::RestApi {

namespace {

// Compared with ToString, so that the words sent and the words read stay the same. The match is
// exact: "week" is found, "Week" is not, and a missing text gives nothing.
std::optional<Period> ParsePeriod(const OptionalText& text)
{
    for (Period p : {Period::day, Period::week, Period::ever})
        if (text && *text == ToString(p)) return p;
    return std::nullopt;
}

// Dereferenced without a test: this relies on Build(false) giving a value for whatever the server
// sent.
UserLeaderboardData BuildUnchecked(const UserLeaderboardData::Builder& b) { return *b.Build(false).Value(); }

// The context is left out when missing or empty: a score of 1200 alone gives {"score": 1200}. The
// -1 that stands for no score is turned away by the callers.
nlohmann::json ScoreBody(const UserLeaderboardData& score)
{
    nlohmann::json body = {{"score", score.Score}};
    if (score.Context && !score.Context->empty()) body["context"] = *score.Context;
    return body;
}

}  // namespace

// These words are path segments and also what ParsePeriod accepts, so a change here alters both
// the requests and the reading. A value outside the enumeration gives "ever".
const char* ToString(Period period)
{
    switch (period) {
    case Period::day: return "day";
    case Period::week: return "week";
    case Period::ever: return "ever";
    }
    return "ever";
}

const char* ToString(RankingType type) { return type == RankingType::provisional ? "provisional" : "established"; }

UserRankGetUserRankData::UserRankGetUserRankData(int id, OptionalText name, const User::OnlineGame& game)
    : Id(id), Name(std::move(name)), NbGames(game.nbGames), Rank(game.rank), Karma(game.karma), Ranking(game.variant)
{
    // Out of range or not a number: 0.
    double s = std::trunc(static_cast<double>(game.rankScore));
    // Tested before the cast, as converting a double outside int's range is undefined in C++. The
    // fraction is dropped towards zero: 1234.9 gives 1234 and -0.7 gives 0.
    Score = std::isfinite(s) && s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max()
                ? static_cast<int>(s)
                : 0;
}

// Arguments go by position, and the four neighbouring integers (games, rank, karma, score) would
// compile in any order.
UserRankGetUserRankData UserRankGetUserRankData::FromJson(const nlohmann::json& u)
{
    return UserRankGetUserRankData(RestJson::Int(u, "id"), RestJson::Text(u, "name"), RestJson::Int(u, "nbgames"),
                                   RestJson::Int(u, "rank"), RestJson::Int(u, "karma"), RestJson::Int(u, "score"),
                                   RestJson::Text(u, "ranking"));
}

// Without a "user" object the members keep their defaults, so a caller that must recognise an
// absent answer tests for the object first. Inside it, a missing score or rank becomes -1.
UserLeaderboardData::Builder::Builder(const nlohmann::json& data)
{
    if (const nlohmann::json* u = RestJson::Object(data, "user")) {
        m_Score = RestJson::Int(*u, "score", -1);
        m_Context = RestJson::Text(*u, "context");
        m_Rank = RestJson::Int(*u, "rank", -1);
        m_When = RestJson::ParseDate(RestJson::Text(*u, "when"));
    }
}

// Nothing returned means valid. The length counts UTF-16 code units, so a character outside the
// basic plane counts twice: 100 such characters pass, 101 do not.
std::optional<std::vector<UserLeaderboardData::Builder::BuilderErrors>> UserLeaderboardData::Builder::Validate() const
{
    if (m_Context && RestJson::Utf16Length(*m_Context) > 200)
        return std::vector<BuilderErrors>{{"Context", "\"context\" length must not exceed 200 characters"}};
    return std::nullopt;
}

GameLeaderboardGetLeaderboardForGameEndpoint::GameLeaderboardGetLeaderboardForGameEndpoint(
    const std::string& game, const std::string& leaderboard, Period period, int offset, int limit, OAuthGate* oauthGate)
    : EndpointWithPaginatedResponse(false, oauthGate)
{
    DebugModuleName += ".Game.Leaderboard.GetLeaderboardForGame";
    if (game.empty()) SetArgumentError("'game' argument cannot be null or empty");
    if (leaderboard.empty()) SetArgumentError("'leaderboard' argument cannot be null or empty");
    _URL = "/main/v1/game/" + Escape(game) + "/leaderboards/" + Escape(leaderboard) + "/" + ToString(period) +
           "?offset=" + std::to_string(offset) + "&limit=" + std::to_string(limit);
}

// Filled by position, so the order has to follow Player's fields: rank comes first here, but last
// in GameRanksFetchData.
std::optional<GameLeaderboardGetLeaderboardForGameData::Player>
GameLeaderboardGetLeaderboardForGameEndpoint::ConvertElement(const nlohmann::json& e) const
{
    if (!e.is_object()) return std::nullopt;
    return GameLeaderboardGetLeaderboardForGameData::Player{RestJson::Int(e, "rank"),
                                                            RestJson::Int(e, "id"),
                                                            RestJson::Int(e, "score"),
                                                            RestJson::Text(e, "context"),
                                                            RestJson::Text(e, "name"),
                                                            RestJson::Text(e, "avatar"),
                                                            RestJson::ParseDate(RestJson::Text(e, "when"))};
}

// The players sit inside "leaderboard", beside the fields that describe the board. A missing board
// or an unknown period refuses the whole page, while a player that is not an object is only
// skipped: three entries with one number among them give two players. Without a "players" array
// the page has no players.
std::shared_ptr<GameLeaderboardGetLeaderboardForGameEndpoint::Page>
GameLeaderboardGetLeaderboardForGameEndpoint::MakePage(const nlohmann::json& data) const
{
    const nlohmann::json* board = RestJson::Object(data, "leaderboard");
    if (!board) return nullptr;
    auto period = ParsePeriod(RestJson::Text(*board, "period"));
    if (!period) return nullptr;
    auto page = std::make_shared<GameLeaderboardPaginatedResult>();
    auto& record = page->GameLeaderboard;
    record.Id = RestJson::Text(*board, "id");
    record.Game = RestJson::Text(*board, "game");
    record.Period = *period;
    if (const nlohmann::json* players = RestJson::Array(*board, "players"))
        for (const auto& p : *players)
            if (auto player = ConvertElement(p)) record.Players.push_back(*player);
    return page;
}

GameRanksFetchEndpoint::GameRanksFetchEndpoint(const std::string& gameVariant, RankingType rankingType, int offset,
                                               int limit, OAuthGate* oauthGate)
    : EndpointWithPaginatedResponse(false, oauthGate)
{
    DebugModuleName += ".Game.Ranks.Fetch";
    if (gameVariant.empty()) SetArgumentError("'gameVariant' argument cannot be null or empty");
    _URL = "/main/v1/game/" + Escape(gameVariant) + "/rank/" + ToString(rankingType) +
           "?offset=" + std::to_string(offset) + "&limit=" + std::to_string(limit);
}

std::optional<GameRanksFetchData> GameRanksFetchEndpoint::ConvertElement(const nlohmann::json& e) const
{
    if (!e.is_object()) return std::nullopt;
    return GameRanksFetchData{RestJson::Int(e, "id"),    RestJson::Text(e, "name"), RestJson::Int(e, "nbgames"),
                              RestJson::Int(e, "karma"), RestJson::Int(e, "score"), RestJson::Int(e, "rank")};
}

UserLeaderboardGetRankScoreEndpoint::UserLeaderboardGetRankScoreEndpoint(int userId, const std::string& game,
                                                                         const std::string& leaderboard, Period period,
                                                                         OAuthGate* oauthGate)
    : RecordEndpoint(false, oauthGate)
{
    DebugModuleName += ".User.Leaderboard.GetRankScore";
    _URL = "/main/v1/user/" + std::to_string(userId) + "/scores/" + Escape(game) + "/" + Escape(leaderboard) + "/" +
           ToString(period);
    // The same four values as in the path, here unescaped.
    _Parameters =
        nlohmann::json{{"userId", userId}, {"game", game}, {"leaderboard", leaderboard}, {"period", ToString(period)}};
}

std::shared_ptr<const UserLeaderboardData> UserLeaderboardGetRankScoreEndpoint::Read(const nlohmann::json& data) const
{
    // Tested first, because the Builder would turn an answer without a user into a record of
    // defaults that looks like a real one.
    if (!RestJson::Object(data, "user")) return nullptr;
    return std::make_shared<const UserLeaderboardData>(BuildUnchecked(UserLeaderboardData::Builder(data)));
}

UserLeaderboardPublicScoreForOnePeriodEndpoint::UserLeaderboardPublicScoreForOnePeriodEndpoint(
    const std::string& game, const std::string& leaderboard, Period period,
    const std::optional<UserLeaderboardData>& score, OAuthGate* oauthGate)
    : RecordEndpoint(true, oauthGate)
{
    DebugModuleName += ".User.Leaderboard.PublicScoreForOnePeriod";
    _HttpMethod = "PUT";
    _URL = "/main/v1/user/me/scores/" + Escape(game) + "/" + Escape(leaderboard) + "/" + ToString(period);
    // -1 is the mark for no score, so it cannot be published, while 0 can; a refused score leaves
    // _Parameters untouched.
    if (!score || score->Score == -1) SetArgumentError("A score must be specified to call this endpoint");
    else _Parameters = ScoreBody(*score);
}

std::shared_ptr<const UserLeaderboardData> UserLeaderboardPublicScoreForOnePeriodEndpoint::Read(
    const nlohmann::json& data) const
{
    if (!RestJson::Object(data, "user")) return nullptr;
    return std::make_shared<const UserLeaderboardData>(BuildUnchecked(UserLeaderboardData::Builder(data)));
}

// No period in the path: one request covers day, week and ever, and Read looks for an entry for
// each.
UserLeaderboardPublishScoreInAllPeriodEndpoint::UserLeaderboardPublishScoreInAllPeriodEndpoint(
    const std::string& game, const std::string& leaderboard, const std::optional<UserLeaderboardData>& score,
    OAuthGate* oauthGate)
    : RecordEndpoint(true, oauthGate)
{
    DebugModuleName += ".User.Leaderboard.PublishScoreInAllPeriod";
    _HttpMethod = "PUT";
    _URL = "/main/v1/user/me/scores/" + Escape(game) + "/" + Escape(leaderboard);
    if (!score || score->Score == -1) SetArgumentError("A score must be specified to call this endpoint");
    else _Parameters = ScoreBody(*score);
}

std::shared_ptr<const UserLeaderboardAllPeriods> UserLeaderboardPublishScoreInAllPeriodEndpoint::Read(
    const nlohmann::json& data) const
{
    const nlohmann::json* user = RestJson::Object(data, "user");
    if (!user) return nullptr;
    // A period missing from the answer gives a record of defaults, not null, so the result holds
    // all three.
    auto period = [user](const char* key) {
        UserLeaderboardData::Builder b;
        if (const nlohmann::json* e = RestJson::Object(*user, key)) {
            b.Score(RestJson::Int(*e, "score", -1))
                .Context(RestJson::Text(*e, "context"))
                .Rank(RestJson::Int(*e, "rank", -1));
            b.When(RestJson::ParseDate(RestJson::Text(*e, "when")));
            // Set only from a JSON boolean, since get throws on another type; otherwise the
            // builder's default stays.
            if (e->contains("isNew") && (*e)["isNew"].is_boolean()) b.IsNew((*e)["isNew"].get<bool>());
        }
        return BuildUnchecked(b);
    };
    return std::make_shared<const UserLeaderboardAllPeriods>(
        UserLeaderboardAllPeriods{period("day"), period("week"), period("ever")});
}

UserRankFetchEndpoint::UserRankFetchEndpoint(int user, const std::string& gameNameOrVariant, OAuthGate* oauthGate)
    : RecordEndpoint(false, oauthGate)
{
    DebugModuleName += ".User.Rank.GetUserRank";
    if (gameNameOrVariant.empty()) SetArgumentError("'gameNameOrVariant' argument cannot be null or empty");
    _URL = "/main/v1/user/" + std::to_string(user) + "/rank/" + Escape(gameNameOrVariant);
}

std::shared_ptr<const UserRankGetUserRankData> UserRankFetchEndpoint::Read(const nlohmann::json& data) const
{
    // Null stands for an answer without a user; FromJson expects the user object itself, not the
    // whole answer.
    const nlohmann::json* user = RestJson::Object(data, "user");
    if (!user) return nullptr;
    return std::make_shared<const UserRankGetUserRankData>(UserRankGetUserRankData::FromJson(*user));
}

}  // namespace CorvaneNet::Network::RestApi
