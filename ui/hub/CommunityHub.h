// The community hub: the launcher that lives on the online root for the whole run and starts and stops the hub;
// the hub, which exists while it runs, polls the online state each frame and raises one event per change, keeps
// the registered pages, the online-status gates and the game rectangles the layout fits into the area it leaves
// to the game; and the base of every hub page.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "online/hub/RequiredOnlineStatus.h"
#include "ui/hub/CommunityHubSkin.h"

namespace CorvaneNet::Network::RestApi {
class User;
}
namespace Fennick::CorvaneModule {
class CorvaneManager;
}

namespace CorvaneNet::UserInterface {

class CommunityHub;
class CommunityHubLayout;
class HubOnlineServices;

class CommunityHubContent {
public:
    enum class Layout { Header = 0, Tab = 1 };
    enum class ActivityType { Active = 0, Inactive = 1 };
    using DisplayMode = DisplayPreferences::DisplayMode;

    virtual ~CommunityHubContent() = default;
    virtual Layout DisplayedLayout() const = 0;
    virtual ActivityType BackgroundActivity() const { return ActivityType::Inactive; }
    virtual void Start() {}
    virtual void Stop() {}
    // Makes the page object for the mode unless it exists.
    virtual void LoadDisplayedContent(DisplayMode) {}
    // Destroys the page object.
    virtual void DisposeDisplayedContent() {}
    virtual void OnTabSelected() {}
    virtual std::string ToString() const { return "CommunityHubContent"; }

    engine::RectTransform* DisplayedContent() const;
    CommunityHubSkin::TabIcons TabIcons;

protected:
    // Makes the page object for the mode from the current skin's templates (the running hub's skin, else the
    // default one) and takes the skin's tab icons for the page; logs `incomplete` and returns null, with nothing
    // made, when the mode has no template or its object lacks the page's controller.
    template <typename Controller>
    Controller* LoadFromSkin(CommunityHubSkin::PerDisplayModeGameObject CommunityHubSkin::*templates,
                             CommunityHubSkin::TabIcons CommunityHubSkin::*icons, DisplayMode mode,
                             const char* incomplete)
    {
        std::shared_ptr<CommunityHubSkin> skin = CurrentSkin();
        const auto& make = ((*skin).*templates)[mode];
        engine::GameObject* object = make ? make(nullptr) : nullptr;
        auto* controller = object ? object->GetComponent<Controller>() : nullptr;
        if (!controller) {
            DropIncomplete(object, incomplete);
            return nullptr;
        }
        TabIcons = (*skin).*icons;
        _root = object;
        return controller;
    }

    engine::WeakRef<engine::GameObject> _root;

private:
    static std::shared_ptr<CommunityHubSkin> CurrentSkin();
    static void DropIncomplete(engine::GameObject* object, const char* incomplete);
};

class CommunityHub : public engine::MonoBehaviour {
public:
    using User = std::shared_ptr<const Network::RestApi::User>;

    CommunityHub();
    ~CommunityHub() override;

    bool IsNetworkReachable() const { return _isNetworkReachable; }
    bool HasPublicScopeToken() const { return _hasPublicScopeToken; }
    bool HasPrivateScopeToken() const { return _hasPrivateScopeToken; }
    bool IsConnectedToScalableServer() const { return _isConnectedToScalableServer; }

    engine::Event<engine::Vector2, engine::Vector2> layoutDidChange;
    engine::Event<bool> networkReachabilityDidChange;
    engine::Event<bool> publicScopeTokenDidChange;
    engine::Event<bool> privateScopeTokenDidChange;
    engine::Event<User> UserDetailsDidChange;
    engine::Event<bool> scalableServerConnectionDidChange;

    std::vector<CommunityHubContent*> CommunityHubContents() const { return _communityHubContents; }
    void SetCommunityHubContents(std::vector<CommunityHubContent*> contents);
    void AddContent(CommunityHubContent* content);
    void RemoveContent(CommunityHubContent* content);
    void RemoveAllContent();

