#include "GameServerPeer.h"
#include "support/PeerGameServer.h"
#include "support/SelfSignedCredentials.h"
#include <map>

#include <condition_variable>
#include <future>
#include <deque>
#include <fstream>
#include <thread>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "async.pb.h"
#include "game.pb.h"

namespace SolwendTest {

namespace {

const SelfSignedCredentials& Credentials()
{
    static const SelfSignedCredentials credentials = MakeSelfSignedCredentials(7);
    return credentials;
}

using Stream = asio::ssl::stream<asio::ip::tcp::socket>;

}  // namespace

struct GameServerPeer::Impl {
    asio::io_context Io;
    asio::ssl::context Tls{asio::ssl::context::tls_server};
    asio::ip::tcp::acceptor Acceptor{Io};
    std::thread Thread;

    struct Session {
        int Index = 0;
        Stream TlsStream;
        std::vector<std::uint8_t> ReadBuffer = std::vector<std::uint8_t>(4096);
        std::string Pending;
        std::deque<std::string> Writes;
        bool Writing = false;
        bool Open = true;
        asio::steady_timer Pause;
        Session(asio::ip::tcp::socket socket, asio::ssl::context& tls, asio::io_context& io)
            : TlsStream(std::move(socket), tls), Pause(io)
        {}
    };
    std::shared_ptr<Session> Current;
    // Open links by connection index; the game server, when serving, keeps all of them.
    std::map<int, std::shared_ptr<Session>> Open;
    std::unique_ptr<PeerGameServer> Server;

    mutable std::mutex Lock;
    mutable std::condition_variable Changed;
    std::vector<Received> Log;
    int Connections = 0;
    bool Confirm = true;
    std::int64_t SessionId = 1;
    std::string PlayerName = "Player";
    std::int32_t WwwId = 1;
    int RefusalCode = 1;
    bool Pings = true;
    bool Silent = false;
    bool Held = false;
    // The packets received while held, handled in order once the hold ends.
    std::deque<std::pair<std::shared_ptr<Session>, Packet>> HeldPackets;
    Script UserScript;
    std::chrono::milliseconds Delay{0};
    std::size_t PieceBytes = 0;
    std::chrono::milliseconds PiecePause{2};
    bool Merge = false;
    std::string CapturePath;

    void Accept()
    {
        Acceptor.async_accept([this](const std::error_code& error, asio::ip::tcp::socket socket) {
            if (error) return;
            auto session = std::make_shared<Session>(std::move(socket), Tls, Io);
            {
                std::lock_guard<std::mutex> lock(Lock);
                session->Index = ++Connections;
            }
            session->TlsStream.async_handshake(asio::ssl::stream_base::server,
                                               [this, session](const std::error_code& e) {
                                                   if (e) return;
                                                   if (!Server && Current && Current != session) Close(Current);
                                                   Current = session;
                                                   Open[session->Index] = session;
                                                   Read(session);
                                                   Changed.notify_all();
                                               });
            Accept();
        });
    }

    void Close(std::shared_ptr<Session> session)
    {  // by value: the caller may pass Current, which this resets
        if (!session->Open) return;
        session->Open = false;
        std::error_code ignored;
        session->TlsStream.lowest_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        session->TlsStream.lowest_layer().close(ignored);
        if (Current == session) Current.reset();
        Open.erase(session->Index);
        if (Server) {
            // The others learn of the departure (presence, the lobby's players).
            for (auto& out : Server->OnDisconnect(session->Index)) {
                auto target = Open.find(out.Connection);
                if (target != Open.end()) Write(target->second, Frame(out.packet));
            }
        }
        Changed.notify_all();
    }

    void Read(const std::shared_ptr<Session>& session)
    {
        session->TlsStream.async_read_some(
            asio::buffer(session->ReadBuffer), [this, session](const std::error_code& error, std::size_t n) {
                if (error || !session->Open) {
                    Close(session);
                    return;
                }
                session->Pending.append(reinterpret_cast<const char*>(session->ReadBuffer.data()), n);
                CutFrames(session);
                if (session->Open) Read(session);
            });
    }

