/*
 * Plays the web service for the tests by answering an HttpsPeer's requests from a state held in
 * memory. The constructor registers Answer as the peer's fallback, and Answer tries the injected
 * faults, then the files and the status page, then the token, and then one route after another
 * until one returns. Tests change the same state through With, under the same lock that Answer
 * holds. Successful JSON replies are mostly wrapped by Envelope, refusals by Error, and longer
 * lists are cut into pages by Paged.
 */
#include "support/WebServicePeer.h"

#include <regex>

namespace SolwendTest {

namespace {

using nlohmann::json;

// Turns a plus into a space and a percent escape into its byte: a%20b+c becomes "a b c". A percent
// sign with fewer than two characters after it is kept as it stands.
std::string Decode(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// Returns the decoded query, so ?a=1&b&c=%20 gives a as 1, b as an empty string and c as a space.
// When a name is repeated the last value wins, and a target without a question mark gives an empty
// map.
std::map<std::string, std::string> QueryOf(const std::string& target)
{
    std::map<std::string, std::string> out;
    auto q = target.find('?');
    if (q == std::string::npos) return out;
    std::string rest = target.substr(q + 1);
    std::size_t start = 0;
    // The start may equal the size after a trailing ampersand; the part is then empty, is skipped,
    // and the loop ends.
    while (start <= rest.size()) {
        auto end = rest.find('&', start);
        std::string part = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto eq = part.find('=');
        // Decoding comes after the split, so an escaped ampersand or equals sign stays part of the
        // value.
        if (!part.empty()) out[Decode(part.substr(0, eq))] = eq == std::string::npos ? "" : Decode(part.substr(eq + 1));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// A missing, empty, non-numeric or too large value gives the fallback. Digits followed by other
// text are read up to that text, so 12abc is 12.
int IntOr(const std::map<std::string, std::string>& q, const char* key, int fallback)
{
    auto it = q.find(key);
    if (it == q.end() || it->second.empty()) return fallback;
    try {
        return std::stoi(it->second);
    } catch (...) {
        return fallback;
    }
}

// The whole path has to match. The groups in m point into path, which must therefore outlive them,
// and each call overwrites m, so a route has to read its groups before the next call.
bool Matches(const std::string& path, const char* pattern, std::smatch& m)
{
    return std::regex_match(path, m, std::regex(pattern));
}

// Parses without exceptions: a malformed or empty body becomes null, which the routes' is_object,
// is_array and contains checks then turn down.
json Body(const HttpRequest& r)
{
    json j = json::parse(r.Body, nullptr, false);
    return j.is_discarded() ? json() : j;
}

}  // namespace

WebServicePeer::WebServicePeer(HttpsPeer& peer) : m_Peer(peer)
{
    m_State.Accounts[1001] = Account{
        1001, "AdaLove", "ada@example.org", "custom/ada.png", "Ada Lovelace", "GB", "1990-12-10", "NW1 6XE", true};
    m_State.Accounts[1002] = Account{1002, "BoTide", "bo@example.org", "", "Bo Tidewater", "FR", "", "", true};
    m_State.Accounts[1003] =
        Account{1003, "CyRidge", "cy@example.org", "robot.png", "Cy Ridgeway", "DE", "", "", false};
    // Registered after the accounts are in place, so the first request already finds them. The
    // handler keeps a pointer to this object.
    m_Peer.Fallback([this](const HttpRequest& r) { return Answer(r); });
}

// The peer has to stop before the members go, since its handler reads the state and takes the
// lock.
WebServicePeer::~WebServicePeer() { m_Peer.Stop(); }

// The change runs while the lock is held, so no request sees it half done. It must not call With,
// Fault or ClearFaults itself, because the mutex cannot be taken twice by one thread. A reference
// to the state kept beyond the call is no longer covered by the lock.
void WebServicePeer::With(const std::function<void(State&)>& change)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    change(m_State);
}

// A fault stays until ClearFaults. Answer takes the first one that fits, so a second fault for the
// same method and path has no effect while the first is there. The pattern has to match the whole
// path and not just a part of it.
void WebServicePeer::Fault(const std::string& method, const std::string& pathPattern, int status, std::string body)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Faults.push_back({method, pathPattern, status, std::move(body)});
}

void WebServicePeer::ClearFaults()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Faults.clear();
}

// The status given here is just the one inside the body. The HTTP status is set by the caller, so
// a 201 has to be passed in both places.
std::string WebServicePeer::Envelope(const json& data, int status)
{
    return json{{"error", false}, {"status", status}, {"data", data}}.dump();
}

// The code in the body is derived from the status: 404 gives E404. Replies that need
// error_details, such as a refused link, build the same shape by hand.
HttpReply WebServicePeer::Error(int status, const std::string& error, const std::string& description)
{
    json data = {{"error", error},
                 {"status", status},
                 {"error_description", description},
                 {"error_code", "E" + std::to_string(status)}};
    return HttpReply{status, json{{"error", true}, {"status", status}, {"data", data}}.dump()};
}

// Lists the components in the order given, with positions counted from 1, and derives the headline
// from the indicator alone and not from the components.
json WebServicePeer::StatusPage(const std::string& indicator,
                                const std::vector<std::pair<std::string, std::string>>& components)
{
    json list = json::array();
    int position = 1;
    for (const auto& [id, status] : components)
        list.push_back({{"id", id},
                        {"name", "Service " + id},
                        {"description", "The " + id + " service"},
                        {"status", status},
                        {"position", position++},
                        {"page_id", "pg1"},
                        {"created_at", "2026-01-01T00:00:00Z"},
                        {"updated_at", "2026-12-28T08:00:00Z"}});
    // Any indicator other than none and minor reads as a major outage.
    std::string description = indicator == "none"    ? "All Systems Operational"
                              : indicator == "minor" ? "Partially Degraded Service"
                                                     : "Major Service Outage";
    return json{{"page",
                 {{"name", "Status"},
                  {"url", "https://status.example"},
                  {"time_zone", "Etc/UTC"},
                  {"updated_at", "2026-12-28T08:00:00Z"}}},
                {"status", {{"indicator", indicator}, {"description", description}}},
                {"components", list},
                {"incidents", json::array()},
                {"scheduled_maintenances", json::array()}};
}

// Mixes the account's own fields with fixed ones that are the same for everybody.
json WebServicePeer::UserRecord(const Account& a) const
{
    json u{{"user_id", a.Id},
           {"login_name", a.Login},
           {"email", a.Email},
           {"email_valid", a.EmailValid},
           {"avatar", a.Avatar},
           {"name", a.Name},
           {"country", a.Country},
           {"birthday", a.Birthday},
           {"zipcode", a.Zipcode},
           {"language", "fr"},
           {"time_zone", "Europe/Paris"},
           {"posted_msg_count", 3},
           {"last_post_id", 77},
           {"validated", a.Validated},
           {"coppa", false},
           {"gender", "FEMALE"},
           {"last_visit", ""}};
    // An account without a join date lacks the key altogether, unlike last_visit, which is there
    // but empty.
    if (!a.JoinDate.empty()) u["join_date"] = a.JoinDate;
    return u;
}

// Cuts one page out of the list and adds the links to the others. With 45 items, offset 20 and
// limit 20 the page holds items 20 to 39, first is at 0, last at 40, next at 40 and prev at 0.
HttpReply WebServicePeer::Paged(const HttpRequest& r, const std::string& key, const std::vector<json>& items,
                                int defaultLimit)
{
    auto q = QueryOf(r.Target);
    int offset = std::max(0, IntOr(q, "offset", 0));
    int limit = IntOr(q, "limit", defaultLimit);
    // A limit of zero would divide by zero in the last link below, so zero and negative values
    // fall back to the default.
    if (limit <= 0) limit = defaultLimit;
    int total = static_cast<int>(items.size());
    json page = json::array();
    // An offset beyond the end gives an empty page with the true total and not an error.
    for (int i = offset; i < total && i < offset + limit; ++i) page.push_back(items[i]);
    // The other query parameters are carried over, so following a link keeps the filter of the
    // first request.
    auto link = [&](int at) {
        std::string base = m_Peer.BaseUrl() + r.Path + "?";
        for (const auto& [name, value] : q)
            if (name != "offset" && name != "limit") base += name + "=" + value + "&";
        return base + "offset=" + std::to_string(at) + "&limit=" + std::to_string(limit);
    };
    // Taking one off the total keeps the last page from being empty: 40 items with limit 20 give
    // offset 20 and not 40.
    json links = {{"first", link(0)}, {"last", link(total == 0 ? 0 : (total - 1) / limit * limit)}};
    // Left out on the last page, so a client can follow next until it is missing.
    if (offset + limit < total) links["next"] = link(offset + limit);
    if (offset > 0) links["prev"] = link(std::max(0, offset - limit));
    return HttpReply{200, Envelope(json{{"total", total}, {"_links", links}, {key, page}})};
}

// The routes are tried from top to bottom. Several check the method inside their block, and when
// none fits, control falls through to the 404 at the end, as for a POST on a score.
HttpReply WebServicePeer::Answer(const HttpRequest& r)
{
    // Held for the whole request, so requests are answered one at a time and a test's change falls
    // between two of them.
    std::lock_guard<std::mutex> lock(m_Lock);
    // Faults come before everything else, so they can also replace a file, the status page or a
    // token refusal.
    for (const auto& f : m_Faults)
        if (f.Method == r.Method && std::regex_match(r.Path, std::regex(f.Pattern))) return HttpReply{f.Status, f.Body};
    State& s = m_State;
    const std::string& p = r.Path;
    std::smatch m;

    // Files and the status page carry no token.
    if (r.Method == "GET" && s.Files.count(p)) return HttpReply{200, s.Files[p], "image/png"};
    if (r.Method == "GET" && p == "/api/v2/summary.json") {
        // A summary set by the test is sent as it is. Otherwise a page is made from the indicator,
        // with one component that is operational whatever the indicator says.
        json summary =
            s.StatusSummary.is_null() ? StatusPage(s.StatusIndicator, {{"core", "operational"}}) : s.StatusSummary;
        return HttpReply{200, summary.dump()};
    }
    std::string auth = r.Header("authorization");
    // The header has to begin with exactly this text, lower case included.
    if (auth.rfind("bearer access-", 0) != 0) return Error(401, "invalid_token", "No token");
    // The word private anywhere in the header marks a signed-in user. A token without it still
    // opens the routes that name a user by number, but gets a 401 on those under /user/me.
    bool privateToken = auth.find("private") != std::string::npos;
    bool mine = p.find("/user/me") != std::string::npos;
    if (mine && !privateToken) return Error(401, "insufficient_scope", "A signed-in user is required");
    // Handed nothing but the path group that is either me or digits.
    auto account = [&](const std::string& who) { return who == "me" ? s.Me : std::stoi(who); };

    // Achievements and awards.
    if (r.Method == "GET" && Matches(p, R"(/main/v1/game/([^/]+)/achievements)", m)) {
        auto q = QueryOf(r.Target);
        // The game must always fit; type and category count only when the query names them. The
        // category is compared as a number.
        std::vector<json> list;
        for (const auto& a : s.Achievements)
            if (a.value("game", "") == Decode(m[1]) && (!q.count("type") || a.value("type", "") == q["type"]) &&
                (!q.count("category") || a.value("category", -1) == IntOr(q, "category", -1)))
                list.push_back(a);
        return Paged(r, "achievements", list, 20);
    }
    if (r.Method == "GET" && Matches(p, R"(/main/v1/game/([^/]+)/achievement/([^/]+))", m)) {
        // The last part of the path may be an id or a tag, so 12 finds the achievement with id 12
        // as well as one tagged 12.
        std::string key = Decode(m[2]);
        for (const auto& a : s.Achievements)
            if (a.value("game", "") == Decode(m[1]) &&
                (std::to_string(a.value("id", -1)) == key || a.value("tag", "") == key))
                return HttpReply{200, Envelope(json{{"achievement", a}})};
        return Error(404, "achievement_not_found", "No such achievement");
    }
    if (Matches(p, R"(/main/v1/user/(me|\d+)/awards)", m)) {
        int who = account(m[1]);
        // A user without awards gets an empty list here. It is a reference, so POST and DELETE
        // below change the state itself.
        auto& awards = s.Awards[who];
        if (r.Method == "GET") {
            auto q = QueryOf(r.Target);
            std::vector<json> list;
            // An award without a game passes every game filter. That holds for those added by POST
            // below, which store no game.
            for (const auto& a : awards)
                if (!q.count("game") || !a.contains("game") || a.value("game", "") == q["game"]) list.push_back(a);
            return Paged(r, "awards", list, 100);
        }
        json body = Body(r);
        // GET has returned by now, so any other method needs a body with an achievements array.
        if (!body.contains("achievements") || !body["achievements"].is_array()) return Error(400, "invalid_body");
        if (r.Method == "POST") {
            for (const auto& e : body["achievements"]) {
                json award = {{"table_id", e.value("table_id", 0)},
                              {"info_id", e.value("info_id", 0)},
                              {"awarded_utc", "2026-12-28T09:00:00Z"},
                              {"awarded_ts", 1798448400}};
                // A number is taken as the id and the tag is made from it: 7 gives ach_7. Anything
                // else is taken as the tag, and the id is 900 plus the awards already held, so 902
                // when there are two.
                if (e["achievement"].is_number())
                    award["id"] = e["achievement"], award["tag"] = "ach_" + e["achievement"].dump();
                else award["tag"] = e["achievement"], award["id"] = 900 + static_cast<int>(awards.size());
                awards.push_back(award);
            }
            return HttpReply{204, ""};
        }
        if (r.Method == "DELETE") {
            json notOwned = json::array();
            // The removal works on a copy, so that it happens for all the entries or for none.
            // With a and b held, a request for a and c is refused naming c, and a is still held
            // afterwards.
            std::vector<json> kept = awards;
            for (const auto& e : body["achievements"]) {
                bool found = false;
                for (auto it = kept.begin(); it != kept.end(); ++it)
                    if ((e["achievement"].is_number() && (*it)["id"] == e["achievement"]) ||
                        (e["achievement"].is_string() && (*it)["tag"] == e["achievement"])) {
                        // Erasing makes the iterator invalid, so the loop has to be left at once.
                        // It also means that one entry removes one award.
                        kept.erase(it);
                        found = true;
                        break;
                    }
                // Ids are reported as text too, so the list holds strings only: 7 becomes "7".
                if (!found)
                    notOwned.push_back(e["achievement"].is_string() ? e["achievement"].get<std::string>()
                                                                    : e["achievement"].dump());
            }
            if (!notOwned.empty()) {
                json data = {{"error", "awards_not_owned"},
                             {"status", 400},
                             {"error_description", "Some awards are not owned"},
                             {"error_details", {{"not_owned_awards", notOwned}, {"invalid_awards", json::array()}}}};
                return HttpReply{400, json{{"error", true}, {"status", 400}, {"data", data}}.dump()};
            }
            // Reached only when every entry was found.
            awards = kept;
            return HttpReply{204, ""};
        }
    }

    // Leaderboards and ranks.
    if (r.Method == "GET" && Matches(p, R"(/main/v1/game/([^/]+)/leaderboards/([^/]+)/([^/]+))", m)) {
        // There is just one board, score; the period in the path is echoed in the answer but does
        // not change the players.
        if (m[2] != "score") return Error(404, "leaderboard_not_found", "Unknown leaderboard");
        auto q = QueryOf(r.Target);
        int offset = IntOr(q, "offset", 0), limit = IntOr(q, "limit", 20);
        json players = json::array();
        for (int i = offset; i < static_cast<int>(s.LeaderboardPlayers.size()) && i < offset + limit; ++i)
            players.push_back(s.LeaderboardPlayers[i]);
        int total = static_cast<int>(s.LeaderboardPlayers.size());
        std::string base = m_Peer.BaseUrl() + p + "?offset=";
        // Unlike in Paged, the links are just first and, while players remain, next.
        json links = {{"first", base + "0&limit=" + std::to_string(limit)}};
        if (offset + limit < total)
            links["next"] = base + std::to_string(offset + limit) + "&limit=" + std::to_string(limit);
        json board = {{"_links", links},
                      {"total", total},
                      {"id", "score"},
                      {"game", Decode(m[1])},
                      {"period", std::string(m[3])},
                      {"players", players}};
        return HttpReply{200, Envelope(json{{"leaderboard", board}})};
    }
    // Neither the game nor the board in the path selects anything: the same ranks answer for all
    // of them.
    if (r.Method == "GET" && Matches(p, R"(/main/v1/game/([^/]+)/rank/([^/]+))", m))
        return Paged(r, "ranks", s.Ranks, 20);
    if (Matches(p, R"(/main/v1/user/(me|\d+)/scores/([^/]+)/([^/]+)(/([^/]+))?)", m)) {
        // Scores are kept under user, game, board and period joined by slashes. The period is
        // added below, and me is replaced by the number first, so both ways of naming the user
        // reach the same score.
        std::string key = std::to_string(account(m[1])) + "/" + std::string(m[2]) + "/" + std::string(m[3]);
        if (r.Method == "GET") {
            auto it = s.Scores.find(key + "/" + std::string(m[5]));
            if (it == s.Scores.end()) return Error(404, "score_not_found", "No score");
            return HttpReply{200, Envelope(json{{"user", it->second}})};
        }
        if (r.Method == "PUT") {
            json body = Body(r);
            // The new score replaces the stored one even when it is lower; the rank is fixed.
            json entry = {{"score", body.value("score", 0)},
                          {"context", body.value("context", "")},
                          {"rank", 4},
                          {"when", "2026-12-28T09:30:00Z"}};
            // With a period in the path one score is stored and sent back as it is. Without one
            // the answer is an object with an entry for each period.
            if (m[5].matched) {
                s.Scores[key + "/" + std::string(m[5])] = entry;
                return HttpReply{200, Envelope(json{{"user", entry}})};
            }
            json all;
            // A score without a period is stored for all three. The isNew mark is true for the day
            // alone and is part of the answer only, so a later GET does not show it.
            for (const char* period : {"day", "week", "ever"}) {
                json e = entry;
                e["isNew"] = std::string(period) == "day";
                s.Scores[key + "/" + period] = entry;
                all[period] = e;
            }
            return HttpReply{200, Envelope(json{{"user", all}})};
        }
    }
    // This route takes a number only, not me. Beyond the account's id and login, the figures are
    // fixed.
    if (r.Method == "GET" && Matches(p, R"(/main/v1/user/(\d+)/rank/([^/]+))", m)) {
        auto it = s.Accounts.find(account(m[1]));
        if (it == s.Accounts.end()) return Error(404, "user_not_found", "No such user");
        return HttpReply{200, Envelope(json{{"user",
                                             {{"id", it->first},
                                              {"name", it->second.Login},
                                              {"nbgames", 12},
                                              {"rank", 3},
                                              {"karma", 80},
                                              {"score", 1500},
                                              {"ranking", Decode(m[2])}}}})};
    }

    // Showcase.
    if (r.Method == "GET" && Matches(p, R"(/main/v3/showcase/(banner|games|interstitial)/([^/]+)/([^/]+))", m)) {
        // Comes first because the banner below takes the front product, which needs a list that is
        // not empty.
        if (s.Products.empty()) return Error(404, "no_product");
        // A banner is one product, the first, and ignores the tag that filters the other two
        // kinds.
        if (m[1] == "banner") return HttpReply{200, Envelope(json{{"product", s.Products.front()}})};
        json list = json::array();
        auto q = QueryOf(r.Target);
        for (const auto& prod : s.Products)
            if (!q.count("tag") || prod.value("tag", "") == q["tag"]) list.push_back(prod);
        return HttpReply{200, Envelope(json{{"products", list}})};
    }
    if (r.Method == "GET" && p == "/main/v1/showcase/lastchange")
        return HttpReply{200, Envelope(json{{"lastchange", s.LastChange}})};

    // Buddies and ignore list.
    if (Matches(p, R"(/main/v1/user/me/(buddies|ignore)(/(\w+))?)", m)) {
        bool buddies = m[1] == "buddies";
        // One branch serves both lists; the reference makes the additions and removals below reach
        // the right one.
        auto& list = buddies ? s.Buddies : s.Ignored;
        if (r.Method == "GET" && m[3] == "collection")
            return HttpReply{200,
                             Envelope(json{{"collection", json::array({{{"count", static_cast<int>(s.Buddies.size())},
                                                                        {"games", {"Solwend", "Other"}}}})}})};
        if (r.Method == "GET" && !m[2].matched) {
            std::vector<json> entries;
            // An id without an account is still listed, with a question mark as its login.
            for (int id : list)
                entries.push_back({{"id", id}, {"login_name", s.Accounts.count(id) ? s.Accounts[id].Login : "?"}});
            return Paged(r, buddies ? "buddies" : "ignored", entries, 50);
        }
        if (m[2].matched && (r.Method == "POST" || r.Method == "DELETE")) {
            int id = std::stoi(m[3]);
            if (!s.Accounts.count(id)) return Error(404, "user_not_found", "No such user");
            auto at = std::find(list.begin(), list.end(), id);
            // Adding an id that is already there changes nothing and still gives 204, while
            // removing one that is not there is a 404.
            if (r.Method == "POST" && at == list.end()) list.push_back(id);
            if (r.Method == "DELETE") {
                if (at == list.end()) return Error(404, buddies ? "not_a_buddy" : "not_ignored");
                list.erase(at);
            }
            return HttpReply{204, ""};
        }
    }

    // Avatars and games.
    if (r.Method == "GET" && Matches(p, R"(/main/v1/avatar/filters/([^/]+))", m))
        return HttpReply{200, Envelope(json{{"filters", json::array({{{"id", 3}, {"name", "Robots"}},
                                                                     {{"id", "3"}, {"name", "Planets"}}})}})};
    if (r.Method == "GET" && Matches(p, R"(/main/v1/avatars(/([^/]*))?)", m)) {
        // Without a last part all avatars are listed. With one, just those with that tag; a bare
        // trailing slash counts as an empty tag and finds the avatars without one.
        json list = json::array();
        for (const auto& a : s.Avatars)
            if (!m[1].matched || a.value("tag", "") == std::string(m[2])) list.push_back(a);
        return HttpReply{200, Envelope(json{{"avatars", list}})};
    }
    // The games come as an object keyed by id and not as an array.
    if (r.Method == "GET" && p == "/main/v1/games")
        return HttpReply{
            200,
            Envelope(json{
                {"games",
                 {{"solwend", {{"id", "solwend"}, {"name", "Solwend"}, {"icon", "s.png"}, {"status", "published"}}},
                  {"drift", {{"id", "drift"}, {"name", "Drift"}, {"icon", "d.png"}, {"status", "scheduled"}}}}}})};

    // Per-game user data.
    if (Matches(p, R"(/main/v1/user/(me|\d+)/data/([^/]+))", m)) {
        std::string game = Decode(m[2]);
        std::string key = std::to_string(account(m[1])) + "/" + game;
        json& pairs = s.GameData[key];
        // A user and game seen for the first time start out as null; making that an object lets
        // the answer be an empty object.
        if (!pairs.is_object()) pairs = json::object();
        if (r.Method == "POST") {
            json body = Body(r);
            if (!body.is_object()) return Error(400, "invalid_body");
            // The new keys are merged in: those not named keep their values. POST then goes on to
            // the common answer with the whole set, while DELETE returns an empty 204.
            for (auto& [k, v] : body.items()) pairs[k] = v;
        } else if (r.Method == "DELETE") {
            json body = Body(r);
            if (!body.is_array()) return Error(400, "invalid_body");
            // Entries that are not strings are skipped, and a key that is not there is no error.
            for (const auto& k : body)
                if (k.is_string()) pairs.erase(k.get<std::string>());
            return HttpReply{204, ""};
        }
        return HttpReply{200, Envelope(json{{game, pairs}})};
    }

    // Accounts and searches.
    if (Matches(p, R"(/main/v1/user/(me|\d+))", m)) {
        int who = account(m[1]);
        if (r.Method == "PUT") {
            json body = Body(r);
            if (!body.is_object()) return Error(400, "invalid_body");
            Account& a = s.Accounts[who];
            // Each of these three fields changes only when the body names it; other keys are
            // ignored.
            if (body.contains("name")) a.Name = body["name"];
            if (body.contains("login_name")) a.Login = body["login_name"];
            if (body.contains("avatar")) a.Avatar = body["avatar"];
            return HttpReply{204, ""};
        }
        auto it = s.Accounts.find(who);
        if (it == s.Accounts.end()) return Error(404, "user_not_found", "No such user");
        json user = UserRecord(it->second);
        // Copied out of the temporary map, which is gone after this line. The extras are looked
        // for as parts of the text, so one value such as features,partners asks for both.
        std::string extras = QueryOf(r.Target)["extras"];
        if (extras.find("onlinegames") != std::string::npos)
            user["onlinegames"] = json::array({{{"game", "Solwend"},
                                                {"nbgames", 12},
                                                {"karma", 80},
                                                {"rankscore", 1520.7},
                                                {"rank", 3},
                                                {"lastgame", "2026-12-20T18:00:00Z"},
                                                {"variant", "standard"}}});
        if (extras.find("features") != std::string::npos) user["features"] = json::array({"beta"});
        if (extras.find("partners") != std::string::npos) user["partners"] = s.Partners;
        return HttpReply{200, Envelope(json{{"user", user}})};
    }
    if (r.Method == "POST" && p == "/main/v2/user") {
        json body = Body(r);
        if (!body.is_object() || body.value("email", "").empty()) return Error(400, "invalid_email", "E-mail required");
        // The address has to be the same letter for letter to count as taken.
        for (const auto& [id, a] : s.Accounts)
            if (a.Email == body.value("email", "")) return Error(409, "email_taken", "E-mail already used");
        // The map is ordered, so its last key is the highest: after 1003 the new account is 1004.
        // At least one account has to exist.
        int id = s.Accounts.rbegin()->first + 1;
        s.Accounts[id] = Account{
            id, body.value("login_name", "user" + std::to_string(id)), body["email"], "", "", "FR", "", "", false};
        return HttpReply{201, Envelope(json{{"user_id", id}, {"login_name", s.Accounts[id].Login}}, 201)};
    }
    if (r.Method == "GET" && p == "/main/v1/users") {
        auto q = QueryOf(r.Target);
        std::vector<json> found;
        auto add = [&](const Account& a) {
            json u = {{"user_id", a.Id}, {"login_name", a.Login}};
            // Reading the extras through the index operator is fine when the query has none: the
            // value is then empty and neither extra is added.
            if (q["extras"].find("avatar") != std::string::npos) u["avatar"] = a.Avatar;
            if (q["extras"].find("onlinegames") != std::string::npos && a.PlaysThisGame)
                u["onlinegames"] = json::array({{{"game", "Solwend"},
                                                 {"nbgames", 31},
                                                 {"karma", 60},
                                                 {"rankscore", 1610.9},
                                                 {"rank", 7},
                                                 {"variant", "standard"}}});
            found.push_back(u);
        };
        // The criteria are not combined: of those in the query, the last one tested decides.
        // Without any criterion nobody is found and the page is empty.
        for (const auto& [id, a] : s.Accounts) {
            bool hit = false;
            if (q.count("email")) hit = a.Email == q["email"];
            // The commas on both sides make the ids match as a whole, so 100 is not found inside
            // 1001.
            if (q.count("ids")) hit = ("," + q["ids"] + ",").find("," + std::to_string(id) + ",") != std::string::npos;
            if (q.count("login")) {
                std::string login = q["login"];
                // A trailing percent sign asks for a prefix: Ab% finds the logins that begin with
                // Ab. Otherwise the value is a comma-separated list of full logins, and case
                // matters in both.
                if (!login.empty() && login.back() == '%')
                    hit = a.Login.rfind(login.substr(0, login.size() - 1), 0) == 0;
                else hit = ("," + login + ",").find("," + a.Login + ",") != std::string::npos;
            }
            // The partner's user name is a fixed prefix followed by the account id, the same rule
            // by which the link route below finds conflicts.
            if (q.count("partner")) hit = q["partner_user"] == "steam-" + std::to_string(id);
            if (hit) add(a);
        }
        return Paged(r, "users", found, 20);
    }

    // Game history.
    if (r.Method == "GET" && Matches(p, R"(/main/v1/user/(me|\d+)/games/summary(/([^/]+))?)", m))
        return HttpReply{200, Envelope(json{{"summaries",
                                             {{"Solwend",
                                               {{"2025",
                                                 {{"game", "Solwend"},
                                                  {"variant", "standard"},
                                                  {"year", 2025},
                                                  {"count", 30},
                                                  {"count_finished", 28}}},
                                                {"2026",
                                                 {{"game", "Solwend"},
                                                  {"variant", "standard"},
                                                  {"year", 2026},
                                                  {"count", 12},
                                                  {"count_finished", 11}}}}}}}})};
    // Has to stay behind the summary route, since this pattern would take the word summary for a
    // game. The game in the path does not filter the list.
    if (r.Method == "GET" && Matches(p, R"(/main/v1/user/(me|\d+)/games(/([^/]+))?)", m))
        return Paged(r, "games", s.Games, 20);
    // Sends the whole list with its count in one reply, without pages or links.
    if (r.Method == "GET" && Matches(p, R"(/main/v1/user/me/lastgames(/([^/]+))?)", m))
        return HttpReply{200, Envelope(json{{"total", s.Games.size()}, {"games", s.Games}})};
    if (r.Method == "GET" && Matches(p, R"(/main/v1/user/me/lastopponents(/([^/]+))?)", m)) {
        json opponents = json::array();
        // When the test sets no opponents, these two stand in. An empty list set by the test is
        // kept and gives an empty answer.
        for (int id : s.Opponents.value_or(std::vector<int>{1002, 1003}))
            opponents.push_back({{"id", id},
                                 {"login_name", s.Accounts[id].Login},
                                 {"avatar", s.Accounts[id].Avatar},
                                 {"last_game_date", "2026-12-27"},
                                 {"games", json::array({{{"table_id", "T" + std::to_string(id)},
                                                         {"game", "Solwend"},
                                                         {"date", "2026-12-27"},
                                                         {"status", id == 1002 ? "ended" : ""},
                                                         {"other_score", 70},
                                                         {"score", 82}}})}});
        return HttpReply{200, Envelope(json{{"opponents", opponents}})};
    }

    // Account settings.
    if (r.Method == "PUT" && p == "/main/v1/user/me/email") {
        json body = Body(r);
        if (body.contains("email")) {
            std::string email = body["email"];
            // Checked before anything is stored, so a refused address leaves the old one and its
            // state alone.
            if (email.find('@') == std::string::npos) return Error(400, "invalid_email", "Not an address");
            s.Accounts[s.Me].Email = email;
            // A changed address counts as not confirmed, even when it equals the old one. A body
            // without an address changes nothing and still gets the 204.
            s.Accounts[s.Me].EmailValid = false;
        }
        return HttpReply{204, ""};
    }
    if (Matches(p, R"(/main/v1/user/me/subscriptions(/([^/]+))?)", m)) {
        if (r.Method == "PUT") {
            json body = Body(r);
            if (!body.contains("subscriptions") || !body["subscriptions"].is_array()) return Error(400, "invalid_body");
            // The list sent replaces the former one as a whole, so an empty array ends all
            // subscriptions.
            s.Subscribed.clear();
            for (const auto& id : body["subscriptions"]) s.Subscribed.push_back(id.get<int>());
            return HttpReply{204, ""};
        }
        json list = json::array();
        // The answer follows the order of the known subscriptions and not that of the request; a
        // subscribed id without a known subscription does not show up.
        for (const auto& sub : s.Subscriptions)
            if (std::find(s.Subscribed.begin(), s.Subscribed.end(), sub.value("id", 0)) != s.Subscribed.end())
                list.push_back(sub);
        return HttpReply{200, Envelope(json{{"subscriptions", list}})};
    }
    if (r.Method == "DELETE" && Matches(p, R"(/main/v1/user/(me|\d+)/password)", m)) {
        // Checks just that the account exists; nothing in the state changes.
        if (!s.Accounts.count(account(m[1]))) return Error(404, "user_not_found", "No such user");
        return HttpReply{204, ""};
    }
    if (r.Method == "PUT" && p == "/main/v1/user/me/link") {
        json body = Body(r);
        json addErrors = json::array();
        // Looks for conflicts before anything is stored. With Me at 1001, a partner user name that
        // ends in 1002 conflicts with account 1002, while the one that belongs to 1001 itself does
        // not.
        for (const auto& e : body.value("add", json::array()))
            for (const auto& [id, a] : s.Accounts)
                if (id != s.Me && e.value("partner_user", "") == "steam-" + std::to_string(id))
                    addErrors.push_back({{"partner", e["partner"]},
                                         {"partner_user", e["partner_user"]},
                                         {"error_code", "P1"},
                                         {"error_description", "Already linked"},
                                         {"error_details", {{"conflict_id", id}, {"conflict_login", a.Login}}}});
        // One conflict refuses the whole request, so the entries without a conflict are not linked
        // either.
        if (!addErrors.empty()) {
            json data = {{"error", "partner_conflict"},
                         {"status", 409},
                         {"error_description", "Link refused"},
                         {"error_details", {{"add", addErrors}, {"remove", json::array()}}}};
            return HttpReply{409, json{{"error", true}, {"status", 409}, {"data", data}}.dump()};
        }
        // These links show up as the partners extra of the user record.
        for (const auto& e : body.value("add", json::array()))
            s.Partners.push_back({{"partner_id", e["partner"]},
                                  {"partner_user_id", e["partner_user"]},
                                  {"created_at", "2026-12-28T09:00:00Z"}});
        return HttpReply{204, ""};
    }
    // Also the end for a known path whose method no branch above has answered.
    return Error(404, "not_found", "No such route");
}

}  // namespace SolwendTest
