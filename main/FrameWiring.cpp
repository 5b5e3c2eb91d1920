#include "main/FrameWiring.h"

#include "app/CoreApplicationDelegate.h"
#include "engine/core/GameObject.h"
#include "online/server/ServerConnection.h"
#include "ui/common/BackgroundPage.h"
#include "ui/frontend/GameLauncher.h"

#if SOLWEND_DEVELOPER_TOOLS
#include "extras/cheats/DebugPage.h"
#include "ui/common/EPage.h"
#include "ui/common/UIManager.h"
#endif

namespace AppStartup {

namespace {
#if SOLWEND_DEVELOPER_TOOLS
// The debug pages of the delegate are shown together on the developer page.
class DeveloperPageHost : public CorvaneNet::Foundation::IDebugPagesHost {
public:
    bool IsRunning() const override
    {
        UI::UIManager* pages = UI::UIManager::Instance();
        return pages && pages->IsLoaded(EPage::DebugPage);
    }
    void Launch() override
    {
        if (UI::UIManager* pages = UI::UIManager::Instance()) pages->LoadAsync(EPage::DebugPage, [this] { Apply(); });
    }
    void AddContent(const CorvaneNet::Foundation::DebugContent&) override
    {
        ++m_Count;
        Apply();
    }
    void RemoveContent(const CorvaneNet::Foundation::DebugContent&) override
    {
        if (m_Count > 0) --m_Count;
        Apply();
    }
    void SelectContent(const CorvaneNet::Foundation::DebugContent&) override {}

private:
    // Opens or closes the page so that it is shown exactly while some content is.
    void Apply()
    {
        if (!IsRunning() || (m_Count > 0) == m_Shown) return;
        m_Shown = m_Count > 0;
        UI::DebugPageOpener::Toggle();
    }
    int m_Count = 0;
    bool m_Shown = false;
};
#endif
}  // namespace

void AddLifecycleDelegate(engine::GameObject* root)
{
    // Made inactive so that the parameters are set before it wakes.
    engine::GameObject* object = engine::GameObject::Create("CoreApplicationDelegate", root->GetTransform());
    object->SetActive(false);
    auto* lifecycle = object->AddComponent<CorvaneNet::Foundation::CoreApplicationDelegate>();
#if SOLWEND_DEVELOPER_TOOLS
    static DeveloperPageHost host;
    Fennick::RuntimeConfig::DebugToolsParameters tools;
    tools.useStandardActivation = true;
    tools.enableConsole = true;
    lifecycle->debugToolsParameters = tools;
    lifecycle->debugPagesHost = &host;
#else
    (void)lifecycle;
#endif
    object->SetActive(true);
}

void WireLagFeedback()
{
    UI::BackgroundPage::RegisterWithServerConnection = [](UI::BackgroundPage* page) {
        if (auto* connection = UI::GameLauncher::OnlineConnection)
            connection->SetBackgroundPage(page ? page->LagFeedback : nullptr);
    };
}

}  // namespace AppStartup
