/*
 * Builds a user's data from the "user" object of a JSON reply, checks the two names and prints the
 * record as one line of text. Reading is lenient: a missing object, a list entry of the wrong kind
 * or an unknown gender raises no error here but leaves the field unset or the entry out. For most
 * texts, empty counts as absent; for the lists read here, the two stay apart. Reading and checking
 * are separate steps, as the constructor does not call Validate.
 */
#include "online/services/User.h"

#include "saves/SaveJson.h"

namespace CorvaneNet::Network::RestApi {

namespace {

// Maps "" to nothing, so a field sent blank is treated like one left out, and a blank login name
// or name read this way is not measured by Validate.
OptionalText NonEmpty(const nlohmann::json& o, const char* key)
{
    auto t = RestJson::Text(o, key);
    if (t && t->empty()) return std::nullopt;
    return t;
}

// Fills the first {0} and the first {1} and skips a mark that is not there: "{0} to {1}" with 3
// and 20 gives "3 to 20". The 3 in replace() is the length of a mark.
std::string Format(const char* pattern, int a, int b)
{
    std::string s = pattern;
    auto put = [&s](const char* mark, int v) {
        auto at = s.find(mark);
        if (at != std::string::npos) s.replace(at, 3, std::to_string(v));
    };
    put("{0}", a);
    put("{1}", b);
    return s;
}

std::string Text(const OptionalText& t) { return t.value_or(""); }
std::string Text(const std::optional<DateTime>& d) { return d ? Fennick::SaveModule::FormatIsoDate(*d) : ""; }
std::string Text(const std::optional<bool>& b) { return b ? (*b ? "True" : "False") : ""; }
template <typename T>
std::string Count(const std::optional<std::vector<T>>& list)
{
    // Prints only the size: "[3]" for three entries, "[0]" for an empty list, and nothing for an
    // unset one.
    return list ? "[" + std::to_string(list->size()) + "]" : "";
}

}  // namespace

// The Builder compares the received text with these strings, so changing one changes what is read
// as well as what is printed.
const char* ToString(UserGender gender)
{
    switch (gender) {
    case UserGender::MALE: return "MALE";
    case UserGender::FEMALE: return "FEMALE";
    case UserGender::UNSPECIFIED: return "UNSPECIFIED";
    }
    return "UNSPECIFIED";
}

// Entries that are not objects are dropped, so the result can be shorter than the list. The braces
// fill BoardGame by position and must follow the order of its fields.
std::vector<User::BoardGame> User::ReadBoardGames(const nlohmann::json& list)
{
    std::vector<BoardGame> out;
    for (const auto& e : list)
        if (e.is_object())
            out.push_back({RestJson::Text(e, "code"), RestJson::Text(e, "name"),
                           RestJson::ParseDate(RestJson::Text(e, "registered_date"))});
    return out;
}

// Also filled by position: nbgames, karma and rank are read by the same function, so swapping two
// of them could compile and mix up the values.
std::vector<User::OnlineGame> User::ReadOnlineGames(const nlohmann::json& list)
{
    std::vector<OnlineGame> out;
    for (const auto& e : list)
        if (e.is_object())
            out.push_back({RestJson::Text(e, "game"), RestJson::Int(e, "nbgames"), RestJson::Int(e, "karma"),
                           RestJson::Float(e, "rankscore"), RestJson::Int(e, "rank"),
                           RestJson::ParseDate(RestJson::Text(e, "lastgame")), RestJson::Text(e, "variant")});
    return out;
}

User::Builder::Builder(const nlohmann::json& data)
{
    const nlohmann::json* found = RestJson::Object(data, "user");
    // Takes the place of a missing "user" object, so the reads below need no null check and simply
    // find no key.
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json& u = found ? *found : empty;
    m.UserId = RestJson::Int(u, "user_id");
    m.PostedMsgCount = RestJson::Int(u, "posted_msg_count");
    m.LastPostId = RestJson::Int(u, "last_post_id");
    m.LoginName = NonEmpty(u, "login_name");
    m.Country = NonEmpty(u, "country");
    m.TimeZone = NonEmpty(u, "time_zone");
    m.Avatar = NonEmpty(u, "avatar");
    m.Zipcode = NonEmpty(u, "zipcode");
    m.Email = NonEmpty(u, "email");
    m.Name = NonEmpty(u, "name");
    m.EmailValid = RestJson::Bool(u, "email_valid");
    m.Validated = RestJson::Bool(u, "validated");
    m.Coppa = RestJson::Bool(u, "coppa");
    if (auto language = NonEmpty(u, "language")) m.Language = LocalizationManager::GetLanguageFromString(language);
    m.JoinDate = RestJson::ParseDate(RestJson::Text(u, "join_date"));
    m.LastVisit = RestJson::ParseDate(RestJson::Text(u, "last_visit"));
    if (auto gender = NonEmpty(u, "gender")) {
        // The match is exact and case-sensitive: "male" sets nothing. The RestApi:: prefix is
        // needed because User::ToString hides the free function here.
        for (UserGender g : {UserGender::MALE, UserGender::FEMALE, UserGender::UNSPECIFIED})
            if (*gender == RestApi::ToString(g)) m.Gender = g;
    }
    m.Features = RestJson::Texts(u, "features");
    if (const nlohmann::json* l = RestJson::Array(u, "boardgames")) m.Boardgames = ReadBoardGames(*l);
    if (const nlohmann::json* l = RestJson::Array(u, "onlinegames")) m.Onlinegames = ReadOnlineGames(*l);
    if (const nlohmann::json* l = RestJson::Array(u, "partners")) {
        // Created before the loop, so an array with no usable entry still gives a list that is set
        // but empty.
        m.Partners.emplace();
        for (const auto& p : *l)
            if (p.is_object())
                m.Partners->emplace_back(RestJson::Int(p, "partner_id"), RestJson::Text(p, "partner_user_id"),
                                         RestJson::ParseDate(RestJson::Text(p, "created_at")));
    }
    m.Birthday = RestJson::ParseDate(RestJson::Text(u, "birthday"));
}

// Gives nullopt when no rule is broken, never an empty list. Both limits are themselves allowed
// lengths, and an unset name is not checked. One login name can yield two errors, one for its
// length and one for its characters.
std::optional<std::vector<User::Builder::BuilderErrors>> User::Builder::Validate() const
{
    std::vector<BuilderErrors> errors;
    if (m.LoginName) {
        // size() would count UTF-8 bytes and take "é" for two.
        std::size_t n = RestJson::Utf16Length(*m.LoginName);
        if (n < kLoginNameMinimalLength || n > kLoginNameMaximalLength)
            errors.emplace_back("LoginName",
                                Format("User LoginName length must be not be less than {0} characters and more than "
                                       "{1} characters",
                                       kLoginNameMinimalLength, kLoginNameMaximalLength));
        // "§" is two bytes in UTF-8: look for whole characters.
        const std::string forbidden = kLoginNameForbbidenCharacters;
        // A search byte by byte would flag "ç" (C3 A7), because it shares A7 with "§" (C2 A7). The
        // loop below therefore tests only the ASCII members of the set, and any further non-ASCII
        // character added to the set needs its own whole-character search like this one.
        bool bad = m.LoginName->find("§") != std::string::npos;
        for (char c : forbidden)
            if (static_cast<unsigned char>(c) < 0x80 && m.LoginName->find(c) != std::string::npos) bad = true;
        if (bad)
            errors.emplace_back("LoginName", std::string("User LoginName cannot contain any character in the "
                                                         "following set : '") +
                                                 forbidden + "'");
    }
    if (m.Name) {
        std::size_t n = RestJson::Utf16Length(*m.Name);
        if (n < kNameMinimalLength || n > kNameMaximalLength)
            errors.emplace_back("Name",
                                Format("User Name length must be not be less than {0} characters and more than {1} "
                                       "characters",
                                       kNameMinimalLength, kNameMaximalLength));
    }
    if (errors.empty()) return std::nullopt;
    return errors;
}

// An unset value still prints its label with nothing after the colon, so the number and order of
// the pairs do not depend on the data.
std::string User::ToString() const
{
    std::string s;
    auto pair = [&s](const char* name, const std::string& value) {
        if (!s.empty()) s += ", ";
        s += std::string(name) + ": " + value;
    };
    pair("_email", Text(v.Email));
    pair("_loginName", Text(v.LoginName));
    pair("_name", Text(v.Name));
    pair("_gender", v.Gender ? RestApi::ToString(*v.Gender) : "");
    pair("_birthday", Text(v.Birthday));
    pair("_zipcode", Text(v.Zipcode));
    pair("_country", Text(v.Country));
    pair("_language", v.Language ? Foundation::Localization::ToString(*v.Language) : "");
    pair("_timeZone", Text(v.TimeZone));
    pair("_coppa", Text(v.Coppa));
    pair("_newsletter", Text(v.Newsletter));
    pair("_avatar", Text(v.Avatar));
    pair("_sendSignUpEmail", Text(v.SendSignUpEmail));
    pair("_wc", Text(v.Wc));
    pair("_userId", std::to_string(v.UserId));
    pair("_emailValid", Text(v.EmailValid));
    pair("_postedMsgCount", std::to_string(v.PostedMsgCount));
    pair("_lastPostId", std::to_string(v.LastPostId));
    pair("_validated", Text(v.Validated));
    pair("_joinDate", Text(v.JoinDate));
    pair("_lastVisit", Text(v.LastVisit));
    pair("_features", Count(v.Features));
    pair("_boardGames", Count(v.Boardgames));
    pair("_onlineGames", Count(v.Onlinegames));
    pair("_partners", Count(v.Partners));
    pair("Newsletter", Text(v.Newsletter));
    return s;
}

}  // namespace CorvaneNet::Network::RestApi
