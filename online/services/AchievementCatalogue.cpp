#include "online/services/AchievementCatalogue.h"

#include <cctype>
#include <chrono>
#include <ctime>

namespace CorvaneNet::Network::RestApi {

namespace {

template <typename E, std::size_t N>
std::optional<E> ParseName(const OptionalText& text, const char* const (&names)[N], E none)
{
    if (!text) return none;
    std::string t = GameAchievementGetData::_FirstWordLetterToUpper(*text);
    for (std::size_t i = 0; i < N; ++i)
        if (t == names[i]) return static_cast<E>(i);
    return std::nullopt;
}

constexpr const char* kStatusNames[] = {"New", "Active", "Retired", "Null"};
constexpr const char* kUnicityNames[] = {"All", "First", "Float", "Null"};
constexpr const char* kTypeNames[] = {"Normal", "Officer", "Event", "Community", "Null"};
constexpr const char* kTypeQueryNames[] = {"normal", "officer", "event", "community", "null"};

bool DigitsOnly(const std::string& text)
{
    for (unsigned char c : text)
        if (!std::isdigit(c)) return false;
    return true;  // an empty tag counts as digits only
}

// The object holding an error body's own members: "data" inside the envelope, else the body itself.
const nlohmann::json* ErrorSource(const nlohmann::json& doc)
{
    if (doc.contains("error") && doc["error"].is_boolean())
        if (const nlohmann::json* data = RestJson::Object(doc, "data")) return data;
    return &doc;
}

}  // namespace

const char* ToString(AchievementType type)
{
    int i = static_cast<int>(type);
    return i >= 0 && i <= 4 ? kTypeNames[i] : "Null";
}

std::string GameAchievementGetData::_FirstWordLetterToUpper(const std::string& text)
{
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        out[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return out;
}

std::optional<GameAchievementGetData> GameAchievementGetData::FromJson(const nlohmann::json& a)
{
    if (!a.is_object()) return std::nullopt;
    GameAchievementGetData d;
    auto status = ParseName(RestJson::Text(a, "status"), kStatusNames, AchievementStatus::Null);
    auto unicity = ParseName(RestJson::Text(a, "unicity"), kUnicityNames, AchievementUnicity::Null);
    auto type = ParseName(RestJson::Text(a, "type"), kTypeNames, AchievementType::Null);
    if (!status || !unicity || !type) return std::nullopt;
    d.Status = *status;
    d.Unicity = *unicity;
    d.Type = *type;
    d.Id = RestJson::Int(a, "id");
    d.Tag = RestJson::Text(a, "tag");
    d.Game = RestJson::Text(a, "game");
    d.Secret = RestJson::Bool(a, "secret");
    d.Treasure = RestJson::Int(a, "treasure");
    d.Category = RestJson::Int(a, "category");
    d.Picture = RestJson::Text(a, "picture");
    d.Ribbon = RestJson::Text(a, "ribbon");
    if (const nlohmann::json* texts = RestJson::Array(a, "texts"))
        for (const auto& t : *texts)
            d.Texts.push_back(
                Text{RestJson::Text(t, "lang"), RestJson::Text(t, "name"), RestJson::Text(t, "description")});
    return d;
}

std::optional<AwardData> AwardData::Make(int id, OptionalText tag, int tableId, int infoId,
                                         std::optional<DateTime> awardedUTC, std::string* error)
{
    if (tag && DigitsOnly(*tag)) {
        if (error) *error = kDigitsOnlyTag;
        return std::nullopt;
    }
    AwardData a(id, tableId, infoId, awardedUTC);
    a.Tag = std::move(tag);
    return a;
}

std::string AwardData::ToString() const
{
    std::string when = "?";
    if (AwardedUTC) {
        std::time_t t = std::chrono::system_clock::to_time_t(*AwardedUTC);
        std::tm tm{};
        gmtime_r(&t, &tm);
        char buffer[32];
        std::strftime(buffer, sizeof buffer, "%m/%d/%Y %H:%M:%S", &tm);
        when = buffer;
    }
    return "Achievement : \n\tid : " + std::to_string(Id) + "\n\ttag : " + Tag.value_or("") +
           "\n\ttableId : " + std::to_string(TableId) + "\n\tinfoId : " + std::to_string(InfoId) +
           "\n\tAwardedUTC : " + when;
}

std::shared_ptr<ApiResponseRemoveAwardError> ApiResponseRemoveAwardError::FromJson(const std::string& text)
{
    auto base = ApiResponseError::FromJson(text);
    if (!base) return nullptr;
    auto e = std::make_shared<ApiResponseRemoveAwardError>();
    static_cast<ApiResponseError&>(*e) = *base;
    nlohmann::json doc = RestJson::Parse(text);
    if (const nlohmann::json* details = RestJson::Object(*ErrorSource(doc), "error_details")) {
        e->not_owned_awards = RestJson::Texts(*details, "not_owned_awards").value_or(std::vector<std::string>{});
        e->invalid_awards = RestJson::Texts(*details, "invalid_awards").value_or(std::vector<std::string>{});
    }
    return e;
}

void ApiResponseRemoveAwardError::ReflectFields(Utils::ReflectionVisitor& visitor) const
{
    ApiResponseError::ReflectFields(visitor);
    Utils::ReflectionValue::List notOwned(not_owned_awards.begin(), not_owned_awards.end());
    Utils::ReflectionValue::List invalid(invalid_awards.begin(), invalid_awards.end());
    visitor.Field("not_owned_awards", notOwned);
    visitor.Field("invalid_awards", invalid);
}

GameAchievementGetByIDEndpoint::GameAchievementGetByIDEndpoint(const std::string& game, int id, OAuthGate* oauthGate)
    : RecordEndpoint(false, oauthGate)
{
    DebugModuleName += ".Game.Achievement.GetByID";
    if (game.empty()) SetArgumentError("'game' argument cannot be null or empty");
    _URL = "/main/v1/game/" + Escape(game) + "/achievement/" + std::to_string(id);
}

std::shared_ptr<const GameAchievementGetData> GameAchievementGetByIDEndpoint::Read(const nlohmann::json& data) const
{
    const nlohmann::json* a = RestJson::Object(data, "achievement");
    auto d = a ? GameAchievementGetData::FromJson(*a) : std::nullopt;
    return d ? std::make_shared<const GameAchievementGetData>(std::move(*d)) : nullptr;
}

GameAchievementGetByTagEndpoint::GameAchievementGetByTagEndpoint(const std::string& game, const std::string& tag,
                                                                 OAuthGate* oauthGate)
    : RecordEndpoint(false, oauthGate)
{
    DebugModuleName += ".Game.Achievement.GetByTag";
    if (game.empty()) SetArgumentError("'game' argument cannot be null or empty");
    if (tag.empty()) SetArgumentError("'tag' argument cannot be null or empty");
    _URL = "/main/v1/game/" + Escape(game) + "/achievement/" + Escape(tag);
}

std::shared_ptr<const GameAchievementGetData> GameAchievementGetByTagEndpoint::Read(const nlohmann::json& data) const
{
    const nlohmann::json* a = RestJson::Object(data, "achievement");
    auto d = a ? GameAchievementGetData::FromJson(*a) : std::nullopt;
    return d ? std::make_shared<const GameAchievementGetData>(std::move(*d)) : nullptr;
}

GameAchievementGetListEndpoint::GameAchievementGetListEndpoint(const std::string& game, int offset, int limit,
                                                               OAuthGate* oauthGate)
    : GameAchievementGetListEndpoint(std::nullopt, game, std::nullopt, offset, limit, oauthGate)
{}

GameAchievementGetListEndpoint::GameAchievementGetListEndpoint(std::optional<int> category, const std::string& game,
                                                               std::optional<AchievementType> type, int offset,
                                                               int limit, OAuthGate* oauthGate)
    : EndpointWithPaginatedResponse(false, oauthGate)
{
    DebugModuleName += ".Game.Achievement.GetList";
    if (game.empty()) SetArgumentError("'game' parameter cannot be null or empty");
    if (type == AchievementType::Null) SetArgumentError("'type' parameter value cannot be 'Null'");
    std::string query = "?";
    if (type && *type != AchievementType::Null)
        query += std::string("type=") + kTypeQueryNames[static_cast<int>(*type)] + "&";
    if (category) query += "category=" + std::to_string(*category) + "&";
    query += "offset=" + std::to_string(offset) + "&limit=" + std::to_string(limit);
    _URL = "/main/v1/game/" + Escape(game) + "/achievements" + query;
}

UserAwardGetListEndpoint::UserAwardGetListEndpoint(std::optional<int> userId, OptionalText game, OptionalText type,
                                                   int category, int offset, int limit, OAuthGate* oauthGate)
    : EndpointWithPaginatedResponse(!userId.has_value(), oauthGate)
{
    DebugModuleName += ".User.Award.Get";
    if ((game && game->empty()) || (type && type->empty()))
        SetArgumentError("\"game\" and \"type\" parameters can not be empty if specified");
    std::string query = "?";
    if (game && !game->empty()) query += "game=" + Escape(*game) + "&";
    if (type && !type->empty()) query += "type=" + Escape(*type) + "&";
    if (category >= 0) query += "category=" + std::to_string(category) + "&";
    if (offset >= 0) query += "offset=" + std::to_string(offset) + "&";
    if (limit >= 0) query += "limit=" + std::to_string(limit) + "&";
    query.pop_back();
    _URL = (userId ? "/main/v1/user/" + std::to_string(*userId) : std::string("/main/v1/user/me")) + "/awards" + query;
}

std::optional<AwardData> UserAwardGetListEndpoint::ConvertElement(const nlohmann::json& e) const
{
    if (!e.is_object()) return std::nullopt;
    auto when = RestJson::ParseDate(RestJson::Text(e, "awarded_utc"));
    if (!when) return std::nullopt;
    return AwardData::Make(RestJson::Int(e, "id", -1), RestJson::Text(e, "tag"), RestJson::Int(e, "table_id", -1),
                           RestJson::Int(e, "info_id", -1), when);
}

UserAwardChangeEndpoint::UserAwardChangeEndpoint(const char* method, const char* suffix,
                                                 const std::optional<std::vector<AwardData>>& achievements,
                                                 OAuthGate* oauthGate)
    : Endpoint<>(true, oauthGate)
{
    DebugModuleName += suffix;
    _HttpMethod = method;
    _URL = "/main/v1/user/me/awards";
    if (!achievements) {
        SetArgumentError("The \"achievements\" parameter (Achievements[] achievements) must not be null");
        return;
    }
    if (achievements->empty()) {
        SetArgumentError("The \"achievements\" parameter (Achievements[] achievements) must at least contain one item");
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const AwardData& a : *achievements) {
        if (a.Id == -1 && (!a.Tag || a.Tag->empty())) {
            SetArgumentError("An instance of Achievement has neither an Id nor a Tag, and thus can not be used.");
            return;
        }
        nlohmann::json entry = nlohmann::json::object();
        if (a.Id != -1) entry["achievement"] = a.Id;
        else entry["achievement"] = *a.Tag;
        if (a.TableId != -1) entry["table_id"] = a.TableId;
        if (a.InfoId != -1) entry["info_id"] = a.InfoId;
        list.push_back(std::move(entry));
    }
    _Parameters = nlohmann::json{{"achievements", std::move(list)}};
}

WebErrorPtr UserAwardRemoveEndpoint::_ParseError()
{
    auto parsed = ApiResponseRemoveAwardError::FromJson(_HTTPResponse.DataAsText());
    if (!parsed) return BaseEndpoint::_ParseError();
    return parsed;
}

}  // namespace CorvaneNet::Network::RestApi
