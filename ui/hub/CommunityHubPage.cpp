/*
 * Builds the community panel, switches its tabs and visibility, and keeps the lobby chat and
 * player count attached to the online services. Build makes the widgets and wires the buttons;
 * their clicks go through SetDisplayContent and SetDisplayState, which record the new value and
 * switch objects on or off to match. Both setters skip a value already recorded, so the recorded
 * fields must agree with the widgets. Opening the page from elsewhere goes through
 * ShowCommunityHub and HideCommunityHub, which share one request number so that a delayed push can
 * be cancelled.
 */
#include "ui/hub/CommunityHubPage.h"

#include <algorithm>

#include "app/CoreApplication.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Task.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/UiFactory.h"
#include "online/hub/HubOnlineServices.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/CommunityLeaderboard.h"
#include "ui/hub/CommunityPlayersLists.h"
#include "ui/hub/HubContentPages.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/PresenceWidgets.h"

namespace UI {

using CorvaneNet::UserInterface::ChatContentController;
using CorvaneNet::UserInterface::HubOnlineServices;
namespace F = engine::UiFactory;
namespace W = CorvaneNet::UserInterface::HubWidgets;
namespace SS = CorvaneNet::Network::ScalableServer;

// Subscribes on each enable and pairs with OnDisable, while the chat object is made once and kept
// across disables until OnDestroy. If the services or ChatController are missing, no chat is made
// and nothing is subscribed; a later enable tries again.
void CommunityHubChat::OnEnable()
{
    m_Services = HubOnlineServices::Current();
    if (m_Services && ChatController) {
        if (!m_Chat) {
            m_Chat = std::make_unique<SS::Chat::Chat>(m_Services->Chats(), std::nullopt, m_Services->Notifications());
            ChatController->Init(false);
            ChatController->SetChat(m_Chat.get());
        }
        // The handler holds a weak reference, so an event that arrives after this component is
        // gone does nothing.
        engine::WeakRef<CommunityHubChat> self(this);
        m_Token = m_Services->Handler().Social().PlayerInLobbyListReceived.Subscribe([self] {
            if (self) self->UpdateChatPresence();
        });
    }
    // Runs even without services, so the label is refreshed at once instead of waiting for the
    // next lobby list.
    UpdateChatPresence();
}

void CommunityHubChat::OnDisable()
{
    // The token belongs to the services object that issued it. m_Services is a raw pointer, so it
    // is compared with the current object before use; if the services were replaced, the old
    // pointer is not followed.
    if (m_Services && HubOnlineServices::Current() == m_Services)
        m_Services->Handler().Social().PlayerInLobbyListReceived.Unsubscribe(m_Token);
}

void CommunityHubChat::OnDestroy()
{
    // The controller was given a raw pointer to m_Chat, so it is detached before the chat is
    // disposed and freed.
    if (ChatController) ChatController->SetChat(nullptr);
    if (m_Chat) m_Chat->Dispose();
    m_Chat.reset();
}

void CommunityHubChat::UpdateChatPresence()
{
    // Text may be changed on the main thread alone, so a call from another thread leaves both
    // count and label as they were. With no application instance the check is skipped.
    if (CorvaneNet::Foundation::CoreApplication::HasInstance() &&
        !CorvaneNet::Foundation::CoreApplication::IsMainThreadWithInstance())
        return;
    HubOnlineServices* services = HubOnlineServices::Current();
    // No services counts as nobody online, and the label then reads 0.
    m_CurrentPlayers = services ? services->Handler().Social().LobbyPlayerList().size() : 0;
    if (OnlinePlayerCountText) OnlinePlayerCountText->SetText(std::to_string(m_CurrentPlayers));
}

CommunityHubPage* CommunityHubPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<CommunityHubPage>(parent, "CommunityHubPage");
    page->PageEnumValue = EPage::CommunityHub;
    // Narrow enough to leave the centred online menu (520 wide) clear at 16:9, in canvas units at every window size.
    constexpr float width = 360.f;
    engine::Image* panel = F::CreatePanel(page->GetTransform(), "Panel", UIDataSets::Color("Surface/Panel"), 0.f);
    engine::RectTransform* pr = panel->GetRectTransform();
    // Both x anchors sit on the right edge and the pivot is there too, so the 360 units extend
    // leftwards while the height follows the parent.
    pr->SetAnchors({1.f, 0.f}, {1.f, 1.f});
    pr->SetPivot({1.f, 0.5f});
    pr->SetSizeDelta({width, 0.f});
    page->Panel = panel->GetGameObject();
    const char* tabs[] = {"Hub.Page.Chat", "Hub.Page.Players", "Hub.Page.Leaderboard"};
    engine::Button* buttons[3];
    // The tabs share the top row with the close button at its right end.
    engine::RectTransform* tabRow = F::CreateRect("Tabs", pr);
    W::Span(tabRow, 12.f, 40.f, 12.f, 58.f);
    for (int i = 0; i < 3; ++i) {
        buttons[i] = W::Button(tabRow, std::string("Tab") + std::to_string(i), tabs[i], 0.f, 0.f, 0.f, 0.f);
        W::Across(UI::PageView::RectOf(buttons[i]), i, 3, 0.f, 40.f, 0.f, 6.f);
        // Tab index plus one gives the enum value: 0 is Chat, 1 is Players, 2 is Leaderboard. The
        // tabs array and EDisplayContent must keep the same order.
        const EDisplayContent content = static_cast<EDisplayContent>(i + 1);
        engine::WeakRef<CommunityHubPage> self(page);
        buttons[i]->OnClick().Subscribe([self, content] {
            if (self) self->SetDisplayContent(content);
        });
    }
    page->ChatTabButton = buttons[0];
    page->PlayersTabButton = buttons[1];
    page->LeaderboardTabButton = buttons[2];
    auto area = [&](const char* name) {
        engine::RectTransform* r = F::CreateRect(name, pr);
        r->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        r->SetOffsetMin({0.f, 0.f});
        // Each content area fills the panel except the top 60 units, which hold the tabs and the
        // close button.
        r->SetOffsetMax({0.f, -60.f});
        return r;
    };
    engine::RectTransform* chatArea = area("ChatContent");
    engine::GameObject* chatView = ChatContentController::Build(chatArea);
    chatView->GetTransform()->GetGameObject()->SetActive(true);
    auto* hubChat = chatArea->GetGameObject()->AddComponent<CommunityHubChat>();
    hubChat->ChatController = chatView->GetComponent<ChatContentController>();
    engine::Text* count =
        F::CreateText(chatArea, "0", 14, UIDataSets::Color("Text/Muted"), engine::TextAnchor::MiddleRight);
    count->GetGameObject()->SetName("OnlinePlayerCount");
    count->GetRectTransform()->SetAnchors({0.5f, 1.f}, {1.f, 1.f});
    // With both y anchors at the top, the offsets -48 and -16 give a strip 32 units high, 16 below
    // the top of the chat area.
    count->GetRectTransform()->SetOffsetMin({0.f, -48.f});
    count->GetRectTransform()->SetOffsetMax({-16.f, -16.f});
    hubChat->OnlinePlayerCountText = count;
    page->ChatContent = chatArea->GetGameObject();
    engine::RectTransform* playersArea = area("PlayersContent");
    ::CommunityHubPlayersLists::Build(playersArea)->GetGameObject()->SetActive(true);
    page->PlayersContent = playersArea->GetGameObject();
    engine::RectTransform* boardArea = area("LeaderboardContent");
    ::CommunityHubLeaderboard::Build(boardArea);
    page->LeaderboardContent = boardArea->GetGameObject();
    // The open button hangs from the top edge, in the margin above the pages' windows, so that it covers none
    // of their controls.
    engine::Button* show =
        W::Button(page->GetTransform(), "ShowCommunityHubButton", "Hub.Page.Open", 0.f, 0.f, 150.f, 26.f);
    engine::RectTransform* sr = PageView::RectOf(show);
    sr->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    sr->SetPivot({1.f, 1.f});
    sr->SetAnchoredPosition({-40.f, -2.f});
    if (auto* label = show->GetGameObject()->GetComponentInChildren<engine::Text>()) label->fontSize = 15;
    // In the 360-wide panel the button starts at 308 and ends at 348, which leaves a margin of 12
    // on the right.
    engine::Button* hide = W::Button(pr, "HideCommunityHubButton", "Hub.Page.Close", width - 52.f, 12.f, 40.f, 40.f);
    page->ShowCommunityHubButton = show;
    page->HideCommunityHubButton = hide;
    engine::WeakRef<CommunityHubPage> self(page);
    show->OnClick().Subscribe([self] {
        if (self) self->SetDisplayState(EDisplayState::Shown);
    });
    hide->OnClick().Subscribe([self] {
        if (self) self->SetDisplayState(EDisplayState::Hidden);
    });
    // The enable step ran while the page was being made: it is applied again on the finished page.
    page->m_DisplayState = EDisplayState::Unknown;
    // Both fields are cleared because the early enable had already recorded Chat and Hidden before
    // the widgets were assigned; without this the two calls below would return at once and leave
    // all three areas active.
    page->m_DisplayContent = EDisplayContent::None;
    page->SetDisplayContent(EDisplayContent::Chat);
    page->SetDisplayState(EDisplayState::Hidden);
    return page;
}

