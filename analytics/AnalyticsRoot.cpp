/*
 * Builds the analytics side in two stages and takes it down again. Create puts the root and the
 * manager on one persistent object and gives the manager its sink; Start then fills the first
 * common properties, sends the boot event and starts the heartbeat. From there Update polls each
 * frame for the version number, the consent state and the match events. OnDestroy silences the
 * sources of events before it detaches the sink they end in.
 */
#include "analytics/AnalyticsRoot.h"

#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/MatchAnalytics.h"
#include "app/ApplicationManager.h"
#include "app/EventManager.h"
#include "app/KeyValueStore.h"
#include "app/VersionConfig.h"
#include "engine/core/GameObject.h"
#include "online/services/PoolTimer.h"

namespace CorvaneNet::Analytics {

AnalyticsRoot* AnalyticsRoot::Create(AnalyticsHttpsService::Settings settings, std::function<bool()> consent,
                                     std::chrono::milliseconds heartbeatPeriod)
{
    engine::GameObject* object = engine::GameObject::Create("Analytics");
    engine::Object::DontDestroyOnLoad(object);
    auto* root = object->AddComponent<AnalyticsRoot>();
    root->m_HeartbeatPeriod = heartbeatPeriod;
    root->m_Manager = object->AddComponent<AnalyticsManager>();
    // The log is looked up at each call, so one set on the manager later is picked up. The lambda
    // holds a bare pointer to the root, which must outlive its use.
    root->m_Service = std::make_shared<AnalyticsHttpsService>(std::move(settings), std::move(consent), [root] {
        return root->m_Manager ? root->m_Manager->GetAnalyticsLog() : nullptr;
    });
    root->m_Manager->SetAnalyticsService(root->m_Service);
    root->m_Matches = std::make_unique<MatchAnalytics>();
    return root;
}

void AnalyticsRoot::Start()
{
    if (m_Booted) return;
    m_Booted = true;
    using CorvaneNet::Foundation::EventManager;
    using CorvaneNet::Foundation::KeyValueStore;
    // A store or event manager installed earlier is kept; the root owns and later detaches just
    // the event manager it made itself.
    if (!KeyValueStore::Instance())
        KeyValueStore::SetInstance(std::make_unique<CorvaneNet::Foundation::PlayerPrefsKeyValueStore>());
    if (!EventManager::Instance()) {
        m_OwnEvents = std::make_unique<EventManager>();
        m_OwnEvents->AttachToFrameLoop();
    }
    // The platform the program runs on, as the boot event and every later one report it.
    m_Manager->SetFirstParty(kFirstParty);
    // Common properties are set before the boot event, because an event carries those known when
    // it is logged.
    TakeVersion();
    AnalyticsEvents::LogAppBootEvent(APP_BOOT::launch_method::boot);
    // The timer thread never touches the analytics state: the event runs at the main thread's next drain.
    m_Heartbeat = std::make_unique<CorvaneNet::Utils::PoolTimer>(
        m_HeartbeatPeriod, [] { EventManager::QueueOnInstance([] { AnalyticsEvents::LogHeartbeatEvent(); }); });
    m_Heartbeat->Start();
    ApplicationManager::LanguagePicked = [](const std::string& previous, const std::string& picked) {
        AnalyticsEvents::LogSettingChangeEvent("language", previous, picked);
    };
}

void AnalyticsRoot::TakeVersion()
{
    // A version that is not ready leaves the flag unset, so the next frame asks again.
    if (m_VersionTaken || !m_Manager) return;
    const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber();
    if (!version) return;
    m_VersionTaken = true;
    m_Manager->SetVersionBuildNumber(std::to_string(version->MinorVersion()));
}

void AnalyticsRoot::Update()
{
    // The version module may finish its start-up after the first frames.
    TakeVersion();
    if (m_Service) m_Service->RefreshConsent();
    if (m_Matches) m_Matches->Update();
}

// A match still running ends while the manager is there to send it.
void AnalyticsRoot::OnApplicationQuit() { m_Matches.reset(); }

void AnalyticsRoot::OnDestroy()
{
    ApplicationManager::LanguagePicked = nullptr;
    // The timer stops before the event manager goes, since its callback queues there.
    if (m_Heartbeat) m_Heartbeat->Stop();
    m_Heartbeat.reset();
    m_Matches.reset();
    if (m_Manager) m_Manager->SetAnalyticsService(nullptr);
    m_Service.reset();
    if (m_OwnEvents) m_OwnEvents->DetachFromFrameLoop();
    m_OwnEvents.reset();
}

}  // namespace CorvaneNet::Analytics
