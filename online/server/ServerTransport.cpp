/*
 * Runs one TLS connection over TCP on its own asio thread and reports each step to a listener. The
 * order is Open, LinkConnected, Secure, LinkSecured, and then reads and writes; received bytes are
 * cut into packets and handed over one by one. The operations and their completion handlers share
 * one recursive lock, so the listener can call back into the transport from a notification. Each
 * connection is a shared Link, and a handler whose link is no longer the current one returns
 * without touching state.
 */
#include "online/server/ServerTransport.h"

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <optional>
#include <thread>

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Network::ScalableServer {

namespace {

using Orvo::Format;
using Orvo::Log;
const Orvo::LogTag& kTag = Orvo::GameLogTags::ScalableServer;

// Gives the key bits as upper-case hex, two digits per byte without separators: byte 0xA7 gives 10
// and 7, so "A7". Pinned keys are compared as text and need exactly this form.
std::string PublicKeyHex(X509* certificate)
{
    const ASN1_BIT_STRING* bits = X509_get0_pubkey_bitstr(certificate);
    std::string hex;
    if (!bits) return hex;
    static const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < bits->length; ++i) {
        hex += digits[bits->data[i] >> 4];
        hex += digits[bits->data[i] & 15];
    }
    return hex;
}

// A peer that closes without the TLS closing message shows up as a truncated stream; it counts as
// an ordinary end here, as a plain end of file does.
bool IsEndOfStream(const std::error_code& error)
{
    return error == asio::error::eof || error == asio::ssl::error::stream_truncated;
}

using Stream = asio::ssl::stream<asio::ip::tcp::socket>;

}  // namespace

// Context is declared first because the work guard and the thread use it, and members are
// destroyed in reverse order.
struct ServerTransport::Io {
    asio::io_context Context;
    // Keeps run() from returning while no operation is pending, which would end the thread before
    // the first connection.
    asio::executor_work_guard<asio::io_context::executor_type> Work{asio::make_work_guard(Context)};
    // Made for the first connection (under the transport's lock): the TLS library's set-up (ciphers, the random
    // source, its providers) costs megabytes, which a session that never goes online never pays.
    std::optional<asio::ssl::context> TlsContext;
    asio::ssl::context& Tls()
    {
        if (!TlsContext) TlsContext.emplace(asio::ssl::context::tls_client);
        return *TlsContext;
    }
    std::thread Thread;
    // The thread starts in the body, when all members exist, because it uses the context at once.
    Io()
    {
        Thread = std::thread([this] { Context.run(); });
    }
    // Once the join returns, no handler is running. A second call does nothing, so the destructor
    // can repeat it. It must not run on the socket thread, which cannot join itself.
    void Stop()
    {
        Work.reset();
        Context.stop();
        if (Thread.joinable()) Thread.join();
    }
    ~Io() { Stop(); }
};

// State of one connection. Handlers hold it by shared pointer, so it outlives its replacement
// until the last of them has finished.
struct ServerTransport::Link {
    std::unique_ptr<Stream> TlsStream;
    // Set after a completed handshake with an accepted key; CanWrite refuses until then.
    bool Authenticated = false;
    bool PinAccepted = false;
    Link(asio::io_context& context, asio::ssl::context& tls)
        : TlsStream(std::make_unique<Stream>(asio::ip::tcp::socket(context), tls))
    {}
    // The bare socket beneath TLS, used for connecting and closing.
    asio::ip::tcp::socket& Socket() { return TlsStream->next_layer(); }
};

ServerTransport::ServerTransport(NetworkParameters& networkParameters, IListener& listener)
    : m_NetworkParameters(networkParameters), m_Listener(listener), m_Io(std::make_unique<Io>())
{}

ServerTransport::~ServerTransport() { Stop(); }

void ServerTransport::Stop()
{
    if (!m_Io) return;
    // The join happens without the transport's lock: a handler waiting for that lock could
    // otherwise never finish. Afterwards the link is released before the context that its socket
    // belongs to.
    m_Io->Stop();
    if (m_Link) {
        std::error_code ignored;
        m_Link->Socket().close(ignored);
    }
    m_Link.reset();
    m_Io.reset();
}

bool ServerTransport::OnSocketThread() const { return m_Io && m_Io->Context.get_executor().running_in_this_thread(); }

void ServerTransport::Post(std::function<void()> call)
{
    // After Stop the call is dropped silently.
    if (m_Io) asio::post(m_Io->Context, std::move(call));
}

