// The signed-in user's buddies and ignore list: add, remove, list (paged) and the buddies' collection summary.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/services/RestJson.h"

namespace CorvaneNet::Network::RestApi {

class BuddyOrIgnoredData {
public:
    BuddyOrIgnoredData() = default;
    BuddyOrIgnoredData(int id, OptionalText name) : Id(id), Name(std::move(name)) {}
    int Id = -1;
    OptionalText Name;
    bool operator==(const BuddyOrIgnoredData&) const = default;
    std::int32_t GetHashCode() const { return Id; }
    std::string ToString() const
    {
        return "this : Id : \"" + std::to_string(Id) + "\",  Name : \"" + Name.value_or("") + "\"";
    }
};

class UserBuddiesGetCollectionData {
public:
    struct CollectionElement {
        int Count = 0;
        std::optional<std::vector<std::string>> Games;
        // Games compare (and hash) by presence and length only.
        bool operator==(const CollectionElement& o) const
        {
            return Count == o.Count && Games.has_value() == o.Games.has_value() &&
                   (!Games || Games->size() == o.Games->size());
        }
        std::int32_t GetHashCode() const
        {
            return (Games ? static_cast<std::int32_t>(Games->size()) + 1 : 0) ^ RecordHash::Mix(Count, 0);
        }
    };
    std::optional<std::vector<CollectionElement>> Elements;
    int Count() const { return Elements ? static_cast<int>(Elements->size()) : 0; }
    const CollectionElement& operator[](int index) const { return Elements->at(static_cast<std::size_t>(index)); }
    bool operator==(const UserBuddiesGetCollectionData& o) const
    {
        return Elements && o.Elements && *Elements == *o.Elements;
    }
    std::int32_t GetHashCode() const;
};

// Add (POST) or remove (DELETE) one user: the id in the path and as the body's only member.
class UserListChangeEndpoint : public Endpoint<> {
protected:
    UserListChangeEndpoint(const char* method, const char* list, const char* member, const char* suffix, int id,
                           OAuthGate* oauthGate);
};

class UserBuddiesAddEndpoint : public UserListChangeEndpoint {
public:
    explicit UserBuddiesAddEndpoint(int buddyId, OAuthGate* oauthGate = nullptr)
        : UserListChangeEndpoint("POST", "buddies", "buddyId", ".User.Buddies.Add", buddyId, oauthGate)
    {}
};
class UserBuddiesRemoveEndpoint : public UserListChangeEndpoint {
public:
    explicit UserBuddiesRemoveEndpoint(int buddyId, OAuthGate* oauthGate = nullptr)
        : UserListChangeEndpoint("DELETE", "buddies", "buddyId", ".User.Buddies.RemoveBuddies", buddyId, oauthGate)
    {}
};
class UserIgnoreAddEndpoint : public UserListChangeEndpoint {
public:
    explicit UserIgnoreAddEndpoint(int ignoredId, OAuthGate* oauthGate = nullptr)
        : UserListChangeEndpoint("POST", "ignore", "ignoredId", ".User.Ignore.Add", ignoredId, oauthGate)
    {}
};
class UserIgnoreRemoveEndpoint : public UserListChangeEndpoint {
public:
    explicit UserIgnoreRemoveEndpoint(int ignoredId, OAuthGate* oauthGate = nullptr)
        : UserListChangeEndpoint("DELETE", "ignore", "ignoredId", ".User.Ignore.Remove", ignoredId, oauthGate)
    {}
};

class UserListGetEndpoint : public EndpointWithPaginatedResponse<BuddyOrIgnoredData> {
public:
    // "?offset=N&limit=M", each only when 1 or more.
    static std::string ListQuery(int offset, int limit);

protected:
    UserListGetEndpoint(const char* path, const char* key, const char* suffix, int offset, int limit,
                        OAuthGate* oauthGate);
    const char* ElementsKey() const override { return m_Key; }
    std::optional<BuddyOrIgnoredData> ConvertElement(const nlohmann::json& e) const override;

private:
    const char* m_Key;
};

class UserBuddiesGetListEndpoint : public UserListGetEndpoint {
public:
    explicit UserBuddiesGetListEndpoint(int offset = -1, int limit = -1, OAuthGate* oauthGate = nullptr)
        : UserListGetEndpoint("/main/v1/user/me/buddies", "buddies", ".User.Buddies.GetBuddies", offset, limit,
                              oauthGate)
    {}
};
class UserIgnoreGetListEndpoint : public UserListGetEndpoint {
public:
    explicit UserIgnoreGetListEndpoint(int offset = -1, int limit = -1, OAuthGate* oauthGate = nullptr)
        : UserListGetEndpoint("/main/v1/user/me/ignore", "ignored", ".User.Ignore.Get", offset, limit, oauthGate)
    {}
};

class UserBuddiesGetCollectionEndpoint : public RecordEndpoint<UserBuddiesGetCollectionData> {
public:
    explicit UserBuddiesGetCollectionEndpoint(OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const UserBuddiesGetCollectionData> Read(const nlohmann::json& data) const override;
};

}  // namespace CorvaneNet::Network::RestApi
