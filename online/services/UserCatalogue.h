// The account calls: one account's details, sign-up and the signed-in account's profile update; and the searches
// that find accounts by e-mail, id, login, login start or partner account.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/services/User.h"

namespace CorvaneNet::Network::RestApi {

// The extras query of the details call: "?extras=partners,boardgames,onlinegames,features" of the set flags.
std::string UserExtrasQuery(Extras extras);

class UserUserGetUserDetailsEndpoint : public Endpoint<User> {
public:
    // One account (public) or the signed-in one (private).
    UserUserGetUserDetailsEndpoint(std::optional<int> userId, Extras extras, OAuthGate* oauthGate = nullptr);

    // Fetches the signed-in user's record with every extra for the gate after each sign-in.
    static void InstallAsUserDetailsFetcher(OAuthGate& gate);

protected:
    void ProcessResponse(const Callback& onCompletion) override;
};

struct UserUserSignUpDataJson {
    bool error = false;
    int status = 0;
    int user_id = 0;
    std::string login_name;
};

class UserUserSignUpEndpoint : public Endpoint<UserUserSignUpDataJson> {
public:
    static constexpr int kLoginMinimalLength = 4;
    static constexpr int kPasswordMinimalLength = 1;
    UserUserSignUpEndpoint(const OptionalText& loginName, const OptionalText& password, const OptionalText& email,
                           bool subscribeNewsletter, OAuthGate* oauthGate = nullptr);

protected:
    void ProcessResponse(const Callback& onCompletion) override;
};

class UserUserUpdateDetailsEndpoint : public Endpoint<> {
public:
    explicit UserUserUpdateDetailsEndpoint(const std::shared_ptr<const User>& userDetails,
                                           OAuthGate* oauthGate = nullptr);
};

class UserSearchResult {
public:
    using BoardGame = User::BoardGame;
    using OnlineGame = User::OnlineGame;
    UserSearchResult() = default;
    UserSearchResult(int userId, OptionalText loginName, OptionalText avatar,
                     std::optional<std::vector<std::string>> features, std::optional<std::vector<BoardGame>> boardgames,
                     std::optional<std::vector<OnlineGame>> onlinegames)
        : UserId(userId),
          LoginName(std::move(loginName)),
          Avatar(std::move(avatar)),
          Features(std::move(features)),
          Boardgames(std::move(boardgames)),
          Onlinegames(std::move(onlinegames))
    {}
    static UserSearchResult FromJson(const nlohmann::json& entry);

    int UserId = -1;
    OptionalText LoginName;
    OptionalText Avatar;
    std::optional<std::vector<std::string>> Features;
    std::optional<std::vector<BoardGame>> Boardgames;
    std::optional<std::vector<OnlineGame>> Onlinegames;
    bool operator==(const UserSearchResult&) const = default;
};

// Shared by every search: GET, public token, paged reply of "users".
class UserSearchEndpoint : public EndpointWithPaginatedResponse<UserSearchResult> {
public:
    // "&extras=avatar,boardgames,onlinegames,features": the avatar always, partners never.
    static std::string ExtrasQuery(Extras extras);
    static std::string PagingQuery(int offset, int limit);

protected:
    UserSearchEndpoint(const char* suffix, OAuthGate* oauthGate);
    const char* ElementsKey() const override { return "users"; }
    std::optional<UserSearchResult> ConvertElement(const nlohmann::json& e) const override;
};

class UserSearchByEmailEndpoint : public UserSearchEndpoint {
public:
    UserSearchByEmailEndpoint(const OptionalText& email, Extras extras, OAuthGate* oauthGate = nullptr);
};

class UserSearchByIdEndpoint : public UserSearchEndpoint {
public:
    UserSearchByIdEndpoint(const std::optional<std::vector<int>>& ids, Extras extras, int offset, int limit,
                           OAuthGate* oauthGate = nullptr);
};

class BaseSearchByLoginEndpoint : public UserSearchEndpoint {
public:
    static constexpr const char* kForbiddenChars = "()#|@^*%§!?:;,$~";
    static constexpr const char* kNullOrEmptyLoginException = "A login cannot be null or empty.";
    static constexpr const char* kLoginToShortException = "A login must be {0} characters long minimum.";
    static constexpr const char* kEmptyLoginArrayException =
        "Logins array cannot be null and must at least contain one item.";
    static constexpr const char* kForbiddenCharacterException = "A login cannot contain item from the following set : ";
    static bool HasForbiddenCharacter(const std::string& login);
    static std::string TooShort(int minimum);

protected:
    using UserSearchEndpoint::UserSearchEndpoint;
};

class SearchByLoginEndpoint : public BaseSearchByLoginEndpoint {
public:
    static constexpr int kLoginMinimalLength = 4;
    SearchByLoginEndpoint(const OptionalText& login, Extras extras, int offset, int limit,
                          OAuthGate* oauthGate = nullptr);
    SearchByLoginEndpoint(const std::optional<std::vector<OptionalText>>& logins, Extras extras, int offset, int limit,
                          OAuthGate* oauthGate = nullptr);

private:
    // The refusal of one login, if any.
    static std::optional<std::string> Check(const OptionalText& login);
};

class UserSearchByLoginNameEndpoint : public BaseSearchByLoginEndpoint {
public:
    static constexpr int kLoginMinimalLength = 2;
    UserSearchByLoginNameEndpoint(const OptionalText& loginStart, Extras extras, int offset, int limit,
                                  OAuthGate* oauthGate = nullptr);
};

class UserSearchByPartnerEndpoint : public UserSearchEndpoint {
public:
    UserSearchByPartnerEndpoint(int partnerId, const OptionalText& partnerUser, Extras extras,
                                OAuthGate* oauthGate = nullptr);
};

}  // namespace CorvaneNet::Network::RestApi