// Text means that the name look-up failed and nothing was started. std::nullopt means only that
// connecting has begun; its outcome arrives through LinkConnected.
std::optional<std::string> ServerTransport::Open(const std::string& host, int port)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    asio::ip::tcp::resolver resolver(m_Io->Context);
    std::error_code error;
    auto results = resolver.resolve(host, std::to_string(port), error);
    if (error || results.empty()) return error ? error.message() : "no address for " + host;
    // Only the first address of the result is tried.
    const asio::ip::tcp::endpoint endpoint = results.begin()->endpoint();
    Log::Info(
        Format("Connecting to Scalable Server{{\"internet protocol\":\"{0}\",\"host name\":\"{1}\",\"host port\":{2}}}",
               endpoint.address().is_v6() ? "IPv6" : "IPv4", host, port),
        kTag);
    if (m_Link) {
        // Closed on the socket thread, where its handlers run; the capture keeps the old link
        // alive until then.
        asio::post(m_Io->Context, [old = m_Link] {
            std::error_code ignored;
            old->Socket().close(ignored);
        });
    }
    auto link = std::make_shared<Link>(m_Io->Context, m_Io->Tls());
    // From here on the old link's handlers see a mismatch and return early. They no longer clear
    // their pending flags, so the flags are reset here.
    m_Link = link;
    m_ConnectPending = true;
    m_HandshakePending = false;
    m_WritePending = false;
    m_ReadPending = false;
    asio::post(m_Io->Context, [this, link, endpoint] {
        link->Socket().async_connect(endpoint, [this, link](const std::error_code& e) {
            std::lock_guard<std::recursive_mutex> lock(m_Lock);
            if (link != m_Link) return;
            m_ConnectPending = false;
            // An empty text means success, as in the other notifications that carry an error.
            m_Listener.LinkConnected(e ? e.message() : std::string());
        });
    });
    return std::nullopt;
}

// To be called once LinkConnected has reported success. False means that there is no link; the
// result of the handshake comes through LinkSecured.
bool ServerTransport::Secure()
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    auto link = m_Link;
    if (!link) return false;
    // The connected socket moves into a new stream, so the handshake starts with fresh TLS state
    // on the same TCP connection.
    link->TlsStream = std::make_unique<Stream>(std::move(link->Socket()), m_Io->Tls());
    link->PinAccepted = false;
    const std::string host = m_NetworkParameters.HostName();
    // Has to precede the handshake, since the name travels in the client's first message.
    SSL_set_tlsext_host_name(link->TlsStream->native_handle(), host.c_str());
    link->TlsStream->set_verify_mode(asio::ssl::verify_peer);
    // The stream keeps its callback: a weak reference, or the link would own itself.
    std::weak_ptr<Link> weak = link;
    link->TlsStream->set_verify_callback([this, weak](bool, asio::ssl::verify_context& context) {
        auto current = weak.lock();
        return current && ValidateRemoteCertificate(current, context.native_handle());
    });
    m_HandshakePending = true;
    link->TlsStream->async_handshake(asio::ssl::stream_base::client, [this, link](const std::error_code& e) {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        if (link != m_Link) return;
        m_HandshakePending = false;
        // A handshake without an error is not enough: a pinned key must also have been matched
        // during it.
        if (e || !link->PinAccepted) {
            m_Listener.LinkSecured(e ? e.message() : "the server certificate was not validated");
            return;
        }
        link->Authenticated = true;
        m_Listener.LinkSecured({});
    });
    return true;
}

bool ServerTransport::ValidateRemoteCertificate(const std::shared_ptr<Link>& link, void* storeContext)
{
    auto* store = static_cast<X509_STORE_CTX*>(storeContext);
    // Only the server's own certificate decides; chain and name errors are not consulted.
    if (X509_STORE_CTX_get_error_depth(store) > 0) return true;
    X509* certificate = X509_STORE_CTX_get_current_cert(store);
    if (!certificate) return false;
    const std::string key = PublicKeyHex(certificate);
    // One match among several pins is enough, while empty entries are skipped and an empty list
    // accepts no key.
    for (const std::string& pinned : m_NetworkParameters.PinPublicKeys()) {
        if (!pinned.empty() && pinned == key) {
            link->PinAccepted = true;
            return true;
        }
    }
    Log::Error("The public key does not correspond to the key received from the server", kTag);
    return false;
}

