// The socket to the game server: a TCP connection wrapped in TLS with the server's public key pinned, run on a
// pool thread of its own, with the length-prefixed frames cut from what it reads and written whole. A link is one
// connection attempt; opening another or closing drops the old one. Completions run on the socket's thread under
// the transport's lock, and only for the link still open: a replaced or closed link completes to no one.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "online/server/BufferPacket.h"
#include "online/server/ScalableServerHelper.h"
#include "online/services/NetworkParameters.h"

namespace CorvaneNet::Network::ScalableServer {

class ServerTransport {
public:
    // Told of the current link's completions (socket thread, transport lock held). An empty error means success.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void LinkConnected(const std::string& error) = 0;
        // The handshake ended; an error too when the server's key matched no pinned key.
        virtual void LinkSecured(const std::string& error) = 0;
        // A read ended the stream: the server closed it (endOfStream) or the socket failed.
        virtual void LinkReadEnded(bool endOfStream, const std::string& error) = 0;
        // The bytes read make no valid frame; the link is unusable.
        virtual void LinkFrameBroken(const std::string& problem) = 0;
        virtual void LinkReceived(const Packet& packet) = 0;
        // Every whole frame of the last read was handed over.
        virtual void LinkReadDone() = 0;
    };

    ServerTransport(NetworkParameters& networkParameters, IListener& listener);
    ~ServerTransport();
    ServerTransport(const ServerTransport&) = delete;
    ServerTransport& operator=(const ServerTransport&) = delete;

    // The lock every completion holds; the session takes it around its own use of the link.
    std::recursive_mutex& Mutex() const { return m_Lock; }
    bool OnSocketThread() const;
    // Runs `call` on the socket's thread.
    void Post(std::function<void()> call);

    // Resolves the server's address and starts a new link to it, dropping any old one. Returns the error when
    // the name does not resolve (no link is started then).
    std::optional<std::string> Open(const std::string& host, int port);
    // Starts the TLS handshake on the link's socket (a retry wraps the same socket anew). False with no link.
    bool Secure();
    // Shuts the socket down and drops the link; returns a shutdown error worth reporting.
    std::optional<std::string> Close();
    // Starts one read; what it brings reaches the listener.
    bool Read();
    // Writes one frame; `done` runs with the error (empty on success) if the link is still the same.
    void Write(const Packet& packet, std::function<void(const std::string& error)> done);
    // Stops the thread and closes the socket; no completion runs after it.
    void Stop();

    bool HasLink() const;
    bool IsOpen() const;
    bool CanWrite() const;  // open, secured, and no write pending
    bool ConnectPending() const { return m_ConnectPending; }
    bool HandshakePending() const { return m_HandshakePending; }
    std::optional<std::string> RemoteIP() const;
    // The frame reader, for the log after a broken frame.
    const BufferPacket& ReadBuffer() const { return m_ReadBuffer; }

private:
    struct Io;
    struct Link;
    bool ValidateRemoteCertificate(const std::shared_ptr<Link>& link, void* storeContext);
    void ReadCallback(const std::shared_ptr<Link>& link, const std::shared_ptr<std::vector<std::uint8_t>>& buffer,
                      const std::error_code& error, std::size_t count);

    NetworkParameters& m_NetworkParameters;
    IListener& m_Listener;
    mutable std::recursive_mutex m_Lock;
    std::unique_ptr<Io> m_Io;
    std::shared_ptr<Link> m_Link;
    bool m_ConnectPending = false;
    bool m_HandshakePending = false;
    bool m_WritePending = false;
    bool m_ReadPending = false;
    BufferPacket m_ReadBuffer;
};

}  // namespace CorvaneNet::Network::ScalableServer
