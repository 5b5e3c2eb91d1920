/*
 * Keeps saved local games and the user's online games as entries in one scrolled list and shows
 * one kind at a time by switching their objects on and off. InitializePage subscribes to the
 * session handler's list event, fills the list and picks the tab to open; the event later runs
 * UpdateGameList again. UpdateGameList brings m_GameInfos into line with the current reports and
 * saves. The open tab has no field of its own: it is the one whose button is not interactable, so
 * ShowOnlineGame and ShowLocalGame must keep the two buttons opposite.
 */
#include "ui/frontend/ResumeGamesPage.h"

#include <algorithm>

#include "app/ApplicationManager.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "saves/BaseConfiguration.h"
#include "saves/LocalGameSave.h"
#include "ui/common/OnlinePages.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/ScrollRectController.h"

namespace UI {

namespace {

constexpr float kWidth = 1180.f;
constexpr float kHeight = 640.f;

// Null when there is no game manager or no game, which is how the page tells being opened from the
// menus from being opened over a running game.
QV_GameInfo* RunningGameInfo()
{
    GameManager* games = GameManager::Instance();
    return games && games->Game() ? games->Game()->GameInfo : nullptr;
}

}  // namespace

ResumeGamesPage* ResumeGamesPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<ResumeGamesPage>(parent, "ResumeGamesPage");
    page->m_NeedBackground = true;
    Transform* w = PageView::PageWindow(page, kWidth, kHeight)->GetTransform();
    PageView::PageHeading(w, "Menus/ResumeTitle", 30.f, 14.f, 500.f);
    page->LocalGameBtn = PageView::LocButton(w, "LocalGameBtn", "Menus/LocalGames");
    UiFactory::Place(PageView::RectOf(page->LocalGameBtn), 30.f, 64.f, 200.f, 40.f);
    page->LocalGameBtn->OnClick().Subscribe([page] { page->ShowLocalGame(); });
    page->OnlineGameBtn = PageView::LocButton(w, "OnlineGameBtn", "Menus/OnlineGames");
    UiFactory::Place(PageView::RectOf(page->OnlineGameBtn), 240.f, 64.f, 200.f, 40.f);
    page->OnlineGameBtn->OnClick().Subscribe([page] { page->ShowOnlineGame(); });
    // The dot sits on the tab button's upper right corner: the button is 200 wide, the dot covers
    // 184 to 198 and sticks out 4 above the top edge.
    Image* dot = UiFactory::CreatePanel(page->OnlineGameBtn->GetTransform(), "NotificationIcon",
                                        UIDataSets::Color("Highlight"), 7.f);
    UiFactory::Place(dot->GetRectTransform(), 184.f, -4.f, 14.f, 14.f);
    page->m_NotificationIcon = dot->GetGameObject();

    RectTransform* content = nullptr;
    ScrollRect* scroll = UiFactory::CreateScrollView(w, &content);
    scroll->GetGameObject()->AddComponent<ScrollRectController>();
    scroll->GetGameObject()->SetName("GameList");
    // The list runs from 116 to 560 (640 - 196 = 444 high), which leaves 16 free above the Back
    // button at 576.
    UiFactory::Place(PageView::RectOf(scroll), 30.f, 116.f, kWidth - 60.f, kHeight - 196.f);
    if (auto* layout = content->GetGameObject()->GetComponent<VerticalLayoutGroup>()) layout->spacing = 8.f;
    page->GameInfoContainer = content;
    page->m_TxtNoGame = PageView::Label(w, "Menus/NoGameToResume", PageView::BodySize, TextAnchor::MiddleCenter);
    page->m_TxtNoGame->color = UIDataSets::Color("Text/Muted");
    UiFactory::Place(PageView::RectOf(page->m_TxtNoGame), 30.f, 200.f, kWidth - 60.f, 40.f);

