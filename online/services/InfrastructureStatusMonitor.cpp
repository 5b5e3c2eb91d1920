/*
 * Fetches a service-status page, turns its JSON into components, incidents and maintenances, and
 * shows them in a toaster panel. A check is queued to the main thread, sent as a web request and
 * ends in OnFetched, which decides between showing and hiding. Showing also starts a timer that
 * repeats the check; a failed check stops it. Callbacks that may outlive the monitor hold a weak
 * pointer to m_Alive and test it before using the monitor.
 */
#include "online/services/InfrastructureStatusMonitor.h"

#include "app/EventManager.h"
#include "foundation/Log.h"
#include "online/services/InfrastructureStatusController.h"
#include "online/services/RestJson.h"
#include "online/services/WebRequest.h"

namespace CorvaneNet::Network {

using Orvo::Log;
using RestApi::RestJson;
using Monitor = InfrastructureStatusMonitor;

Orvo::ConsoleVariable<std::string> Monitor::Preferences::StatusPageUrl(
    "",
    Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Network.InfrastructureStatusMonitor", "StatusPageUrl"),
    "Address of the hosted service-status page (https); none is built in");
// The constructor copies this value into the list of component ids, so a later change does not
// reach a monitor that already exists unless Init is called again.
Orvo::ConsoleVariable<std::string> Monitor::Preferences::MonitoredComponentId(
    "solwend-online",
    Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Network.InfrastructureStatusMonitor",
                                                  "MonitoredComponentId"),
    "The status page's component shown in the status panel");

namespace {

// Maps a text to its position in the table plus one, and anything not in the table to 0, the
// Unknown value. In kIndicators "major" is at index 2 and gives 3. The match is exact, including
// case.
template <typename E, std::size_t N>
E Parse(const std::string& text, const char* const (&names)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<E>(i + 1);
    return static_cast<E>(0);
}

// The order of each table is part of its meaning: entry i must be the enum's value i + 1.
// Inserting a name in the middle shifts all those after it.
constexpr const char* kIndicators[] = {"none", "minor", "major", "critical", "maintenance"};
constexpr const char* kComponentStatus[] = {"operational", "degraded_performance", "partial_outage", "major_outage",
                                            "under_maintenance"};
constexpr const char* kIncidentStatus[] = {"investigating", "identified", "monitoring"};
constexpr const char* kIncidentImpact[] = {"none", "minor", "major", "critical"};
constexpr const char* kMaintenanceStatus[] = {"scheduled", "in_progress", "verifying"};
// "maintenance" comes second here, so "minor" is 3 in this table but 2 in kIncidentImpact. The two
// impact tables cannot stand in for each other.
constexpr const char* kMaintenanceImpact[] = {"none", "maintenance", "minor", "major", "critical"};

// Keeps the page's order, which matters because the panel shows the first update. A missing list
// gives an empty vector.
std::vector<Monitor::IncidentUpdate> Updates(const nlohmann::json& entry)
{
    std::vector<Monitor::IncidentUpdate> out;
    if (const nlohmann::json* list = RestJson::Array(entry, "incident_updates"))
        for (const auto& u : *list)
            out.push_back({RestJson::TextOr(u, "body"), RestJson::ParseDate(RestJson::Text(u, "updated_at"))});
    return out;
}

}  // namespace

// The enum value is used directly as the index, so a new status needs an entry here as well as in
// kComponentStatus; Parse yields 0 to 5 for this type.
const char* ToString(Monitor::Component::StatusType s)
{
    constexpr const char* names[] = {"Unknown",       "Operational", "DegradedPerformance",
                                     "PartialOutage", "MajorOutage", "UnderMaintenance"};
    return names[static_cast<int>(s)];
}

const char* ToString(Monitor::Incident::StatusType s)
{
    constexpr const char* names[] = {"Unknown", "Investigating", "Identified", "Monitoring"};
    return names[static_cast<int>(s)];
}

const char* ToString(Monitor::ScheduledMaintenance::StatusType s)
{
    constexpr const char* names[] = {"Unknown", "Scheduled", "InProgress", "Verifying"};
    return names[static_cast<int>(s)];
}

