#include "online/services/PushNotificationManager.h"

#include <algorithm>
#include <cctype>

#include <google/protobuf/util/json_util.h>

#include "app/EventManager.h"
#include "foundation/Log.h"
#include "online/protocol/PushPayload.h"

namespace CorvaneNet::Network {

using Orvo::GameLogTags;
using Orvo::Log;

namespace {
const Orvo::LogTag& Tag() { return GameLogTags::CoreApplication; }
}  // namespace

PushNotificationManager::PushNotificationManager(Foundation::NotificationCenter& center,
                                                 std::shared_ptr<IPushMessagingClient> client)
    : m_Center(center), m_Client(std::move(client))
{}

PushNotificationManager::~PushNotificationManager()
{
    *m_Alive = false;
    m_DelayedRequest.reset();
}

void PushNotificationManager::Init()
{
    Log::Info("Start Init");
    _notificationIDClicked = NotificationIdClickedSource ? NotificationIdClickedSource() : -1;
    Log::Info("Notification Clicked " + std::to_string(_notificationIDClicked));
    if (!m_Client) {
        Log::Info("No push-messaging service on this device: push notifications are not received", Tag());
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    m_Client->CheckDependencies([this, alive](bool available, const std::string& status) {
        // May run on a pool thread: only logs and subscribes.
        if (alive.expired()) return;
        if (!available) {
            Log::Error("Could not resolve all messaging dependencies: " + status, Tag());
            return;
        }
        Log::Info("Messaging client initialised, project " + m_Client->ProjectId());
        m_Client->Subscribe(
            [this, alive](const std::string& token) {
                if (!alive.expired()) OnTokenReceived(token);
            },
            [this, alive](const PushMessage& message) {
                if (!alive.expired()) OnMessageReceived(message);
            });
        Log::Info("Notification Init : " + m_Client->RequestPermission(), Tag());
    });
}

void PushNotificationManager::OnTokenReceived(const std::string& token)
{
    _deviceToken = token;
    if (PushTokenSink) PushTokenSink(token);
    Log::Info("Received a device token", Tag());  // the token itself is never logged
}

void PushNotificationManager::StopDelayedRequest()
{
    if (!m_DelayedRequest) return;
    m_DelayedRequest->Stop();
    m_DelayedRequest.reset();
}

void PushNotificationManager::OnMessageReceived(const PushMessage& message)
{
    if (message.Data.empty()) return;
    Log::Info("Received a message from " + message.From, Tag());
    auto data = message.Data.find(kDataKey);
    auto id = message.Data.find(kNotificationIdKey);
    if (data == message.Data.end() || id == message.Data.end()) {
        Log::Info("Receive PushNotification ", Tag());
        m_Center.PostNotification(PushNotification(message.Data));
        return;
    }
    // The id must be plain decimal; anything else never matches. A message for another notification leaves a
    // pending re-post of the tapped one alone.
    const std::string& text = id->second;
    bool decimal = !text.empty() && text.size() <= 10 &&
                   std::all_of(text.begin() + (text[0] == '-' ? 1 : 0), text.end(),
                               [](unsigned char c) { return std::isdigit(c); }) &&
                   text != "-";
    if (!decimal || _notificationIDClicked == -1) return;
    long long value = std::stoll(text);
    if (value != _notificationIDClicked) return;
    StopDelayedRequest();
    std::string payload = data->second;
    std::weak_ptr<bool> alive = m_Alive;
    const int generation = ++m_RepostGeneration;
    m_DelayedRequest = std::make_unique<Utils::PoolTimer>(
        std::chrono::milliseconds(kRepostDelayMs), [this, alive, payload, generation] {
            Foundation::EventManager::QueueOnInstance([this, alive, payload, generation] {
                if (alive.expired() || generation != m_RepostGeneration || !m_DelayedRequest) return;
                StopDelayedRequest();
                _notificationIDClicked = -1;
                SendNotificationFromScalableServer(payload);
            });
        });
    m_DelayedRequest->Start();
}

void PushNotificationManager::SendNotificationFromScalableServer(const std::string& base64)
{
    auto notification = online::protocol::DecodeGameNotification(base64);
    if (!notification) {
        Log::LogException({"PushNotificationManager", "FormatException",
                           "The push payload is not a base64 GameNotification", "", "", ""},
                          Tag(), nullptr, Log::Verbosity::FATAL);
        return;
    }
    std::string json;
    (void)google::protobuf::util::MessageToJsonString(*notification, &json);
    Log::Info("Receive PushNotification from Scalable Server " + json, Tag());
    m_Center.PostNotification(ScalableServerNotification(*notification));
}

}  // namespace CorvaneNet::Network
