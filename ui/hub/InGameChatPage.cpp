/*
 * Ties the in-game chat to the current online game and shows a HUD button that opens it. The
 * page's object keeps running while hidden, so its chat controller can still report new messages
 * to the page and the button. The button checks the game in each update; once the game is online
 * and the page is loaded, it points the controller at that game's channel and subscribes. Showing
 * the page marks messages as read and lets a click on the HUD's dark overlay close it; hiding it
 * saves the last-read times.
 */
#include "ui/hub/InGameChatPage.h"

#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "online/hub/HubOnlineServices.h"
#include "online/server/OnlineSession.h"
#include "saves/UserGameData.h"
#include "ui/common/HudOverlayEvents.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/GameChat.h"

namespace UI {

using Controller = CorvaneNet::UserInterface::ChatController;
using CorvaneNet::UserInterface::HubOnlineServices;

namespace {
// The current game is an online one: flagged so, or the game the server bridge plays (the program runs its online
// seats' flow as a local one, so the flag alone does not tell).
bool InOnlineGame()
{
    GameManager* games = GameManager::Instance();
    QV_Game* game = games ? games->Game() : nullptr;
    if (!game || !game->GameInfo) return false;
    if (game->GameInfo->IsOnline) return true;
    HubOnlineServices* services = HubOnlineServices::Current();
    const auto current = services ? services->Handler().CurrentGameId() : std::nullopt;
    // An ID of 0 does not count as a server game, so a local game whose own ID is 0 is not taken
    // for an online one.
    return current && *current != 0 && *current == game->GetGameID();
}
}  // namespace

InGameChatPage* InGameChatPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<InGameChatPage>(parent, "InGameChat");
    page->PageEnumValue = EPage::InGameChat;
    page->m_NeedBlackOverlay = true;
    // Hidden, the page keeps its object (and its controller) running; only its canvas goes.
    page->m_pageActivationMode = Orvo::UIPageBase::EPageActivationMode::CANVAS_ACTIVATION;
    page->m_CanvasGroup = page->GetGameObject()->GetComponent<engine::CanvasGroup>();
    if (!page->m_CanvasGroup) page->m_CanvasGroup = page->GetGameObject()->AddComponent<engine::CanvasGroup>();
    engine::Image* window = PageView::CenteredPanel(page->GetTransform(), "Window", 560.f, 600.f);
    Controller* controller = Controller::Build(window->GetTransform());
    page->m_chatController = controller;
    // The callback holds a weak reference, so an event raised after the page is gone does nothing.
    engine::WeakRef<InGameChatPage> self(page);
    page->m_NewMessageToken = controller->OnNewMessageReceived.Subscribe([self] {
        if (self) self->OnNewMessageReceived();
    });
    // Comes after the controller and the canvas group are set, because ShowChat hides the page
    // through both.
    page->ShowChat(false);
    return page;
}

// Gives null until the page has been loaded; asking for it here does not load it. Callers have to
// try again later, as the button does from its Update.
InGameChatPage* InGameChatPage::Loaded()
{
    UIManager* pages = UIManager::Instance();
    return pages && pages->IsLoaded(EPage::InGameChat) ? pages->GetPage<InGameChatPage>(EPage::InGameChat) : nullptr;
}

void InGameChatPage::OnPageStateChanged(PageState state)
{
    PageBase::OnPageStateChanged(state);
    if (state == PageState::APPEAR) ShowChat(true);
    else if (state == PageState::DISAPPEAR) ShowChat(false);
}

