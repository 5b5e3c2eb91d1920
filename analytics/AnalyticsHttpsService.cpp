/*
 * Delivers analytics items as JSON by HTTP POST from a background thread. The logging calls write
 * to the debug log, check address and consent, and queue a body; Run takes bodies off the queue in
 * order and posts them one at a time. The queue, busy flag, stop flag and counters are shared
 * under m_Lock, with m_Wake telling the worker of new work and m_Idle telling Flush that none is
 * left.
 */
#include "analytics/AnalyticsHttpsService.h"

#include <chrono>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsLog.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/services/CertificateVerifier.h"
#include "online/services/WebRequest.h"

namespace CorvaneNet::Analytics {

using Orvo::GameLogTags;

Orvo::ConsoleVariable<std::string> AnalyticsHttpsService::Preferences::Address(
    "", Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Analytics.AnalyticsHttpsService", "Address"),
    "Address analytics events are posted to (https only); empty: none are sent");
Orvo::ConsoleVariable<std::string> AnalyticsHttpsService::Preferences::PinPublicKey(
    "", Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Analytics.AnalyticsHttpsService", "PinPublicKey"),
    "Public key the analytics address is pinned to (hex of its DER form)");

// Settles each value on its own: command line first, then environment, then the stored preference.
// An empty string counts as not given, so an empty option does not switch off an address set
// further down.
AnalyticsHttpsService::Settings AnalyticsHttpsService::ResolveSettings(
    const std::optional<std::string>& commandLineAddress, const std::optional<std::string>& commandLineKey)
{
    auto pick = [](const std::optional<std::string>& given, const char* variable, const std::string& setting) {
        if (given && !given->empty()) return *given;
        const char* env = std::getenv(variable);
        return env && *env ? std::string(env) : setting;
    };
    return {pick(commandLineAddress, "SOLWEND_ANALYTICS_URL", Preferences::Address.Value()),
            pick(commandLineKey, "SOLWEND_ANALYTICS_KEY", Preferences::PinPublicKey.Value())};
}

AnalyticsHttpsService::AnalyticsHttpsService(Settings settings, std::function<bool()> consent,
                                             std::function<AnalyticsLog*()> debugLog)
    : m_Settings(std::move(settings)), m_Consent(std::move(consent)), m_DebugLog(std::move(debugLog))
{
    // rfind with position 0 tests only the start of the origin. An address that fails is cleared,
    // so the rest of the class treats it like one that was never set.
    if (!m_Settings.Address.empty() &&
        CorvaneNet::Network::WebRequest::Origin(m_Settings.Address).rfind("https://", 0) != 0) {
        Orvo::Log::Error("Analytics: the address must be an https address; events stay in the program",
                         GameLogTags::Analytics);
        m_Settings.Address.clear();
    }
    // Started last, when the address is final, because the worker reads m_Settings without the
    // lock.
    if (Sends()) m_Worker = std::thread([this] { Run(); });
}

AnalyticsHttpsService::~AnalyticsHttpsService()
{
    Flush(3.0);
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Worker.joinable()) m_Worker.join();
}

void AnalyticsHttpsService::LogEvent(const std::string& eventType, const AnalyticsProperties& eventProperties)
{
    // Written before the consent check, so the debug log also shows events that are not sent.
    if (AnalyticsLog* log = m_DebugLog ? m_DebugLog() : nullptr) log->LogEvent(eventType, eventProperties);
    if (!Sends() || !Consented()) {
        Orvo::Log::Debug(Orvo::Format("Analytics: {0} stays in the program ({1})", eventType,
                                      Sends() ? "no consent" : "no analytics address"));
        return;
    }
    // dump() adds the quotes and escapes the name, so DEBUG gives
    // {"event_type":"DEBUG","event_properties":...}.
    Enqueue("{\"event_type\":" + nlohmann::json(eventType).dump() +
            ",\"event_properties\":" + eventProperties.ToJsonText() + "}");
}