    void CutFrames(const std::shared_ptr<Session>& session)
    {
        for (;;) {
            std::string& bytes = session->Pending;
            if (bytes.size() < 4) return;
            const std::uint32_t n =
                (std::uint32_t(std::uint8_t(bytes[0])) << 24) | (std::uint32_t(std::uint8_t(bytes[1])) << 16) |
                (std::uint32_t(std::uint8_t(bytes[2])) << 8) | std::uint32_t(std::uint8_t(bytes[3]));
            if (bytes.size() < 4 + std::size_t(n)) return;
            Packet packet;
            packet.ParseFromArray(bytes.data() + 4, static_cast<int>(n));
            bytes.erase(0, 4 + std::size_t(n));
            {
                std::lock_guard<std::mutex> lock(Lock);
                Log.push_back({session->Index, packet});
            }
            Changed.notify_all();
            Answer(session, packet);
        }
    }

    void Answer(const std::shared_ptr<Session>& session, const Packet& packet)
    {
        Script script;
        bool silent, pings, confirm;
        {
            std::lock_guard<std::mutex> lock(Lock);
            if (Held) {
                HeldPackets.emplace_back(session, packet);
                return;
            }
            script = UserScript;
            silent = Silent;
            pings = Pings;
            confirm = Confirm;
        }
        if (silent) return;
        if (script) {
            if (auto replies = script(packet)) {
                for (const auto& reply : *replies) Write(session, Frame(reply));
                return;
            }
        }
        const int number = packet.payload().request_number();
        if (Server && number != 777) {
            for (auto& out : Server->OnPacket(session->Index, packet)) {
                auto target = Open.find(out.Connection);
                if (target != Open.end()) Write(target->second, Frame(out.packet));
            }
            return;
        }
        if (number == 777 && pings) {
            Packet reply;
            reply.set_id(packet.id());
            reply.mutable_payload()->set_request_number(777);
            reply.mutable_payload()->mutable_ping_request()->set_timestamp(packet.payload().ping_request().timestamp());
            Write(session, Frame(reply));
        } else if (number == 400) {
            Packet reply;
            reply.set_id(packet.id());
            auto* message = reply.mutable_payload();
            std::unique_lock<std::mutex> lock(Lock);
            if (confirm) {
                message->set_request_number(406);
                auto* connected = message->mutable_async_connected_request();
                connected->mutable_session()->set_id(SessionId);
                connected->mutable_player()->set_name(PlayerName);
                connected->mutable_player()->set_w_w_w_id(WwwId);
                connected->mutable_player()->set_karma(40);
            } else {
                message->set_request_number(407);
                message->mutable_async_connection_error_request()->set_code(
                    static_cast<com::quillory::async::AsyncConnectionErrorRequest::ConnectionError>(RefusalCode));
            }
            lock.unlock();
            Write(session, Frame(reply));
        }
    }

    void Write(const std::shared_ptr<Session>& session, const std::string& frame)
    {
        std::chrono::milliseconds delay;
        {
            std::lock_guard<std::mutex> lock(Lock);
            delay = Delay;
            if (!CapturePath.empty()) {
                std::ofstream out(CapturePath, std::ios::binary | std::ios::app);
                out << frame;
            }
        }
        if (delay.count() > 0) {
            auto timer = std::make_shared<asio::steady_timer>(Io, delay);
            timer->async_wait([this, session, frame, timer](const std::error_code&) { QueueWrite(session, frame); });
        } else {
            QueueWrite(session, frame);
        }
    }

    void QueueWrite(const std::shared_ptr<Session>& session, const std::string& frame)
    {
        std::size_t piece;
        {
            std::lock_guard<std::mutex> lock(Lock);
            piece = PieceBytes;
        }
        if (piece == 0 || piece >= frame.size()) {
            session->Writes.push_back(frame);
        } else {
            for (std::size_t at = 0; at < frame.size(); at += piece) session->Writes.push_back(frame.substr(at, piece));
        }
        if (!session->Writing) NextWrite(session);
    }

    void NextWrite(const std::shared_ptr<Session>& session)
    {
        if (session->Writes.empty() || !session->Open) {
            session->Writing = false;
            return;
        }
        session->Writing = true;
        auto chunk = std::make_shared<std::string>(std::move(session->Writes.front()));
        session->Writes.pop_front();
        bool merge;
        {
            std::lock_guard<std::mutex> lock(Lock);
            merge = Merge && PieceBytes == 0;
        }
        while (merge && !session->Writes.empty()) {
            *chunk += session->Writes.front();
            session->Writes.pop_front();
        }
        asio::async_write(
            session->TlsStream, asio::buffer(*chunk),
            [this, session, chunk](const std::error_code& error, std::size_t) {
                if (error) {
                    Close(session);
                    return;
                }
                std::chrono::milliseconds pause;
                {
                    std::lock_guard<std::mutex> lock(Lock);
                    pause = PieceBytes ? PiecePause : std::chrono::milliseconds(0);
                }
                if (pause.count() == 0) {
                    NextWrite(session);
                    return;
                }
                session->Pause.expires_after(pause);
                session->Pause.async_wait([this, session](const std::error_code&) { NextWrite(session); });
            });
    }