void InGameChatPage::ShowChat(bool value)
{
    const bool wasShown = m_Shown;
    m_Shown = value;
    if (value) {
        if (engine::CanvasGroup* group = m_CanvasGroup.Get()) {
            group->alpha = 1.f;
            group->blocksRaycasts = true;
            group->interactable = true;
        }
        // Raised on opening as well as on a message arriving while hidden, so a listener cannot
        // take each raise for one new message.
        OnUnreadMessageReceive.Raise();
        if (Controller* controller = m_chatController.Get()) {
            controller->ReadAllMessages();
            HubOnlineServices* services = HubOnlineServices::Current();
            const auto game = services ? services->Handler().CurrentGameId() : std::nullopt;
            // Without a current game the controller is given 0.
            controller->Initialize(game.value_or(0));
            controller->Show();
        }
        // Dropped first, so that showing the page twice in a row leaves one overlay subscription
        // and not two.
        HudBlackOverlayClicked().Unsubscribe(m_OverlayToken);
        engine::WeakRef<InGameChatPage> self(this);
        m_OverlayToken = HudBlackOverlayClicked().Subscribe([self] {
            if (self) self->OnCloseButtonClick();
        });
        return;
    }
    HudBlackOverlayClicked().Unsubscribe(m_OverlayToken);
    m_OverlayToken = 0;
    // Saved only on the step from shown to hidden; hiding a page that is already hidden does not
    // write to disk.
    if (wasShown) SaveLastReadTimes();
    // The object stays active, so being hidden means fully transparent and deaf to clicks.
    // OnNewMessageReceived reads this alpha to tell whether the chat is on screen.
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) {
        group->alpha = 0.f;
        group->blocksRaycasts = false;
        group->interactable = false;
    }
    if (Controller* controller = m_chatController.Get()) controller->Hide();
}

// The last-read times go into the user's game data on disk, leaving its other members as they are there.
void InGameChatPage::SaveLastReadTimes() const
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services) return;
    // Loaded afresh so that the other members go back as they are on disk; when nothing can be
    // loaded, the save starts from default data.
    Fennick::SaveModule::UserGameData saved =
        Fennick::SaveModule::UserGameData::LoadLocal().value_or(Fennick::SaveModule::UserGameData{});
    saved.lastMessagesReceived = services->ChatReadTimes().lastMessagesReceived;
    saved.SaveLocal();
}

void InGameChatPage::OnNewMessageReceived()
{
    const engine::CanvasGroup* group = m_CanvasGroup.Get();
    // The exact comparison works because ShowChat sets alpha to 1 or 0. A message that arrives
    // while the chat is on screen is not announced as unread.
    if (group && group->alpha == 1.f) return;
    OnUnreadMessageReceive.Raise();
}

void InGameChatPage::Refresh()
{
    if (Controller* controller = m_chatController.Get()) controller->Reinitialize();
}

// Does nothing when the controller is already on the current game, so its lines are kept. For
// example, with the controller on game 12 and game 15 current, it is initialized for 15 and then
// reinitialized; a controller not yet initialized only gets the first step. Whether it was
// initialized has to be read before Initialize is called.
void InGameChatPage::FollowCurrentGame()
{
    Controller* controller = m_chatController.Get();
    HubOnlineServices* services = HubOnlineServices::Current();
    const auto game = services ? services->Handler().CurrentGameId() : std::nullopt;
    if (!controller || !game) return;
    if (controller->IsInitialized() && controller->GameId() == *game) return;
    // Another game's channel before: its lines go and the new game's history is asked for.
    const bool switching = controller->IsInitialized();
    controller->Initialize(*game);
    if (switching) controller->Reinitialize();
}

void InGameChatPage::OnDestroy()
{
    // The overlay event belongs to the HUD and not to this page, so the subscription has to be
    // removed here. The controller may already be gone, hence the check below.
    HudBlackOverlayClicked().Unsubscribe(m_OverlayToken);
    if (Controller* controller = m_chatController.Get())
        controller->OnNewMessageReceived.Unsubscribe(m_NewMessageToken);
    PageBase::OnDestroy();
}

InGameChatButton* InGameChatButton::Build(engine::Transform* parent, float x, float y, float width, float height)
{
    engine::RectTransform* holder = engine::UiFactory::CreateRect("InGameChatButton", parent);
    engine::UiFactory::Place(holder, x, y, width, height);
    auto* chat = holder->GetGameObject()->AddComponent<InGameChatButton>();
    auto* button =
        OpenPageButton::Create<InGameChatOpenButton>(holder, "ChatButton", "Hub.Chat.Button", EPage::InGameChat);
    // Lets the press reach the holder, which owns the unread mark.
    button->Holder = chat;
    PageView::RectOf(button)->Stretch();
    chat->Button = button;
    // The mark: a dot on the button's top-right corner.
    engine::Image* mark = engine::UiFactory::CreatePanel(button->GetTransform(), "ChatNewMessageIcon",
                                                         UIDataSets::Color("Highlight"), 0.f);
    mark->shape = engine::Image::Shape::Circle;
    // Otherwise the dot would catch clicks meant for the button's corner.
    mark->raycastTarget = false;
    engine::RectTransform* markRect = mark->GetRectTransform();
    markRect->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    markRect->SetPivot({0.5f, 0.5f});
    markRect->SetSizeDelta({12.f, 12.f});
    // The dot is 12 wide and centred 6 in from both edges, so it just touches the button's top and
    // right sides.
    markRect->SetAnchoredPosition({-6.f, -6.f});
    mark->GetGameObject()->SetActive(false);
    chat->ChatNewMessageIcon = mark->GetGameObject();
    // Only the inner button is turned off. The holder stays active, because its Update is what
    // notices an online game.
    button->GetGameObject()->SetActive(false);
    return chat;
}

