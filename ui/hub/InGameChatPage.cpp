#include "ui/hub/InGameChatPage.h"

#include "engine/ui/Canvas.h"
#include "online/hub/HubOnlineServices.h"
#include "ui/common/HudOverlayEvents.h"
#include "ui/common/PageView.h"
#include "ui/hub/HubContentPages.h"

namespace UI {

using CorvaneNet::UserInterface::ChatContentController;
using CorvaneNet::UserInterface::HubOnlineServices;
namespace SS = CorvaneNet::Network::ScalableServer;

InGameChatPage* InGameChatPage::Build(engine::Transform* parent) {
    auto* page = PageView::CreatePage<InGameChatPage>(parent, "InGameChat");
    page->PageEnumValue = EPage::InGameChat;
    page->m_NeedBlackOverlay = true;
    page->m_Group = page->GetGameObject()->GetComponent<engine::CanvasGroup>();
    if (!page->m_Group) page->m_Group = page->GetGameObject()->AddComponent<engine::CanvasGroup>();
    engine::Image* window = PageView::CenteredPanel(page->GetTransform(), "Window", 560.f, 600.f);
    engine::GameObject* content = ChatContentController::Build(window->GetTransform());
    page->m_Controller = content->GetComponent<ChatContentController>();
    page->m_Controller->Init(false);
    return page;
}

void InGameChatPage::OnPageStateChanged(PageState state) {
    PageBase::OnPageStateChanged(state);
    if (state == PageState::APPEAR) ShowChat(true);
    else if (state == PageState::DISAPPEAR) ShowChat(false);
}

void InGameChatPage::ShowChat(bool value) {
    m_Shown = value;
    if (engine::CanvasGroup* group = m_Group.Get()) {
        group->alpha = value ? 1.f : 0.f;
        group->blocksRaycasts = value;
        group->interactable = value;
    }
    if (value) {
        OnUnreadMessageReceive.Raise();
        HubOnlineServices* services = HubOnlineServices::Current();
        std::optional<std::int64_t> game = services ? services->Handler().CurrentGameId() : std::nullopt;
        if (!m_Chat || game != m_GameId) Bind(game);
        engine::WeakRef<InGameChatPage> self(this);
        m_OverlayToken = HudBlackOverlayClicked().Subscribe([self] {
            if (self) self->OnCloseButtonClick();
        });
    } else {
        HudBlackOverlayClicked().Unsubscribe(m_OverlayToken);
    }
}

void InGameChatPage::Bind(std::optional<std::int64_t> gameId) {
    Unbind();
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services || !gameId || !m_Controller) return;
    m_GameId = gameId;
    // The channel first, then the history: the history's answer finds its chat.
    m_Chat = std::make_unique<SS::Chat::Chat>(services->Chats(), gameId, services->Notifications());
    m_Controller->SetChat(m_Chat.get());
    engine::WeakRef<InGameChatPage> self(this);
    services->Notifications().AddObserver(
        this, SS::Chat::ChatEntryReceivedNotification::Identifier,
        [self](const CorvaneNet::Foundation::Notification& n) {
            const auto& received = static_cast<const SS::Chat::ChatEntryReceivedNotification&>(n);
            if (self && !self->m_Shown && !received.Entry.IsFromMe) self->OnUnreadMessageReceive.Raise();
        },
        m_Chat.get());
    m_Observing = true;
}

void InGameChatPage::Unbind() {
    HubOnlineServices* services = HubOnlineServices::Current();
    if (m_Observing && services) services->Notifications().RemoveObserver(this);
    m_Observing = false;
    if (m_Controller) m_Controller->SetChat(nullptr);
    if (m_Chat) m_Chat->Dispose();
    m_Chat.reset();
    m_GameId.reset();
}

void InGameChatPage::Refresh() {
    if (m_Chat) {
        m_Chat->Clear(false);
        m_Chat->RefreshHistory();
    }
}

void InGameChatPage::OnDestroy() {
    HudBlackOverlayClicked().Unsubscribe(m_OverlayToken);
    Unbind();
    PageBase::OnDestroy();
}

}  // namespace UI
