#include "online/services/BuddyCatalogue.h"

namespace CorvaneNet::Network::RestApi {

std::int32_t UserBuddiesGetCollectionData::GetHashCode() const
{
    if (!Elements) return 0;
    std::int32_t h = static_cast<std::int32_t>(Elements->size());
    for (const auto& e : *Elements) h = RecordHash::Mix(h, e.GetHashCode());
    return h;
}

UserListChangeEndpoint::UserListChangeEndpoint(const char* method, const char* list, const char* member,
                                               const char* suffix, int id, OAuthGate* oauthGate)
    : Endpoint<>(true, oauthGate)
{
    DebugModuleName += suffix;
    _HttpMethod = method;
    _URL = std::string("/main/v1/user/me/") + list + "/" + std::to_string(id);
    _Parameters = nlohmann::json{{member, id}};
}

std::string UserListGetEndpoint::ListQuery(int offset, int limit)
{
    std::string q = "?";
    if (offset >= 1) q += "offset=" + std::to_string(offset) + "&";
    if (limit >= 1) q += "limit=" + std::to_string(limit) + "&";
    q.pop_back();
    return q;
}

UserListGetEndpoint::UserListGetEndpoint(const char* path, const char* key, const char* suffix, int offset, int limit,
                                         OAuthGate* oauthGate)
    : EndpointWithPaginatedResponse(true, oauthGate), m_Key(key)
{
    DebugModuleName += suffix;
    _URL = path + ListQuery(offset, limit);
}

std::optional<BuddyOrIgnoredData> UserListGetEndpoint::ConvertElement(const nlohmann::json& e) const
{
    if (!e.is_object()) return std::nullopt;
    return BuddyOrIgnoredData(RestJson::Int(e, "id", -1), RestJson::Text(e, "login_name"));
}

UserBuddiesGetCollectionEndpoint::UserBuddiesGetCollectionEndpoint(OAuthGate* oauthGate)
    : RecordEndpoint(true, oauthGate)
{
    DebugModuleName += ".User.Buddies.Collection";
    _URL = "/main/v1/user/me/buddies/collection";
}

std::shared_ptr<const UserBuddiesGetCollectionData> UserBuddiesGetCollectionEndpoint::Read(
    const nlohmann::json& data) const
{
    const nlohmann::json* list = RestJson::Array(data, "collection");
    if (!list) return nullptr;
    auto out = std::make_shared<UserBuddiesGetCollectionData>();
    out->Elements.emplace();
    for (const auto& e : *list) {
        if (!e.is_object()) return nullptr;
        out->Elements->push_back({RestJson::Int(e, "count"), RestJson::Texts(e, "games")});
    }
    return out;
}

}  // namespace CorvaneNet::Network::RestApi
