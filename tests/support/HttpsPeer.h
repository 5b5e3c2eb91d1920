// A loopback HTTPS peer for the web tests: a certificate made at start-up, the OAuth token endpoint, scripted
// replies with delays, and a record of every request received.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace SolwendTest {

struct HttpRequest {
    std::string Method;
    std::string Target;                          // path and query as sent
    std::string Path;                            // without the query
    std::map<std::string, std::string> Headers;  // names in lower case
    std::string Body;
    std::string Header(const std::string& lowerName) const
    {
        auto it = Headers.find(lowerName);
        return it == Headers.end() ? std::string() : it->second;
    }
    bool HasHeader(const std::string& lowerName) const { return Headers.count(lowerName) != 0; }
    // The form fields of an "application/x-www-form-urlencoded" body, decoded.
    std::map<std::string, std::string> FormFields() const;
};

struct HttpReply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    double DelaySeconds = 0;
};

class HttpsPeer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    // Plain HTTP when tls is false (for probes that carry no pinning).
    explicit HttpsPeer(bool tls = true);
    ~HttpsPeer();
    // Closes the port and every open connection (the destructor does it too).
    void Stop();
    HttpsPeer(const HttpsPeer&) = delete;
    HttpsPeer& operator=(const HttpsPeer&) = delete;

    int Port() const { return m_Port; }
    std::string BaseUrl() const
    {
        return (m_Tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(m_Port);
    }
    // The certificate's public key as upper-case hex of its DER form (PKCS #1 for this RSA key).
    const std::string& PublicKeyHex() const { return m_PublicKeyHex; }
    // The certificate in DER form.
    std::vector<std::uint8_t> CertificateDer() const;

    // Replies for (method, path without query); a later route for the same pair replaces the earlier one.
    void Route(const std::string& method, const std::string& path, HttpReply reply);
    void Route(const std::string& method, const std::string& path, Handler handler);

    // Answers every request that no route names (the token endpoint keeps its own answer).
    void Fallback(Handler handler);

    std::vector<HttpRequest> Requests() const;
    std::size_t CountRequests(const std::string& path) const;
    void ClearRequests();

    // The token endpoint "/main/v2/oauth/token", served unless a route replaces it.
    struct TokenEndpoint {
        std::string ClientId = "solwend-client";
        std::string ClientSecret = "client-secret-value";
        std::map<std::string, std::string> Users = {{"ada@example.org", "correct horse"}};
        int ExpiresIn = 3600;
        // Delay of each grant's reply, by grant type.
        std::map<std::string, double> Delays;
        // When set, refresh grants fail with this status and an "invalid_grant" body.
        int RefreshFailureStatus = 0;
        // Every token handed out, so tests can look for them in logs.
        std::vector<std::string> IssuedTokens;
        std::set<std::string> ValidRefreshTokens;
        int Counter = 0;
    };
    // Locked access to the token endpoint's settings and record.
    void WithTokenEndpoint(const std::function<void(TokenEndpoint&)>& fn);
    // Accepts a refresh token as if this peer had issued it (a previous run's sign-in).
    void AddValidRefreshToken(const std::string& token);

private:
    void AcceptLoop();
    void Serve(int fd);
    HttpReply Dispatch(const HttpRequest& request);
    HttpReply TokenReply(const HttpRequest& request);
    void Sleep(double seconds);

    bool m_Tls = true;
    void* m_Ctx = nullptr;  // SSL_CTX
    int m_ListenFd = -1;
    int m_Port = 0;
    std::string m_PublicKeyHex;
    std::atomic<bool> m_Stop{false};
    std::thread m_AcceptThread;
    mutable std::mutex m_Lock;
    std::condition_variable m_StopSignal;
    std::vector<std::thread> m_Workers;
    std::map<std::string, Handler> m_Routes;
    Handler m_Fallback;
    std::vector<HttpRequest> m_Requests;
    TokenEndpoint m_Token;
};

}  // namespace SolwendTest
