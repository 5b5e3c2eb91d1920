/*
 * Runs a small HTTP/1.1 server on a loopback port, with or without TLS, giving each connection its
 * own thread and one request. AcceptLoop hands the accepted socket to Serve, which parses the
 * request, records it, asks Dispatch for a reply, waits out the reply's delay and writes it.
 * Dispatch tries the scripted routes, then the built-in token endpoint, then the fallback, and
 * ends in a 404. Routes, requests, token state and the worker list share m_Lock, which is not
 * recursive, so handlers run with it released. Stop must end the threads before the TLS context is
 * freed.
 */
#include "support/HttpsPeer.h"
#include "support/SelfSignedCredentials.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace SolwendTest {

namespace {

// Decodes one name or value of a form body: "a%2Bb+c" becomes "a+b c". A '%' with fewer than two
// characters after it is copied as it stands.
std::string UrlDecode(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') out += ' ';
        else if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else out += s[i];
    }
    return out;
}

const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    default: return "Status";
    }
}

// One certificate and key serve all peers of the process. They are made on the first call, and C++
// runs that initialisation once even when threads race for it. Peers therefore share one public
// key, so a pin taken from one also fits another.
const SelfSignedCredentials& SharedCredentials()
{
    static const SelfSignedCredentials credentials = MakeSelfSignedCredentials(1);
    return credentials;
}

}  // namespace

std::vector<std::uint8_t> HttpsPeer::CertificateDer() const
{
    X509* cert = SharedCredentials().Cert;
    // With no buffer, i2d_X509 only returns the encoded length. The second call writes the bytes
    // and moves its pointer past them, which is why it gets the copy p.
    int n = i2d_X509(cert, nullptr);
    std::vector<std::uint8_t> der(static_cast<std::size_t>(n > 0 ? n : 0));
    unsigned char* p = der.data();
    i2d_X509(cert, &p);
    return der;
}

// For "a=1&b=x+y" the first pass takes "a=1" and moves start to 4. The second finds no '&', takes
// the rest and sets start to 10, past the size of 9, which ends the loop. A repeated name keeps
// its last value, and a pair without '=' is dropped.
std::map<std::string, std::string> HttpRequest::FormFields() const
{
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start <= Body.size() && !Body.empty()) {
        std::size_t end = Body.find('&', start);
        if (end == std::string::npos) end = Body.size();
        std::string pair = Body.substr(start, end - start);
        std::size_t eq = pair.find('=');
        // The pair is split before it is decoded, so an escaped '&' or '=' inside a value does not
        // cut it.
        if (eq != std::string::npos) fields[UrlDecode(pair.substr(0, eq))] = UrlDecode(pair.substr(eq + 1));
        start = end + 1;
    }
    return fields;
}

HttpsPeer::HttpsPeer(bool tls) : m_Tls(tls)
{
    const SelfSignedCredentials& cred = SharedCredentials();
    m_PublicKeyHex = cred.PublicKeyHex;
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    // The context takes its own references to the certificate and key, so freeing it in the
    // destructor leaves the shared credentials alive for other peers.
    SSL_CTX_use_certificate(ctx, cred.Cert);
    SSL_CTX_use_PrivateKey(ctx, cred.Key);
    m_Ctx = ctx;

    m_ListenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(m_ListenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so several peers can run at once; getsockname below
    // reads back which one it was.
    addr.sin_port = 0;
    if (::bind(m_ListenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_ListenFd, 64) != 0)
        throw std::runtime_error("HttpsPeer: cannot listen on 127.0.0.1");
    socklen_t len = sizeof addr;
    ::getsockname(m_ListenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_Port = ntohs(addr.sin_port);
    // Started last: the loop uses the listening socket, and its workers use the TLS context.
    m_AcceptThread = std::thread([this] { AcceptLoop(); });
}

HttpsPeer::~HttpsPeer()
{
    Stop();
    SSL_CTX_free(static_cast<SSL_CTX*>(m_Ctx));
}

// A second call returns at once, because the descriptor is set to -1 at the end; the destructor
// can thus follow an explicit Stop.
void HttpsPeer::Stop()
{
    if (m_ListenFd < 0) return;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        // Set under the lock so that a worker in Sleep cannot test the flag, miss the notification
        // and then wait out its full delay.
        m_Stop = true;
    }
    m_StopSignal.notify_all();
    ::shutdown(m_ListenFd, SHUT_RDWR);
    // The accept thread is joined before the workers are collected, so no worker can be added
    // after the swap below.
    m_AcceptThread.join();
    ::close(m_ListenFd);
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        // The threads are moved out and joined without the lock, since a worker takes m_Lock to
        // record and dispatch its request; joining under it would deadlock.
        workers.swap(m_Workers);
    }
    for (auto& w : workers) w.join();
    m_ListenFd = -1;
}

