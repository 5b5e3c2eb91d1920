/*
 * Carries a web API call from its arguments to one classified result. Run stops at an argument
 * error or asks the gate for a token; Send then issues the request, and its reply handler fills
 * the response and the status flags before it calls onDone. Both callbacks hold the object through
 * a shared pointer where one owns it, and check a liveness marker before touching members. Page
 * links enter at Send directly and overwrite the same response, so one object should have one
 * request under way at a time.
 */
#include "online/services/Endpoint.h"

#include "foundation/Log.h"
#include "online/services/UserAgent.h"

namespace CorvaneNet::Network::RestApi {

using Orvo::GameLogTags;
using Orvo::Log;

namespace {
// Invalid UTF-8 is replaced rather than reported by an exception, so neither logging nor building
// a body throws on it.
std::string Json(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// Query values may be personal data (a searched e-mail address): the log shows their names only.
std::string LoggedUrl(const std::string& url)
{
    auto q = url.find('?');
    if (q == std::string::npos) return url;
    std::string out = url.substr(0, q + 1);
    std::size_t start = q + 1;
    // The bound includes size() because a URL ending in "?" or "&" leaves an empty last part.
    // "/games?y=2020&o=1" becomes "/games?y=*&o=*".
    while (start <= url.size()) {
        auto end = url.find('&', start);
        std::string part = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto eq = part.find('=');
        out += (eq == std::string::npos ? part : part.substr(0, eq) + "=*");
        if (end == std::string::npos) break;
        out += "&";
        start = end + 1;
    }
    return out;
}

// Secrets and personal data never reach the log.
constexpr const char* kUnloggedParameters[] = {"password", "access_token", "client_secret", "refresh_token",
                                               "email",    "name",         "birthday",      "zipcode"};
}  // namespace

// A null gate or null parameters are recorded, not thrown, and Run reports them. Both are held as
// plain pointers, so they must outlive the call. The first recorded error wins, so a later one
// from a derived constructor does not replace it.
BaseEndpoint::BaseEndpoint(bool mustUsePrivateScope, OAuthGate* oauthGate)
    : _MustUsePrivateScope(mustUsePrivateScope),
      _OAuthGate(oauthGate),
      _NetworkParameters(oauthGate ? oauthGate->GetNetworkParameters() : nullptr)
{
    if (!_OAuthGate) SetArgumentError("'oauthGate' must not be null");
    else if (!_NetworkParameters) SetArgumentError("'networkParameters' must not be null");
}

std::string BaseEndpoint::Query(const std::vector<std::pair<std::string, std::optional<std::string>>>& parts)
{
    std::string out;
    for (const auto& [name, value] : parts) {
        // An absent value drops the whole pair, while a present but empty one still gives "name=".
        if (!value) continue;
        out += out.empty() ? "?" : "&";
        out += Escape(name) + "=" + Escape(*value);
    }
    return out;
}

// Cancels only a pending token request. Once the token has arrived the id is cleared, and a web
// request already sent goes on to its callback.
void BaseEndpoint::Abort()
{
    if (_getTokenCallbackId && _OAuthGate) _OAuthGate->CancelAccessTokenRequest(*_getTokenCallbackId);
    _getTokenCallbackId.reset();
}

// Gives null, where shared_from_this would throw, for an object that no shared pointer owns.
std::shared_ptr<BaseEndpoint> BaseEndpoint::KeepAlive() { return weak_from_this().lock(); }

std::string BaseEndpoint::FullUrl() const
{
    // Needs _NetworkParameters for a relative path, which holds because Run turns away a call with
    // an argument error first.
    if (_URL.rfind("http", 0) == 0) return _URL;
    return _NetworkParameters->RestAPIBaseUrl() + _URL;
}

WebErrorPtr BaseEndpoint::_ParseError()
{
    std::string body = _HTTPResponse.DataAsText();
    auto parsed = ApiResponseError::FromJson(body);
    if (!parsed) {
        // Only the size: the body may quote the account's data.
        Log::Error(Json({{"Json", std::to_string(body.size()) + " bytes that are not JSON"}}), GameLogTags::RestAPI);
        // With null the caller falls back to the general request failure, which carries the HTTP
        // status.
        return nullptr;
    }
    return parsed;
}

std::optional<std::string> BaseEndpoint::_SetRequestParameters()
{
    if (!_Parameters) return std::nullopt;
    return Json(*_Parameters);
}

void BaseEndpoint::Run(std::function<void(WebErrorPtr)> onDone)
{
    if (m_ArgumentError) {
        Log::Error(*m_ArgumentError, GameLogTags::RestAPI);
        onDone(std::make_shared<WebError>(kInvalidArgumentError, -1));
        return;
    }
    auto self = KeepAlive();
    // The marker belongs to the object, so it expires on destruction. It covers an object without
    // a shared owner, for which self is null and keeps nothing alive.
    std::weak_ptr<bool> alive = m_Alive;
    auto onToken = [this, self, alive, onDone](std::shared_ptr<const OAuthError> tokenError) {
        if (alive.expired()) return;
        // The token request is over, so a later Abort has nothing left to cancel.
        _getTokenCallbackId.reset();
        if (tokenError) {
            onDone(tokenError);
            return;
        }
        Send(FullUrl(), onDone);
    };
    _getTokenCallbackId = _MustUsePrivateScope ? _OAuthGate->GetPrivateAccessToken(SilentFailure, onToken)
                                               : _OAuthGate->GetPublicAccessToken(onToken);
}

bool BaseEndpoint::IsApiUrl(const std::string& url) const
{
    const std::string origin = WebRequest::Origin(url);
    // Both conditions must hold: if the configured base URL is itself not https, every request is
    // refused.
    return origin.rfind("https://", 0) == 0 && origin == WebRequest::Origin(_NetworkParameters->RestAPIBaseUrl());
}

void BaseEndpoint::Send(const std::string& url, std::function<void(WebErrorPtr)> onDone)
{
    // The bearer token goes to the configured API host over https, and nowhere else: a page link that leads
    // elsewhere is refused rather than followed.
    if (!IsApiUrl(url)) {
        Log::Error(Json({{"url", LoggedUrl(url)}, {"error", "not the API host over https; not sent"}}),
                   GameLogTags::RestAPI);
        if (onDone) onDone(std::make_shared<WebError>(kInvalidArgumentError, -1));
        return;
    }
    WebRequest request;
    request.Url = url;
    request.Method = _HttpMethod;
    // The token is read at the time of sending, so a page link followed later uses the one then
    // current. Without a token the header is left out.
    if (auto token = _OAuthGate->AccessToken(); token && !token->empty())
        request.Headers.emplace_back("Authorization", "bearer " + *token);
    request.Headers.emplace_back("User-Agent", UserAgent::GetUserAgent());
    // Only these verbs carry a body; for a GET, _Parameters are logged but not sent.
    if (_HttpMethod == "POST" || _HttpMethod == "PUT" || _HttpMethod == "DELETE" || _HttpMethod == KHttpVervPatch) {
        request.Headers.emplace_back("Cache-Control", "no-cache");
        request.Headers.emplace_back("Content-Type", _usePutAsPatch && _HttpMethod == "PUT"
                                                         ? "application/prs.vyq-online-features-patch+json"
                                                         : "application/json; charset=UTF-8");
        request.Body = _SetRequestParameters();
    }
    request.Verifier = std::make_shared<CertificateVerifier>(_NetworkParameters->RestAPIPinPublicKeys);
    LogSending(url);
    // The object may already have finished an earlier request, so Succeeded() must be false again
    // until the new reply is in.
    m_Finished = false;
    auto self = KeepAlive();
    std::weak_ptr<bool> alive = m_Alive;
    request.Send([this, self, alive, url, onDone](const WebRequestResult& result) {
        if (alive.expired()) return;
        // The flags, body and status must all be set before Succeeded() reads them, and before
        // onDone, whose receivers read the body from _HTTPResponse.
        m_Finished = true;
        m_ConnectionError = result.ConnectionError;
        m_ProtocolError = result.ProtocolError;
        _HTTPResponse.Handler = result.Body;
        _HTTPResponse.StatusCode = static_cast<int>(result.StatusCode);
        if (Succeeded()) {
            LogCompletion(url, nullptr);
            onDone(nullptr);
            return;
        }
        WebErrorPtr error;
        if (!_HTTPResponse.DataAsText().empty()) {
            error = _ParseError();
            // An error record without an error code says too little and counts as none. A 404 with
            // such a record, or with an empty body, ends as request_failure with status 404.
            if (error && error->error.empty()) error = nullptr;
        }
        if (!error) error = std::make_shared<WebError>(kRequestFailureError, _HTTPResponse.StatusCode);
        LogCompletion(url, error.get());
        onDone(error);
    });
}

void BaseEndpoint::LogSending(const std::string& url) const
{
    nlohmann::json parameters = nlohmann::json::object();
    if (_Parameters && _Parameters->is_object()) {
        // The names are erased from a copy, so the body sent keeps them. Only top-level keys are
        // matched: a new secret parameter must be added to the list, and a nested one would need
        // more than that.
        parameters = *_Parameters;
        for (const char* secret : kUnloggedParameters) parameters.erase(secret);
    }
    Log::Info(Json({{"url", LoggedUrl(url)}, {"method", _HttpMethod}, {"parameters", parameters}}),
              GameLogTags::RestAPI);
}

void BaseEndpoint::LogCompletion(const std::string& url, const WebError* error) const
{
    nlohmann::json line = {{"url", LoggedUrl(url)},
                           {"method", _HttpMethod},
                           {"http_status", _HTTPResponse.Handler ? std::to_string(_HTTPResponse.StatusCode) : "null"}};
    if (!error) {
        // Reply bodies are logged by size only.
        line["result"] = std::to_string(_HTTPResponse.DataAsText().size()) + " bytes";
        Log::Info(Json(line), GameLogTags::RestAPI);
    } else {
        line["error"] = error->Members(std::set<std::string>{"error_description"});
        Log::Error(Json(line), GameLogTags::RestAPI);
    }
}

}  // namespace CorvaneNet::Network::RestApi
