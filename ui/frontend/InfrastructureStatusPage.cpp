/*
 * Shows the service status in a toast that hangs from the top centre of the screen, and lets the
 * status monitor open and dismiss it through a toaster object. InstantiateToaster pushes the page
 * and asks it for a new panel, handing over a callback that the page keeps until the close button
 * or the back button is used. DismissToaster only pops the page and does not run that callback
 * itself.
 */
#include "ui/frontend/InfrastructureStatusPage.h"

#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace UI {

using CorvaneNet::UserInterface::InfrastructureStatusController;

InfrastructureStatusPage* InfrastructureStatusPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<InfrastructureStatusPage>(parent, "InfrastructureStatusPage");
    page->m_NeedBackground = false;
    Image* toast = UiFactory::CreatePanel(page->GetTransform(), "Toast", UiFactory::GetTheme().panel, 12.f);
    page->m_Toast = toast->GetRectTransform();
    page->m_Toast->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    page->m_Toast->SetPivot({0.5f, 1.f});
    page->m_Toast->SetAnchoredPosition({0.f, -16.f});
    page->m_Toast->SetSizeDelta({600.f, 480.f});
    page->m_CloseButton = UiFactory::CreateButton(toast->GetTransform(), "\u00D7");
    page->m_CloseButton->GetGameObject()->SetName("CloseButton");
    UiFactory::Place(dynamic_cast<RectTransform*>(page->m_CloseButton->GetTransform()), 556.f, 10.f, 34.f, 30.f);
    page->m_CloseButton->OnClick().Subscribe([page] { page->OnCloseButtonClick(); });
    return page;
}

InfrastructureStatusController* InfrastructureStatusPage::NewPanel(std::function<void()> onRemoving)
{
    // The toast holds one panel at a time, so the previous one goes before the new one is built.
    // The callback kept for it is replaced as well, without being run.
    if (m_Panel) engine::Object::Destroy(m_Panel->GetGameObject());
    m_OnRemoving = std::move(onRemoving);
    m_Panel = InfrastructureStatusController::Build(m_Toast);
    auto* rect = dynamic_cast<engine::RectTransform*>(m_Panel->GetGameObject()->GetTransform());
    // 560 wide at x 20 leaves 20 on each side of the 600 wide toast; the height stays as the panel
    // was built.
    engine::UiFactory::Place(rect, 20.f, 8.f, 560.f, rect->GetSizeDelta().y);
    engine::RectTransform* toast = m_Toast;
    // The toast follows its panel with 8 above and 8 below: a height of 200 gives a toast of 216.
    m_Panel->OnHeightChanged = [toast](float height) { toast->SetSizeDelta({600.f, height + 16.f}); };
    // The new panel was added after the button and would lie over it, so the button moves back to
    // the front.
    m_CloseButton->GetTransform()->SetAsLastSibling();
    return m_Panel;
}

void InfrastructureStatusPage::OnCloseButtonClick()
{
    // The member is emptied before the call, so the callback runs at most once even if it leads
    // back here. A moved-from std::function has no guaranteed state, hence the explicit nullptr.
    auto onRemoving = std::move(m_OnRemoving);
    m_OnRemoving = nullptr;
    if (onRemoving) onRemoving();
    if (auto* pages = UIManager::Instance()) pages->Pop(EPage::InfrastructureStatusPage);
}

bool InfrastructureStatusPage::OnBackButtonClick()
{
    OnCloseButtonClick();
    return true;
}

InfrastructureStatusController* InfrastructureStatusToaster::InstantiateToaster(std::function<void()> onRemoving)
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return nullptr;
    // The caller gets null when there is no page manager or no such page; the callback is then
    // dropped without being run.
    auto* page = pages->PushAndGet<InfrastructureStatusPage>(EPage::InfrastructureStatusPage, true, nullptr);
    return page ? page->NewPanel(std::move(onRemoving)) : nullptr;
}

void InfrastructureStatusToaster::DismissToaster()
{
    if (UIManager* pages = UIManager::Instance()) pages->Pop(EPage::InfrastructureStatusPage);
}

void InfrastructureStatusPage::ShowSample()
{
    using Monitor = CorvaneNet::Network::InfrastructureStatusMonitor;
    // Static because the monitor is given a pointer to the toaster and the toast stays open after
    // this call returns.
    static Monitor monitor;
    static InfrastructureStatusToaster toaster;
    monitor.Init({"game-server", "web-api", "accounts"});
    monitor.ReadSummary(R"({
      "status": {"indicator": "minor", "description": "Partially Degraded Service"},
      "components": [
        {"id": "game-server", "name": "Game server", "description": "Online games and lobbies", "status": "operational"},
        {"id": "web-api", "name": "Web services", "description": "Profiles, friends and leaderboards", "status": "degraded_performance"},
        {"id": "accounts", "name": "Accounts", "description": "Sign-in and sign-up", "status": "operational"},
        {"id": "other", "name": "Not monitored", "status": "major_outage"}],
      "incidents": [{"name": "Slow leaderboards", "impact": "minor", "status": "identified",
                     "incident_updates": [{"body": "Leaderboards load slowly; a fix is being deployed.", "updated_at": "2026-12-28T08:40:00Z"}]}],
      "scheduled_maintenances": [{"name": "Database upgrade", "impact": "maintenance", "status": "scheduled",
                                  "scheduled_for": "2026-12-30T22:00:00Z", "scheduled_until": "2026-12-30T23:30:00Z",
                                  "incident_updates": [{"body": "Online play pauses for about 90 minutes."}]}]})");
    monitor.SetToaster(&toaster);
    monitor.HideInfrastructureStatus();
    monitor.DisplayInfrastructureStatus();
}

}  // namespace UI