void HttpsPeer::AcceptLoop()
{
    while (!m_Stop) {
        pollfd p{m_ListenFd, POLLIN, 0};
        // The 50 ms limit makes the loop look at m_Stop again even when nobody connects.
        if (::poll(&p, 1, 50) <= 0) continue;
        int fd = ::accept(m_ListenFd, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Workers.emplace_back([this, fd] { Serve(fd); });
    }
}

// Waits for the reply's delay, but Stop cuts it short. The wait releases m_Lock, so a delayed
// reply does not hold up other requests.
void HttpsPeer::Sleep(double seconds)
{
    if (seconds <= 0) return;
    std::unique_lock<std::mutex> lock(m_Lock);
    m_StopSignal.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_Stop.load(); });
}

void HttpsPeer::Serve(int fd)
{
    SSL* ssl = nullptr;
    if (m_Tls) {
        ssl = SSL_new(static_cast<SSL_CTX*>(m_Ctx));
        SSL_set_fd(ssl, fd);
        // The handshake runs on the worker's thread, so a slow client does not block accepting. A
        // client that rejects the certificate ends here and leaves no recorded request.
        if (SSL_accept(ssl) <= 0) {
            SSL_free(ssl);
            ::close(fd);
            return;
        }
    }
    auto readSome = [&](char* b, int n) { return ssl ? SSL_read(ssl, b, n) : static_cast<int>(::read(fd, b, n)); };
    auto writeAll = [&](const std::string& out) {
        if (ssl) SSL_write(ssl, out.data(), static_cast<int>(out.size()));
        else if (::write(fd, out.data(), out.size()) < 0) return;
    };
    std::string data;
    char buf[4096];
    std::size_t headerEnd = std::string::npos;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        int n = readSome(buf, sizeof buf);
        if (n <= 0) break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    if (headerEnd != std::string::npos) {
        HttpRequest req;
        std::string head = data.substr(0, headerEnd);
        std::size_t lineEnd = head.find("\r\n");
        std::string requestLine = head.substr(0, lineEnd);
        std::size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
        req.Method = requestLine.substr(0, sp1);
        // In "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
        // from 4, "/a?b=1", and the path is "/a".
        req.Target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
        req.Path = req.Target.substr(0, req.Target.find('?'));
        // The head was cut before the blank line, so its last header has no line end of its own;
        // the loop then takes the end of the head instead. A request without headers skips the
        // loop.
        std::size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            std::size_t e = head.find("\r\n", pos);
            if (e == std::string::npos) e = head.size();
            std::string line = head.substr(pos, e - pos);
            std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                std::string value = line.substr(colon + 1);
                while (!value.empty() && value.front() == ' ') value.erase(0, 1);
                req.Headers[name] = value;
            }
            pos = e + 2;
        }
        // Without a Content-Length the body is whatever arrived together with the headers.
        std::size_t length = req.HasHeader("content-length") ? std::stoul(req.Header("content-length")) : 0;
        req.Body = data.substr(headerEnd + 4);
        while (req.Body.size() < length) {
            int n = readSome(buf, sizeof buf);
            if (n <= 0) break;
            req.Body.append(buf, static_cast<std::size_t>(n));
        }
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            // Recorded before dispatch and delay, so a test can see a request whose reply is still
            // pending.
            m_Requests.push_back(req);
        }
        HttpReply reply = Dispatch(req);
        Sleep(reply.DelaySeconds);
        // A peer stopped during the delay closes the connection without an answer.
        if (!m_Stop) {
            std::string out = "HTTP/1.1 " + std::to_string(reply.Status) + " " + Reason(reply.Status) + "\r\n";
            if (!reply.ContentType.empty() && !reply.Body.empty()) out += "Content-Type: " + reply.ContentType + "\r\n";
            out +=
                "Content-Length: " + std::to_string(reply.Body.size()) + "\r\nConnection: close\r\n\r\n" + reply.Body;
            writeAll(out);
        }
    }
    if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    ::close(fd);
}

