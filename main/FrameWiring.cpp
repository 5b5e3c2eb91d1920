#include "main/FrameWiring.h"

#include "app/CoreApplicationDelegate.h"
#include "app/KeyValueStore.h"
#include "engine/core/GameObject.h"
#include "main/HubWiring.h"
#include "online/server/ServerConnection.h"
#include "ui/common/BackgroundPage.h"
#include "ui/frontend/GameLauncher.h"

namespace AppStartup {

void AddLifecycleDelegate(engine::GameObject* root)
{
    // Made inactive so that the parameters are set before it wakes.
    engine::GameObject* object = engine::GameObject::Create("CoreApplicationDelegate", root->GetTransform());
    object->SetActive(false);
    auto* lifecycle = object->AddComponent<SolwendApplicationDelegate>();
    lifecycle->debugToolsParameters = BuildDebugTools();
    object->SetActive(true);
    // The key-value store tracks the keys it is asked for when the delegate's developer tools say so.
    engine::WeakRef<SolwendApplicationDelegate> delegate(lifecycle);
    CorvaneNet::Foundation::KeyValueStore::SetTrackUsageSource([delegate] {
        const SolwendApplicationDelegate* d = delegate.Get();
        return d && d->debugToolsParameters && d->debugToolsParameters->trackKeyValueStoreUsage;
    });
}

void WireLagFeedback()
{
    UI::BackgroundPage::RegisterWithServerConnection = [](UI::BackgroundPage* page) {
        if (auto* connection = UI::GameLauncher::OnlineConnection)
            connection->SetBackgroundPage(page ? page->LagFeedback : nullptr);
    };
}

}  // namespace AppStartup
