// One HTTPS request over libcurl, performed on a worker thread; its completion runs on the main thread through the
// main-thread call queue. A certificate verifier, when given, is the only check of the server's certificate.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/services/CertificateVerifier.h"

namespace CorvaneNet::Network {

struct WebRequestResult {
    bool ConnectionError = false;     // transport failure: no reply (refused, TLS or pinning failure, time-out)
    bool ProtocolError = false;       // a reply with an HTTP status of 400 or above
    long StatusCode = 0;              // 0 without a reply
    std::string Error;                // the transport's or the protocol's error text
    std::optional<std::string> Body;  // none without a reply
};

class WebRequest {
public:
    std::string Url;
    std::string Method = "GET";
    std::vector<std::pair<std::string, std::string>> Headers;
    std::optional<std::string> Body;
    double TimeoutSeconds = 0;  // 0: the transport's own
    std::shared_ptr<CertificateVerifier> Verifier;
    // Only https unless set: plain http is for requests that carry nothing (the reachability probe).
    bool AllowPlainHttp = false;

    using Completion = std::function<void(const WebRequestResult&)>;
    // Returns at once; the completion runs at a later drain of the main-thread queue (dropped when none exists).
    void Send(Completion onDone) const;

    // Runs the request on the calling thread.
    WebRequestResult Perform() const;

    // Waits up to the given seconds for requests still running; whether none is left.
    static bool WaitForPending(double seconds);
    // At exit: makes the running requests give up (within about a second, even in a handshake), refuses new ones,
    // and waits up to the given seconds for their threads to leave libcurl and the TLS library, whose exit-time
    // clean-up must not run under them. Returns how many are still running.
    static int CancelPending(double seconds);

    // "scheme://host:port" of a URL, lower case and with the scheme's default port filled in; empty when the
    // URL cannot be read.
    static std::string Origin(const std::string& url);

    // Percent-encodes every byte except unreserved characters (RFC 3986).
    static std::string Escape(const std::string& text);
    static std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);
};

}  // namespace CorvaneNet::Network