HttpReply HttpsPeer::Dispatch(const HttpRequest& request)
{
    // The handler is copied out and called after the lock is released, so it may itself call
    // Requests, Route or other locking methods. TokenReply takes the lock on its own for the same
    // reason.
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        auto it = m_Routes.find(request.Method + " " + request.Path);
        if (it != m_Routes.end()) handler = it->second;
    }
    if (handler) return handler(request);
    if (request.Method == "POST" && request.Path == "/main/v2/oauth/token") return TokenReply(request);
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        handler = m_Fallback;
    }
    if (handler) return handler(request);
    return HttpReply{404, R"({"error":true,"status":404,"data":{"error":"not_found","status":404}})"};
}

// Holds the lock for the whole answer, so checking a refresh token and replacing it is one step.
// The grant's delay is only noted in the reply; Serve waits for it later, without the lock.
HttpReply HttpsPeer::TokenReply(const HttpRequest& request)
{
    auto fields = request.FormFields();
    std::string grant = fields["grant_type"];
    std::lock_guard<std::mutex> lock(m_Lock);
    double delay = m_Token.Delays.count(grant) ? m_Token.Delays[grant] : 0;
    auto failure = [&](int status, const std::string& error, const std::string& description) {
        nlohmann::json body = {{"error", error}, {"status", status}, {"error_description", description}};
        return HttpReply{status, body.dump(), "application/json", delay};
    };
    if (fields["client_id"] != m_Token.ClientId || fields["client_secret"] != m_Token.ClientSecret)
        return failure(401, "invalid_client", "Client authentication failed");
    auto issue = [&](const std::string& scope, bool withRefresh) {
        // Access and refresh token of one grant share a number: a first client_credentials grant
        // takes 1, a password grant after it takes 2 for both. Failures use up no number.
        int n = ++m_Token.Counter;
        std::string access = "access-" + scope + "-" + std::to_string(n) + "-Zq81";
        std::string refresh = withRefresh ? "refresh-" + std::to_string(n) + "-Wx27" : "";
        m_Token.IssuedTokens.push_back(access);
        if (withRefresh) {
            m_Token.IssuedTokens.push_back(refresh);
            m_Token.ValidRefreshTokens.insert(refresh);
        }
        nlohmann::json body = {{"access_token", access},
                               {"refresh_token", refresh},
                               {"expires_in", m_Token.ExpiresIn},
                               {"scope", scope},
                               {"token_type", "bearer"}};
        return HttpReply{200, body.dump(), "application/json", delay};
    };
    if (grant == "client_credentials") return issue("public", false);
    if (grant == "password") {
        auto it = m_Token.Users.find(fields["username"]);
        if (it == m_Token.Users.end() || it->second != fields["password"])
            return failure(400, "invalid_grant", "Invalid username and password combination");
        return issue("public private", true);
    }
    if (grant == "refresh_token") {
        // The forced failure comes before the token is looked up and erased, so the same token
        // works again once the setting is back to 0.
        if (m_Token.RefreshFailureStatus)
            return failure(m_Token.RefreshFailureStatus, "invalid_grant", "Invalid refresh token");
        if (!m_Token.ValidRefreshTokens.count(fields["refresh_token"]))
            return failure(400, "invalid_grant", "Invalid refresh token");
        // A refresh token works once: the grant replaces it with a new one, and using the old one
        // again gets a 400.
        m_Token.ValidRefreshTokens.erase(fields["refresh_token"]);
        return issue("public private", true);
    }
    return failure(400, "unsupported_grant_type", "Unsupported grant type");
}

void HttpsPeer::Route(const std::string& method, const std::string& path, HttpReply reply)
{
    Route(method, path, Handler([reply](const HttpRequest&) { return reply; }));
}

void HttpsPeer::Route(const std::string& method, const std::string& path, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Routes[method + " " + path] = std::move(handler);
}

void HttpsPeer::Fallback(Handler handler)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Fallback = std::move(handler);
}

std::vector<HttpRequest> HttpsPeer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Requests;
}

std::size_t HttpsPeer::CountRequests(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    std::size_t n = 0;
    for (auto& r : m_Requests)
        if (r.Path == path) ++n;
    return n;
}

void HttpsPeer::ClearRequests()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Requests.clear();
}

// fn runs under m_Lock, so it must not call other methods of this peer that lock, and must not
// keep the reference for later use.
void HttpsPeer::WithTokenEndpoint(const std::function<void(TokenEndpoint&)>& fn)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    fn(m_Token);
}

void HttpsPeer::AddValidRefreshToken(const std::string& token)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Token.ValidRefreshTokens.insert(token);
}

}  // namespace SolwendTest
