/*
 * Runs the log pages of the hub's debug tabs, from creating them to taking them down.
 * HubDebugPages creates the tabs its parameters enable and hands them to the hub; a tab loads its
 * controller through the skin builders set in FillSkin and gives it a log to show.
 * LogContentController links that log to the table and switches between list and details. The tabs
 * keep raw pointers to what they show, so they are disposed of before the console goes.
 */
#include "ui/hub/debug/DiagnosticPages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "analytics/AnalyticsManager.h"
#include "engine/core/Application.h"
#include "online/hub/HubOnlineServices.h"
#include "online/server/OnlineSession.h"
#include "online/services/OAuthGate.h"
#include "ui/hub/CommunityHubSkin.h"
#include "ui/hub/debug/DiagnosticKit.h"
#include "ui/hub/debug/OnlineCommandRoom.h"
#include "ui/hub/kit/TableView.h"

namespace CorvaneNet::UserInterface {

namespace fs = std::filesystem;
using namespace DiagnosticKit;

namespace DiagnosticPages {

// A replaceable function, so another way of revealing a path can be set in place of the default.
std::function<void(const std::string&)> RevealInFinder = &DefaultReveal;

std::string ExportFolder() { return (fs::path(engine::Application::GetPersistentDataPath()) / "Debug").string(); }

// Matches by fragment, ignoring case: 'AccessToken' becomes 'accesstoken' and contains 'token'.
// Harmless names such as 'TokenCount' match too. The refresh tokens key is compared exactly, in
// its original case.
bool IsSecretKey(const std::string& key)
{
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (key == Network::OAuthGate::kRefreshTokensKey) return true;
    for (const char* part : {"token", "secret", "password", "keymaterial", "key_material", "installationkey", "cipher"})
        if (lower.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace DiagnosticPages

// The shared controller.

void LogContentController::Awake()
{
    // The table has to be assigned before Awake runs; without it neither the data source nor the
    // selection handler is connected.
    if (_tableView) {
        _tableView->SetDataSource(this);
        engine::WeakRef<LogContentController> self(this);
        m_Selected = _tableView->OnCellSelected.Subscribe([self](int index) {
            if (self) self->OnCellSelected(index);
        });
    }
}

void LogContentController::Start()
{
    SetDisplayedContent(ContentType::Log);
    // The anchor is set before the first Reload so that the list can open at its newest end.
    if (_tableView) _tableView->SetScrollingStartingOrder(TableView::ScrollAnchor::Bottom);
    Reload();
}

void LogContentController::OnDestroy()
{
    // Undoes Awake: the table holds a plain pointer to this controller and must not keep it after
    // the controller is destroyed.
    if (_tableView) {
        _tableView->OnCellSelected.Unsubscribe(m_Selected);
        _tableView->SetDataSource(nullptr);
    }
}

// An empty optional equals neither type, so it hides both panels.
void LogContentController::SetDisplayedContent(std::optional<ContentType> content)
{
    _displayedContent = content;
    if (_logContent) _logContent->SetActive(content == ContentType::Log);
    if (_detailsContent) _detailsContent->SetActive(content == ContentType::Details);
}

void LogContentController::OnCloseDetailsButtonClicked()
{
    if (_detailsLabel) _detailsLabel->SetText("");
    SetDisplayedContent(ContentType::Log);
}

void LogContentController::ShowDetails(const std::string& text)
{
    if (_detailsLabel) _detailsLabel->SetText(text);
    SetDisplayedContent(ContentType::Details);
}

// The hub tabs.

template <typename Controller>
void LogContent<Controller>::DisposeDisplayedContent()
{
    // Both references are cleared because LoadDisplayedContent returns early while either one is
    // set.
    if (_root) engine::Object::Destroy(_root.Get());
    _root.Reset();
    _controller.Reset();
}

void ConsoleContent::LoadDisplayedContent(DisplayMode mode)
{
    if (_root || _controller) return;
    auto* c = LoadFromSkin<ConsoleContentController>(&CommunityHubSkin::consoleContentPrefabs,
                                                     &CommunityHubSkin::consoleContentIcons, mode,
                                                     "Incomplete ConsoleContentContent Prefab");
    // Disposing on failure clears any root already made, so a later load can try again.
    if (!c) return DisposeDisplayedContent();
    _controller = c;
    c->SetConsole(m_Console);
}

void ConsoleContent::OnTabSelected()
{
    if (_controller) _controller->Reload();
}

void AnalyticsLogContent::LoadDisplayedContent(DisplayMode mode)
{
    if (_root || _controller) return;
    auto* c = LoadFromSkin<AnalyticsLogContentController>(&CommunityHubSkin::analyticsLogContentPrefabs,
                                                          &CommunityHubSkin::analyticsLogContentIcons, mode,
                                                          "Incomplete AnalyticsLogContent Prefab");
    if (!c) return DisposeDisplayedContent();
    _controller = c;
    Analytics::AnalyticsManager* manager = Analytics::AnalyticsManager::Instance();
    // Without a manager the page still loads, with a null log.
    c->SetAnalyticsLog(manager ? manager->GetAnalyticsLog() : nullptr);
}

void ScalableServerLogContent::LoadDisplayedContent(DisplayMode mode)
{
    if (_root || _controller) return;
    auto* c = LoadFromSkin<ScalableServerLogContentController>(&CommunityHubSkin::scalableServerLogContentPrefabs,
                                                               &CommunityHubSkin::scalableServerLogContentIcons, mode,
                                                               "Incomplete ScalableServerLogContent Prefab");
    if (!c) return DisposeDisplayedContent();
    _controller = c;
    HubOnlineServices* services = HubOnlineServices::Current();
    c->SetScalableServerLog(services ? services->Server().GetScalableServerLog() : nullptr, services);
}

void ScalableServerLogContent::OnTabSelected()
{
    if (_controller) _controller->Reload();
}

// DisposeDisplayedContent is a template member defined here, so other sources can link to it only
// through these instantiations. A new controller type needs its own line.
template class LogContent<ConsoleContentController>;
template class LogContent<AnalyticsLogContentController>;
template class LogContent<ScalableServerLogContentController>;

// Fills just the generic slot of each page; every call of a builder makes a new page under the
// given parent.
void DiagnosticPages::FillSkin(CommunityHubSkin& skin)
{
    skin.consoleContentPrefabs.generic = [](engine::Transform* parent) {
        return ConsoleContentController::Build(parent)->GetGameObject();
    };
    skin.analyticsLogContentPrefabs.generic = [](engine::Transform* parent) {
        return AnalyticsLogContentController::Build(parent)->GetGameObject();
    };
    skin.scalableServerLogContentPrefabs.generic = [](engine::Transform* parent) {
        return ScalableServerLogContentController::Build(parent)->GetGameObject();
    };
    skin.onlineCommandRoomContentPrefabs.generic = [](engine::Transform* parent) {
        return OnlineCommandRoomContentController::Build(parent)->GetGameObject();
    };
}

// The set of pages.

HubDebugPages::HubDebugPages(const Fennick::RuntimeConfig::DebugToolsParameters& parameters)
{
    if (parameters.enableConsole) {
        m_Console = std::make_unique<Foundation::Console>(parameters.consoleSize);
        // Listening starts with the set, not with the tab, so messages are collected before the
        // console page is first opened.
        m_Console->StartListening();
        m_ConsolePage = std::make_unique<ConsoleContent>(m_Console.get());
    }
    if (parameters.enableOnlineCommandRoom) m_CommandRoom = std::make_unique<OnlineCommandRoomContent>();
    if (parameters.enableScalableServerLog) m_ServerLog = std::make_unique<ScalableServerLogContent>();
    if (parameters.enableAnalytics) m_AnalyticsLog = std::make_unique<AnalyticsLogContent>();
}

HubDebugPages::~HubDebugPages()
{
    // Pages go first, because the console page's controller was given a raw pointer to m_Console.
    for (CommunityHubContent* page : Pages()) page->DisposeDisplayedContent();
    if (m_Console) m_Console->StopListening();
}

// Disabled pages are null and left out; the rest come in a fixed order, which is also the order
// AddTo uses. The pointers remain owned by this object.
std::vector<CommunityHubContent*> HubDebugPages::Pages() const
{
    std::vector<CommunityHubContent*> pages;
    if (m_ConsolePage) pages.push_back(m_ConsolePage.get());
    if (m_CommandRoom) pages.push_back(m_CommandRoom.get());
    if (m_ServerLog) pages.push_back(m_ServerLog.get());
    if (m_AnalyticsLog) pages.push_back(m_AnalyticsLog.get());
    return pages;
}

void HubDebugPages::AddTo(CommunityHub& hub)
{
    for (CommunityHubContent* page : Pages()) hub.AddContent(page);
}

// Call this before destroying the set, while the page pointers passed to the hub are still valid.
void HubDebugPages::RemoveFrom(CommunityHub& hub)
{
    for (CommunityHubContent* page : Pages()) hub.RemoveContent(page);
}

// Needs regular calls while the console is enabled, as this is where its threaded messages are
// handled.
void HubDebugPages::Update()
{
    if (m_Console) m_Console->HandleThreadedLogMessages();
}

}  // namespace CorvaneNet::UserInterface
