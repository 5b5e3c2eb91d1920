/*
 * Builds the calls for a user's game history and turns their JSON replies into records. Each
 * constructor checks its arguments, records an error instead of throwing and composes the path;
 * the address is built even after an error, but Run stops before it is used. On the way back, Read
 * or ConvertElement receives parsed JSON and hands it to the FromJson functions. How strict they
 * are differs: a malformed summary rejects the whole reply, while an unreadable game or opponent
 * is left out of its list.
 */
#include "online/services/GameHistoryCatalogue.h"

#include <algorithm>
#include <cctype>

namespace CorvaneNet::Network::RestApi {

namespace {

// An empty text counts as blank, since all_of holds for an empty range. The parameter is unsigned
// char because isspace is undefined for negative values.
bool Blank(const std::string& t)
{
    return std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isspace(c); });
}

constexpr const char* kNegativeUser = "'userID' parameter cannot be inf to 0";
constexpr const char* kYearTooEarly =
    "year: This endpoint doesn't support year below 2002.\nSee the API documentation of the games summary call.";

// An element that is not an object, or whose status has an unknown name, gives none, and the
// callers skip it. A blank status is stored as 0 and so kept.
std::optional<UserOnlineGameGameData> ReadGame(const nlohmann::json& e)
{
    if (!e.is_object()) return std::nullopt;
    auto g = UserOnlineGameGameData::FromJson(e);
    if (!g.Status) return std::nullopt;  // a status of no known name
    return g;
}

}  // namespace

// Joins the names of the set flags with commas, in the fixed order of this list. Bits that match
// no listed status add nothing, so the result can be empty.
std::string GameStatusQuery(std::int32_t flags)
{
    std::string out;
    for (GameStatus s : {GameStatus::disconnected, GameStatus::ended, GameStatus::proposed, GameStatus::reserved,
                         GameStatus::scheduled})
        if (flags & static_cast<std::int32_t>(s)) out += (out.empty() ? "" : ",") + std::string(ToString(s));
    return out;
}

