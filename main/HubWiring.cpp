/*
 * Connects the application delegate to the community hub: it supplies the debug pages and the
 * account tab, sets the hub's layout and builds the runtime configurations. The delegate owns two
 * hosts, and these own the pages; the hub is only lent plain pointers, so a page must leave the
 * hub before its host is destroyed. Hosts look the hub up on each call and do nothing useful
 * without one. The sign-in flow reaches the account tab through two static hooks that the
 * registered delegate sets on waking and clears when it is destroyed.
 */
#include "main/HubWiring.h"

#include <algorithm>
#include <map>

#include "app/CoreApplication.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "foundation/Log.h"
#include "ui/common/SignInFlow.h"
#include "ui/common/UIManager.h"
#include "ui/frontend/PreferredColorPage.h"
#include "ui/hub/CommunityHub.h"
#include "ui/hub/CommunityHubLayout.h"
#include "ui/hub/HubContentPages.h"
#include "ui/hub/TabBar.h"

#if SOLWEND_HUB_DEBUG_PAGES
#include "ui/hub/debug/DiagnosticPages.h"
#include "ui/hub/debug/OnlineCommandRoom.h"
#endif
#if SOLWEND_DEVELOPER_TOOLS
#include "extras/cheats/InGameHackerContent.h"
#endif

namespace AppStartup {

using CorvaneNet::Foundation::DebugContent;
using CorvaneNet::UserInterface::CommunityHub;
using CorvaneNet::UserInterface::CommunityHubContent;
using CorvaneNet::UserInterface::CommunityHubLauncher;

namespace {
// Null when there is no launcher or its hub hasn't been started. Callers ask again each time and
// don't store the result, as the hub may come and go.
CommunityHub* RunningHub()
{
    CommunityHubLauncher* launcher = CommunityHubLauncher::Current();
    return launcher ? launcher->GetCommunityHub() : nullptr;
}
}  // namespace

// Shows the delegate's debug pages as tabs of the program's hub; each page is made when first shown and kept.
class HubDebugPagesHost : public CorvaneNet::Foundation::IDebugPagesHost {
public:
    // Only the reference is stored. The host is a member of the delegate it refers to.
    explicit HubDebugPagesHost(CorvaneNet::Foundation::CoreApplicationDelegate& owner) : m_Owner(owner) {}