void AnalyticsHttpsService::UpdateUserProperties(const AnalyticsProperties& userProperties)
{
    if (AnalyticsLog* log = m_DebugLog ? m_DebugLog() : nullptr) log->LogUserProperties(userProperties);
    if (!Sends() || !Consented()) return;
    Enqueue("{\"user_properties\":" + userProperties.ToJsonText() + "}");
}

void AnalyticsHttpsService::SetUserId(const std::optional<std::string>& userId)
{
    if (AnalyticsLog* log = m_DebugLog ? m_DebugLog() : nullptr) log->LogUserId(userId);
    if (!Sends() || !Consented()) return;
    // A missing id is sent as an explicit null: {"user_id":null}.
    Enqueue("{\"user_id\":" + (userId ? nlohmann::json(*userId) : nlohmann::json(nullptr)).dump() + "}");
}

// Asks the callback and keeps the answer in m_Consented, which is what the worker goes by. Having
// no callback counts as no consent.
bool AnalyticsHttpsService::Consented()
{
    const bool consented = m_Consent && m_Consent();
    m_Consented = consented;
    return consented;
}

// Lets a change of consent reach items already queued without waiting for the next event.
void AnalyticsHttpsService::RefreshConsent() { Consented(); }

void AnalyticsHttpsService::Enqueue(std::string body)
{
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Queue.push_back(std::move(body));
    }
    m_Wake.notify_all();
}

// True once the queue is empty and no item is being sent, false if the time runs out first; with
// nothing to do it returns at once.
bool AnalyticsHttpsService::Flush(double seconds)
{
    std::unique_lock<std::mutex> lock(m_Lock);
    return m_Idle.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_Queue.empty() && !m_Busy; });
}

int AnalyticsHttpsService::SentCount() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Sent;
}

int AnalyticsHttpsService::FailedCount() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Failed;
}

void AnalyticsHttpsService::Run()
{
    auto verifier = m_Settings.PinPublicKey.empty() ? nullptr
                                                    : std::make_shared<CorvaneNet::Network::CertificateVerifier>(
                                                          std::vector<std::string>{m_Settings.PinPublicKey});
    std::unique_lock<std::mutex> lock(m_Lock);
    while (true) {
        m_Wake.wait(lock, [this] { return m_Stop || !m_Queue.empty(); });
        // An empty queue after the wait means a stop was asked for. Items still queued at a stop
        // are handled before the loop ends.
        if (m_Queue.empty()) break;
        std::string body = std::move(m_Queue.front());
        m_Queue.pop_front();
        // Set in the same locked stretch as the pop, so Flush cannot take an empty queue for
        // finished work while this item is being sent.
        m_Busy = true;
        // Released during the request, so that Enqueue does not have to wait for the network.
        lock.unlock();
        // A withdrawn consent also stops what was already queued.
        bool sent = false, attempted = false;
        if (m_Consented) {
            attempted = true;
            CorvaneNet::Network::WebRequest request;
            request.Url = m_Settings.Address;
            request.Method = "POST";
            request.Headers = {{"Content-Type", "application/json"}};
            request.Body = std::move(body);
            request.TimeoutSeconds = 10;
            request.Verifier = verifier;
            const auto result = request.Perform();
            // Only 200 to 299 counts as delivered: 204 does, 302 and 500 do not. An undelivered
            // item is not put back in the queue.
            sent = !result.ConnectionError && result.StatusCode >= 200 && result.StatusCode < 300;
            if (!sent)
                Orvo::Log::Warning(
                    Orvo::Format("Analytics: an item was not delivered ({0} {1})", result.StatusCode, result.Error),
                    GameLogTags::Analytics);
        }
        lock.lock();
        // An item dropped for lack of consent counts as neither sent nor failed.
        if (attempted) ++(sent ? m_Sent : m_Failed);
        m_Busy = false;
        if (m_Queue.empty()) m_Idle.notify_all();
    }
    m_Idle.notify_all();
}

}  // namespace CorvaneNet::Analytics
