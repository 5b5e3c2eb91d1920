#include "online/services/OAuthGate.h"

#include <ctime>
#include <exception>
#include <iomanip>
#include <sstream>

#include "app/KeyValueStore.h"
#include "foundation/Log.h"
#include "online/services/StringCipher.h"
#include "online/services/UniqueId.h"
#include "online/services/UserAgent.h"
#include "online/services/WebRequest.h"

namespace CorvaneNet::Network {

using Foundation::KeyValueStore;
using Orvo::GameLogTags;
using Orvo::Log;

int OAuthGate::s_nextCallbackId = 0;

namespace {

std::string Json(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

std::shared_ptr<const OAuthError> MakeError(const char* error, int status, const char* description)
{
    return std::make_shared<OAuthError>(error, status, description);
}

// Error lines carry the error's name and status; the description only when it is the transport's own text,
// since a description read from a reply body may quote the account's personal data.
nlohmann::json WithFailure(nlohmann::json table, const OAuthError& e)
{
    table["status"] = e.status;
    table["error"] = e.error;
    if (e.error == WebError::kError) table["error_description"] = e.error_description;
    return table;
}

constexpr const char* kNoPrivateTokenDescription = "The OAuthGate required a private token but silently failed.";

}  // namespace

// --- sender ---

void OAuthRequestSender::Send(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
                              OAuthCallback onComplete)
{
    WebRequest request;
    request.Url = url;
    request.Method = "POST";
    request.Headers = {{"User-Agent", UserAgent::GetUserAgent()},
                       {"Cache-Control", "no-cache"},
                       {"Content-Type", "application/x-www-form-urlencoded"}};
    request.Body = WebRequest::FormEncode(fields);
    request.Verifier = std::make_shared<CertificateVerifier>(m_PinPublicKeys);
    std::weak_ptr<bool> alive = m_Alive;
    request.Send([this, alive, onComplete = std::move(onComplete)](const WebRequestResult& result) {
        if (alive.expired()) return;
        DataAsText = result.Body.value_or(std::string());
        if (result.ConnectionError || result.ProtocolError || result.StatusCode < 200 || result.StatusCode > 299) {
            onComplete(std::make_shared<OAuthError>(WebError::kError, static_cast<int>(result.StatusCode),
                                                    result.Error.empty() ? "request failed" : result.Error));
            return;
        }
        std::shared_ptr<OAuthError> body = OAuthError::FromJson(DataAsText);
        if (!body) {
            onComplete(std::make_shared<OAuthError>(WebError::kError, static_cast<int>(result.StatusCode),
                                                    "The token reply is not JSON"));
            return;
        }
        if (!body->error.empty()) {
            onComplete(body);
            return;
        }
        onComplete(nullptr);
    });
}

// --- gate ---

OAuthGate::OAuthGate(std::shared_ptr<NetworkParameters> networkParameters)
    : m_NetworkParameters(std::move(networkParameters)),
      m_PublicSender(m_NetworkParameters ? m_NetworkParameters->RestAPIPinPublicKeys : std::vector<std::string>{}),
      m_PrivateSender(m_NetworkParameters ? m_NetworkParameters->RestAPIPinPublicKeys : std::vector<std::string>{})
{
    if (!m_NetworkParameters)
        Log::Error("Value cannot be null. (Parameter 'networkParameters')", GameLogTags::Authentication);
    m_SSOHandler = [](SSOAuthenticate, OnSSOSucceeded, AbortSSO onSSOAbort, const std::string&) {
        // Stands until the interface installs the sign-in pages.
        Log::Warning("No sign-in pages are available", GameLogTags::Authentication);
        onSSOAbort();
    };
}

std::string OAuthGate::TokenUrl() const { return m_NetworkParameters->RestAPIBaseUrl() + kTokenPath; }

nlohmann::json OAuthGate::LogTable(const char* grantType) const
{
    return nlohmann::json{
        {"grant_type", grantType}, {"client_id", m_NetworkParameters->RestAPIClientId()}, {"url", TokenUrl()}};
}

const AuthenticationTokens* OAuthGate::Preferred() const
{
    if (_PrivateAuthenticationTokens) return &*_PrivateAuthenticationTokens;
    if (_PublicAuthenticationTokens) return &*_PublicAuthenticationTokens;
    return nullptr;
}

std::optional<std::string> OAuthGate::AccessToken() const
{
    const AuthenticationTokens* t = Preferred();
    return t ? std::optional<std::string>(t->access_token) : std::nullopt;
}

int OAuthGate::TokenLifeSpan() const
{
    const AuthenticationTokens* t = Preferred();
    return t ? t->expires_in : -1;
}

AuthenticationTokens::Clock::time_point OAuthGate::TokenExpirationDate() const
{
    const AuthenticationTokens* t = Preferred();
    return t ? t->expirationDate : AuthenticationTokens::Now();
}

std::optional<std::string> OAuthGate::TokenScope() const
{
    const AuthenticationTokens* t = Preferred();
    if (!t || t->HasExpired()) return std::nullopt;
    return t->scope;
}

bool OAuthGate::HasPublicToken() const
{
    const AuthenticationTokens* t = Preferred();
    return t && t->HasPublicToken();
}

bool OAuthGate::HasPrivateToken() const
{
    const AuthenticationTokens* t = Preferred();
    return t && t->HasPrivateToken();
}

bool OAuthGate::CancelAccessTokenRequest(int callbackId)
{
    if (m_PrivateWaiters.erase(callbackId)) return true;
    return m_PublicWaiters.erase(callbackId) > 0;
}

// --- public scope ---

std::optional<int> OAuthGate::GetPublicAccessToken(OAuthCallback onComplete)
{
    if (!IsValid()) {
        if (onComplete) onComplete(MakeError(WebError::kError, -1, "The OAuthGate has no NetworkParameters"));
        return std::nullopt;
    }
    if (HasPublicToken()) {
        if (onComplete) onComplete(nullptr);
        return std::nullopt;
    }
    int id = s_nextCallbackId++;
    bool wasEmpty = m_PublicWaiters.empty();
    m_PublicWaiters[id] = std::move(onComplete);
    if (wasEmpty) RequestPublicToken();
    return id;
}

void OAuthGate::RequestPublicToken()
{
    nlohmann::json table = LogTable("client_credentials");
    Log::Info("Getting public access token" + Json(table), GameLogTags::Authentication);
    m_IsRetrievingPublicToken = true;
    std::weak_ptr<bool> alive = m_Alive;
    m_PublicSender.Send(TokenUrl(),
                        {{"grant_type", "client_credentials"},
                         {"client_id", m_NetworkParameters->RestAPIClientId()},
                         {"client_secret", m_NetworkParameters->RestAPIClientSecret()}},
                        [this, alive, table](std::shared_ptr<const OAuthError> error) mutable {
                            if (alive.expired()) return;
                            m_IsRetrievingPublicToken = false;
                            std::optional<AuthenticationTokens> tokens;
                            if (!error) {
                                tokens = AuthenticationTokens::FromJson(m_PublicSender.DataAsText);
                                if (!tokens) error = MakeError(WebError::kError, 200, "The token reply holds no token");
                            }
                            if (!error) {
                                _PublicAuthenticationTokens = tokens;
                                table["expires_in"] = tokens->expires_in;
                                table["scope"] = tokens->scope;
                                Log::Info("Public access token success" + Json(table), GameLogTags::Authentication);
                            } else {
                                Log::Error("Public access token failure" + Json(WithFailure(table, *error)),
                                           GameLogTags::Authentication);
                            }
                            Flush(Scope::Public, error);
                        });
}

// --- private scope ---

std::optional<int> OAuthGate::GetPrivateAccessToken(bool silentFailure, OAuthCallback onComplete)
{
    if (!IsValid()) {
        if (onComplete) onComplete(MakeError(WebError::kError, -1, "The OAuthGate has no NetworkParameters"));
        return std::nullopt;
    }
    // The account's details fetched right after a grant use the grant's token, whatever its reply said of its
    // scope or lifetime: queued, that fetch would wait behind the very sign-in that waits for it.
    if (HasPrivateToken() || (m_PostProcessing && _PrivateAuthenticationTokens)) {
        if (onComplete) onComplete(nullptr);
        return std::nullopt;
    }
    Log::Info("Looking for a private access token...", GameLogTags::Authentication);
    int id = s_nextCallbackId++;
    bool wasEmpty = m_PrivateWaiters.empty();
    m_PrivateWaiters[id] = std::move(onComplete);
    if (wasEmpty) {
        std::optional<std::string> refreshToken = RefreshToken();
        if (refreshToken) {
            Refresh(*refreshToken, silentFailure);
        } else if (silentFailure) {
            Log::Info("Silently failed to find a private access token", GameLogTags::Authentication);
            Flush(Scope::Private, MakeError("no_private_token", -1, kNoPrivateTokenDescription));
            return std::nullopt;
        } else {
            _isRefreshingToken = false;
            OpenSignInPages();
        }
    }
    return id;
}

void OAuthGate::OpenSignInPages()
{
    std::weak_ptr<bool> alive = m_Alive;
    SSOAuthenticate authenticate = [this, alive](const std::string& login, const std::string& password,
                                                 OAuthCallback onComplete) {
        if (!alive.expired()) PasswordGrant(login, password, std::move(onComplete));
    };
    OnSSOSucceeded succeeded = [this, alive] {
        if (!alive.expired()) OnSignInSucceeded();
    };
    AbortSSO aborted = [this, alive] {
        if (!alive.expired()) OnSignInAborted();
    };
    std::string connectPath = ConnectPath.value_or(std::string());
    ConnectPath.reset();
    if (!m_SSOHandler) {
        Log::Error("SetSSOHandler() must be called first with a valid SSO starter function",
                   GameLogTags::Authentication);
        OnSignInAborted();
        return;
    }
    m_SSOHandler(authenticate, succeeded, aborted, connectPath);
}

void OAuthGate::Refresh(const std::string& refreshToken, bool silentFailure)
{
    if (refreshToken.empty()) {
        Log::Error("Impossible to authenticate without a refresh token", GameLogTags::Authentication);
        Flush(Scope::Private, MakeError("no_private_token", -1, kNoPrivateTokenDescription));
        return;
    }
    nlohmann::json table = LogTable("refresh_token");
    Log::Info("Requesting an access token by refresh token" + Json(table), GameLogTags::Authentication);
    m_IsRetrievingPrivateToken = true;
    _isRefreshingToken = true;
    std::weak_ptr<bool> alive = m_Alive;
    m_PrivateSender.Send(
        TokenUrl(),
        {{"grant_type", "refresh_token"},
         {"client_id", m_NetworkParameters->RestAPIClientId()},
         {"client_secret", m_NetworkParameters->RestAPIClientSecret()},
         {"refresh_token", refreshToken}},
        [this, alive, table, silentFailure](std::shared_ptr<const OAuthError> error) mutable {
            if (alive.expired()) return;
            std::optional<AuthenticationTokens> tokens;
            if (!error) {
                tokens = AuthenticationTokens::FromJson(m_PrivateSender.DataAsText);
                if (!tokens) error = MakeError(WebError::kError, 200, "The token reply holds no token");
            }
            if (!error) {
                _PrivateAuthenticationTokens = tokens;
                StoreRefreshToken();
                table["expires_in"] = tokens->expires_in;
                table["scope"] = tokens->scope;
                Log::Info("Authentication successful" + Json(table), GameLogTags::Authentication);
                PostProcess(!silentFailure);
            } else {
                Log::Error("Private access token failure" + Json(WithFailure(table, *error)),
                           GameLogTags::Authentication);
                if (error->status > 399) DeleteStoredRefreshToken();
                if (silentFailure) {
                    Log::Warning("Silently failed to find a private access token", GameLogTags::Authentication);
                    Flush(Scope::Private, MakeError("no_private_token", -1, kNoPrivateTokenDescription));
                } else {
                    OpenSignInPages();
                }
            }
            m_IsRetrievingPrivateToken = false;
        });
}

void OAuthGate::PasswordGrant(const std::string& login, const std::string& password, OAuthCallback onComplete)
{
    // The user name stays out of the log table: it is personal data.
    nlohmann::json table = LogTable("password");
    Log::Info("Getting private access token" + Json(table), GameLogTags::Authentication);
    _logParamsForPrivateToken = table;
    m_IsRetrievingPrivateToken = true;
    std::weak_ptr<bool> alive = m_Alive;
    m_PrivateSender.Send(TokenUrl(),
                         {{"grant_type", "password"},
                          {"client_id", m_NetworkParameters->RestAPIClientId()},
                          {"username", login},
                          {"client_secret", m_NetworkParameters->RestAPIClientSecret()},
                          {"password", password}},
                         [alive, onComplete = std::move(onComplete)](std::shared_ptr<const OAuthError> error) {
                             if (alive.expired()) return;
                             if (onComplete) onComplete(error);
                         });
}

void OAuthGate::OnSignInSucceeded()
{
    std::optional<AuthenticationTokens> tokens = AuthenticationTokens::FromJson(m_PrivateSender.DataAsText);
    if (!tokens) {
        Log::Error("Private access token failure" +
                       Json(WithFailure(_logParamsForPrivateToken,
                                        OAuthError(WebError::kError, -1, "The token reply holds no token"))),
                   GameLogTags::Authentication);
        m_IsRetrievingPrivateToken = false;
        Flush(Scope::Private, MakeError(WebError::kError, -1, "The token reply holds no token"));
        return;
    }
    _PrivateAuthenticationTokens = tokens;
    StoreRefreshToken();
    nlohmann::json table = _logParamsForPrivateToken;
    table["expires_in"] = tokens->expires_in;
    table["scope"] = tokens->scope;
    Log::Info("Private access token success" + Json(table), GameLogTags::Authentication);
    m_IsRetrievingPrivateToken = false;
    PostProcess(true);
}

void OAuthGate::OnSignInAborted()
{
    auto error = MakeError("aborted_by_user", -1, "User didn't complete the SSO");
    nlohmann::json table = {
        {"status", -1}, {"error", "aborted_by_user"}, {"error_description", "User didn't complete the SSO"}};
    Log::Warning("Private access token failure" + Json(table), GameLogTags::Authentication);
    m_IsRetrievingPrivateToken = false;
    Flush(Scope::Private, error);
}

void OAuthGate::PostProcess(bool checkEmailValidity)
{
    std::weak_ptr<bool> alive = m_Alive;
    m_PostProcessing = true;
    UpdateUserDetails(
        [this, alive] {
            if (alive.expired()) return;
            m_PostProcessing = false;
            Flush(Scope::Private, nullptr);
        },
        checkEmailValidity);
}

namespace {
std::string LocalTimeText(AuthenticationTokens::Clock::time_point when)
{
    std::time_t t = AuthenticationTokens::Clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    std::ostringstream out;
    out << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
    return out.str();
}
std::optional<AuthenticationTokens::Clock::time_point> ReadLocalTime(const std::string& text)
{
    std::tm local{};
    std::istringstream in(text);
    in >> std::get_time(&local, "%Y-%m-%d %H:%M:%S");
    if (in.fail()) return std::nullopt;
    local.tm_isdst = -1;
    std::time_t t = std::mktime(&local);
    if (t == -1) return std::nullopt;
    return AuthenticationTokens::Clock::from_time_t(t);
}
}  // namespace

void OAuthGate::UpdateUserDetails(std::function<void()> onComplete, bool checkEmailValidity)
{
    auto complete = [onComplete] {
        if (onComplete) onComplete();
    };
    if (!m_UserDetailsFetcher) {
        complete();
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    m_UserDetailsFetcher([this, alive, complete, checkEmailValidity](const UserDetailsFetch& fetch) {
        if (alive.expired()) return;
        if (fetch.Error) {
            if (!_isRefreshingToken) {
                Log::Error("Unable to retrieve the UserDetails", GameLogTags::Authentication);
                if (m_DetailsFailureNotice) m_DetailsFailureNotice();
            }
            complete();
            return;
        }
        m_UserDetails = fetch.User;
        m_LatestLoginName = fetch.LoginName;
        OnUserDetailsUpdated.Raise(m_UserDetails);
        if (!checkEmailValidity || !fetch.EmailValid.has_value() || *fetch.EmailValid) {
            complete();
            return;
        }
        auto now = AuthenticationTokens::Now();
        std::optional<AuthenticationTokens::Clock::time_point> shown;
        if (KeyValueStore::HasKey(kUpdateEmailPopUpDisplayDateKey))
            shown = ReadLocalTime(KeyValueStore::GetString(kUpdateEmailPopUpDisplayDateKey, ""));
        if (shown && now - *shown < std::chrono::hours(24 * 7)) {
            complete();
            return;
        }
        if (!m_UpdateEmailPopUpOpener) {
            complete();
            return;
        }
        KeyValueStore::SetString(kUpdateEmailPopUpDisplayDateKey, LocalTimeText(now));
        KeyValueStore::Save();
        m_UpdateEmailPopUpOpener([this, alive, complete](bool updated) {
            if (alive.expired()) return;
            if (!updated) {
                complete();
                return;
            }
            m_UserDetailsFetcher([this, alive, complete](const UserDetailsFetch& again) {
                if (alive.expired()) return;
                if (!again.Error) {
                    m_UserDetails = again.User;
                    m_LatestLoginName = again.LoginName;
                    OnUserDetailsUpdated.Raise(m_UserDetails);
                }
                complete();
            });
        });
    });
}

void OAuthGate::LogOut()
{
    _PrivateAuthenticationTokens.reset();
    m_UserDetails.reset();
    OnUserDetailsUpdated.Raise(nullptr);
    DeleteStoredRefreshToken();
    if (m_LoggedOutHandler) m_LoggedOutHandler();
}

// --- flush ---

void OAuthGate::Flush(Scope scope, std::shared_ptr<const OAuthError> outcome)
{
    if (m_Flushing) {
        // A waiter's callback ended a request of its own: that flush runs once this one is done.
        m_PendingFlushes.emplace_back(scope, std::move(outcome));
        return;
    }
    m_Flushing = true;
    std::vector<std::pair<Scope, std::shared_ptr<const OAuthError>>> work{{scope, std::move(outcome)}};
    while (!work.empty()) {
        auto [s, result] = work.front();
        work.erase(work.begin());
        // Taken out first, so that a waiter asking again starts a new request instead of being lost.
        WaiterTable waiters;
        waiters.swap(s == Scope::Public ? m_PublicWaiters : m_PrivateWaiters);
        for (auto& [id, callback] : waiters) {
            if (!callback) continue;
            try {
                callback(result);
            } catch (const std::exception& e) {
                nlohmann::json members = result ? result->Members() : nlohmann::json::object();
                Log::Error("OAuthGate was executing callbacks (with attached error) when something bad happened" +
                               Json(members),
                           GameLogTags::Authentication);
                Log::Fatal(e.what(), GameLogTags::Authentication);
            }
        }
        for (auto& p : m_PendingFlushes) work.push_back(std::move(p));
        m_PendingFlushes.clear();
    }
    m_Flushing = false;
}

// --- refresh-token storage ---

std::optional<std::string> OAuthGate::RefreshToken() const
{
    if (_PrivateAuthenticationTokens && !_PrivateAuthenticationTokens->refresh_token.empty())
        return _PrivateAuthenticationTokens->refresh_token;
    if (!KeyValueStore::HasKey(kRefreshTokensKey)) return std::nullopt;
    std::string stored = KeyValueStore::GetString(kRefreshTokensKey, "");
    std::optional<std::string> token = Utils::StringCipher::Decrypt(stored, Utils::UniqueId::GetUniqueId());
    if (!token || token->empty()) {
        Log::Warning("The stored refresh token cannot be read; signing in again", GameLogTags::Authentication);
        return std::nullopt;
    }
    return token;
}

void OAuthGate::StoreRefreshToken()
{
    if (!_PrivateAuthenticationTokens || _PrivateAuthenticationTokens->refresh_token.empty()) return;
    KeyValueStore::SetString(
        kRefreshTokensKey,
        Utils::StringCipher::Encrypt(_PrivateAuthenticationTokens->refresh_token, Utils::UniqueId::GetUniqueId()));
    KeyValueStore::Save();
}

void OAuthGate::DeleteStoredRefreshToken()
{
    KeyValueStore::DeleteKey(kRefreshTokensKey);
    KeyValueStore::Save();
}

}  // namespace CorvaneNet::Network