    bool IsRunning() const override { return RunningHub() != nullptr; }
    void Launch() override
    {
        if (CommunityHubLauncher* launcher = CommunityHubLauncher::Current()) launcher->LaunchCommunityHub();
    }
    // Making the page is left to Page(), so adding the same content again after a removal brings
    // back the same object. Without a hub no page is made.
    void AddContent(const DebugContent& content) override
    {
        CommunityHub* hub = RunningHub();
        CommunityHubContent* page = hub ? Page(content.Name, *hub) : nullptr;
        if (page) hub->AddContent(page);
    }
    void RemoveContent(const DebugContent& content) override
    {
        CommunityHub* hub = RunningHub();
        auto it = m_Pages.find(content.Name);
        if (!hub || it == m_Pages.end()) return;
        // The page is taken out only if the hub lists it now; it may have been made earlier and
        // removed since.
        const auto shown = hub->CommunityHubContents();
        if (std::find(shown.begin(), shown.end(), it->second.get()) != shown.end())
            hub->RemoveContent(it->second.get());
    }
    void SelectContent(const DebugContent& content) override
    {
        CommunityHub* hub = RunningHub();
        // Looks in the map and doesn't call Page(), so selecting never makes a page: content that
        // was not added before is ignored.
        auto it = m_Pages.find(content.Name);
        if (hub && it != m_Pages.end() && hub->GetCommunityHubLayout())
            hub->GetCommunityHubLayout()->SelectTabContent(it->second.get());
    }

private:
    CommunityHubContent* Page(const std::string& name, CommunityHub& hub)
    {
        auto it = m_Pages.find(name);
        if (it != m_Pages.end()) return it->second.get();
        std::unique_ptr<CommunityHubContent> page;
#if SOLWEND_HUB_DEBUG_PAGES
        namespace UI = CorvaneNet::UserInterface;
        // A console page needs the delegate's console. Without one no other branch matches the
        // name, and the call ends in the warning below.
        if (name == "Console" && m_Owner.GetConsole())
            page = std::make_unique<UI::ConsoleContent>(m_Owner.GetConsole());
        else if (name == "OnlineCommandRoom") page = std::make_unique<UI::OnlineCommandRoomContent>();
        else if (name == "ScalableServerLog") page = std::make_unique<UI::ScalableServerLogContent>();
        else if (name == "AnalyticsLog") page = std::make_unique<UI::AnalyticsLogContent>();
#endif
#if SOLWEND_DEVELOPER_TOOLS
        // A separate if and not a further else, because the two blocks are compiled in by
        // different switches and either can be absent.
        if (name == "InGameHacker") {
            // The skin is filled before the page is constructed. As the finished page is kept in
            // the map, this happens once per host.
            if (hub.Skin()) CorvaneNet::UserInterface::InGameHacker::FillSkin(*hub.Skin());
            page = std::make_unique<CorvaneNet::UserInterface::InGameHackerContent>();
        }
#endif
        (void)hub;
        // Nothing is stored for a name that yields no page, so each further request for it warns
        // again.
        if (!page) {
            Orvo::Log::Warning("Community Hub : no debug page named " + name, Orvo::GameLogTags::CorvaneModules);
            return nullptr;
        }
        // The map takes ownership, and the raw pointer stays valid because moving the unique_ptr
        // doesn't move the page.
        return (m_Pages[name] = std::move(page)).get();
    }

    CorvaneNet::Foundation::CoreApplicationDelegate& m_Owner;
    // Pages by content name. Entries are not erased while the host lives, which keeps the pointers
    // lent to the hub good.
    std::map<std::string, std::unique_ptr<CommunityHubContent>> m_Pages;
};

// The account tab of the program's hub: one page, made when first shown, added to the running hub on demand and
// taken away by its close button or a log-out from it.
class UserAccountTabHost {
public:
    // Runs while m_Page still exists, so the hub lets go of the page before it is freed.
    ~UserAccountTabHost() { Hide(); }

    // Null until Show() has found a running hub for the first time.
    CorvaneNet::UserInterface::UserAccountContent* Page() const { return m_Page.get(); }

    void Show()
    {
        CommunityHubLauncher* launcher = CommunityHubLauncher::Current();
        if (!launcher) return;
        // Launching may still leave no hub, so it is looked up again afterwards instead of being
        // assumed.
        if (!launcher->GetCommunityHub()) launcher->LaunchCommunityHub();
        CommunityHub* hub = RunningHub();
        if (!hub) return;
        if (!m_Page) Make();
        // Calling Show() with the tab already open adds nothing; it only selects the tab and
        // unfolds the layout.
        if (!Shown(*hub)) hub->AddContent(m_Page.get());
        CorvaneNet::UserInterface::CommunityHubLayout* layout = hub->GetCommunityHubLayout();
        if (!layout) return;
        // Laid out now, so that the tab is there to choose and its page shows this frame.
        layout->UpdateLayout(true);
        layout->SelectTabContent(m_Page.get());
        if (layout->IsCollapsed()) layout->SetIsCollapsed(false);
    }

    // Harmless when there is no hub, no page or no open tab, which lets the close button, the
    // log-out, OnDestroy and the destructor all call it. The page itself is kept for the next
    // Show().
    void Hide()
    {
        CommunityHub* hub = RunningHub();
        if (hub && m_Page && Shown(*hub)) hub->RemoveContent(m_Page.get());
    }

private:
    bool Shown(CommunityHub& hub) const
    {
        const auto pages = hub.CommunityHubContents();
        return std::find(pages.begin(), pages.end(), m_Page.get()) != pages.end();
    }