// Returns the text of a failed shutdown, if any. A socket that was not connected does not count as
// a problem.
std::optional<std::string> ServerTransport::Close()
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    std::optional<std::string> problem;
    if (m_Link) {
        std::error_code error;
        auto& socket = m_Link->Socket();
        if (socket.is_open()) {
            socket.shutdown(asio::ip::tcp::socket::shutdown_both, error);
            if (error && error != asio::error::not_connected) problem = error.message();
            socket.close(error);
        }
    }
    // Makes outstanding handlers return early, so the listener hears nothing more from this link.
    m_Link.reset();
    m_ConnectPending = m_HandshakePending = m_WritePending = m_ReadPending = false;
    // Part of a frame left here must not be joined to the bytes of a later connection.
    m_ReadBuffer.Clear();
    return problem;
}

// Starts a single read of up to 256 bytes. It does not repeat itself: the next one has to be
// requested, for instance after LinkReadDone.
bool ServerTransport::Read()
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (!m_Link) return false;
    auto link = m_Link;
    auto buffer = std::make_shared<std::vector<std::uint8_t>>(256);
    m_ReadPending = true;
    link->TlsStream->async_read_some(
        asio::buffer(*buffer),
        [this, link, buffer](const std::error_code& e, std::size_t n) { ReadCallback(link, buffer, e, n); });
    return true;
}

void ServerTransport::ReadCallback(const std::shared_ptr<Link>& link,
                                   const std::shared_ptr<std::vector<std::uint8_t>>& buffer,
                                   const std::error_code& error, std::size_t count)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (link != m_Link) return;
    m_ReadPending = false;
    if (error || count == 0) {
        // Zero bytes without an error is reported as an ordinary end with an empty text.
        m_Listener.LinkReadEnded(!error || IsEndOfStream(error), error ? error.message() : std::string());
        return;
    }
    m_ReadBuffer.Append(buffer->data(), count);
    // One read can hold several frames or part of one. With a frame and a half, one packet is
    // delivered and the half waits in the buffer for the next read.
    for (;;) {
        Packet packet;
        std::string problem;
        const auto result = m_ReadBuffer.Next(packet, problem);
        if (result == BufferPacket::CutResult::NeedMore) break;
        if (result == BufferPacket::CutResult::ProtocolError) {
            m_Listener.LinkFrameBroken(problem);
            return;
        }
        m_Listener.LinkReceived(packet);
        // The listener may have closed or reopened the transport while handling the packet; the
        // rest then no longer concerns this link.
        if (link != m_Link) return;
    }
    m_Listener.LinkReadDone();
}

// The done action is not called when there is no link or when the link is replaced before the
// write ends. Callers check CanWrite first, as writes must not overlap on one stream.
void ServerTransport::Write(const Packet& packet, std::function<void(const std::string& error)> done)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (!m_Link) return;
    // Shared with the handler, because the bytes must stay in place until the asynchronous write
    // has finished.
    auto frame =
        std::make_shared<std::string>(ScalableServerHelper::BuildFrame(online::protocol::EncodePacket(packet)));
    auto link = m_Link;
    m_WritePending = true;
    asio::async_write(*link->TlsStream, asio::buffer(*frame),
                      [this, link, frame, done = std::move(done)](const std::error_code& e, std::size_t) {
                          std::lock_guard<std::recursive_mutex> lock(m_Lock);
                          if (link != m_Link) return;
                          m_WritePending = false;
                          done(e ? e.message() : std::string());
                      });
}

bool ServerTransport::HasLink() const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return m_Link != nullptr;
}

bool ServerTransport::IsOpen() const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return m_Link && m_Link->Socket().is_open();
}

// False during connecting and the handshake, and while an earlier write is still under way.
bool ServerTransport::CanWrite() const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return !m_WritePending && m_Link && m_Link->Socket().is_open() && m_Link->Authenticated;
}

// Address and port joined by a colon, or std::nullopt when there is no link or its socket has no
// peer.
std::optional<std::string> ServerTransport::RemoteIP() const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (!m_Link) return std::nullopt;
    std::error_code error;
    const auto endpoint = m_Link->TlsStream->next_layer().remote_endpoint(error);
    if (error) return std::nullopt;
    return Format("{0}:{1}", endpoint.address().to_string(), endpoint.port());
}

}  // namespace CorvaneNet::Network::ScalableServer
