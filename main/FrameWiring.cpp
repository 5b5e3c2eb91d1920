#include "main/FrameWiring.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "app/CoreApplication.h"
#include "app/CoreApplicationDelegate.h"
#include "app/EventManager.h"
#include "app/GraphicsQuality.h"
#include "app/KeyValueStore.h"
#include "app/SceneTransitionManager.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "foundation/Log.h"
#include "main/HubWiring.h"
#include "online/server/ServerConnection.h"
#include "online/services/LocalizationManager.h"
#include "online/services/NetworkParameters.h"
#include "ui/common/BackgroundPage.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/hub/CommunityHub.h"
#include "ui/hub/kit/InterfaceSkin.h"
#include "ui/hub/kit/InterfaceSwitcher.h"
#include "ui/hub/kit/PageFocusLayers.h"
#include "ui/hub/kit/UINavigationManager.h"

namespace AppStartup {

void AddLifecycleDelegate(engine::GameObject* root)
{
    // Made inactive so that the parameters are set before it wakes.
    engine::GameObject* object = engine::GameObject::Create("CoreApplicationDelegate", root->GetTransform());
    object->SetActive(false);
    auto* lifecycle = object->AddComponent<SolwendApplicationDelegate>();
    lifecycle->debugToolsParameters = BuildDebugTools();
    // The quality levels' picture treatment: the settings and the global volume beside the delegate, and the
    // layer of the camera the frames are drawn through, which follows the level.
    auto* quality = object->AddComponent<QVD::PostProcessQualitySettings>();
    quality->_volume = object->AddComponent<QVD::PostProcessVolume>();
    engine::GameObject* camera = engine::GameObject::Create("FrameCamera", object->GetTransform());
    auto* initializer = camera->AddComponent<QVD::PostProcessInitializer>();
    initializer->_ppLayer = camera->AddComponent<QVD::PostProcessLayer>();
    initializer->Settings = quality;
    object->SetActive(true);
    // The key-value store tracks the keys it is asked for when the delegate's developer tools say so.
    engine::WeakRef<SolwendApplicationDelegate> delegate(lifecycle);
    CorvaneNet::Foundation::KeyValueStore::SetTrackUsageSource([delegate] {
        const SolwendApplicationDelegate* d = delegate.Get();
        return d && d->debugToolsParameters && d->debugToolsParameters->trackKeyValueStoreUsage;
    });
}

void ConfigureOnlineRoot(CorvaneNet::Foundation::CoreApplication& root)
{
    using Root = CorvaneNet::Foundation::CoreApplication;
    using Stage = Root::Stage;
    // Each look-up registers what it found with the root, which hands it out by type.
    const auto component = [&root]<typename T>(const char* name, bool inChildren = false) {
        return Root::ServiceLookup{name,
                                   [&root, inChildren](engine::GameObject& object) {
                                       T* found = inChildren ? object.GetComponentInChildren<T>(true)
                                                             : object.GetComponent<T>();
                                       root.SetService<T>(found);
                                       return found != nullptr;
                                   },
                                   {}};
    };
    auto& lookups = root.Lookups;
    lookups[int(Stage::Core)] = {
        component.operator()<CorvaneNet::Foundation::CoreApplicationDelegate>("CoreApplicationDelegate", true),
        component.operator()<CorvaneNet::Foundation::SceneTransitionManager>("SceneTransitionManager"),
        component.operator()<QVD::PostProcessQualitySettings>("PostProcessQualitySettings", true),
        {"EventManager",
         [&root](engine::GameObject&) {
             root.SetService(CorvaneNet::Foundation::EventManager::Instance());
             return CorvaneNet::Foundation::EventManager::Instance() != nullptr;
         },
         {}}};
    // The keys and a controller move a focus between the controls of the top page.
    auto navigation = component.operator()<CorvaneNet::UserInterface::UINavigationManager>("UINavigationManager");
    navigation.Add = [&root](engine::GameObject& object) {
        root.SetService(CorvaneNet::UserInterface::UINavigationManager::Install(object));
    };
    auto focus = component.operator()<CorvaneNet::UserInterface::PageFocusLayers>("PageFocusLayers");
    focus.Add = [&root](engine::GameObject& object) {
        root.SetService(object.AddComponent<CorvaneNet::UserInterface::PageFocusLayers>());
    };
    lookups[int(Stage::Navigation)] = {navigation, focus};
    // The avatar manager comes with the online session, which registers it when it is made.
    lookups[int(Stage::Services)] = {
        {"AnalyticsManager",
         [&root](engine::GameObject&) {
             root.SetService(CorvaneNet::Analytics::AnalyticsManager::Instance());
             return CorvaneNet::Analytics::AnalyticsManager::Instance() != nullptr;
         },
         {}},
        component.operator()<CorvaneNet::UserInterface::CommunityHubLauncher>("CommunityHubLauncher")};
    // The online layer's own texts, made in the languages the root names; they are read at the root's first frame,
    // once the key-value store that holds the chosen language is in place. The hub's services take these.
    lookups[int(Stage::Online)].push_back(
        {"LocalizationManager", {}, [&root](engine::GameObject&) {
             using CorvaneNet::Foundation::Localization::Language;
             using CorvaneNet::Foundation::Localization::LocalizationManager;
             std::vector<Language> languages;
             for (const std::string& code : root.supportedLanguages) {
                 const auto& all = CorvaneNet::Foundation::Localization::AllLanguages();
                 auto it = std::find_if(all.begin(), all.end(), [&code](Language l) { return code == ToString(l); });
                 if (it != all.end()) languages.push_back(*it);
                 else
                     Orvo::Log::Warning("The online root names an unknown language: " + code,
                                        Orvo::GameLogTags::CoreApplication);
             }
             auto manager = std::make_shared<LocalizationManager>(languages);
             manager->SetResourceFolder(std::filesystem::path(engine::Assets::GetRoot()) / "online" / "Localization");
             LocalizationManager* made = root.Keep(std::move(manager));
             root.AtFirstFrame([made, &root] {
                 made->Init();
#if SOLWEND_DEVELOPER_TOOLS
                 // The developer switch of the display mode and of these texts' language (Ctrl+Alt held).
                 auto* switcher = root.GetGameObject()->AddComponent<CorvaneNet::UserInterface::InterfaceSwitcher>();
                 switcher->localizationManager = made;
                 switcher->SetXliffFiles(made->XliffFiles());
#endif
             });
         }});
    // One record of online parameters: the session adds its addresses to it when it is made.
    auto parameters = std::make_shared<CorvaneNet::Network::NetworkParameters>();
    parameters->ApplyWebApiSettings();
    root.NetworkParameters = parameters;
    std::string why;
    root.Data = CorvaneNet::Foundation::CoreApplicationData::LoadResource(
        CorvaneNet::Foundation::CoreApplicationData::kDefaultAssetName, &why);
    if (!root.Data) Orvo::Log::Warning("The online root's status data could not be read: " + why);
    // The kit's own skin; the fall-back is a copy of it.
    root.InterfaceSkin = std::shared_ptr<void>(&CorvaneNet::UserInterface::InterfaceSkin::Current(), [](void*) {});
    Root::Resources()["InterfaceDefaultSkin"] = [] {
        return std::static_pointer_cast<void>(std::make_shared<CorvaneNet::UserInterface::InterfaceSkin>(
            CorvaneNet::UserInterface::InterfaceSkin::Current()));
    };
}

void WireLagFeedback()
{
    UI::BackgroundPage::RegisterWithServerConnection = [](UI::BackgroundPage* page) {
        if (auto* connection = UI::GameLauncher::OnlineConnection)
            connection->SetBackgroundPage(page ? page->LagFeedback : nullptr);
    };
}

}  // namespace AppStartup