    // The game server's clocks run on this thread: every tenth of a second what they make happen is written.
    asio::steady_timer Clock{Io};
    void TickClocks()
    {
        Clock.expires_after(std::chrono::milliseconds(100));
        Clock.async_wait([this](const std::error_code& error) {
            if (error || !Server) return;
            bool silent;
            {
                std::lock_guard<std::mutex> lock(Lock);
                silent = Silent || Held;
            }
            if (!silent) {
                for (auto& out : Server->Tick(std::chrono::system_clock::now())) {
                    auto target = Open.find(out.Connection);
                    if (target != Open.end()) Write(target->second, Frame(out.packet));
                }
            }
            TickClocks();
        });
    }

    template <class F>
    void Run(F f)
    {
        std::promise<void> done;
        auto future = done.get_future();
        asio::post(Io, [&] {
            f();
            done.set_value();
        });
        future.wait();
    }
};

GameServerPeer::GameServerPeer() : m_Impl(std::make_unique<Impl>())
{
    const SelfSignedCredentials& credentials = Credentials();
    SSL_CTX_use_certificate(m_Impl->Tls.native_handle(), credentials.Cert);
    SSL_CTX_use_PrivateKey(m_Impl->Tls.native_handle(), credentials.Key);
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    m_Impl->Acceptor.open(endpoint.protocol());
    m_Impl->Acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    m_Impl->Acceptor.bind(endpoint);
    m_Impl->Acceptor.listen();
    m_Port = m_Impl->Acceptor.local_endpoint().port();
    m_Impl->Accept();
    m_Impl->Thread = std::thread([impl = m_Impl.get()] { impl->Io.run(); });
}

GameServerPeer::~GameServerPeer()
{
    m_Impl->Run([impl = m_Impl.get()] {
        std::error_code ignored;
        impl->Acceptor.close(ignored);
        if (impl->Current) impl->Close(impl->Current);
    });
    m_Impl->Io.stop();
    if (m_Impl->Thread.joinable()) m_Impl->Thread.join();
}

const std::string& GameServerPeer::PublicKeyHex() const { return Credentials().PublicKeyHex; }

void GameServerPeer::ConfirmLogins(std::int64_t sessionId, const std::string& playerName, std::int32_t wwwId)
{
    std::lock_guard<std::mutex> lock(m_Impl->Lock);
    m_Impl->Confirm = true;
    m_Impl->SessionId = sessionId;
    m_Impl->PlayerName = playerName;
    m_Impl->WwwId = wwwId;
}

void GameServerPeer::RefuseLogins(int connectionErrorCode)
{
    std::lock_guard<std::mutex> lock(m_Impl->Lock);
    m_Impl->Confirm = false;
    m_Impl->RefusalCode = connectionErrorCode;
}

void GameServerPeer::AnswerPings(bool answer)
{
    std::lock_guard<std::mutex> lock(m_Impl->Lock);
    m_Impl->Pings = answer;
}

void GameServerPeer::SetScript(Script script)
{
    std::lock_guard<std::mutex> lock(m_Impl->Lock);
    m_Impl->UserScript = std::move(script);
}

void GameServerPeer::SetSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(m_Impl->Lock);
    m_Impl->Silent = silent;
}

void GameServerPeer::SetHeld(bool held)
{
    {
        std::lock_guard<std::mutex> lock(m_Impl->Lock);
        m_Impl->Held = held;
    }
    if (held) return;
    // Handled on the peer's thread, in the order received; the answers to a link closed meanwhile go nowhere, but
    // what they changed on the server stays, as on a server that stalled.
    asio::post(m_Impl->Io, [impl = m_Impl.get()] {
        for (;;) {
            std::pair<std::shared_ptr<Impl::Session>, Packet> next;
            {
                std::lock_guard<std::mutex> lock(impl->Lock);
                if (impl->Held || impl->HeldPackets.empty()) return;
                next = std::move(impl->HeldPackets.front());
                impl->HeldPackets.pop_front();
            }
            impl->Answer(next.first, next.second);
        }
    });
}