namespace {
// Each show and hide is numbered: a show waiting for its frame is dropped by a later hide.
int s_PanelRequest = 0;

engine::Task PushPanelNextFrame(int request)
{
    co_await engine::WaitForFrame();
    // If a show takes number 5 and a hide then raises the counter to 6, the show wakes with 5 and
    // stops. Two shows before the next frame likewise end in a single push, by the later one.
    if (request != s_PanelRequest) co_return;
    if (UIManager* pages = UIManager::Instance()) pages->Push(EPage::CommunityHub, true, nullptr);
}
}  // namespace

void CommunityHubPage::ShowCommunityHub()
{
    // The menus ask while the page manager is still showing their own page: a push from there would re-order the
    // stack under that pass, which would then hide the page being shown. The panel comes on the next frame.
    if (UIManager* pages = UIManager::Instance()) pages->StartCoroutine(PushPanelNextFrame(++s_PanelRequest));
}

void CommunityHubPage::HideCommunityHub()
{
    // Raised before the stack is checked, since a page still waiting for its frame is not stacked
    // yet and Pop would not cover it.
    ++s_PanelRequest;
    UIManager* pages = UIManager::Instance();
    if (pages && pages->IsPageInStack(EPage::CommunityHub)) pages->Pop(EPage::CommunityHub);
}

