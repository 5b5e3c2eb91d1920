#include "online/services/WebRequest.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <thread>

#include "app/EventManager.h"
#include "foundation/CurlLibrary.h"

namespace CorvaneNet::Network {

namespace {

std::atomic<int> s_pending{0};
// Set once at exit: running requests give up at their next progress report and no new one starts.
std::atomic<bool> s_cancelled{false};

int AbortWhenCancelled(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return s_cancelled ? 1 : 0; }

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

int VerifyWithPins(X509_STORE_CTX* store, void* arg)
{
    auto* verifier = static_cast<CertificateVerifier*>(arg);
    X509* cert = X509_STORE_CTX_get0_cert(store);
    if (!cert) return 0;
    int length = i2d_X509(cert, nullptr);
    if (length <= 0) return 0;
    std::vector<std::uint8_t> der(static_cast<std::size_t>(length));
    unsigned char* p = der.data();
    i2d_X509(cert, &p);
    return verifier->ValidateCertificate(der) ? 1 : 0;
}

CURLcode InstallVerifier(CURL*, void* sslCtx, void* arg)
{
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(sslCtx), VerifyWithPins, arg);
    return CURLE_OK;
}

}  // namespace

std::string WebRequest::Escape(const std::string& text)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string WebRequest::Origin(const std::string& url)
{
    const Orvo::CurlLibrary::Api* c = Orvo::CurlLibrary::Get();
    CURLU* parsed = c ? c->url() : nullptr;
    if (!parsed) return {};
    std::string origin;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (c->url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        c->url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        c->url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        c->url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        origin = std::string(scheme) + "://" + host + ":" + port;
        for (char& c : origin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    c->free(scheme);
    c->free(host);
    c->free(port);
    c->url_cleanup(parsed);
    return origin;
}

std::string WebRequest::FormEncode(const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += Escape(name) + "=" + Escape(value);
    }
    return body;
}

WebRequestResult WebRequest::Perform() const
{
    WebRequestResult result;
    const Orvo::CurlLibrary::Api* c = Orvo::CurlLibrary::Get();
    if (!c) {
        result.ConnectionError = true;
        result.Error = Orvo::CurlLibrary::Error();
        return result;
    }
    CURL* curl = c->easy_init();
    if (!curl) {
        result.ConnectionError = true;
        result.Error = "Cannot create the request";
        return result;
    }
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {0};
    c->easy_setopt(curl, CURLOPT_URL, Url.c_str());
    c->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    c->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    c->easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    c->easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    c->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, AllowPlainHttp ? "http,https" : "https");
    c->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    c->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenCancelled);
    if (Method == "GET") {
        c->easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else if (Method == "POST") {
        c->easy_setopt(curl, CURLOPT_POST, 1L);
    } else {
        c->easy_setopt(curl, CURLOPT_CUSTOMREQUEST, Method.c_str());
    }
    if (Body) {
        c->easy_setopt(curl, CURLOPT_POSTFIELDS, Body->data());
        c->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Body->size()));
    } else if (Method == "POST") {
        c->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
    }
    curl_slist* headers = nullptr;
    // libcurl adds these on its own unless told not to.
    headers = c->slist_append(headers, "Expect:");
    bool hasContentType = false;
    for (const auto& [name, value] : Headers) {
        headers = c->slist_append(headers, (name + ": " + value).c_str());
        if (name == "Content-Type") hasContentType = true;
    }
    if (!hasContentType) headers = c->slist_append(headers, "Content-Type:");
    c->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (TimeoutSeconds > 0) c->easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(TimeoutSeconds * 1000));
    if (Verifier) {
        // The pinned key replaces the chain and host checks.
        c->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        c->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        c->easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, InstallVerifier);
        c->easy_setopt(curl, CURLOPT_SSL_CTX_DATA, Verifier.get());
    }
    CURLcode code = c->easy_perform(curl);
    if (code != CURLE_OK) {
        result.ConnectionError = true;
        result.Error = errorText[0] ? errorText : c->easy_strerror(code);
        long status = 0;
        c->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result.StatusCode = status;
    } else {
        long status = 0;
        c->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result.StatusCode = status;
        result.Body = std::move(body);
        if (status >= 400) {
            result.ProtocolError = true;
            result.Error = "HTTP/1.1 " + std::to_string(status);
        }
    }
    c->slist_free_all(headers);
    c->easy_cleanup(curl);
    return result;
}

void WebRequest::Send(Completion onDone) const
{
    if (s_cancelled) {
        WebRequestResult refused;
        refused.ConnectionError = true;
        refused.Error = "The program is quitting";
        Foundation::EventManager::QueueOnInstance([onDone = std::move(onDone), refused] {
            if (onDone) onDone(refused);
        });
        return;
    }
    auto request = std::make_shared<WebRequest>(*this);
    ++s_pending;
    std::thread([request, onDone = std::move(onDone)]() mutable {
        WebRequestResult result = request->Perform();
        Foundation::EventManager::QueueOnInstance([onDone = std::move(onDone), result = std::move(result)] {
            if (onDone) onDone(result);
        });
        --s_pending;
    }).detach();
}

bool WebRequest::WaitForPending(double seconds)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (s_pending > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return s_pending == 0;
}

int WebRequest::CancelPending(double seconds)
{
    s_cancelled = true;
    WaitForPending(seconds);
    return s_pending;
}

}  // namespace CorvaneNet::Network
