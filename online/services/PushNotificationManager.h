// Push notifications: starts the messaging client where the device has one, hands its device token to the game
// server's login, and turns received messages into notifications of the notification centre. A message that
// opened the program from a tapped notification and carries a game-server payload is posted once, 0.3 s later, as
// a "ScalableServerNotification"; other messages as a "PushNotification" with their data.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/Notification.h"
#include "app/NotificationCenter.h"
#include "async.pb.h"
#include "online/services/PoolTimer.h"

namespace CorvaneNet::Network {

class ScalableServerNotification : public Foundation::Notification {
public:
    static constexpr const char* Identifier = "ScalableServerNotification";
    explicit ScalableServerNotification(com::quillory::async::GameNotification notification)
        : Notification(Identifier), GameNotification(std::move(notification))
    {}
    com::quillory::async::GameNotification GameNotification;
};

class PushNotification : public Foundation::Notification {
public:
    static constexpr const char* Identifier = "PushNotification";
    explicit PushNotification(std::map<std::string, std::string> data)
        : Notification(Identifier), MessageData(std::move(data))
    {}
    std::map<std::string, std::string> MessageData;
};

struct PushMessage {
    std::string From;
    std::map<std::string, std::string> Data;
};

// A push-messaging service client: delivers a device token and data messages on the main thread.
class IPushMessagingClient {
public:
    virtual ~IPushMessagingClient() = default;
    // Checks the client's platform dependencies; the completion may run on a pool thread with true when the
    // client is available.
    virtual void CheckDependencies(std::function<void(bool available, const std::string& status)> done) = 0;
    virtual std::string ProjectId() const = 0;
    virtual void Subscribe(std::function<void(const std::string& token)> onToken,
                           std::function<void(const PushMessage&)> onMessage) = 0;
    virtual std::string RequestPermission() = 0;
};

class PushNotificationManager {
public:
    static constexpr const char* kNotificationIdKey = "NotificationID";
    static constexpr const char* kDataKey = "data";
    static constexpr int kRepostDelayMs = 300;

    // Posts into the given centre; the client and the launch source may be absent (a desktop without a push
    // service: Init logs that none is present).
    explicit PushNotificationManager(Foundation::NotificationCenter& center,
                                     std::shared_ptr<IPushMessagingClient> client = nullptr);
    ~PushNotificationManager();

    // The id of the notification whose tap opened the program, -1 when it was opened otherwise.
    std::function<int()> NotificationIdClickedSource;
    // Where the device token goes: the game server's login sends it with the next sign-in.
    std::function<void(const std::string&)> PushTokenSink;

    void Init();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);
    // Decodes a base64 GameNotification and posts it; a bad payload is logged and nothing is posted.
    void SendNotificationFromScalableServer(const std::string& base64);

    bool HasDelayedRequest() const { return m_DelayedRequest != nullptr; }
    int NotificationIdClicked() const { return _notificationIDClicked; }
    bool HasDeviceToken() const { return !_deviceToken.empty(); }

private:
    void StopDelayedRequest();

    Foundation::NotificationCenter& m_Center;
    std::shared_ptr<IPushMessagingClient> m_Client;
    std::string _deviceToken;
    int _notificationIDClicked = -1;
    std::unique_ptr<Utils::PoolTimer> m_DelayedRequest;
    // Each re-post started gets the next number; a tick of an earlier one that was already queued does nothing.
    int m_RepostGeneration = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace CorvaneNet::Network