UserOnlineGameGameData UserOnlineGameGameData::FromJson(const nlohmann::json& e)
{
    UserOnlineGameGameData g;
    g.TableId = RestJson::Text(e, "table_id");
    g.Date = RestJson::Text(e, "date");
    g.Game = RestJson::Text(e, "game");
    std::string options = RestJson::TextOr(e, "options");
    std::size_t start = 0;
    while (start <= options.size()) {
        auto end = options.find(',', start);
        std::string part = options.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty parts are dropped: "a,,b" gives two options, and an empty text gives none.
        if (!part.empty()) g.Options.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::string status = RestJson::TextOr(e, "status");
    // Three outcomes are kept apart: a blank text gives 0, a known name its flag value, and an
    // unknown name leaves Status unset, which ReadGame takes as the sign to drop the game.
    if (Blank(status)) g.Status = 0;
    else if (auto s = ParseGameStatus(status)) g.Status = static_cast<std::int32_t>(*s);
    g.Variant = RestJson::Text(e, "variant");
    g.Score = RestJson::Int(e, "score");
    if (const nlohmann::json* others = RestJson::Array(e, "other_players")) {
        // The list is created even when the array is empty, so "no array" and "no players" stay
        // different; the comparison below tells them apart.
        g.OtherPlayers.emplace();
        for (const auto& o : *others)
            g.OtherPlayers->push_back({RestJson::Int(o, "id"), RestJson::Text(o, "login_name"),
                                       RestJson::Text(o, "avatar"), RestJson::Int(o, "score")});
    }
    return g;
}

bool UserOnlineGameGameData::operator==(const UserOnlineGameGameData& o) const
{
    // Equal presence is checked first, so both lists exist whenever they are dereferenced.
    bool others = OtherPlayers.has_value() == o.OtherPlayers.has_value() &&
                  (!OtherPlayers || SameSet(*OtherPlayers, *o.OtherPlayers));
    return TableId == o.TableId && Date == o.Date && Game == o.Game && SameSet(Options, o.Options) &&
           Status == o.Status && Variant == o.Variant && Score == o.Score && others;
}

UserOnlineGameRecentOpponentsData UserOnlineGameRecentOpponentsData::FromJson(const nlohmann::json& e)
{
    UserOnlineGameRecentOpponentsData d;
    d.Id = RestJson::Int(e, "id");
    d.LoginName = RestJson::Text(e, "login_name");
    d.Avatar = RestJson::Text(e, "avatar");
    d.LastGameDate = RestJson::Text(e, "last_game_date");
    if (const nlohmann::json* games = RestJson::Array(e, "games")) {
        d.Games.emplace();
        for (const auto& g : *games) {
            auto text = RestJson::Text(g, "status");
            // An absent, empty or unknown status leaves the field unset. Unlike in ReadGame, the
            // game stays in the list.
            d.Games->push_back({RestJson::Text(g, "table_id"), RestJson::Text(g, "game"), RestJson::Text(g, "date"),
                                text && !text->empty() ? ParseGameStatus(text) : std::nullopt,
                                RestJson::Int(g, "other_score"), RestJson::Int(g, "score")});
        }
    }
    return d;
}

bool UserOnlineGameRecentOpponentsData::operator==(const UserOnlineGameRecentOpponentsData& o) const
{
    bool games = Games.has_value() == o.Games.has_value() && (!Games || SameSet(*Games, *o.Games));
    return Id == o.Id && LoginName == o.LoginName && Avatar == o.Avatar && LastGameDate == o.LastGameDate && games;
}

// Looks for an entry equal to a probe built from the id and the years together, so the id alone is
// not enough for a match.
bool ApiOnlineGameHistorySummaries::Contains(const std::string& id,
                                             const std::map<int, Game::SummaryGameData>& years) const
{
    Game wanted{id, years};
    return std::find(Summaries.begin(), Summaries.end(), wanted) != Summaries.end();
}

// Without a user id the path addresses "me". A negative year means no year filter, 0 to 2001 is an
// argument error, and later years are added to the query. User 42 with game "chess" and year 2020
// gives "/main/v1/user/42/games/summary/chess?y=2020".
UserOnlineGameHistorySummariesEndpoint::UserOnlineGameHistorySummariesEndpoint(std::optional<int> userId,
                                                                               const std::string& gameId, int year,
                                                                               OAuthGate* oauthGate)
    : RecordEndpoint(!userId.has_value(), oauthGate)
{
    DebugModuleName += userId ? ".User.OnlineGame.HistorySummaries" : ".User.GetAllGamesSummary";
    // Zero is accepted as an id. If the year is wrong as well, this message is the one kept,
    // because the first error wins.
    if (userId && *userId < 0) SetArgumentError(kNegativeUser);
    if (year >= 0 && year < 2002) SetArgumentError(kYearTooEarly);
    _URL = (userId ? "/main/v1/user/" + std::to_string(*userId) : std::string("/main/v1/user/me")) + "/games/summary";
    if (!Blank(gameId)) _URL += "/" + Escape(gameId);
    if (year >= 2002) _URL += "?y=" + std::to_string(year);
}

std::shared_ptr<const ApiOnlineGameHistorySummaries> UserOnlineGameHistorySummariesEndpoint::Read(
    const nlohmann::json& data) const
{
    const nlohmann::json* summaries = RestJson::Object(data, "summaries");
    if (!summaries) return nullptr;
    auto out = std::make_shared<ApiOnlineGameHistorySummaries>();
    for (const auto& [id, years] : summaries->items()) {
        // One entry of the wrong shape fails the whole reply, so the caller never gets a partly
        // filled summary.
        if (!years.is_object()) return nullptr;
        ApiOnlineGameHistorySummaries::Game game{id, {}};
        for (const auto& [yearText, s] : years.items()) {
            // At most nine digits are let through, so stoi cannot overflow: 999999999 fits in an
            // int, while ten digits may not and would throw.
            if (yearText.empty() || yearText.size() > 9 ||
                !std::all_of(yearText.begin(), yearText.end(), [](unsigned char c) { return std::isdigit(c); }))
                return nullptr;
            // The map key comes from the name of the JSON member; the record's own "year" is
            // stored beside it and not compared with it.
            game.SummaryPerYear[std::stoi(yearText)] = {
                RestJson::Text(s, "game"), RestJson::Text(s, "variant"), static_cast<int>(RestJson::Int64(s, "year")),
                static_cast<int>(RestJson::Int64(s, "count")), static_cast<int>(RestJson::Int64(s, "count_finished"))};
        }
        out->Summaries.push_back(std::move(game));
    }
    return out;
}

// A call without a user id uses the private scope, one with an id the public scope. The checks on
// id and year match those of the summary call.
UserOnlineGameGetUserGameArchivesEndpoint::UserOnlineGameGetUserGameArchivesEndpoint(std::optional<int> userId,
                                                                                     const std::string& gameId,
                                                                                     std::int32_t status, int year,
                                                                                     bool ascending, int offset,
                                                                                     int limit, OAuthGate* oauthGate)
    : EndpointWithPaginatedResponse(!userId.has_value(), oauthGate)
{
    DebugModuleName += ".User.OnlineGame.GetUserGameArchives";
    if (userId && *userId < 0) SetArgumentError(kNegativeUser);
    if (year >= 0 && year < 2002) SetArgumentError(kYearTooEarly);
    _URL = (userId ? "/main/v1/user/" + std::to_string(*userId) : std::string("/main/v1/user/me")) + "/games";
    if (!Blank(gameId)) _URL += "/" + Escape(gameId);
    // The parts are collected first because each is optional and only the first present one takes
    // "?". Year 2020 and limit 10 alone give "?y=2020&limit=10".
    std::vector<std::string> parts;
    // Zero or negative flags mean no status filter. In the same way, an offset or limit of zero or
    // less is left out of the query.
    if (status > 0) parts.push_back("status=" + GameStatusQuery(status));
    if (year >= 2002) parts.push_back("y=" + std::to_string(year));
    if (ascending) parts.push_back("o=1");
    if (offset > 0) parts.push_back("offset=" + std::to_string(offset));
    if (limit > 0) parts.push_back("limit=" + std::to_string(limit));
    for (std::size_t i = 0; i < parts.size(); ++i) _URL += (i == 0 ? "?" : "&") + parts[i];
}

std::optional<UserOnlineGameGameData> UserOnlineGameGetUserGameArchivesEndpoint::ConvertElement(
    const nlohmann::json& e) const
{
    // BuildPage skips a game for which this gives none, so Elements can be shorter than the list
    // in the reply, while TotalElement still follows the reply's "total".
    return ReadGame(e);
}

namespace {
// An unset game leaves out the path segment. The status here is a single value, not a set of flags
// as in the archive call.
std::string RecentPath(const char* base, const OptionalText& game, std::optional<GameStatus> status)
{
    std::string url = base;
    if (game) url += "/" + BaseEndpoint::Escape(*game);
    if (status) url += std::string("?status=") + ToString(*status);
    return url;
}
}  // namespace

UserOnlineGameGetRecentGamesEndpoint::UserOnlineGameGetRecentGamesEndpoint(const OptionalText& game,
                                                                           std::optional<GameStatus> status,
                                                                           OAuthGate* oauthGate)
    : RecordEndpoint(true, oauthGate)
{
    DebugModuleName += ".User.OnlineGame.RecentGames";
    // Unset and empty differ: an unset game is allowed, while an empty one would leave a path
    // ending in "/" and is refused.
    if (game && game->empty()) SetArgumentError("'game' parameter cannot be null or empty");
    _URL = RecentPath("/main/v1/user/me/lastgames", game, status);
}

std::shared_ptr<const std::vector<UserOnlineGameGameData>> UserOnlineGameGetRecentGamesEndpoint::Read(
    const nlohmann::json& data) const
{
    // No "games" array makes the reply unreadable and gives null; an empty array gives an empty
    // list.
    const nlohmann::json* games = RestJson::Array(data, "games");
    if (!games) return nullptr;
    auto out = std::make_shared<std::vector<UserOnlineGameGameData>>();
    for (const auto& g : *games)
        if (auto game = ReadGame(g)) out->push_back(std::move(*game));
    return out;
}

UserOnlineGameGetRecentOpponentsEndpoint::UserOnlineGameGetRecentOpponentsEndpoint(const OptionalText& game,
                                                                                   std::optional<GameStatus> status,
                                                                                   OAuthGate* oauthGate)
    : RecordEndpoint(true, oauthGate)
{
    DebugModuleName += ".User.OnlineGame.GetRecentOpponents";
    // The same rule as for recent games: the name may be left out but not be empty.
    if (game && game->empty()) SetArgumentError("'game' parameter cannot be null or empty");
    _URL = RecentPath("/main/v1/user/me/lastopponents", game, status);
}

std::shared_ptr<const std::vector<UserOnlineGameRecentOpponentsData>> UserOnlineGameGetRecentOpponentsEndpoint::Read(
    const nlohmann::json& data) const
{
    const nlohmann::json* list = RestJson::Array(data, "opponents");
    if (!list) return nullptr;
    auto out = std::make_shared<std::vector<UserOnlineGameRecentOpponentsData>>();
    // Only entries that are not objects are skipped. An opponent is kept even when fields are
    // absent or a game's status is unknown.
    for (const auto& o : *list)
        if (o.is_object()) out->push_back(UserOnlineGameRecentOpponentsData::FromJson(o));
    return out;
}

}  // namespace CorvaneNet::Network::RestApi