Monitor::InfrastructureStatusMonitor() : StatusPageUrl(Preferences::StatusPageUrl.Value())
{
    Init({Preferences::MonitoredComponentId.Value()});
}

Monitor::~InfrastructureStatusMonitor()
{
    *m_Alive = false;
    m_Timer.reset();
}

// Replaces the monitored ids and clears the lists, but leaves the indicator, the description and a
// running timer alone. A new interval takes effect when the next timer is created.
void Monitor::Init(std::vector<std::string> componentIds, float intervalSeconds)
{
    m_ComponentIds = std::move(componentIds);
    m_Interval = intervalSeconds;
    m_Components.clear();
    m_Incidents.clear();
    m_ScheduledMaintenances.clear();
}

void Monitor::LogOperation(const char* name) const
{
    std::string line = std::string(name) + " ";
    if (m_ToastShown) line += "[_toaster]";
    line += " ";
    if (m_Panel) line += "[_infrastructureStatusController]";
    Log::Debug(line);
}

// Does not check at once but queues the work, so callers return before anything is fetched. The
// monitor may be destroyed in between, hence the test in the queued call.
void Monitor::CheckInfrastructureStatus(bool forceDisplay)
{
    LogOperation("CheckInfrastructureStatus");
    std::weak_ptr<bool> alive = m_Alive;
    Foundation::EventManager::QueueOnInstance([this, alive, forceDisplay] {
        if (!alive.expired()) RunCheck(forceDisplay);
    });
}

void Monitor::RunCheck(bool forceDisplay)
{
    WebRequest request;
    request.Url = StatusPageUrl + kSummaryPath;
    request.TimeoutSeconds = 10;
    if (!StatusPagePinnedKeys.empty()) request.Verifier = std::make_shared<CertificateVerifier>(StatusPagePinnedKeys);
    std::weak_ptr<bool> alive = m_Alive;
    request.Send([this, alive, forceDisplay](const WebRequestResult& result) {
        if (alive.expired()) return;
        // An answer without a body counts as a failure, just like a connection or protocol error.
        bool ok = !result.ConnectionError && !result.ProtocolError && result.Body;
        OnFetched(ok, result.Body.value_or(""), forceDisplay);
    });
}

void Monitor::OnFetched(bool ok, const std::string& body, bool forceDisplay)
{
    // ReadSummary runs only after a good answer. If either step fails, Reset drops the previous
    // data, so an outdated status is not kept on display.
    if (!ok || !ReadSummary(body)) Reset();
    ++m_CompletedChecks;
    // A failed check ends the polling too, so checks resume when CheckInfrastructureStatus is next
    // called from elsewhere. An indicator text that Parse does not know gives Unknown, which
    // differs from None and so brings up the panel.
    if (!m_HasReceivedData) {
        StopMonitoringInfrastructureStatus();
        HideInfrastructureStatus();
    } else if (m_StatusIndicator != StatusIndicatorType::None || forceDisplay) {
        DisplayInfrastructureStatus();
        StartMonitoringInfrastructureStatus();
    }
}

void Monitor::Reset()
{
    m_HasReceivedData = false;
    m_StatusIndicator = StatusIndicatorType::Unknown;
    m_StatusDescription.clear();
    m_Components.clear();
    m_Incidents.clear();
    m_ScheduledMaintenances.clear();
}

