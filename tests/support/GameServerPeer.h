// A loopback game server for the client's tests: TLS with a certificate made at start-up, the 4-byte big-endian
// framing of packets, login answers (confirmation or refusal), ping answers and scripted replies. On command it
// drops the link, falls silent, delays its answers, splits frames into small writes or merges several frames into
// one write; it records every packet it receives and can write every frame it sends to a capture file. Serving
// games, it is the game server of several clients at once.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "request.pb.h"

namespace SolwendTest {

class PeerGameServer;

class GameServerPeer {
public:
    using Packet = com::quillory::mm::Packet;
    // Scripted replies to a received packet; none leaves the packet to the built-in answers.
    using Script = std::function<std::optional<std::vector<Packet>>(const Packet&)>;

    struct Received {
        int Connection = 0;  // 1 for the first accepted link
        Packet packet;
    };

    GameServerPeer();
    ~GameServerPeer();
    GameServerPeer(const GameServerPeer&) = delete;
    GameServerPeer& operator=(const GameServerPeer&) = delete;

    int Port() const { return m_Port; }
    // The certificate's public key as upper-case hex of its DER form (PKCS #1 for this RSA key).
    const std::string& PublicKeyHex() const;

    // Login answers: a confirmation (406) with this session id and player, or a refusal (407) with a code.
    void ConfirmLogins(std::int64_t sessionId, const std::string& playerName, std::int32_t wwwId);
    void RefuseLogins(int connectionErrorCode);
    void AnswerPings(bool answer);
    void SetScript(Script script);
    // Nothing is answered or pushed while silent; received packets are still recorded.
    void SetSilent(bool silent);
    // A stalled server: nothing is written while held, and what was received meanwhile is handled, in order, once
    // the hold ends.
    void SetHeld(bool held);
    // Every answer and push waits this long before it is written.
    void SetReplyDelay(std::chrono::milliseconds delay);
    // Each frame written in pieces of this many bytes (0: whole), with a pause between pieces.
    void SplitFrames(std::size_t pieceBytes, std::chrono::milliseconds pause = std::chrono::milliseconds(2));
    // Frames waiting to be written go out together in one write.
    void MergeFrames(bool merge);
    // Every frame this peer writes is appended to the file, as it travels.
    void CaptureTo(const std::string& path);

    // Pushes to the current link.
    void Send(const Packet& packet);
    // Several frames in one write.
    void SendMerged(const std::vector<Packet>& packets);
    // Raw bytes as they are (malformed frames).
    void SendRaw(const std::string& bytes);
    // Closes the current link at once, without a TLS close.
    void DropLink();

    // From now on the peer is a game server (PeerGameServer) for every link, and keeps them all open.
    void ServeGames();
    // Runs the action on the peer's thread with the game server (nothing when not serving).
    void WithServer(const std::function<void(PeerGameServer&)>& action);
    // Closes the link of the signed-in account at once.
    void DropLinkOf(const std::string& login);
    // The open links by connection index (1 for the first accepted), and faults on one of them: raw bytes
    // written as they are, or the link closed at once.
    std::vector<int> OpenConnections() const;
    void SendRawTo(int connection, const std::string& bytes);
    void DropConnection(int connection);

    int ConnectionCount() const;
    bool HasLink() const;
    std::vector<Received> ReceivedPackets() const;
    std::vector<int> ReceivedRequestNumbers() const;
    // Waits until the predicate over the received packets holds; false on time-out.
    bool WaitFor(const std::function<bool(const std::vector<Received>&)>& predicate,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    static std::string Frame(const Packet& packet);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    int m_Port = 0;
};

}  // namespace SolwendTest