// The fields outlive a disable, so a page left open on Players is brought back to the closed chat
// tab here.
void CommunityHubPage::OnEnable()
{
    PageBase::OnEnable();
    SetDisplayContent(EDisplayContent::Chat);
    SetDisplayState(EDisplayState::Hidden);
}

// The two buttons are opposites: the open button shows while Hidden, the close button while Shown.
// Closing deactivates Panel and everything under it, but keeps the chosen tab.
void CommunityHubPage::SetDisplayState(EDisplayState state)
{
    if (state == m_DisplayState) return;
    m_DisplayState = state;
    if (ShowCommunityHubButton) ShowCommunityHubButton->GetGameObject()->SetActive(state == EDisplayState::Hidden);
    if (HideCommunityHubButton) HideCommunityHubButton->GetGameObject()->SetActive(state == EDisplayState::Shown);
    // Without an animator the panel itself opens and closes.
    if (Panel) Panel->SetActive(state == EDisplayState::Shown);
}

void CommunityHubPage::SetDisplayContent(EDisplayContent content)
{
    if (content == m_DisplayContent) return;
    m_DisplayContent = content;
    // During the early enable in Build no tab exists yet, so the value is just recorded. Past this
    // point the other two tab buttons are used unchecked, so all three must be assigned together.
    if (!ChatTabButton) return;
    engine::ColorBlock base = ChatTabButton->colors;
    // Unselected tabs rest in the disabled colour. All three are reset first, which also clears
    // the highlight from the previously chosen tab.
    base.normalColor = base.disabledColor;
    for (engine::Button* b : {ChatTabButton.Get(), PlayersTabButton.Get(), LeaderboardTabButton.Get()})
        W::SetColors(b, base);
    // All areas go off before one comes on, so at most one is active; None leaves them all off and
    // no tab highlighted.
    for (engine::GameObject* o : {ChatContent.Get(), PlayersContent.Get(), LeaderboardContent.Get()})
        if (o) o->SetActive(false);
    engine::GameObject* shown = content == EDisplayContent::Chat          ? ChatContent.Get()
                                : content == EDisplayContent::Players     ? PlayersContent.Get()
                                : content == EDisplayContent::Leaderboard ? LeaderboardContent.Get()
                                                                          : nullptr;
    engine::Button* tab = content == EDisplayContent::Chat          ? ChatTabButton.Get()
                          : content == EDisplayContent::Players     ? PlayersTabButton.Get()
                          : content == EDisplayContent::Leaderboard ? LeaderboardTabButton.Get()
                                                                    : nullptr;
    if (shown) shown->SetActive(true);
    if (tab) {
        engine::ColorBlock chosen = tab->colors;
        chosen.normalColor = chosen.highlightedColor;
        W::SetColors(tab, chosen);
    }
}

// Returns true when the press closed an open panel. A second press finds the panel Hidden and
// returns false.
bool CommunityHubPage::OnBackButtonClick()
{
    if (ShowCommunityHubButton && HideCommunityHubButton && m_DisplayState == EDisplayState::Shown) {
        SetDisplayState(EDisplayState::Hidden);
        return true;
    }
    return false;
}

}  // namespace UI