// The status object is required, and without it the method returns before changing a member. The
// three lists are optional: each is cleared first, so one absent from the page ends up empty.
bool Monitor::ReadSummary(const std::string& body)
{
    nlohmann::json doc = RestJson::Parse(body);
    const nlohmann::json* status = RestJson::Object(doc, "status");
    if (!status) return false;
    m_HasReceivedData = true;
    m_StatusIndicator = Parse<StatusIndicatorType>(RestJson::TextOr(*status, "indicator"), kIndicators);
    m_StatusDescription = RestJson::TextOr(*status, "description");
    m_Components.clear();
    if (const nlohmann::json* list = RestJson::Array(doc, "components"))
        for (const auto& c : *list) {
            std::string id = RestJson::TextOr(c, "id");
            // Components are filtered by id, so an empty id list shows none. Incidents and
            // maintenances below are taken unfiltered.
            if (std::find(m_ComponentIds.begin(), m_ComponentIds.end(), id) == m_ComponentIds.end()) continue;
            m_Components.push_back({RestJson::TextOr(c, "name"), RestJson::TextOr(c, "description"),
                                    Parse<Component::StatusType>(RestJson::TextOr(c, "status"), kComponentStatus)});
        }
    m_Incidents.clear();
    if (const nlohmann::json* list = RestJson::Array(doc, "incidents"))
        for (const auto& i : *list)
            m_Incidents.push_back({Parse<Incident::ImpactType>(RestJson::TextOr(i, "impact"), kIncidentImpact),
                                   RestJson::TextOr(i, "name"),
                                   Parse<Incident::StatusType>(RestJson::TextOr(i, "status"), kIncidentStatus),
                                   Updates(i)});
    m_ScheduledMaintenances.clear();
    if (const nlohmann::json* list = RestJson::Array(doc, "scheduled_maintenances"))
        for (const auto& m : *list)
            m_ScheduledMaintenances.push_back(
                {Parse<ScheduledMaintenance::ImpactType>(RestJson::TextOr(m, "impact"), kMaintenanceImpact),
                 RestJson::TextOr(m, "name"), RestJson::ParseDate(RestJson::Text(m, "scheduled_for")),
                 RestJson::ParseDate(RestJson::Text(m, "scheduled_until")),
                 Parse<ScheduledMaintenance::StatusType>(RestJson::TextOr(m, "status"), kMaintenanceStatus),
                 Updates(m)});
    return true;
}

void Monitor::StartMonitoringInfrastructureStatus()
{
    LogOperation("StartMonitoringInfrastructureStatus");
    // Each check that displays the panel calls this again; keeping the existing timer avoids
    // restarting its period.
    if (m_Timer) return;
    // Seconds become whole milliseconds: an interval of 2.5 gives 2500.
    auto period = std::chrono::milliseconds(static_cast<long long>(m_Interval * 1000.f));
    std::weak_ptr<bool> alive = m_Alive;
    m_Timer = std::make_unique<Utils::PoolTimer>(period, [this, alive] {
        // Pool thread: only hand the check to the main thread.
        Foundation::EventManager::QueueOnInstance([this, alive] {
            if (!alive.expired()) CheckInfrastructureStatus(false);
        });
    });
    m_Timer->Start();
}

void Monitor::StopMonitoringInfrastructureStatus()
{
    LogOperation("StopMonitoringInfrastructureStatus");
    if (!m_Timer) return;
    m_Timer->Stop();
    m_Timer.reset();
}

// Without a toaster the status goes to the log and no panel is made. With one, a panel already
// showing is refilled instead of a second being created.
void Monitor::DisplayInfrastructureStatus()
{
    LogOperation("DisplayInfrastructureStatus");
    if (!m_Toaster) {
        Log::Info("Service status: " + m_StatusDescription);
        return;
    }
    if (!m_ToastShown) {
        std::weak_ptr<bool> alive = m_Alive;
        // When the toaster calls back, polling stops and m_Panel is cleared, so later checks do
        // not call Setup through an old pointer.
        m_Panel = m_Toaster->InstantiateToaster([this, alive] {
            if (alive.expired()) return;
            StopMonitoringInfrastructureStatus();
            m_ToastShown = false;
            m_Panel = nullptr;
        });
        // If no panel came back the flag stays false, and the next display tries again.
        m_ToastShown = m_Panel != nullptr;
    }
    if (m_Panel) m_Panel->Setup(*this, UserInterface::InfrastructureStatusController::DisplayedContent::All);
}

// Clears the flag and the pointer itself, so the outcome does not depend on DismissToaster running
// the callback given at creation.
void Monitor::HideInfrastructureStatus()
{
    LogOperation("HideInfrastructureStatus");
    if (m_ToastShown && m_Toaster) m_Toaster->DismissToaster();
    m_ToastShown = false;
    m_Panel = nullptr;
}

}  // namespace CorvaneNet::Network
