/*
 * Connects the online layer to the page stack and the generic pop-up. Most calls look up the
 * UIManager first and do nothing, or answer false, while there is none. An invitation goes to the
 * menus' own page when that is loaded, otherwise to a yes/no pop-up whose game id is kept in
 * m_FallbackShown until it is answered or cancelled. The stack, shown-invitation and cancel calls
 * consult that id, so callers need not know which form is up. The two components at the end
 * subscribe to server-connection events in Awake and give their tokens back in OnDestroy.
 */
#include "ui/common/OnlinePages.h"

#include "app/CoreApplication.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/ChatEntry.h"
#include "online/server/CorvaneManager.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/UIManager.h"

namespace UI {

using CorvaneNet::Network::ScalableServer::OnlinePage;
using CorvaneNet::Network::ScalableServer::OnlinePopupButtons;
using Fennick::CorvaneModule::CorvaneManager;

namespace {

const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;

// An empty translation falls back to the key, so a pop-up never comes up blank for a non-empty
// key.
std::string Localized(const std::string& key)
{
    const std::string text = LocalizationInterface::GetLocalizedText(key);
    return text.empty() ? key : text;
}

EPage PageOf(OnlinePage page)
{
    switch (page) {
    case OnlinePage::InvitationPopup: return EPage::InvitePopupPage;
    case OnlinePage::LoadingPage: return EPage::LoadingPage;
    case OnlinePage::GenericPopup: return EPage::GenericPopup;
    case OnlinePage::OnlineCreation: return EPage::GameCreationPageOnline;
    case OnlinePage::MainMenu: return EPage::MainMenuPage;
    }
    // Reached only by a value outside the enumerators; the switch has no default case.
    return EPage::MainMenuPage;
}

// Checks that an instance exists before asking for it, so callers get null while there is no
// manager and have to test for it.
UIManager* Manager() { return Orvo::Singleton<UIManager>::IsInstanced() ? UIManager::Instance() : nullptr; }

// The menus' invitation page, when it is loaded and on the stack.
IInvitationPopupPage* InvitationPage()
{
    UIManager* manager = Manager();
    if (!manager || !manager->IsPageInStack(EPage::InvitePopupPage)) return nullptr;
    // The cast gives null when the stacked page does not implement the interface; callers then go
    // on with the fallback state.
    return dynamic_cast<IInvitationPopupPage*>(manager->GetPage(EPage::InvitePopupPage));
}

}  // namespace

void OnlinePages::ShowPopup(OnlinePopupButtons buttons, const std::string& text, std::function<void()> onYes)
{
    GenericPopupInfo info;
    info.MessageIsText = true;
    // The same action is set for Yes and OK, so it runs whichever of the two callbacks the
    // preset's single or double buttons use.
    info.YesButtonCallback = onYes;
    info.OkButtonCallback = onYes;
    GenericPopup::Show(buttons == OnlinePopupButtons::YesNo ? EGenericPopupPreset::YesNo : EGenericPopupPreset::YesOnly,
                       "", text, info);
}

bool OnlinePages::IsPopupShown(const std::string& text) const
{
    UIManager* manager = Manager();
    if (!manager || !manager->IsPageInStack(EPage::GenericPopup)) return false;
    auto* popup = dynamic_cast<GenericPopup*>(manager->GetPage(EPage::GenericPopup));
    // Compares the whole displayed text, so the caller must pass the same finished string it gave
    // to ShowPopup, not a localization key.
    return popup && popup->Message && popup->Message->GetText() == text;
}

bool OnlinePages::IsAccountValidationPopupShown() const
{
    return AccountValidationPopupShown && AccountValidationPopupShown();
}

bool OnlinePages::IsOnStack(OnlinePage page) const
{
    UIManager* manager = Manager();
    // The fallback sits on the stack as GenericPopup, so a stack lookup for the invitation page
    // would miss it; the stored id answers instead.
    if (page == OnlinePage::InvitationPopup && m_FallbackShown) return true;
    return manager && manager->IsPageInStack(PageOf(page));
}

bool OnlinePages::HasMainMenuBeenShown() const
{
    UIManager* manager = Manager();
    return manager && manager->IsLoaded(EPage::MainMenuPage);
}

bool OnlinePages::IsCreatingGame() const
{
    if (!IsOnStack(OnlinePage::OnlineCreation)) return false;
    // A creation page that is only waiting in the chat lobby does not count as creating. With the
    // hook unset, a stacked page does count.
    return !(CreationPageWaitsInChatLobby && CreationPageWaitsInChatLobby());
}

void OnlinePages::ShowInvitation(const Report& game)
{
    UIManager* manager = Manager();
    // Tests for loaded, not stacked as InvitationPage() does, because the page is only pushed
    // here.
    if (manager && manager->IsLoaded(EPage::InvitePopupPage)) {
        if (auto* page = dynamic_cast<IInvitationPopupPage*>(manager->GetPage(EPage::InvitePopupPage))) {
            manager->Push(EPage::InvitePopupPage);
            page->Initialize(game);
            return;
        }
    }
    ShowFallbackInvitation(game);
}

void OnlinePages::ShowFallbackInvitation(const Report& game)
{
    // The inviter is the first player of the game who is not this user.
    const std::int32_t me = m_Handler && m_Handler->ConnectedPlayer() ? m_Handler->ConnectedPlayer()->w_w_w_id : 0;
    // Stays empty when no other player is listed; the message is then built with an empty name.
    std::string inviter;
    for (const auto& player : game.players) {
        // With me = 7 and players 7 and 12, player 7 is skipped and 12 is the inviter. Without a
        // connected player me is 0, so the first player with a non-zero id is taken.
        if (player.w_w_w_id == me) continue;
        inviter = player.name.value_or("");
        break;
    }
    std::string text =
        Orvo::Format(Localized("Online/Invitation"), CorvaneNet::Network::ScalableServer::Chat::EscapeMarkup(inviter));
    // The game name is an optional second paragraph. Like the inviter's name it is escaped, so
    // that markup characters in it are not read as formatting.
    if (game.configuration && !game.configuration->name.empty())
        text += "\n\n" + CorvaneNet::Network::ScalableServer::Chat::EscapeMarkup(game.configuration->name);
    m_FallbackShown = game.gameId;
    GenericPopupInfo info;
    info.MessageIsText = true;
    // The id is copied because game is only a reference for this call, while the answer comes
    // later. The callback also holds this, so the object has to outlive the pop-up.
    info.YesButtonCallback = [this, id = game.gameId] {
        Orvo::Log::Info(Orvo::Format("Invitation accepted: {0}", id), kTag);
        // Cleared before the answer goes out, so that code run by AnswerInvite no longer sees this
        // invitation as shown.
        m_FallbackShown.reset();
        if (m_Handler) m_Handler->Invitations().AnswerInvite(id, true);
    };
    info.NoButtonCallback = [this, id = game.gameId] {
        Orvo::Log::Info(Orvo::Format("Invitation declined: {0}", id), kTag);
        m_FallbackShown.reset();
        if (m_Handler) m_Handler->Invitations().AnswerInvite(id, false);
    };
    GenericPopup::Show(EGenericPopupPreset::YesNo, "", text, info);
}

std::optional<std::int64_t> OnlinePages::ShownInvitation() const
{
    // The menus' page takes precedence; the fallback id counts only when that page is not stacked.
    if (IInvitationPopupPage* page = InvitationPage()) return page->ShownGameId();
    return m_FallbackShown;
}

void OnlinePages::CancelShownInvitation(std::int64_t gameId)
{
    if (IInvitationPopupPage* page = InvitationPage()) {
        page->OnCancelInvitation(gameId);
        return;
    }
    // An empty optional differs from every id, so this also covers no fallback being shown. With
    // 41 shown, cancelling 42 changes nothing and cancelling 41 goes on.
    if (m_FallbackShown != gameId) return;
    Orvo::Log::Info(Orvo::Format("Invitation canceled: {0}", gameId), kTag);
    m_FallbackShown.reset();
    // The pop has to come before the notice: both use the GenericPopup page, so the other order
    // would take the notice away.
    if (UIManager* manager = Manager()) manager->Pop(EPage::GenericPopup);
    ShowPopup(OnlinePopupButtons::YesOnly, Localized("Online/InvitationCancelled"), {});
}

void OnlinePages::OpenPrivateLobby(const Report& game)
{
    UIManager* manager = Manager();
    // The list names the pages that stay. The others are popped even when no opener is set and
    // only the warning follows.
    if (manager) manager->PopAllPages({EPage::BackgroundPage, EPage::MainMenuPage, EPage::CommunityHub});
    if (!PrivateLobbyOpener) {
        Orvo::Log::Warning(Orvo::Format("No online creation page for the private lobby of game {0}", game.gameId),
                           kTag);
        return;
    }
    PrivateLobbyOpener(game);
}

void OnlinePages::ReturnToMainMenu()
{
    if (HideCommunityHub) HideCommunityHub();
    UIManager* manager = Manager();
    if (!manager) return;
    if (!HideCommunityHub) manager->Pop(EPage::CommunityHub);
    // A message on screen (the sign-out notice comes just before the drop) stays above the main menu.
    const bool message = manager->IsPageInStack(EPage::GenericPopup);
    manager->PopAllPages({EPage::BackgroundPage, EPage::GenericPopup});
    if (manager->IsLoaded(EPage::MainMenuPage)) manager->Push(EPage::MainMenuPage);
    // Pushed again after the main menu, which would otherwise lie on top of it.
    if (message) manager->Push(EPage::GenericPopup, true, nullptr);
}

void HUD_ServerConnectionFailedPopup::Awake()
{
    GetGameObject()->SetActive(false);
    // The subscription lasts from Awake to OnDestroy rather than following the enabled state,
    // because the object is inactive when a failure has to wake it.
    if (CorvaneManager* online = CorvaneManager::Instance())
        m_Token = online->GetServerConnection().FailedToConnectToServer.Subscribe([this] { OnFailedToConnect(); });
}

void HUD_ServerConnectionFailedPopup::OnFailedToConnect()
{
    // A report from another thread is dropped, not queued for the main thread.
    if (!engine::Debug::IsMainThread()) return;
    // Activating leads to OnEnable, which opens the pop-up; an object that is already active is
    // not enabled a second time.
    GetGameObject()->SetActive(true);
}

void HUD_ServerConnectionFailedPopup::OnEnable()
{
    GenericPopupInfo info;
    info.MessageIsText = true;
    // The pop-up can outlive this component's object, so the callback holds it weakly and does
    // nothing once it is gone.
    info.OkButtonCallback = info.YesButtonCallback = [object = engine::WeakRef<engine::GameObject>(GetGameObject())] {
        if (object) object->SetActive(false);
    };
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "", Localized(popupTextLocalizationId), info);
}

