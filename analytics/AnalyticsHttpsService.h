// The program's analytics sink. Nothing leaves the program unless the player has agreed (the consent source
// answers true when asked, for every event); then each event, user-property update and user id is posted as one
// JSON document to the configured https address, one after another in the order given, each once. With no
// address, items stay in the program: they go to the analytics debug log (when there is one) only.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analytics/IAnalyticsService.h"
#include "foundation/ConsoleVariable.h"

namespace CorvaneNet::Analytics {

class AnalyticsLog;

class AnalyticsHttpsService : public IAnalyticsService {
public:
    class Preferences : public Orvo::PreferencesContainer {
    public:
        // The address events are posted to ("https://host[:port]/path"); empty: nothing is sent.
        static Orvo::ConsoleVariable<std::string> Address;
        // The public key the address is pinned to (hex of its DER form); empty: the system's certificate check.
        static Orvo::ConsoleVariable<std::string> PinPublicKey;
    };
    struct Settings {
        std::string Address;
        std::string PinPublicKey;
    };
    // The settings, replaced by $SOLWEND_ANALYTICS_URL / $SOLWEND_ANALYTICS_KEY, replaced by the command line's.
    static Settings ResolveSettings(const std::optional<std::string>& commandLineAddress = std::nullopt,
                                    const std::optional<std::string>& commandLineKey = std::nullopt);

    // consent is asked on the caller's thread (the main thread) for every item and by RefreshConsent; what it
    // answered last is checked again just before each queued item is sent. debugLog gives the debug log items
    // are mirrored to (may answer none).
    AnalyticsHttpsService(Settings settings, std::function<bool()> consent,
                          std::function<AnalyticsLog*()> debugLog = {});
    ~AnalyticsHttpsService() override;
    AnalyticsHttpsService(const AnalyticsHttpsService&) = delete;
    AnalyticsHttpsService& operator=(const AnalyticsHttpsService&) = delete;

    void LogEvent(const std::string& eventType, const AnalyticsProperties& eventProperties) override;
    void UpdateUserProperties(const AnalyticsProperties& userProperties) override;
    void SetUserId(const std::optional<std::string>& userId) override;

    // Asks the consent source again (each frame): a withdrawn consent also stops what is queued.
    void RefreshConsent();
    // An address the sink posts to: https only.
    bool Sends() const { return !m_Settings.Address.empty(); }
    // Waits until every queued item was posted or dropped, up to the given seconds; true when none is left.
    bool Flush(double seconds);
    // Items posted with a 2xx answer, and items that failed (no answer or another status).
    int SentCount() const;
    int FailedCount() const;

private:
    bool Consented();
    void Enqueue(std::string body);
    void Run();

    Settings m_Settings;
    std::function<bool()> m_Consent;
    std::function<AnalyticsLog*()> m_DebugLog;
    mutable std::mutex m_Lock;
    std::condition_variable m_Wake, m_Idle;
    std::deque<std::string> m_Queue;
    std::atomic<bool> m_Consented{false};
    bool m_Busy = false;
    bool m_Stop = false;
    int m_Sent = 0, m_Failed = 0;
    std::thread m_Worker;
};

}  // namespace CorvaneNet::Analytics
