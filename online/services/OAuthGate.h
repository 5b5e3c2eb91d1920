// Obtains, keeps and refreshes the account service's access tokens: a public token (client credentials) and the
// signed-in user's private token (password grant or stored refresh token). Askers of one scope share one request.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "online/services/AuthenticationTokens.h"
#include "online/services/NetworkParameters.h"
#include "online/services/WebError.h"

namespace CorvaneNet::Network {

namespace RestApi {
class User;
}

using SSOAuthenticate = std::function<void(const std::string& login, const std::string& password, OAuthCallback)>;
using OnSSOSucceeded = std::function<void()>;
using AbortSSO = std::function<void()>;
using SSOHandler = std::function<void(SSOAuthenticate authMethod, OnSSOSucceeded onSSOSucceed, AbortSSO onSSOAbort,
                                      const std::string& connectPath)>;

// What a fetch of the signed-in user's account record gives the gate.
struct UserDetailsFetch {
    std::shared_ptr<const RestApi::User> User;
    std::string LoginName;
    std::optional<bool> EmailValid;
    WebErrorPtr Error;  // null on success
};
using UserDetailsFetcher = std::function<void(std::function<void(const UserDetailsFetch&)>)>;
// Opens the update-e-mail pop-up; the completion gets true when the e-mail was updated.
using UpdateEmailPopUpOpener = std::function<void(std::function<void(bool)>)>;

// Sends one token request and keeps the body of its last reply.
class OAuthRequestSender {
public:
    explicit OAuthRequestSender(std::vector<std::string> pinPublicKeys) : m_PinPublicKeys(std::move(pinPublicKeys)) {}
    void Send(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
              OAuthCallback onComplete);
    std::string DataAsText;

private:
    std::vector<std::string> m_PinPublicKeys;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class OAuthGate {
public:
    static constexpr const char* kTokenPath = "/main/v2/oauth/token";
    static constexpr const char* kRefreshTokensKey = "RefreshTokens";
    static constexpr const char* kUpdateEmailPopUpDisplayDateKey = "UpdateEmailPopUpDisplayDate";

    // Without parameters the gate is unusable: IsValid is false and every request fails at once.
    explicit OAuthGate(std::shared_ptr<NetworkParameters> networkParameters);
    bool IsValid() const { return m_NetworkParameters != nullptr; }

    std::optional<int> GetPublicAccessToken(OAuthCallback onComplete);
    std::optional<int> GetPrivateAccessToken(bool silentFailure, OAuthCallback onComplete);
    bool CancelAccessTokenRequest(int callbackId);

    std::optional<std::string> AccessToken() const;
    std::optional<std::string> RefreshToken() const;
    int TokenLifeSpan() const;
    AuthenticationTokens::Clock::time_point TokenExpirationDate() const;
    std::optional<std::string> TokenScope() const;
    bool HasPublicToken() const;
    bool HasPrivateToken() const;
    bool IsRetrievingPublicToken() const { return m_IsRetrievingPublicToken; }
    bool IsRetrievingPrivateToken() const { return m_IsRetrievingPrivateToken; }

    void SetSSOHandler(SSOHandler handler) { m_SSOHandler = std::move(handler); }
    void SetUserDetailsFetcher(UserDetailsFetcher fetcher) { m_UserDetailsFetcher = std::move(fetcher); }
    void SetUpdateEmailPopUpOpener(UpdateEmailPopUpOpener opener) { m_UpdateEmailPopUpOpener = std::move(opener); }
    // Tells the user that the account's details could not be read after a sign-in (not after a silent refresh).
    void SetDetailsFailureNotice(std::function<void()> notice) { m_DetailsFailureNotice = std::move(notice); }
    // Runs at the end of each log-out (the main menu gives its buttons back).
    void SetLoggedOutHandler(std::function<void()> handler) { m_LoggedOutHandler = std::move(handler); }

    void UpdateUserDetails(std::function<void()> onComplete, bool checkEmailValidity);
    void LogOut();

    const std::shared_ptr<const RestApi::User>& UserDetails() const { return m_UserDetails; }
    const std::string& LatestLoginName() const { return m_LatestLoginName; }
    std::optional<std::string> ConnectPath;
    NetworkParameters* GetNetworkParameters() const { return m_NetworkParameters.get(); }

    engine::Event<std::shared_ptr<const RestApi::User>> OnUserDetailsUpdated;

private:
    enum class Scope { Public, Private };
    using WaiterTable = std::map<int, OAuthCallback>;

    std::string TokenUrl() const;
    nlohmann::json LogTable(const char* grantType) const;
    void RequestPublicToken();
    void Refresh(const std::string& refreshToken, bool silentFailure);
    void OpenSignInPages();
    void PasswordGrant(const std::string& login, const std::string& password, OAuthCallback onComplete);
    void OnSignInSucceeded();
    void OnSignInAborted();
    void PostProcess(bool checkEmailValidity);
    void Flush(Scope scope, std::shared_ptr<const OAuthError> outcome);
    void StoreRefreshToken();
    void DeleteStoredRefreshToken();
    const AuthenticationTokens* Preferred() const;

    std::shared_ptr<NetworkParameters> m_NetworkParameters;
    OAuthRequestSender m_PublicSender;
    OAuthRequestSender m_PrivateSender;
    static int s_nextCallbackId;
    WaiterTable m_PublicWaiters;
    WaiterTable m_PrivateWaiters;
    std::optional<AuthenticationTokens> _PublicAuthenticationTokens;
    std::optional<AuthenticationTokens> _PrivateAuthenticationTokens;
    bool m_IsRetrievingPublicToken = false;
    bool m_IsRetrievingPrivateToken = false;
    bool _isRefreshingToken = false;
    bool m_Flushing = false;
    bool m_PostProcessing = false;  // a fresh grant's details are being fetched
    std::vector<std::pair<Scope, std::shared_ptr<const OAuthError>>> m_PendingFlushes;
    nlohmann::json _logParamsForPrivateToken;
    SSOHandler m_SSOHandler;
    UserDetailsFetcher m_UserDetailsFetcher;
    UpdateEmailPopUpOpener m_UpdateEmailPopUpOpener;
    std::function<void()> m_DetailsFailureNotice;
    std::function<void()> m_LoggedOutHandler;
    std::shared_ptr<const RestApi::User> m_UserDetails;
    std::string m_LatestLoginName;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace CorvaneNet::Network