void InGameChatButton::OnEnable()
{
    m_Online = InOnlineGame();
    if (Button) Button->GetGameObject()->SetActive(m_Online);
    // Clears an earlier subscription so that enabling again cannot double it. Subscribe does
    // nothing while the game is offline or the page is not loaded, and Update then tries again.
    Unsubscribe();
    Subscribe();
}

// The HUD may show before the game is known as online, and the chat page may be loaded after it: the button follows
// both as they come.
void InGameChatButton::Update()
{
    const bool online = InOnlineGame();
    if (online != m_Online) {
        m_Online = online;
        if (Button) Button->GetGameObject()->SetActive(online);
        if (!online) Unsubscribe();
    }
    // m_Subscribed is a weak reference: if the controller is destroyed it reads as empty, and the
    // button subscribes to the next one loaded.
    if (m_Online && !m_Subscribed) Subscribe();
}

void InGameChatButton::Subscribe()
{
    if (!m_Online) return;
    InGameChatPage* page = InGameChatPage::Loaded();
    Controller* controller = page ? page->ChatController() : nullptr;
    if (!controller) return;
    // Sets the game's channel now, so that messages can come in before the player has opened the
    // chat for the first time.
    page->FollowCurrentGame();
    m_Subscribed = controller;
    engine::WeakRef<InGameChatButton> self(this);
    m_Token = controller->OnNewMessageReceived.Subscribe([self] {
        if (self) self->OnNewMessageReceived();
    });
}

void InGameChatButton::OnDisable() { Unsubscribe(); }

// Can be repeated: after the first call m_Subscribed is empty and there is nothing left to remove.
void InGameChatButton::Unsubscribe()
{
    if (Controller* controller = m_Subscribed.Get()) controller->OnNewMessageReceived.Unsubscribe(m_Token);
    m_Subscribed.Reset();
    m_Token = 0;
}

// Opening the chat counts as reading it, so the mark goes at the press.
void InGameChatButton::OnOpenPage() { HideUnreadMessageIcon(); }

void InGameChatOpenButton::OnOpenPage()
{
    if (Holder) Holder->OnOpenPage();
}

void InGameChatButton::DisplayUnreadMessageIcon()
{
    if (ChatNewMessageIcon) ChatNewMessageIcon->SetActive(true);
}

void InGameChatButton::HideUnreadMessageIcon()
{
    if (ChatNewMessageIcon) ChatNewMessageIcon->SetActive(false);
}

// Reads the mark's own flag, so it can be true while the button around it is hidden. IsShown
// instead looks at the whole hierarchy and is false when a parent is off.
bool InGameChatButton::IsUnreadMessageIconShown() const
{
    return ChatNewMessageIcon && ChatNewMessageIcon->GetActiveSelf();
}

bool InGameChatButton::IsShown() const { return Button && Button->GetGameObject()->IsActiveInHierarchy(); }

void InstallInGameChatButton()
{
    // Only stores the builder; the button is made when the HUD calls it with its top bar.
    HudTopBarControls() = [](engine::RectTransform* topBar) {
        // The bar is full from end to end once milestones and awards are claimed (their marks run up to the network
        // mark), so the button hangs just under the bar's right end, clear of all of them.
        InGameChatButton* chat = InGameChatButton::Build(topBar, 0.f, 0.f, 84.f, 32.f);
        auto* r = dynamic_cast<engine::RectTransform*>(chat->GetTransform());
        // Replaces the 0, 0 position given to Build. The button's top-right corner is pinned to
        // the bar's bottom-right corner, and -4 leaves a gap of 4 below the bar.
        r->SetAnchors({1.f, 0.f}, {1.f, 0.f});
        r->SetPivot({1.f, 1.f});
        r->SetAnchoredPosition({0.f, -4.f});
    };
}

}  // namespace UI
