// Reads the summary of the hosted service-status page: the overall status, the monitored components, the open
// incidents and the scheduled maintenances; shows them in a status panel inside a toast and, while it is shown,
// refreshes them on a timer.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ConsoleVariable.h"
#include "online/services/PoolTimer.h"

namespace CorvaneNet::UserInterface {
class InfrastructureStatusController;
}

namespace CorvaneNet::Network {

// Shows the status panel in a toast at the top centre of the screen, with a close button.
class IInfrastructureStatusToaster {
public:
    virtual ~IInfrastructureStatusToaster() = default;
    // A new toast holding a new panel; onRemoving runs when the toast is about to go because the user closed it.
    virtual UserInterface::InfrastructureStatusController* InstantiateToaster(std::function<void()> onRemoving) = 0;
    virtual void DismissToaster() = 0;
};

class InfrastructureStatusMonitor {
public:
    using DateTime = std::chrono::system_clock::time_point;
    enum class StatusIndicatorType { Unknown = 0, None = 1, Minor = 2, Major = 3, Critical = 4, Maintenance = 5 };
    struct IncidentUpdate {
        std::string Body;
        std::optional<DateTime> UpdatedAt;
    };
    struct Component {
        enum class StatusType {
            Unknown = 0,
            Operational = 1,
            DegradedPerformance = 2,
            PartialOutage = 3,
            MajorOutage = 4,
            UnderMaintenance = 5
        };
        std::string Name, Description;
        StatusType Status = StatusType::Unknown;
    };
    struct Incident {
        enum class ImpactType { Unknown = 0, None = 1, Minor = 2, Major = 3, Critical = 4 };
        enum class StatusType { Unknown = 0, Investigating = 1, Identified = 2, Monitoring = 3 };
        ImpactType Impact = ImpactType::Unknown;
        std::string Name;
        StatusType Status = StatusType::Unknown;
        std::vector<IncidentUpdate> Updates;
    };
    struct ScheduledMaintenance {
        enum class ImpactType { Unknown = 0, None = 1, Maintenance = 2, Minor = 3, Major = 4, Critical = 5 };
        enum class StatusType { Unknown = 0, Scheduled = 1, InProgress = 2, Verifying = 3 };
        ImpactType Impact = ImpactType::Unknown;
        std::string Name;
        std::optional<DateTime> ScheduledFor, ScheduledUntil;
        StatusType Status = StatusType::Unknown;
        std::vector<IncidentUpdate> Updates;
        bool IsUpcoming() const { return Status == StatusType::Scheduled; }
        bool IsActive() const { return Status == StatusType::InProgress || Status == StatusType::Verifying; }
    };

    static constexpr const char* kSummaryPath = "/api/v2/summary.json";

    // Where the status page lives (https), and the keys it is pinned to (none: the system's certificate check).
    class Preferences : public Orvo::PreferencesContainer {
    public:
        static Orvo::ConsoleVariable<std::string> StatusPageUrl;
        static Orvo::ConsoleVariable<std::string> MonitoredComponentId;
    };

    InfrastructureStatusMonitor();
    ~InfrastructureStatusMonitor();
    InfrastructureStatusMonitor(const InfrastructureStatusMonitor&) = delete;
    InfrastructureStatusMonitor& operator=(const InfrastructureStatusMonitor&) = delete;

    void Init(std::vector<std::string> componentIds, float intervalSeconds = 15.f);
    std::string StatusPageUrl;
    std::vector<std::string> StatusPagePinnedKeys;
    void SetToaster(IInfrastructureStatusToaster* toaster) { m_Toaster = toaster; }

    // Queues a fetch to the main thread; shows the panel when the status is not fully operational or when forced.
    void CheckInfrastructureStatus(bool forceDisplay);
    void StartMonitoringInfrastructureStatus();
    void StopMonitoringInfrastructureStatus();
    void DisplayInfrastructureStatus();
    void HideInfrastructureStatus();

    // Reads a summary body into the state; false (state reset) when it is not one.
    bool ReadSummary(const std::string& body);
    void Reset();

    bool HasReceivedData() const { return m_HasReceivedData; }
    StatusIndicatorType StatusIndicator() const { return m_StatusIndicator; }
    const std::string& StatusDescription() const { return m_StatusDescription; }
    const std::vector<Component>& Components() const { return m_Components; }
    const std::vector<Incident>& Incidents() const { return m_Incidents; }
    const std::vector<ScheduledMaintenance>& ScheduledMaintenances() const { return m_ScheduledMaintenances; }
    bool IsInfrastructureOperational() const { return m_StatusIndicator == StatusIndicatorType::None; }
    bool IsMonitoring() const { return m_Timer != nullptr; }
    bool IsDisplayed() const { return m_Panel != nullptr; }
    UserInterface::InfrastructureStatusController* Panel() const { return m_Panel; }
    // Checks that have come back (with data or not).
    int CompletedChecks() const { return m_CompletedChecks; }

private:
    void LogOperation(const char* name) const;
    void RunCheck(bool forceDisplay);
    void OnFetched(bool ok, const std::string& body, bool forceDisplay);

    std::vector<std::string> m_ComponentIds;
    float m_Interval = 15.f;
    bool m_HasReceivedData = false;
    StatusIndicatorType m_StatusIndicator = StatusIndicatorType::Unknown;
    std::string m_StatusDescription;
    std::vector<Component> m_Components;
    std::vector<Incident> m_Incidents;
    std::vector<ScheduledMaintenance> m_ScheduledMaintenances;
    std::unique_ptr<Utils::PoolTimer> m_Timer;
    IInfrastructureStatusToaster* m_Toaster = nullptr;
    bool m_ToastShown = false;
    UserInterface::InfrastructureStatusController* m_Panel = nullptr;
    int m_CompletedChecks = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

const char* ToString(InfrastructureStatusMonitor::Component::StatusType status);
const char* ToString(InfrastructureStatusMonitor::Incident::StatusType status);
const char* ToString(InfrastructureStatusMonitor::ScheduledMaintenance::StatusType status);

}  // namespace CorvaneNet::Network