    void Make()
    {
        m_Page = std::make_unique<CorvaneNet::UserInterface::UserAccountContent>();
        // Capturing this is sound because the host owns the page that holds the subscription.
        // Hide() only detaches the page, so it isn't destroyed in the middle of its own event.
        m_Page->UserAccountDidClose.Subscribe([this] { Hide(); });
        // Signed out from the tab: the profile behind it belonged to the account, so it goes as after its own
        // sign-out.
        m_Page->UserDidLogOut.Subscribe([this] {
            Hide();
            UI::UIManager* pages = UI::UIManager::Instance();
            // The profile page is told only when it is in the stack; a log-out with no profile
            // open just closes the tab.
            if (!pages || !pages->IsPageInStack(EPage::PlayerProfilePage)) return;
            if (auto* profile = pages->GetPage<UI::PlayerProfilePage>(EPage::PlayerProfilePage)) profile->SignedOut();
        });
    }

    std::unique_ptr<CorvaneNet::UserInterface::UserAccountContent> m_Page;
};

SolwendApplicationDelegate::SolwendApplicationDelegate()
    : m_Host(std::make_unique<HubDebugPagesHost>(*this)), m_Account(std::make_unique<UserAccountTabHost>())
{
    // The base class gets a plain pointer; m_Host keeps the ownership.
    debugPagesHost = m_Host.get();
}

void SolwendApplicationDelegate::ShowUserAccount() { m_Account->Show(); }

CorvaneNet::UserInterface::UserAccountContent* SolwendApplicationDelegate::UserAccount() const
{
    return m_Account->Page();
}

SolwendApplicationDelegate::~SolwendApplicationDelegate()
{
    // OnDestroy leaves s_Instance alone, so it is released here, and only by the delegate that
    // holds it.
    if (s_Instance == this) s_Instance = nullptr;
}

void SolwendApplicationDelegate::Awake()
{
    // The first delegate to wake becomes the instance. A later one still runs the base Awake but
    // leaves the sign-in hooks as they are.
    if (!s_Instance) s_Instance = this;
    CoreApplicationDelegate::Awake();
    if (s_Instance == this) {
        // The hooks ask for the instance at each call and capture nothing, so a call made when
        // there is none does nothing.
        UI::SignInFlow::ShowAccountDetails = [] {
            if (SolwendApplicationDelegate* self = Instance()) self->ShowUserAccount();
        };
        UI::SignInFlow::HideAccountDetails = [] {
            if (SolwendApplicationDelegate* self = Instance()) self->m_Account->Hide();
        };
    }
}

void SolwendApplicationDelegate::AddCommunityHubDebugContents(std::vector<DebugContent>& contents)
{
    // The name must match the one Page() tests for, or the hub gets a warning instead of a tab.
    if (debugToolsParameters && debugToolsParameters->enableInGameHacker) contents.push_back({"InGameHacker"});
}

void SolwendApplicationDelegate::UpdateCommunityHubContents()
{
    CommunityHub* hub = RunningHub();
    CorvaneNet::UserInterface::CommunityHubLayout* layout = hub ? hub->GetCommunityHubLayout() : nullptr;
    // Reached both from OnEnable, when the hub may not be running yet, and from the hub's start
    // event; without a layout there is nothing to set.
    if (!layout) return;
    using CorvaneNet::UserInterface::TabBar;
    layout->SetTabBarAlignment(TabBar::Left | TabBar::Top);
    layout->regularAspectRatioLimitHorizontal = 2.f;
    layout->regularAspectRatioLimitVertical = 0.5f;
    layout->compactAspectRatioLimitHorizontal = 2.f;
    layout->compactAspectRatioLimitVertical = 0.5f;
}

void SolwendApplicationDelegate::OnEnable()
{
    CoreApplicationDelegate::OnEnable();
    if (CommunityHubLauncher* launcher = CommunityHubLauncher::Current()) {
        // The launcher holds this subscription, so it gets a weak reference: if the delegate has
        // gone, the event is ignored.
        engine::WeakRef<SolwendApplicationDelegate> self(this);
        m_HubStarted = launcher->communityHubDidStart.Subscribe([self] {
            if (self) self->UpdateCommunityHubContents();
        });
    }
    // The event only reports later starts; this call covers a hub that is already running.
    UpdateCommunityHubContents();
}

void SolwendApplicationDelegate::OnDisable()
{
    CoreApplicationDelegate::OnDisable();
    // While the program quits, the launcher is left alone and the subscription is not taken back.
    if (CorvaneNet::Foundation::CoreApplication::IsQuitting()) return;
    if (CommunityHubLauncher* launcher = CommunityHubLauncher::Current())
        launcher->communityHubDidStart.Unsubscribe(m_HubStarted);
    m_HubStarted = 0;
}

void SolwendApplicationDelegate::OnDestroy()
{
    // The hub keeps plain pointers to the pages this delegate's hosts own.
    HideCommunityHubDebugContent();
    // Both kinds of page leave the hub here, and only afterwards is debugPagesHost cleared, so the
    // host is still in place while the debug content is being hidden.
    m_Account->Hide();
    // A second delegate must not clear hooks that belong to the registered one.
    if (s_Instance == this) {
        UI::SignInFlow::ShowAccountDetails = nullptr;
        UI::SignInFlow::HideAccountDetails = nullptr;
    }
    debugPagesHost = nullptr;
    CoreApplicationDelegate::OnDestroy();
}

// Decides at compile time whether the tools exist. An empty result leaves the delegate without
// parameters and the development configuration without debug tools.
std::optional<Fennick::RuntimeConfig::DebugToolsParameters> BuildDebugTools()
{
#if SOLWEND_DEVELOPER_TOOLS
    Fennick::RuntimeConfig::DebugToolsParameters tools;
    tools.useStandardActivation = true;
    tools.enableConsole = true;
    tools.enableOnlineCommandRoom = true;
    tools.enableScalableServerLog = true;
    tools.enableAnalytics = true;
    tools.enableInGameHacker = true;
    return tools;
#else
    return std::nullopt;
#endif
}

// Lists development, beta and production, in that order. Development is the one that can carry
// debug tools, and it logs at DEBUG where the others log at INFO.
Fennick::RuntimeConfig BuildRuntimeConfig()
{
    using Config = Fennick::RuntimeConfig;
    Config config;
    Config::Configuration development;
    development.configurationType = Config::ConfigurationType::Development;
    development.scalableServerEnvironment = Config::ScalableServerEnvironment::Staging;
    development.logLevel = Orvo::Log::Verbosity::DEBUG;
    // In builds without developer tools the configuration is still listed, with its debug fields
    // at their defaults.
    if (const auto tools = BuildDebugTools()) {
        development.hasDebugTools = true;
        development.debugToolsParameters = *tools;
    }
    Config::Configuration beta;
    beta.configurationType = Config::ConfigurationType::Beta;
    beta.displayedName = "beta";
    beta.scalableServerEnvironment = Config::ScalableServerEnvironment::Beta;
    beta.logLevel = Orvo::Log::Verbosity::INFO;
    Config::Configuration production;
    production.configurationType = Config::ConfigurationType::Production;
    production.scalableServerEnvironment = Config::ScalableServerEnvironment::Production;
    production.logLevel = Orvo::Log::Verbosity::INFO;
    config.configurations = {development, beta, production};
    return config;
}

void AddCommunityHubLauncher(engine::GameObject* root)
{
    // A root that already has a launcher keeps it with its settings, so calling this twice adds no
    // second one.
    if (root->GetComponent<CommunityHubLauncher>()) return;
    auto* launcher = root->AddComponent<CommunityHubLauncher>();
    launcher->stepsOnlineServices = false;
    launcher->autoLaunch = true;
}

}  // namespace AppStartup
