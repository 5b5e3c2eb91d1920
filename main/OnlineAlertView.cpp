/*
 * Shows the online layer's alert and tracks it by a number, so that a late press or dismissal of
 * an old alert cannot disturb a newer one. Numbers count up from 0, and -1 stands for no alert.
 */
#include "main/OnlineAlertView.h"

#include "engine/core/Debug.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/hub/AlertController.h"
#include "ui/hub/InGameChatPage.h"

namespace AppStartup {

using CorvaneNet::UserInterface::AlertController;

bool OnlineAlertView::CanShowAlert() const
{
    return engine::Debug::IsMainThread() && UI::UIManager::Instance() != nullptr;
}

int OnlineAlertView::ShowAlert(const std::string& title, const std::string& message, const std::string& buttonLabel,
                               std::function<void()> action)
{
    AlertController* alert = AlertController::InstantiateAlertController(title, message);
    if (!alert) return -1;
    const int id = m_Next++;
    m_Shown = id;
    alert->AddAction(buttonLabel, CorvaneNet::UserInterface::ButtonStyle::Default,
                     [this, id, action = std::move(action)] {
                         // If alert 1 has replaced alert 0, a press on 0 leaves 1 recorded.
                         // Clearing comes before the action, so a Dismiss of this number from
                         // within it does nothing.
                         if (m_Shown == id) m_Shown = -1;
                         if (action) action();
                     });
    return id;
}

void OnlineAlertView::Dismiss(int alert)
{
    // The negative test is needed because -1 would equal the "none shown" value.
    if (alert < 0 || alert != m_Shown) return;
    m_Shown = -1;
    AlertController::DismissAlertController();
}

void OnlineAlertView::RefreshInGameChat()
{
    UI::UIManager* pages = UI::UIManager::Instance();
    if (!pages || !pages->IsPageInStack(EPage::InGameChat)) return;
    if (auto* chat = pages->GetPage<UI::InGameChatPage>(EPage::InGameChat)) chat->Refresh();
}

void RegisterOnlineAlertView()
{
    // Static, since the bridge and the button callbacks keep its address.
    static OnlineAlertView s_View;
    UI::PresenterBridge::RegisterView<IOnlineAlertPresenter>(&s_View);
}

}  // namespace AppStartup