void GameServerPeer::SetReplyDelay(std::chrono::milliseconds delay)
{
    std::lock_guard<std::mutex> lock(m_Impl->Lock);
    m_Impl->Delay = delay;
}

void GameServerPeer::SplitFrames(std::size_t pieceBytes, std::chrono::milliseconds pause)
{
    std::lock_guard<std::mutex> lock(m_Impl->Lock);
    m_Impl->PieceBytes = pieceBytes;
    m_Impl->PiecePause = pause;
}

void GameServerPeer::MergeFrames(bool merge)
{
    std::lock_guard<std::mutex> lock(m_Impl->Lock);
    m_Impl->Merge = merge;
}

void GameServerPeer::CaptureTo(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_Impl->Lock);
    m_Impl->CapturePath = path;
}

void GameServerPeer::Send(const Packet& packet) { SendRaw(Frame(packet)); }

void GameServerPeer::SendMerged(const std::vector<Packet>& packets)
{
    std::string bytes;
    for (const auto& packet : packets) bytes += Frame(packet);
    SendRaw(bytes);
}

void GameServerPeer::SendRaw(const std::string& bytes)
{
    m_Impl->Run([impl = m_Impl.get(), bytes] {
        if (impl->Current) impl->Write(impl->Current, bytes);
    });
}

void GameServerPeer::ServeGames()
{
    m_Impl->Run([impl = m_Impl.get()] {
        if (impl->Server) return;
        impl->Server = std::make_unique<PeerGameServer>();
        impl->TickClocks();
    });
}

void GameServerPeer::WithServer(const std::function<void(PeerGameServer&)>& action)
{
    m_Impl->Run([impl = m_Impl.get(), &action] {
        if (impl->Server) action(*impl->Server);
    });
}

void GameServerPeer::DropLinkOf(const std::string& login)
{
    m_Impl->Run([impl = m_Impl.get(), login] {
        if (!impl->Server) return;
        auto connection = impl->Server->ConnectionOf(impl->Server->WwwIdOf(login));
        if (!connection) return;
        auto it = impl->Open.find(*connection);
        if (it != impl->Open.end()) impl->Close(it->second);
    });
}

std::vector<int> GameServerPeer::OpenConnections() const
{
    std::vector<int> open;
    m_Impl->Run([&] {
        for (const auto& [index, session] : m_Impl->Open) open.push_back(index);
    });
    return open;
}

void GameServerPeer::SendRawTo(int connection, const std::string& bytes)
{
    m_Impl->Run([impl = m_Impl.get(), connection, bytes] {
        auto it = impl->Open.find(connection);
        if (it != impl->Open.end()) impl->Write(it->second, bytes);
    });
}

void GameServerPeer::DropConnection(int connection)
{
    m_Impl->Run([impl = m_Impl.get(), connection] {
        auto it = impl->Open.find(connection);
        if (it != impl->Open.end()) impl->Close(it->second);
    });
}

void GameServerPeer::DropLink()
{
    m_Impl->Run([impl = m_Impl.get()] {
        if (impl->Current) impl->Close(impl->Current);
    });
}

int GameServerPeer::ConnectionCount() const
{
    std::lock_guard<std::mutex> lock(m_Impl->Lock);
    return m_Impl->Connections;
}

bool GameServerPeer::HasLink() const
{
    bool has = false;
    m_Impl->Run([&] { has = m_Impl->Current != nullptr; });
    return has;
}

std::vector<GameServerPeer::Received> GameServerPeer::ReceivedPackets() const
{
    std::lock_guard<std::mutex> lock(m_Impl->Lock);
    return m_Impl->Log;
}

std::vector<int> GameServerPeer::ReceivedRequestNumbers() const
{
    std::vector<int> numbers;
    for (const auto& r : ReceivedPackets()) numbers.push_back(r.packet.payload().request_number());
    return numbers;
}

bool GameServerPeer::WaitFor(const std::function<bool(const std::vector<Received>&)>& predicate,
                             std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_Impl->Lock);
    return m_Impl->Changed.wait_for(lock, timeout, [&] { return predicate(m_Impl->Log); });
}

std::string GameServerPeer::Frame(const Packet& packet)
{
    const std::string bytes = packet.SerializeAsString();
    const std::uint32_t n = static_cast<std::uint32_t>(bytes.size());
    std::string frame;
    frame += char((n >> 24) & 0xFF);
    frame += char((n >> 16) & 0xFF);
    frame += char((n >> 8) & 0xFF);
    frame += char(n & 0xFF);
    return frame + bytes;
}

}  // namespace SolwendTest
