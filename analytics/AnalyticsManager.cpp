/*
 * Prepares analytics calls for one service and keeps the contexts that supply session data. An
 * event is merged with a common property set built on first use, stamped with the time and the
 * boot session id, and handed on; without a service the calls have no effect beyond that. Contexts
 * are stored by type, one entry for each, and application pause, focus and quit are passed on to
 * them. The debug tools parameters must be set before Awake, which decides from them whether to
 * create a debug log.
 */
#include "analytics/AnalyticsManager.h"

#include <chrono>

#include "analytics/ApplicationAnalyticsContext.h"
#include "app/CoreApplication.h"
#include "engine/ui/UiTypes.h"
#include "foundation/Format.h"
#include "online/services/WebChecker.h"

namespace CorvaneNet::Analytics {

using Orvo::GameLogTags;

// Returns a mutable reference to one static value, so it can be filled before the manager exists.
std::optional<Fennick::RuntimeConfig::DebugToolsParameters>& AnalyticsManager::DebugToolsParameters()
{
    static std::optional<Fennick::RuntimeConfig::DebugToolsParameters> parameters;
    return parameters;
}

void AnalyticsManager::Awake()
{
    Orvo::Singleton<AnalyticsManager>::Awake();
    const auto& tools = DebugToolsParameters();
    if (tools && tools->enableAnalytics) m_AnalyticsLog = std::make_shared<AnalyticsLog>(tools->analyticsLogSize);
}

// Dropping the service is what silences SetUserProperties and SetUserId, which test the pointer
// and not the flag. Passing false later clears the flag but brings no service back.
void AnalyticsManager::SetStopAnalytics(bool stop)
{
    _stopAnalytics = stop;
    if (stop) _analyticsService.reset();
}

AnalyticsProperties& AnalyticsManager::_EventProperties()
{
    // Filled while the optional is empty and reused after that, so screen size and connection type
    // stay as they were at first use.
    if (!_eventProperties) {
        using CorvaneNet::Utils::WebChecker;
        AnalyticsProperties p;
        p.Set("screen_resolution", Orvo::Format("{0}*{1}", engine::Screen::Width(), engine::Screen::Height()));
        const auto reach = WebChecker::Reachability();
        p.Set("connection_type",
              reach == WebChecker::NetworkReachability::ReachableViaLocalAreaNetwork     ? "local_area_network"
              : reach == WebChecker::NetworkReachability::ReachableViaCarrierDataNetwork ? "carrier_data_network"
                                                                                         : "no_connection");
        // The online layer's own version, not the game's.
        p.Set("tarvel_sdk_version", std::string(Foundation::CoreApplication::SdkVersion()));
        // Null values keep these keys present before their values are known. LogEvent sets two of
        // them, client_local_time and app_boot_session_id, for each event.
        for (const char* key :
             {"version_build_number", "app_boot_session_id", "client_local_time", "backend_platform", "backend_user_id",
              "ua_platform", "ua_user_id", "ua_channel", "push_platform", "push_user_id", "first_party",
              "user_id_first_party", "ab_test_group", "karma", "elo_rating"})
            p.Set(key, std::monostate{});
        _eventProperties = std::move(p);
    }
    return *_eventProperties;
}

void AnalyticsManager::LogEvent(const std::string& eventType, const std::optional<AnalyticsProperties>& eventProperties)
{
    if (_stopAnalytics) return;
    const AnalyticsProperties& common = _EventProperties();
    // The event is an object of its own, so the values set below do not end up in the common set.
    AnalyticsProperties event = eventProperties ? AnalyticsProperties::Merge(*eventProperties, common) : common;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    event.Set("client_local_time", static_cast<std::int64_t>(seconds));
    // Asked first because the pointer from GetContext is used without a null test. When the
    // context is missing, the error is logged and the event still goes out.
    if (HasContext<ApplicationAnalyticsContext>()) {
        event.Set("app_boot_session_id", GetContext<ApplicationAnalyticsContext>()->AppBootSessionId);
    } else {
        Orvo::Log::Error("Ask for ApplicationAnalyticsContext but it doesn't exist", GameLogTags::Analytics);
    }
    if (_analyticsService) _analyticsService->LogEvent(eventType, event);
}

void AnalyticsManager::SetUserProperties(const AnalyticsProperties& userProperties)
{
    // The merged set goes to the service and is not stored, so _userProperties stays unchanged
    // here.
    AnalyticsProperties merged = AnalyticsProperties::Merge(userProperties, _userProperties);
    if (_analyticsService) _analyticsService->UpdateUserProperties(merged);
}

void AnalyticsManager::SetUserId(const std::optional<std::string>& userId)
{
    if (_analyticsService) _analyticsService->SetUserId(userId);
}

void AnalyticsManager::AddContextEntry(std::type_index type, const std::string& fullName,
                                       std::shared_ptr<AnalyticsContext> context)
{
    for (auto& entry : _contextData)
        if (entry.first == type) {
            Orvo::Log::Warning(Orvo::Format("Context {0} already exist, override the old one\n{1}", fullName,
                                            entry.second ? entry.second->ToString() : std::string()),
                               GameLogTags::Analytics);
            // Replaced in place, so the new context keeps the old one's position in the pause,
            // resume and quit order. The old one is released without a Quit call.
            entry.second = std::move(context);
            return;
        }
    _contextData.emplace_back(type, std::move(context));
}

// The store keeps ownership, so the pointer should not be held past a replacement or removal of
// the entry. A null entry counts as missing.
AnalyticsContext* AnalyticsManager::GetContextEntry(std::type_index type, const std::string& fullName)
{
    for (auto& entry : _contextData)
        if (entry.first == type && entry.second) return entry.second.get();
    Orvo::Log::Error(Orvo::Format("The required context {0} does not exist", fullName), GameLogTags::Analytics);
    return nullptr;
}

// Not a pure query: an entry of this type that holds null is erased. The erase invalidates the
// iterator, so the function returns right after it.
bool AnalyticsManager::HasContextEntry(std::type_index type, const std::string& shortName)
{
    for (auto it = _contextData.begin(); it != _contextData.end(); ++it) {
        if (it->first != type) continue;
        if (it->second) return true;
        Orvo::Log::Error("The context " + shortName + " was found to be null and has been removed from the dictionary.",
                         GameLogTags::Analytics);
        _contextData.erase(it);
        return false;
    }
    return false;
}

void AnalyticsManager::RemoveContextEntry(std::type_index type, const std::string& fullName)
{
    for (auto it = _contextData.begin(); it != _contextData.end(); ++it)
        if (it->first == type) {
            _contextData.erase(it);
            return;
        }
    Orvo::Log::Error(Orvo::Format("Try to remove unknown context {0}", fullName), GameLogTags::Analytics);
}

void AnalyticsManager::PauseContexts()
{
    // A copy: a context's call must not see the store change under it.
    auto contexts = _contextData;
    for (auto& [type, context] : contexts)
        if (context) context->Pause();
}

void AnalyticsManager::ResumeContexts()
{
    // The copied shared pointers also keep a context alive if it is removed during the pass; it
    // still gets its call.
    auto contexts = _contextData;
    for (auto& [type, context] : contexts)
        if (context) context->Resume();
}

void AnalyticsManager::QuitContexts()
{
    auto contexts = _contextData;
    for (auto& [type, context] : contexts)
        if (context) context->Quit();
}

// Pause and focus carry opposite flags and are not combined: paused true followed by focused false
// calls Pause twice on a context, so contexts must cope with repeated calls.
void AnalyticsManager::OnApplicationPause(bool paused) { paused ? PauseContexts() : ResumeContexts(); }

void AnalyticsManager::OnApplicationFocus(bool focused) { focused ? ResumeContexts() : PauseContexts(); }

void AnalyticsManager::OnApplicationQuit() { QuitContexts(); }

}  // namespace CorvaneNet::Analytics
