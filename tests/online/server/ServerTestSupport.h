// A game-server client wired to a loopback peer, with short timings, a fake account and a main-thread pump.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/GameServerPeer.h"
#include "app/EventManager.h"
#include "engine/core/Debug.h"
#include "foundation/Log.h"
#include "online/server/ScalableServerManager.h"
#include "support/PumpUntil.h"

namespace SolwendTest {

using namespace CorvaneNet::Network::ScalableServer;
using CorvaneNet::Network::NetworkParameters;

// The token flag and the counters are atomic, so the client may use them from another thread while
// a test reads or changes them.
class TestHost : public IScalableServerHost {
public:
    std::atomic<bool> Token{true};
    std::string Access = "access-token-value";
    std::string Login = "ada";
    std::atomic<int> LogOuts{0};
    bool DetailsLoaded = true;
    std::vector<std::string> Popups;
    RuntimePlatform Runtime = RuntimePlatform::Other;

    bool HasPrivateToken() const override { return Token; }
    std::optional<std::string> AccessToken() const override { return Access; }
    // No name stands for user details that are still loading, which a test brings about with
    // DetailsLoaded.
    std::optional<std::string> UserLoginName() const override
    {
        return DetailsLoaded ? std::optional<std::string>(Login) : std::nullopt;
    }
    // Also takes the token away, so the host stays signed out until a test sets Token again.
    void LogOut() override
    {
        ++LogOuts;
        Token = false;
    }
    std::string UserAgent() const override { return "Solwend/0.1 (Test)"; }
    RuntimePlatform Platform() const override { return Runtime; }
    // Keeps the text instead of showing it, so a test can check what the player would have been
    // told.
    void ShowAuthenticationFailure(const std::string& text) override { Popups.push_back(text); }
    std::atomic<int> LogPages{0};
    void ShowScalableServerLog() override { ++LogPages; }
};

// The values keep their proportions: the connection check fits four times into the ping delay, and
// the ping delay three times into the unstable limit. Keep that order when changing one of them.
inline void ShortTimings(NetworkParameters& parameters)
{
    parameters.ConnectionCheckDelay = 0.05f;
    parameters.PingDelay = 0.2f;
    parameters.UnstablePing = 0.6f;
    parameters.ServerTimeout = 30.f;
}

// Replaces the whole credentials list with one entry for the loopback address. The entry and the
// selection must name the same environment, and the selection comes last, when the list already
// holds its entry.
inline void PointAt(NetworkParameters& parameters, int port, std::vector<std::string> keys)
{
    CorvaneNet::Network::ScalableServerCredentials credentials;
    credentials.scalableServerEnvironment = CorvaneNet::Network::ScalableServerEnvironment::Staging;
    credentials.HostName = "127.0.0.1";
    credentials.HostPort = port;
    credentials._pinPublicKeys = std::move(keys);
    parameters._scalableServerCredentials = {credentials};
    parameters.SetScalableServerEnvironment(CorvaneNet::Network::ScalableServerEnvironment::Staging);
}

// Manager is declared last and so destroyed first: Start hands it the other three members, which
// have to outlive it.
struct Client {
    CorvaneNet::Foundation::EventManager Events;
    NetworkParameters Parameters;
    TestHost Host;
    ScalableServerManager Manager;

    // Takes the port and the key from a running peer. The other constructor accepts any port and
    // keys, for tests in which they should not match.
    explicit Client(GameServerPeer& peer) : Client(peer.Port(), {peer.PublicKeyHex()}) {}
    Client(int port, std::vector<std::string> keys)
    {
        // The thread that creates the client becomes the main thread, so the same thread should do
        // the pumping.
        engine::Debug::SetMainThread();
        ShortTimings(Parameters);
        PointAt(Parameters, port, std::move(keys));
        Parameters.GameType = "solwend";
    }
    // Builds the client; tests change the parameters and the host first.
    void Start(bool withLog = false)
    {
        DebugToolsParameters tools;
        tools.enableScalableServerLog = withLog;
        tools.scalableServerLogSize = 1000;
        Manager.Initialize(Parameters, Host, Events, &tools, std::chrono::milliseconds(20));
    }
    ~Client()
    {
        // Quits first and then runs the event queue once more, so that callbacks left by the
        // shutdown are run while the host and the parameters still exist.
        Manager.OnApplicationQuit();
        Events.Update();
    }
    // This accessor and the two below dereference what the manager returns, so call them only
    // after Start.
    ServerConnection& Connection() { return *Manager.GetServerConnection(); }
    AuthenticationWorkflow& Authentication() { return *Manager.GetAuthenticationWorkflow(); }
    HeartbeatWorkflow& Heartbeat() { return *Manager.GetHeartbeatWorkflow(); }

    // Runs the main-thread queue until the condition holds; false on time-out.
    bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        // Runs what is already queued before the first check, so a result that has arrived counts
        // at once.
        Events.Update();
        return ::PumpUntil(
            condition, [this] { Events.Update(); }, timeout);
    }
    // For checks that something does not happen: it pumps for the whole duration and has no
    // condition to end it early.
    void PumpFor(std::chrono::milliseconds duration)
    {
        ::PumpFor([this] { Events.Update(); }, duration);
    }
    bool Authenticated() { return Authentication().GetAuthenticationState() == AuthenticationState::Authenticated; }
};

// A log tag turned on for the scope; the online-play tag is off by default.
class LogTagOn {
public:
    explicit LogTagOn(Orvo::LogTag& tag) : m_Tag(tag) { m_Tag.SetRuntimeValue(true); }
    // Resets the tag instead of switching it off, so it goes back to its default whatever that is.
    ~LogTagOn() { m_Tag.ResetRuntimeValue(); }
    // A copy would reset the tag when it is destroyed, while the original is still in scope.
    LogTagOn(const LogTagOn&) = delete;
    LogTagOn& operator=(const LogTagOn&) = delete;

private:
    Orvo::LogTag& m_Tag;
};

// Every line of the application log, from any thread.
class LogLines {
public:
    LogLines()
    {
        // The callback holds this, so the destructor has to unsubscribe it before the list and the
        // lock go away.
        m_Token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) {
                // Lines can come from several threads at once, and a test may be reading
                // meanwhile.
                std::lock_guard<std::mutex> lock(m_Lock);
                m_Lines.push_back(text);
            });
    }
    ~LogLines() { engine::Debug::LogMessageReceivedThreaded().Unsubscribe(m_Token); }
    std::vector<std::string> Lines() const
    {
        // Returns a copy made under the lock, so the caller can go through the lines while new
        // ones come in.
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Lines;
    }
    bool Contains(const std::string& part) const
    {
        // Lines() takes the lock itself. Taking it here as well would lock a non-recursive mutex
        // twice on one thread.
        for (const auto& line : Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    mutable std::mutex m_Lock;
    std::vector<std::string> m_Lines;
    engine::EventToken m_Token = 0;
};

// Gives the request numbers in the order of the record, for one link only, so a test can compare
// what was written after a reconnection.
inline std::vector<int> NumbersOn(const std::vector<GameServerPeer::Received>& received, int connection)
{
    std::vector<int> numbers;
    for (const auto& r : received)
        if (r.Connection == connection) numbers.push_back(r.packet.payload().request_number());
    return numbers;
}

inline int CountOf(const std::vector<GameServerPeer::Received>& received, int number)
{
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of matches over all links.
    for (const auto& r : received) n += r.packet.payload().request_number() == number;
    return n;
}

}  // namespace SolwendTest