    // Registers a gate type (the seven built-in ones are registered at creation).
    template <typename T>
    void RegisterOnlineStatus()
    {
        static_assert(std::is_base_of_v<RequiredOnlineStatus, T>, "Must be a subclass of RequiredOnlineStatus");
        Register(std::type_index(typeid(T)), std::make_unique<T>());
    }
    std::vector<std::type_index> RequiredOnlineStatuses() const { return _requiredOnlineStatusOrder; }
    std::size_t RequiredOnlineStatusesCount() const { return _requiredOnlineStatuses.size(); }
    template <typename T>
    T* RequiredOnlineStatusForType() const
    {
        auto it = _requiredOnlineStatuses.find(std::type_index(typeid(T)));
        return it == _requiredOnlineStatuses.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <typename T>
    void RequireOnlineStatus(RequiredOnlineStatus::Action onSuccess, RequiredOnlineStatus::Action onFailure)
    {
        Require(std::type_index(typeid(T)), std::move(onSuccess), std::move(onFailure));
    }

    void AddTransformToAutoLayout(engine::RectTransform* rect);
    void RemoveTransformToAutoLayout(engine::RectTransform* rect);
    std::vector<engine::RectTransform*> TransformsToAutoLayout() const;
    engine::Vector2 LayoutSafeAreaAnchorMin() const;
    engine::Vector2 LayoutSafeAreaAnchorMax() const;
    void CallLayoutDidChangeEvent();

    CommunityHubLayout* GetCommunityHubLayout() const { return m_Layout.Get(); }
    const std::shared_ptr<CommunityHubSkin>& Skin() const { return m_Skin; }
    void SetSkin(std::shared_ptr<CommunityHubSkin> skin) { m_Skin = std::move(skin); }
    // The gates' sources: the services' gate and client, the polled reachability.
    OnlineStatusSources& Sources() { return m_Sources; }
    HubOnlineServices* Services() const;
    // The online manager signs in through this hub's game-server gates until the hub stops, starting at once with
    // a quiet sign-in on the account's kept session. Call once the hub reads the manager's services.
    void LinkOnlineManager(Fennick::CorvaneModule::CorvaneManager& manager);
    // True once the hub has begun to stop: its layout then lays out no more.
    bool IsStopping() const { return m_Stopping; }
    void SetStopping() { m_Stopping = true; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Register(std::type_index type, std::unique_ptr<RequiredOnlineStatus> status);
    void Require(std::type_index type, RequiredOnlineStatus::Action onSuccess, RequiredOnlineStatus::Action onFailure);
    void Poll();
    void BindSources();

    bool _isNetworkReachable = false, _hasPublicScopeToken = false, _hasPrivateScopeToken = false;
    bool _isConnectedToScalableServer = false;
    User _userDetails;
    std::map<std::type_index, std::shared_ptr<RequiredOnlineStatus>> _requiredOnlineStatuses;
    std::vector<std::type_index> _requiredOnlineStatusOrder;
    std::vector<CommunityHubContent*> _communityHubContents;
    std::vector<engine::WeakRef<engine::RectTransform>> _transformsToAutoLayout;
    engine::WeakRef<CommunityHubLayout> m_Layout;
    std::shared_ptr<CommunityHubSkin> m_Skin;
    OnlineStatusSources m_Sources;
    HubOnlineServices* m_BoundServices = nullptr;
    Fennick::CorvaneModule::CorvaneManager* m_LinkedManager = nullptr;
    bool m_Stopping = false;
};

class CommunityHubLauncher : public engine::MonoBehaviour {
public:
    std::shared_ptr<CommunityHubSkin> communityHubSkin;
    bool autoLaunch = false;
    bool handleSafeArea = true;
    // The running hub steps the online services each frame; off where their owner steps them itself.
    bool stepsOnlineServices = true;
    engine::Event<> communityHubDidStart, communityHubDidStop;

    // The launcher of the online root, if any.
    static CommunityHubLauncher* Current();

    void LaunchCommunityHub();
    void StopCommunityHub();
    bool IsCommunityHubLaunched() const { return static_cast<bool>(_communityHub); }
    CommunityHub* GetCommunityHub() const { return _communityHub.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::WeakRef<CommunityHub> _communityHub;
    static CommunityHubLauncher* s_Current;
};

}  // namespace CorvaneNet::UserInterface
