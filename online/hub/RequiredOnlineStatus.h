// The online-status gates: before an online feature runs, its caller asks the hub for a level of connectivity and
// gets the success or the failure action. Each request is answered on its own, once; a game-server gate fails when
// the link cannot be made, when it times out and when the user signs out meanwhile.
#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace CorvaneNet::Network {
class OAuthGate;
namespace ScalableServer {
class ScalableServerManager;
}
}  // namespace CorvaneNet::Network

namespace CorvaneNet::UserInterface {

// What the gates read: the hub's polled reachability, the account gate and the game-server client.
struct OnlineStatusSources {
    std::function<bool()> IsNetworkReachable;
    Network::OAuthGate* OAuthGate = nullptr;
    Network::ScalableServer::ScalableServerManager* ScalableServer = nullptr;
    // How long a game-server gate waits for the link and the authentication.
    std::chrono::duration<double> ScalableServerTimeout = std::chrono::seconds(30);
};

class RequiredOnlineStatus {
public:
    using Action = std::function<void()>;
    virtual ~RequiredOnlineStatus() = default;

    virtual void MeetRequirements(Action onSuccess, Action onFailure) = 0;
    // Stores the actions of the latest request (each request still keeps and gets its own).
    virtual void SetCallbacks(Action onSuccess, Action onFailure);
    // The class name used in the log lines.
    virtual const char* TypeName() const = 0;
    // Expires the requests that wait too long (the hub calls it each frame).
    virtual void Update() {}

    void SetSources(OnlineStatusSources* sources) { m_Sources = sources; }

protected:
    // One request: its two actions, run at most once between them.
    struct Request {
        Action OnSuccess, OnFailure;
        bool Answered = false;
    };
    using RequestPtr = std::shared_ptr<Request>;
    RequestPtr NewRequest(Action onSuccess, Action onFailure);
    void CallOnSuccess(const RequestPtr& request);
    void CallOnFailure(const RequestPtr& request);
    bool Reachable() const;
    Network::OAuthGate* Gate() const { return m_Sources ? m_Sources->OAuthGate : nullptr; }

    OnlineStatusSources* m_Sources = nullptr;
    Action _onSuccess, _onFailure;
    // Answers that come after the gate is gone (the hub stopped meanwhile) are dropped through it.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class NoOnlineConnectionStatus : public RequiredOnlineStatus {
public:
    void MeetRequirements(Action onSuccess, Action onFailure) override;
    const char* TypeName() const override { return "NoOnlineConnectionStatus"; }
};

class InternetConnectionStatus : public RequiredOnlineStatus {
public:
    enum class Method { ApplicationInternetReachability = 0, HttpRequestToURL = 1 };
    Method method = Method::ApplicationInternetReachability;
    std::string targetURL;
    void MeetRequirements(Action onSuccess, Action onFailure) override;
    const char* TypeName() const override { return "InternetConnectionStatus"; }
};

class InternetConnectionWithPublicScopeTokenStatus : public RequiredOnlineStatus {
public:
    void MeetRequirements(Action onSuccess, Action onFailure) override;
    const char* TypeName() const override { return "InternetConnectionWithPublicScopeTokenStatus"; }
};

class PrivateScopeTokenStatus : public RequiredOnlineStatus {
public:
    void MeetRequirements(Action onSuccess, Action onFailure) override;

protected:
    explicit PrivateScopeTokenStatus(bool silentFailure) : m_SilentFailure(silentFailure) {}

private:
    bool m_SilentFailure;
};

class InternetConnectionWithPrivateScopeTokenOptionalStatus : public PrivateScopeTokenStatus {
public:
    InternetConnectionWithPrivateScopeTokenOptionalStatus() : PrivateScopeTokenStatus(true) {}
    const char* TypeName() const override { return "InternetConnectionWithPrivateScopeTokenOptionalStatus"; }
};

class InternetConnectionWithPrivateScopeTokenRequiredStatus : public PrivateScopeTokenStatus {
public:
    InternetConnectionWithPrivateScopeTokenRequiredStatus() : PrivateScopeTokenStatus(false) {}
    const char* TypeName() const override { return "InternetConnectionWithPrivateScopeTokenRequiredStatus"; }
};

class ScalableServerConnectionStatus : public RequiredOnlineStatus {
public:
    ~ScalableServerConnectionStatus() override;
    void MeetRequirements(Action onSuccess, Action onFailure) override;
    void Update() override;
    // Requests waiting for the link or the authentication.
    std::size_t PendingCount() const { return m_Pending.size(); }

protected:
    explicit ScalableServerConnectionStatus(bool silentFailure) : m_SilentFailure(silentFailure) {}

private:
    struct Pending {
        RequestPtr Request;
        std::chrono::steady_clock::time_point Deadline;
        bool Connecting = false;
    };
    void Connect(const RequestPtr& request);
    void Subscribe();
    void Unsubscribe();
    // Answers every waiting request that passes the test, then drops the subscriptions when none waits.
    void Finish(const std::function<bool(const Pending&)>& which, bool success);

    bool m_SilentFailure;
    std::list<Pending> m_Pending;
    bool m_Subscribed = false;
    engine::EventToken m_Connected = 0, m_ConnectFailed = 0, m_Disconnected = 0, m_Authenticated = 0,
                       m_AuthenticationFailed = 0;
};

class InternetConnectionWithScalableServerConnectionOptionalStatus : public ScalableServerConnectionStatus {
public:
    InternetConnectionWithScalableServerConnectionOptionalStatus() : ScalableServerConnectionStatus(true) {}
    const char* TypeName() const override { return "InternetConnectionWithScalableServerConnectionOptionalStatus"; }
};

class InternetConnectionWithScalableServerConnectionRequiredStatus : public ScalableServerConnectionStatus {
public:
    InternetConnectionWithScalableServerConnectionRequiredStatus() : ScalableServerConnectionStatus(false) {}
    const char* TypeName() const override { return "InternetConnectionWithScalableServerConnectionRequiredStatus"; }
};

}  // namespace CorvaneNet::UserInterface