    Button* back = PageView::LocButton(w, "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), 30.f, kHeight - 64.f, 160.f, 44.f);
    page->BackButton = back;
    return page;
}

void ResumeGamesPage::InitializePage()
{
    PageBase::InitializePage();
    // The list follows the session's handler; the listener moves when the session's handler changed.
    auto* session = GameLauncher::SessionHandler();
    // m_Started makes the first opening go through here even without a session, when both handler
    // pointers are null and compare equal.
    if (!m_Started || m_ListHandler != session) {
        m_Started = true;
        DetachListener();
        if (session) m_ListToken = session->StartedGameListReceived.Subscribe([this] { UpdateGameList(); });
        m_ListHandler = session;
    }
    m_NotificationIcon->SetActive(false);
    OnlinePages::HideCommunityHubPanel();
    // The list has to be filled before the tab is chosen, as the counts below are taken from
    // m_GameInfos.
    UpdateGameList();
    auto* handler = GameLauncher::SessionHandler();
    // A single local entry is enough to open the local tab: with three online games and one save
    // the page starts on the save.
    const bool online = handler && handler->IsAuthenticated() && OnlineEntryCount() > 0 && LocalEntryCount() == 0;
    if (online) ShowOnlineGame();
    else ShowLocalGame();
}

void ResumeGamesPage::OnDestroy()
{
    // The subscription's callback holds this page, so it is taken back before the page goes.
    DetachListener();
    PageBase::OnDestroy();
}

void ResumeGamesPage::DetachListener()
{
    // A handler no longer reachable may be gone: its subscriptions went with it.
    if (m_ListHandler && m_ListToken && GameLauncher::IsReachable(m_ListHandler))
        m_ListHandler->StartedGameListReceived.Unsubscribe(m_ListToken);
    // Both fields are cleared whether or not the handler could be reached, so a second call does
    // nothing.
    m_ListToken = 0;
    m_ListHandler = nullptr;
}

void ResumeGamesPage::Remove(ResumeGamePageGameInfo* entry)
{
    // The entry must be in m_GameInfos, since erase needs a valid position. It leaves the list
    // before its object is destroyed, so no pointer to it stays behind.
    m_GameInfos.erase(std::find(m_GameInfos.begin(), m_GameInfos.end(), entry));
    if (m_LocalGameInfo == entry) m_LocalGameInfo = nullptr;
    engine::Object::Destroy(entry->GetGameObject());
}

// Online entries whose game is still reported are kept and initialized again in place; local ones
// are dropped and built anew on each call.
void ResumeGamesPage::UpdateGameList()
{
    auto* handler = GameLauncher::SessionHandler();
    ApplicationManager* app = ApplicationManager::Instance();
    const std::vector<std::int64_t> ignored =
        app && app->Configuration() ? app->Configuration()->GameToIgnore : std::vector<std::int64_t>{};
    std::vector<Fennick::CorvaneModule::StatusReport> reports;
    // Without a handler there are no reports, so the loop below also removes the online entries.
    if (handler)
        for (const auto& report : GameLauncher::GamesToResume())
            if (std::find(ignored.begin(), ignored.end(), report.gameId) == ignored.end()) reports.push_back(report);
    auto listed = [&](std::int64_t id) {
        return std::any_of(reports.begin(), reports.end(), [id](const auto& r) { return r.gameId == id; });
    };
    // Runs from the back because Remove erases from this vector: what moves down then has already
    // been looked at.
    for (int i = static_cast<int>(m_GameInfos.size()) - 1; i >= 0; --i) {
        ResumeGamePageGameInfo* entry = m_GameInfos[std::size_t(i)];
        if (entry->IsLocalGame() || !entry->m_StatusReport || !listed(entry->m_StatusReport->gameId)) Remove(entry);
    }
    QV_GameInfo* running = RunningGameInfo();
    // The open tab's button is the disabled one, and new entries are shown or hidden to match it.
    const bool onlineTab = !OnlineGameBtn->IsInteractable();
    bool active = false;
    std::vector<std::int64_t> ids;
    const quillory::Player* me = GameLauncher::ConnectedPlayer();
    for (const auto& report : reports) {
        // Activity and ids are gathered before the running game is skipped, so that game still
        // counts for the dot although no entry is built for it here.
        active = active || (me && report.IsActive(me->w_w_w_id));
        ids.push_back(report.gameId);
        if (running && running->IsOnline && running->GameID == report.gameId) continue;
        auto it = std::find_if(m_GameInfos.begin(), m_GameInfos.end(), [&](auto* e) {
            return e->m_StatusReport && e->m_StatusReport->gameId == report.gameId;
        });
        if (it != m_GameInfos.end()) {
            (*it)->Initialize(this, report);
            continue;
        }
        ResumeGamePageGameInfo* entry = ResumeGamePageGameInfo::Build(GameInfoContainer);
        // Each new entry goes to the top, so for new games A then B, B is shown above A, while
        // m_GameInfos holds them in the order A, B.
        entry->GetTransform()->SetSiblingIndex(0);
        entry->Initialize(this, report);
        m_GameInfos.push_back(entry);
        entry->GetGameObject()->SetActive(onlineTab);
    }
    m_NotificationIcon->SetActive(active);
    if (app && handler) app->CleanGameToIgnore(ids);
    if (OnlineEntryCount() > 0) m_TxtNoGame->GetGameObject()->SetActive(false);
    if (auto* saves = Fennick::SaveModule::SaveGameManager::Instance()) {
        for (const auto& save : saves->GetLocalGames()) {
            // The running game's own save is left out (by the save itself: saves made before local games had
            // their own ids all hold 0).
            if (!save || (running && !running->IsOnline && running->LocalGameSave == save)) continue;
            ResumeGamePageGameInfo* entry = ResumeGamePageGameInfo::Build(GameInfoContainer);
            entry->GetTransform()->SetSiblingIndex(0);
            entry->Initialize(this, save);
            m_GameInfos.push_back(entry);
            // With several saves this ends up pointing at the last one built.
            m_LocalGameInfo = entry;
            entry->GetGameObject()->SetActive(!onlineTab);
        }
    }
}

int ResumeGamesPage::LocalEntryCount() const
{
    return static_cast<int>(
        std::count_if(m_GameInfos.begin(), m_GameInfos.end(), [](auto* e) { return e->IsLocalGame(); }));
}

// An entry counts as local exactly when it holds a save, so the rest are the online ones.
int ResumeGamesPage::OnlineEntryCount() const { return static_cast<int>(m_GameInfos.size()) - LocalEntryCount(); }

void ResumeGamesPage::ShowOnlineGame()
{
    for (auto* e : m_GameInfos) e->GetGameObject()->SetActive(!e->IsLocalGame());
    m_TxtNoGame->GetGameObject()->SetActive(OnlineEntryCount() == 0);
    // Disabling the open tab's button also records which tab is open for the next UpdateGameList.
    OnlineGameBtn->SetInteractable(false);
    LocalGameBtn->SetInteractable(true);
}

void ResumeGamesPage::ShowLocalGame()
{
    for (auto* e : m_GameInfos) e->GetGameObject()->SetActive(e->IsLocalGame());
    m_TxtNoGame->GetGameObject()->SetActive(LocalEntryCount() == 0);
    OnlineGameBtn->SetInteractable(true);
    LocalGameBtn->SetInteractable(false);
}

void ResumeGamesPage::AddIgnoreGame(std::int64_t gameId)
{
    if (ApplicationManager* app = ApplicationManager::Instance()) app->AddGameToIgnore(gameId);
}

void ResumeGamesPage::DisableAllJoinButton()
{
    for (auto* e : m_GameInfos) e->SetInteractableJoinButton(false);
}

void ResumeGamesPage::EnableAllJoinButton()
{
    for (auto* e : m_GameInfos) e->SetInteractableJoinButton(true);
}

// Without a running game the base class decides. Over a running game just this page is popped, and
// the answer is true even when there is no UIManager.
bool ResumeGamesPage::OnBackButtonClick()
{
    if (!RunningGameInfo()) return PageBase::OnBackButtonClick();
    if (UIManager* pages = UIManager::Instance()) pages->Pop(EPage::ResumeGamesPage);
    return true;
}

}  // namespace UI
