// The analytics layer's one stateful object: the common event properties, the user properties, the activity
// contexts (one per class), the optional debug log and the sink. Every event of the catalogue ends in LogEvent,
// which merges the common properties, stamps the time and the application session and hands the event on.
// Main thread only: the heartbeat timer queues its event to the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "analytics/AnalyticsContext.h"
#include "analytics/AnalyticsLog.h"
#include "analytics/AnalyticsValue.h"
#include "analytics/IAnalyticsService.h"
#include "app/RuntimeConfig.h"
#include "foundation/Singleton.h"

namespace CorvaneNet::Analytics {

class AnalyticsManager : public Orvo::Singleton<AnalyticsManager> {
public:
    struct AmplitudeApiKeys {
        std::string dev, prod;
    };

    // The debug-tools settings a new manager reads once when it is created; none leaves it without a debug log.
    static std::optional<Fennick::RuntimeConfig::DebugToolsParameters>& DebugToolsParameters();

    AmplitudeApiKeys _amplitudeAPIKeys;

    void SetAnalyticsService(std::shared_ptr<IAnalyticsService> service) { _analyticsService = std::move(service); }
    IAnalyticsService* AnalyticsService() const { return _analyticsService.get(); }
    AnalyticsLog* GetAnalyticsLog() const { return m_AnalyticsLog.get(); }
    void SetAnalyticsLog(std::shared_ptr<AnalyticsLog> log) { m_AnalyticsLog = std::move(log); }
    bool StopAnalytics() const { return _stopAnalytics; }
    // True also drops the sink.
    void SetStopAnalytics(bool stop);

    void LogEvent(const std::string& eventType, const std::optional<AnalyticsProperties>& eventProperties);
    void SetUserProperties(const AnalyticsProperties& userProperties);
    void SetUserId(const std::optional<std::string>& userId);

    void SetScreenResolution(const std::string& value) { Common("screen_resolution", value); }
    void SetConnectionType(const std::string& value) { Common("connection_type", value); }
    void SetTarvelSDKVersion(const std::string& value) { Common("tarvel_sdk_version", value); }
    void SetVersionBuildNumber(const std::string& value) { Common("version_build_number", value); }
    void SetBackendPlatform(const std::string& value) { Common("backend_platform", value); }
    void SetBackendUserId(const std::string& value) { Common("backend_user_id", value); }
    void SetUAPlatform(const std::string& value) { Common("ua_platform", value); }
    void SetUAUserId(const std::string& value) { Common("ua_user_id", value); }
    void SetUAChannel(const std::string& value) { Common("ua_channel", value); }
    void SetPushPlatform(const std::string& value) { Common("push_platform", value); }
    void SetPushUserId(const std::string& value) { Common("push_user_id", value); }
    void SetFirstParty(const std::string& value) { Common("first_party", value); }
    void SetUserIdFirstParty(const std::string& value) { Common("user_id_first_party", value); }
    void SetABTestGroup(const std::string& value) { Common("ab_test_group", value); }
    void SetKarma(std::optional<int> value) { Common("karma", OrNone(value)); }
    void SetEloRating(std::optional<int> value) { Common("elo_rating", OrNone(value)); }
    const AnalyticsProperties& CommonProperties() { return _EventProperties(); }

    // The context store, keyed by the class the caller names.
    template <typename T>
    void AddContext(std::shared_ptr<T> context)
    {
        AddContextEntry(typeid(T), T::FullName(), std::move(context));
    }
    template <typename T>
    T* GetContext()
    {
        return static_cast<T*>(GetContextEntry(typeid(T), T::FullName()));
    }
    template <typename T>
    bool HasContext()
    {
        return HasContextEntry(typeid(T), T::kShortName);
    }
    template <typename T>
    void RemoveContext()
    {
        RemoveContextEntry(typeid(T), T::FullName());
    }

    // What the platform tells: pause or focus loss pauses every stored context, resume or focus gain resumes it.
    void PauseContexts();
    void ResumeContexts();
    void QuitContexts();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    AnalyticsProperties& _EventProperties();
    void Common(const std::string& key, AnalyticsValue value) { _EventProperties().Set(key, std::move(value)); }
    void AddContextEntry(std::type_index type, const std::string& fullName, std::shared_ptr<AnalyticsContext> context);
    AnalyticsContext* GetContextEntry(std::type_index type, const std::string& fullName);
    bool HasContextEntry(std::type_index type, const std::string& shortName);
    void RemoveContextEntry(std::type_index type, const std::string& fullName);

    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<AnalyticsLog> m_AnalyticsLog;
    bool _stopAnalytics = false;
    std::optional<AnalyticsProperties> _eventProperties;
    AnalyticsProperties _userProperties;
    std::vector<std::pair<std::type_index, std::shared_ptr<AnalyticsContext>>> _contextData;
};

}  // namespace CorvaneNet::Analytics