void HUD_ServerConnectionFailedPopup::OnDestroy()
{
    // During shutdown the online root is left alone, and the subscription with it.
    if (CorvaneNet::Foundation::CoreApplication::IsQuitting()) return;
    if (CorvaneManager* online = CorvaneManager::Instance(); online && m_Token)
        online->GetServerConnection().FailedToConnectToServer.Unsubscribe(m_Token);
}

void ChangeToMainMenuOnDisconnect::Awake()
{
    if (CorvaneManager* online = CorvaneManager::Instance())
        m_Token = online->GetServerConnection().DisconnectedFromServer.Subscribe([this] { OnDisconnected(); });
}

void ChangeToMainMenuOnDisconnect::OnDisconnected()
{
    if (!CorvaneNet::Foundation::CoreApplication::IsMainThreadWithInstance()) return;
    // A temporary without a handler is enough, since ReturnToMainMenu uses only the static hook
    // and the page manager.
    OnlinePages().ReturnToMainMenu();
}

void ChangeToMainMenuOnDisconnect::OnDestroy()
{
    // A token of 0 means Awake found no online root, so there is nothing to unsubscribe.
    if (CorvaneManager* online = CorvaneManager::Instance(); online && m_Token)
        online->GetServerConnection().DisconnectedFromServer.Unsubscribe(m_Token);
}

}  // namespace UI
