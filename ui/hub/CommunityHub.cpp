/*
 * Runs the hub as a component on the launcher's game object. Launching adds it, and its enable
 * step settles the skin, binds the online sources, builds the layout and takes a first reading of
 * the online state. Each frame it then steps the services, rebinds the sources if the services
 * object has changed, polls for changes to announce, and updates the gates last, so they work on
 * that frame's readings. Changes to the pages or game rectangles just flag the layout, which does
 * the placing in its own pass.
 */
#include "ui/hub/CommunityHub.h"

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "foundation/Log.h"
#include "online/hub/HubOnlineServices.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/CorvaneManager.h"
#include "online/server/ScalableServerManager.h"
#include "online/services/OAuthGate.h"
#include "online/services/User.h"
#include "online/services/WebChecker.h"
#include "ui/hub/CommunityHubLayout.h"
#include "ui/hub/OnlineActivityAnalytics.h"

namespace CorvaneNet::UserInterface {

using Orvo::Log;

// LoadFromSkin dereferences the result without a check. For a running hub this rests on OnEnable,
// which fills an unset skin with the default one.
std::shared_ptr<CommunityHubSkin> CommunityHubContent::CurrentSkin()
{
    CommunityHubLauncher* launcher = CommunityHubLauncher::Current();
    CommunityHub* hub = launcher ? launcher->GetCommunityHub() : nullptr;
    return hub ? hub->Skin() : CommunityHubSkin::LoadDefault();
}

void CommunityHubContent::DropIncomplete(engine::GameObject* object, const char* incomplete)
{
    Log::Debug(incomplete);
    // The object is null when the mode had no template. Otherwise it was made but lacks its
    // controller, and no page holds it, so it has to be destroyed here.
    if (object) engine::Object::Destroy(object);
}

// The page object is held weakly, so this turns null once the object is destroyed, and the layout
// then passes over the page.
engine::RectTransform* CommunityHubContent::DisplayedContent() const
{
    engine::GameObject* root = _root.Get();
    return root ? dynamic_cast<engine::RectTransform*>(root->GetTransform()) : nullptr;
}

CommunityHub::CommunityHub()
{
    // The gates get the address of m_Sources here, while its gate and server are still unset.
    // BindSources fills them in later without registering anything again.
    RegisterOnlineStatus<NoOnlineConnectionStatus>();
    RegisterOnlineStatus<InternetConnectionStatus>();
    RegisterOnlineStatus<InternetConnectionWithPublicScopeTokenStatus>();
    RegisterOnlineStatus<InternetConnectionWithPrivateScopeTokenOptionalStatus>();
    RegisterOnlineStatus<InternetConnectionWithPrivateScopeTokenRequiredStatus>();
    RegisterOnlineStatus<InternetConnectionWithScalableServerConnectionOptionalStatus>();
    RegisterOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>();
    // Answers with the value of the last poll rather than a fresh query, so the gates agree with
    // IsNetworkReachable and its event.
    m_Sources.IsNetworkReachable = [this] { return _isNetworkReachable; };
}

CommunityHub::~CommunityHub() = default;

HubOnlineServices* CommunityHub::Services() const { return HubOnlineServices::Current(); }

// Registering a type a second time replaces its gate but keeps its first place in the order list.
void CommunityHub::Register(std::type_index type, std::unique_ptr<RequiredOnlineStatus> status)
{
    Log::Debug(std::string("Register Online Status: ") + status->TypeName());
    status->SetSources(&m_Sources);
    // Has to come before the assignment below, which creates the map entry and would make the type
    // look already listed.
    if (!_requiredOnlineStatuses.count(type)) _requiredOnlineStatusOrder.push_back(type);
    _requiredOnlineStatuses[type] = std::move(status);
}

// A type that was not registered fails at once through onFailure, inside this call. Either
// callback goes to the gate by move, so the caller's copies are spent.
void CommunityHub::Require(std::type_index type, RequiredOnlineStatus::Action onSuccess,
                           RequiredOnlineStatus::Action onFailure)
{
    auto it = _requiredOnlineStatuses.find(type);
    if (it == _requiredOnlineStatuses.end()) {
        Log::Error(std::string("Online status not registered: ") + type.name());
        if (onFailure) onFailure();
        return;
    }
    Log::Debug(std::string("Require Online Status: ") + it->second->TypeName());
    it->second->MeetRequirements(std::move(onSuccess), std::move(onFailure));
}

// Swaps the list without calling Start on the new pages or Stop on the old ones, unlike AddContent
// and RemoveContent.
void CommunityHub::SetCommunityHubContents(std::vector<CommunityHubContent*> contents)
{
    _communityHubContents = std::move(contents);
    if (m_Layout) m_Layout->SetNeedsUpdateLayout();
}

// Pages are compared by address and are not owned by the list. A page already listed is refused,
// so its Start does not run twice.
void CommunityHub::AddContent(CommunityHubContent* content)
{
    if (std::find(_communityHubContents.begin(), _communityHubContents.end(), content) != _communityHubContents.end()) {
        Log::Warning("Content already displayed: " + content->ToString());
        return;
    }
    _communityHubContents.push_back(content);
    content->Start();
    if (m_Layout) m_Layout->SetNeedsUpdateLayout();
}

void CommunityHub::RemoveContent(CommunityHubContent* content)
{
    auto it = std::find(_communityHubContents.begin(), _communityHubContents.end(), content);
    if (it == _communityHubContents.end()) {
        Log::Warning("Can't remove displayed content: " + (content ? content->ToString() : std::string("null")));
        return;
    }
    content->Stop();
    // Searched again because Stop runs the page's own code, which may change the list and
    // invalidate the iterator found above.
    _communityHubContents.erase(std::find(_communityHubContents.begin(), _communityHubContents.end(), content));
    if (m_Layout) m_Layout->SetNeedsUpdateLayout();
}

void CommunityHub::RemoveAllContent()
{
    // The getter returns a copy, so a page that changes the list from its Stop does not upset this
    // loop.
    for (CommunityHubContent* c : CommunityHubContents()) c->Stop();
    _communityHubContents.clear();
    if (m_Layout) m_Layout->SetNeedsUpdateLayout();
}

void CommunityHub::AddTransformToAutoLayout(engine::RectTransform* rect)
{
    if (!rect) return;
    if (std::none_of(_transformsToAutoLayout.begin(), _transformsToAutoLayout.end(),
                     [&](const auto& r) { return r.Raw() == rect; }))
        _transformsToAutoLayout.emplace_back(rect);
    // Reached for a rectangle already in the list too, so adding it again still brings a fresh
    // placing.
    if (m_Layout) m_Layout->SetNeedsUpdateLayout();
}

// The rectangle keeps the anchors it got in the last pass; nothing here puts earlier ones back.
void CommunityHub::RemoveTransformToAutoLayout(engine::RectTransform* rect)
{
    _transformsToAutoLayout.erase(std::remove_if(_transformsToAutoLayout.begin(), _transformsToAutoLayout.end(),
                                                 [&](const auto& r) { return r.Raw() == rect; }),
                                  _transformsToAutoLayout.end());
    if (m_Layout) m_Layout->SetNeedsUpdateLayout();
}

// Destroyed rectangles are skipped but stay in the list until they are removed by address.
std::vector<engine::RectTransform*> CommunityHub::TransformsToAutoLayout() const
{
    std::vector<engine::RectTransform*> out;
    for (const auto& r : _transformsToAutoLayout)
        if (r) out.push_back(r.Get());
    return out;
}

engine::Vector2 CommunityHub::LayoutSafeAreaAnchorMin() const
{
    // With no layout the game has the whole screen, from 0,0 to 1,1.
    return m_Layout ? m_Layout->SafeAreaAnchorMin() : engine::Vector2{0.f, 0.f};
}

engine::Vector2 CommunityHub::LayoutSafeAreaAnchorMax() const
{
    return m_Layout ? m_Layout->SafeAreaAnchorMax() : engine::Vector2{1.f, 1.f};
}

void CommunityHub::CallLayoutDidChangeEvent()
{
    if (!layoutDidChange.Empty()) layoutDidChange.Raise(LayoutSafeAreaAnchorMin(), LayoutSafeAreaAnchorMax());
}

void CommunityHub::OnEnable()
{
    m_Stopping = false;
    // A skin set on the hub beforehand wins, then the launcher's, then the default. This must be
    // settled before the layout is built, as the layout makes its tab bar and button from the
    // hub's skin.
    if (!m_Skin)
        if (auto* launcher = GetGameObject()->GetComponent<CommunityHubLauncher>()) m_Skin = launcher->communityHubSkin;
    if (!m_Skin) m_Skin = CommunityHubSkin::LoadDefault();
    BindSources();
    m_Layout = CommunityHubLayout::Build(GetTransform(), this);
    m_Layout->SetNeedsUpdateLayout();
    // The first reading happens here, so the state getters already hold current values when the
    // launcher raises communityHubDidStart.
    Poll();
}

void CommunityHub::Update()
{
    // A hub with no launcher on its object steps the services itself.
    auto* launcher = GetGameObject()->GetComponent<CommunityHubLauncher>();
    if (!launcher || launcher->stepsOnlineServices)
        if (HubOnlineServices* services = Services()) services->Update();
    BindSources();
    Poll();
    for (const auto& [type, status] : _requiredOnlineStatuses) status->Update();
}

void CommunityHub::OnDisable()
{
    // Set before the layout is destroyed: the layout's own disable step would otherwise force one
    // more pass on a hub that is going away.
    m_Stopping = true;
    // A manager of services no longer current may be gone already: only the current services' one is told.
    if (HubOnlineServices* services = Services(); services && &services->Manager() == m_LinkedManager)
        m_LinkedManager->UnlinkCommunityHub();
    m_LinkedManager = nullptr;
    // The layout lives on a child object of its own, which would stay behind if just the hub
    // component were removed.
    if (m_Layout) engine::Object::Destroy(m_Layout->GetGameObject());
    m_Layout.Reset();
}

// A hub launched with the program starts before the online session is made: the gates read the session once it
// exists.
void CommunityHub::BindSources()
{
    HubOnlineServices* services = Services();
    if (m_BoundServices == services) return;
    m_BoundServices = services;
    m_Sources.OAuthGate = services ? &services->Gate() : nullptr;
    m_Sources.ScalableServer = services ? &services->Server() : nullptr;
}

void CommunityHub::LinkOnlineManager(Fennick::CorvaneModule::CorvaneManager& manager)
{
    // Kept so that OnDisable can tell whether the current services still belong to this manager
    // before unlinking it.
    m_LinkedManager = &manager;
    engine::WeakRef<CommunityHub> self(this);
    manager.LinkCommunityHub(
        [self](bool optional, RequiredOnlineStatus::Action onSuccess, RequiredOnlineStatus::Action onFailure) {
            CommunityHub* hub = self.Get();
            // The manager may outlive the hub. A request that comes too late is still answered
            // with a failure, so the caller is not left waiting.
            if (!hub || hub->IsStopping()) {
                if (onFailure) onFailure();
                return;
            }
            if (optional)
                hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionOptionalStatus>(
                    std::move(onSuccess), std::move(onFailure));
            else
                hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>(
                    std::move(onSuccess), std::move(onFailure));
        });
}

void CommunityHub::Poll()
{
    auto change = [](bool& kept, bool now, engine::Event<bool>& event) {
        if (kept == now) return;
        // Stored before the event is raised, so a listener that asks the hub gets the new value.
        // The flags start false: a network reachable at the first poll counts as a change, an
        // unreachable one does not.
        kept = now;
        if (!event.Empty()) event.Raise(now);
    };
    change(_isNetworkReachable, Utils::WebChecker::IsNetworkReachable(), networkReachabilityDidChange);
    Network::OAuthGate* gate = m_Sources.OAuthGate;
    change(_hasPublicScopeToken, gate && gate->HasPublicToken(), publicScopeTokenDidChange);
    change(_hasPrivateScopeToken, gate && gate->HasPrivateToken(), privateScopeTokenDidChange);
    User details = gate ? gate->UserDetails() : nullptr;
    // Compares the pointers, not the users' data, so a new details object for the same user also
    // counts as a change. Without a gate the details become null, which clears the analytics user
    // id.
    if (details != _userDetails) {
        _userDetails = details;
        if (!UserDetailsDidChange.Empty()) UserDetailsDidChange.Raise(details);
        if (auto* analytics = Analytics::AnalyticsManager::Instance())
            analytics->SetUserId(details ? std::optional<std::string>(std::to_string(details->UserId()))
                                         : std::nullopt);
    }
    auto* server = m_Sources.ScalableServer;
    const bool authenticated = server && server->GetAuthenticationWorkflow() &&
                               server->GetAuthenticationWorkflow()->GetAuthenticationState() ==
                                   Network::ScalableServer::AuthenticationState::Authenticated;
    // Must be worked out before the next line stores the new state; after it this would be false
    // on each poll.
    const bool signedIn = authenticated && !_isConnectedToScalableServer;
    change(_isConnectedToScalableServer, authenticated, scalableServerConnectionDidChange);
    // Each sign-in to the game server: every later analytics event carries the player's karma and rank.
    if (signedIn) {
        const auto& player = server->GetAuthenticationWorkflow()->AuthenticatedPlayer();
        if (auto* analytics = Analytics::AnalyticsManager::Instance(); analytics && player) {
            analytics->SetKarma(player->karma());
            analytics->SetEloRating(player->rank());
        }
    }
}

CommunityHubLauncher* CommunityHubLauncher::s_Current = nullptr;

CommunityHubLauncher* CommunityHubLauncher::Current() { return s_Current; }

void CommunityHubLauncher::Awake()
{
    // The first launcher to wake stays current; a later one neither replaces it nor adds a second
    // activity reporter.
    if (s_Current) return;
    s_Current = this;
    // The online root's launcher also reports the user's lobby and tables, hub shown or not.
    GetGameObject()->AddComponent<OnlineActivityAnalytics>();
}

void CommunityHubLauncher::Start()
{
    if (autoLaunch) LaunchCommunityHub();
}

void CommunityHubLauncher::OnDestroy()
{
    // The check keeps a second launcher's end from clearing the one in use.
    if (s_Current == this) s_Current = nullptr;
}

void CommunityHubLauncher::LaunchCommunityHub()
{
    if (IsCommunityHubLaunched()) return;
    Log::Debug("Launch Community Hub");
    if (!communityHubSkin) {
        Log::Warning("Community Hub Skin not provided -> Fall back to default");
        communityHubSkin = CommunityHubSkin::LoadDefault();
    }
    // The hub takes the launcher's skin in its enable step, which runs while the component is added.
    CommunityHub* hub = GetGameObject()->AddComponent<CommunityHub>();
    _communityHub = hub;
    // The layout is already built but makes its first pass in its own update, so the setting
    // arrives in time.
    if (CommunityHubLayout* layout = hub->GetCommunityHubLayout()) layout->SetHandleSafeArea(handleSafeArea);
    // Raised last, so listeners such as AutoLayoutRectTransform find the hub through the launcher.
    communityHubDidStart.Raise();
}

void CommunityHubLauncher::StopCommunityHub()
{
    if (!IsCommunityHubLaunched()) return;
    Log::Debug("Stop Community Hub");
    _communityHub->SetStopping();
    // Destroyed at once rather than later, so the hub's disable step is done before
    // communityHubDidStop is raised.
    engine::Object::DestroyImmediate(_communityHub.Get());
    _communityHub.Reset();
    communityHubDidStop.Raise();
}

}  // namespace CorvaneNet::UserInterface
