#include "online/services/UserGameDataCatalogue.h"

namespace CorvaneNet::Network::RestApi {

namespace {
constexpr const char* kNoGame = "'game' argument cannot be null or empty";
}

UserGameDataReplyEndpoint::UserGameDataReplyEndpoint(const std::string& game, OAuthGate* oauthGate)
    : RecordEndpoint(true, oauthGate), m_Game(game)
{
    if (game.empty()) SetArgumentError(kNoGame);
}

std::shared_ptr<const GameDataPairs> UserGameDataReplyEndpoint::Read(const nlohmann::json& data) const
{
    const nlohmann::json* entry = RestJson::Object(data, m_Game.c_str());
    if (!entry) return nullptr;
    auto out = std::make_shared<GameDataPairs>();
    for (const auto& [key, value] : entry->items())
        (*out)[key] = value.is_string() ? OptionalText(value.get<std::string>()) : std::nullopt;
    return out;
}

UserGameDataGetEndpoint::UserGameDataGetEndpoint(const std::string& game, std::optional<int> userId,
                                                 OAuthGate* oauthGate)
    : UserGameDataReplyEndpoint(game, oauthGate)
{
    DebugModuleName += ".User.Game.GetGameData";
    _URL = (userId ? "/main/v1/user/" + std::to_string(*userId) : std::string("/main/v1/user/me")) + "/data/" +
           Escape(game);
}

UserGameDataSetEndpoint::UserGameDataSetEndpoint(const std::string& game,
                                                 const std::optional<std::map<std::string, std::string>>& keyAndValue,
                                                 OAuthGate* oauthGate)
    : UserGameDataReplyEndpoint(game, oauthGate)
{
    DebugModuleName += ".User.GameData.SetGameData";
    _HttpMethod = "POST";
    _URL = "/main/v1/user/me/data/" + Escape(game);
    if (!keyAndValue || keyAndValue->empty()) {
        SetArgumentError("'keyAndValue' argument cannot be null or empty");
        return;
    }
    nlohmann::json body = nlohmann::json::object();
    for (const auto& [key, value] : *keyAndValue) {
        if (RestJson::Utf16Length(key) > kMaxKeyLength || RestJson::Utf16Length(value) > kMaxValueLength) {
            SetArgumentError(
                "'keyAndValue' argument cannot contain a key whose length is longer than 32 bytes or a "
                "value whose length is longer than 2048 bytes");
            return;
        }
        body[key] = value;
    }
    _Parameters = std::move(body);
}

UserGameDataRemoveEndpoint::UserGameDataRemoveEndpoint(const std::string& game,
                                                       const std::optional<std::vector<std::string>>& keys,
                                                       OAuthGate* oauthGate)
    : Endpoint<>(true, oauthGate)
{
    DebugModuleName += ".User.GameData.RemoveGameGameData";
    _HttpMethod = "DELETE";
    _URL = "/main/v1/user/me/data/" + Escape(game);
    if (game.empty()) SetArgumentError(kNoGame);
    if (!keys || keys->empty()) SetArgumentError("'keys' argument cannot be null or empty");
    else m_Keys = *keys;
}

std::optional<std::string> UserGameDataRemoveEndpoint::_SetRequestParameters() { return nlohmann::json(m_Keys).dump(); }

}  // namespace CorvaneNet::Network::RestApi
