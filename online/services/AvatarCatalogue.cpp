#include "online/services/AvatarCatalogue.h"

#include <algorithm>
#include <cctype>

namespace CorvaneNet::Network::RestApi {

namespace {

struct StatusName {
    GameStatus status;
    const char* name;
};
constexpr StatusName kStatusNames[] = {
    {GameStatus::reserved, "reserved"},         {GameStatus::ended, "ended"},
    {GameStatus::disconnected, "disconnected"}, {GameStatus::proposed, "proposed"},
    {GameStatus::scheduled, "scheduled"},       {GameStatus::published, "published"}};

}  // namespace

const char* ToString(GameStatus status)
{
    for (const auto& s : kStatusNames)
        if (s.status == status) return s.name;
    return "";
}

std::optional<GameStatus> ParseGameStatus(const OptionalText& text)
{
    if (!text) return std::nullopt;
    for (const auto& s : kStatusNames)
        if (*text == s.name) return s.status;
    return std::nullopt;
}

std::int32_t GameAvatarGetFiltersListData::Filter::GetHashCode() const
{
    if (auto* i = std::get_if<std::int64_t>(&ID)) return static_cast<std::int32_t>(*i ^ (*i >> 32));
    if (auto* d = std::get_if<double>(&ID)) return RecordHash::Of(*d);
    if (auto* s = std::get_if<std::string>(&ID)) return RecordHash::Of(*s);
    return 0;
}

bool GameAvatarGetListData::Contains(const Avatar& a) const
{
    return std::find(Avatars.begin(), Avatars.end(), a) != Avatars.end();
}

bool GameGameGetListData::Contains(const Game& g) const
{
    return std::find(Avatars.begin(), Avatars.end(), g) != Avatars.end();
}

GameAvatarGetFiltersListEndpoint::GameAvatarGetFiltersListEndpoint(const std::string& lang, OAuthGate* oauthGate)
    : RecordEndpoint(false, oauthGate)
{
    DebugModuleName += ".Game.Avatar.GetFiltersList";
    bool blank = std::all_of(lang.begin(), lang.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank) SetArgumentError("missing argument: lang");
    _URL = "/main/v1/avatar/filters/" + Escape(lang);
}

std::shared_ptr<const GameAvatarGetFiltersListData> GameAvatarGetFiltersListEndpoint::Read(
    const nlohmann::json& data) const
{
    const nlohmann::json* list = RestJson::Array(data, "filters");
    if (!list) return nullptr;
    auto out = std::make_shared<GameAvatarGetFiltersListData>();
    for (const auto& e : *list) {
        GameAvatarGetFiltersListData::Filter f;
        if (e.is_object() && e.contains("id")) {
            const auto& id = e["id"];
            if (id.is_number_integer()) f.ID = id.get<std::int64_t>();
            else if (id.is_number()) f.ID = id.get<double>();
            else if (id.is_string()) f.ID = id.get<std::string>();
        }
        f.Name = RestJson::Text(e, "name");
        out->Filters.push_back(std::move(f));
    }
    return out;
}

GameAvatarGetListEndpoint::GameAvatarGetListEndpoint(const OptionalText& filter, OAuthGate* oauthGate)
    : RecordEndpoint(false, oauthGate)
{
    DebugModuleName += ".Game.Avatar.GetList";
    _URL = "/main/v1/avatars";
    if (filter) _URL += "/" + Escape(*filter);
}

std::shared_ptr<const GameAvatarGetListData> GameAvatarGetListEndpoint::Read(const nlohmann::json& data) const
{
    const nlohmann::json* list = RestJson::Array(data, "avatars");
    if (!list) return nullptr;
    auto out = std::make_shared<GameAvatarGetListData>();
    for (const auto& e : *list)
        if (e.is_object())
            out->Avatars.push_back({RestJson::Int(e, "id"), RestJson::Text(e, "img"), RestJson::Text(e, "name"),
                                    RestJson::Text(e, "game"), RestJson::Text(e, "tag")});
    return out;
}

GameGameGetListEndpoint::GameGameGetListEndpoint(OAuthGate* oauthGate) : RecordEndpoint(false, oauthGate)
{
    DebugModuleName += ".Game.Game.GetGameList";
    _URL = "/main/v1/games";
}

std::shared_ptr<const GameGameGetListData> GameGameGetListEndpoint::Read(const nlohmann::json& data) const
{
    const nlohmann::json* games = RestJson::Object(data, "games");
    if (!games) return nullptr;
    auto out = std::make_shared<GameGameGetListData>();
    for (const auto& [key, g] : games->items()) {
        auto status = ParseGameStatus(RestJson::Text(g, "status"));
        if (!status) continue;
        out->Avatars.push_back(
            {RestJson::Text(g, "id"), RestJson::Text(g, "name"), RestJson::Text(g, "icon"), *status});
    }
    return out;
}

}  // namespace CorvaneNet::Network::RestApi
