// The analytics side of the application: the manager and its sink on one object that lives as long as the
// application, APP_BOOT when the application first becomes active, the ten-minute heartbeat (its timer thread
// only queues the event to the main thread), and the match events of the running game.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "analytics/AnalyticsHttpsService.h"
#include "engine/core/MonoBehaviour.h"

namespace CorvaneNet::Foundation {
class EventManager;
}
namespace CorvaneNet::Utils {
class PoolTimer;
}

namespace CorvaneNet::Analytics {

class AnalyticsManager;
class MatchAnalytics;

class AnalyticsRoot : public engine::MonoBehaviour {
public:
    static constexpr std::chrono::milliseconds kHeartbeatPeriod{600000};

    // Makes the root object with its manager and sink (call once at start-up).
    static AnalyticsRoot* Create(AnalyticsHttpsService::Settings settings, std::function<bool()> consent,
                                 std::chrono::milliseconds heartbeatPeriod = kHeartbeatPeriod);

    AnalyticsManager* Manager() const { return m_Manager; }
    AnalyticsHttpsService* Service() const { return m_Service.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // The desktop's own platform: no store is bound.
    static constexpr const char* kFirstParty = "Standalone";
    // The configured minor version number, once the version module has it.
    void TakeVersion();
    AnalyticsManager* m_Manager = nullptr;
    std::shared_ptr<AnalyticsHttpsService> m_Service;
    std::unique_ptr<CorvaneNet::Foundation::EventManager> m_OwnEvents;
    std::unique_ptr<CorvaneNet::Utils::PoolTimer> m_Heartbeat;
    std::unique_ptr<MatchAnalytics> m_Matches;
    std::chrono::milliseconds m_HeartbeatPeriod = kHeartbeatPeriod;
    bool m_Booted = false;
    bool m_VersionTaken = false;
};

}  // namespace CorvaneNet::Analytics
