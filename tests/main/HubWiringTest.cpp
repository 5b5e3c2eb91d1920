// The community hub in the running program, launched at start-up with no pages. Five presses in the top-right corner
// show over the main menu or a game the developer tabs (console, online command room, game-server traffic log,
// analytics log, in-game cheat panel), laid out by the game's delegate and reading the program's one online session;
// five more take the tabs away. The console shows its newest lines after a display-mode change without a click. In a
// custom game the cheat panel changes the game through its own widgets. The open community panel leaves the online
// menu's controls clear at 1280x720 and 1920x1080. Screenshots of each are written to the test's data folder (kept with
// SOLWEND_KEEP_TEST_DATA).
#include "RunningGameFixture.h"

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "extras/cheats/InGameHackerContent.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "main/HubWiring.h"
#include "main/OnlineSide.h"
#include "support/ScopedHook.h"
#include "ui/frontend/MainMenuPage.h"
#include "model/QV_CustomSetupData.h"
#include "online/hub/HubOnlineServices.h"
#include "ui/hub/CommunityHub.h"
#include "ui/hub/CommunityHubPage.h"
#include "ui/hub/InGameChatPage.h"
#include "ui/hub/CommunityHubLayout.h"
#include "ui/hub/TabBar.h"
#include "ui/hub/kit/TableView.h"
#include "ui/hub/debug/DiagnosticPages.h"
#include "ui/hub/debug/OnlineCommandRoom.h"

namespace {

using namespace CorvaneNet::UserInterface;

class HubWiringTest : public RunningGameFixture {
protected:
    HubWiringTest() : RunningGameFixture("solwend-hub") {}
    // The hub is under test: the first-run prompts stay off the main menu.
    ScopedHook<bool> noStartupPrompts{UI::MainMenuPage::OffersStartupPopups, false};
    void TearDown() override
    {
        DebugInitGameCheats::Clear();
        RunningGameFixture::TearDown();
    }

    static CommunityHub* Hub()
    {
        CommunityHubLauncher* launcher = CommunityHubLauncher::Current();
        return launcher ? launcher->GetCommunityHub() : nullptr;
    }
    static std::vector<std::string> Pages()
    {
        std::vector<std::string> names;
        if (CommunityHub* hub = Hub())
            for (CommunityHubContent* page : hub->CommunityHubContents()) names.push_back(page->ToString());
        return names;
    }
    template <typename T>
    static T* PageOf()
    {
        if (CommunityHub* hub = Hub())
            for (CommunityHubContent* page : hub->CommunityHubContents())
                if (auto* found = dynamic_cast<T*>(page)) return found;
        return nullptr;
    }
    // Five presses in the top-right fifth of the screen within a second, as a developer makes them.
    void CornerGesture(engine::Vector2 at = {1250.f, 20.f})
    {
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(ui->ClickAt(at)) << ui->LastError();
        ui->Wait(3);
    }
    bool ClickOn(engine::Component* widget)
    {
        auto* rect = widget ? dynamic_cast<engine::RectTransform*>(widget->GetTransform()) : nullptr;
        if (!rect || !widget->GetGameObject()->IsActiveInHierarchy()) return false;
        const engine::Vector2 at = rect->GetScreenRect().center();
        if (at.x < 0.f || at.y < 0.f || at.x >= engine::Screen::Width() || at.y >= engine::Screen::Height())
            return false;
        ui->ClickAt(at);
        ui->Wait(2);
        return true;
    }
    // Clicks the tab of the hub page on the hub's tab bar.
    bool ChooseTab(CommunityHubContent* page)
    {
        CommunityHub* hub = Hub();
        CommunityHubLayout* layout = hub ? hub->GetCommunityHubLayout() : nullptr;
        TabBar* bar = layout ? layout->GetTabBar() : nullptr;
        if (!bar || !page) return false;
        std::vector<CommunityHubContent*> tabs;
        for (CommunityHubContent* c : hub->CommunityHubContents())
            if (c->DisplayedLayout() == CommunityHubContent::Layout::Tab) tabs.push_back(c);
        const auto it = std::find(tabs.begin(), tabs.end(), page);
        if (it == tabs.end()) return false;
        const int tag = static_cast<int>(it - tabs.begin());
        for (const TabBar::TabBarItem& item : bar->TabBarItems())
            if (item.tag == tag) return ClickOn(item.transform);
        return false;
    }
    // Scrolls the cheat panel with the mouse wheel until the widget is in view.
    bool ScrollTo(engine::Component* widget)
    {
        auto* rect = widget ? dynamic_cast<engine::RectTransform*>(widget->GetTransform()) : nullptr;
        for (int i = 0; rect && i < 60; ++i) {
            const float y = rect->GetScreenRect().center().y;
            if (y > 90.f && y < static_cast<float>(engine::Screen::Height()) - 40.f) return true;
            if (!ui->Scroll("InGameHackerContent/Sections", y > 90.f ? -1.f : 1.f)) return false;
            ui->Wait(1);
        }
        return false;
    }
    // Opens the list by a click and clicks the option showing the text.
    bool Choose(engine::Dropdown* list, const std::string& text)
    {
        if (!ScrollTo(list) || !ClickOn(list)) return false;
        for (std::size_t i = 0; i < list->options.size(); ++i)
            if (list->options[i].text == text) {
                engine::GameObject* item = ui->Find("Dropdown List/Item " + std::to_string(i) + ": " + text);
                return item && ClickOn(item->GetTransform()) && list->GetValue() == static_cast<int>(i);
            }
        return false;
    }
    bool TypeInto(engine::InputField* field, const std::string& text)
    {
        if (!ScrollTo(field) || !ClickOn(field)) return false;
        ui->Type(text);
        ui->Wait(2);
        return field->GetText() == text;
    }
    // The console's rows that meet its table's window on screen, or 0 when the newest line (cell 0) is not among them.
    static int ConsoleRowsInWindow(ConsoleContent& console)
    {
        ConsoleContentController* controller = console.GetController();
        TableView* table = controller ? controller->_tableView.Get() : nullptr;
        if (!table || !controller->GetGameObject()->IsActiveInHierarchy()) return 0;
        const engine::Rect window = dynamic_cast<engine::RectTransform*>(table->GetTransform())->GetScreenRect();
        auto meets = [&](TableViewCell* cell) {
            const engine::Rect r = dynamic_cast<engine::RectTransform*>(cell->GetTransform())->GetScreenRect();
            return cell->GetGameObject()->IsActiveInHierarchy() && r.y < window.yMax() && r.yMax() > window.y;
        };
        TableViewCell* newest = table->GetCellAtIndex(0);
        if (!newest || !meets(newest)) return 0;
        int n = 0;
        for (const auto& row : table->Rows()) n += row.cell && meets(row.cell.Get());
        return n;
    }
    // The active buttons and fields under root, not counting those inside a scroll view's list.
    static std::vector<engine::Selectable*> ControlsOf(engine::GameObject* root)
    {
        std::vector<engine::Selectable*> all, out;
        root->GetComponentsInChildren(all);
        for (engine::Selectable* control : all) {
            if (!control->GetGameObject()->IsActiveInHierarchy() || dynamic_cast<engine::Scrollbar*>(control)) continue;
            if (control->GetComponentInParent<engine::ScrollRect>()) continue;
            out.push_back(control);
        }
        return out;
    }
    static engine::Rect ScreenRectOf(engine::Component* c)
    {
        return dynamic_cast<engine::RectTransform*>(c->GetTransform())->GetScreenRect();
    }
    // The open panel leaves every control of the page below it clear, and its own controls lie inside it, apart.
    static void ExpectPanelClearOf(UI::CommunityHubPage& panel, UI::PageBase& below, const std::string& when)
    {
        SCOPED_TRACE(when);
        const engine::Rect area = ScreenRectOf(panel.Panel->GetTransform());
        const auto menu = ControlsOf(below.GetGameObject());
        EXPECT_FALSE(menu.empty());
        for (engine::Selectable* control : menu)
            EXPECT_FALSE(ScreenRectOf(control).Overlaps(area))
                << control->GetGameObject()->GetName() << " is under the panel";
        const auto own = ControlsOf(panel.Panel.Get());
        EXPECT_GE(own.size(), 8u) << "the panel's tabs, its close button and the players' tabs and filter";
        for (std::size_t i = 0; i < own.size(); ++i) {
            const engine::Rect r = ScreenRectOf(own[i]);
            const bool inside = r.x >= area.x - 0.5f && r.y >= area.y - 0.5f && r.xMax() <= area.xMax() + 0.5f &&
                                r.yMax() <= area.yMax() + 0.5f;
            EXPECT_TRUE(inside) << own[i]->GetGameObject()->GetName() << " sticks out of the panel";
            for (std::size_t j = i + 1; j < own.size(); ++j)
                EXPECT_FALSE(r.Overlaps(ScreenRectOf(own[j])))
                    << own[i]->GetGameObject()->GetName() << " and " << own[j]->GetGameObject()->GetName();
        }
    }
    // The panel's open button overlaps neither the page's window nor any of its controls.
    static void ExpectOpenButtonClearOf(UI::CommunityHubPage& panel, UI::PageBase& page)
    {
        SCOPED_TRACE(page.GetGameObject()->GetName());
        ASSERT_TRUE(panel.ShowCommunityHubButton->GetGameObject()->IsActiveInHierarchy());
        const engine::Rect button = ScreenRectOf(panel.ShowCommunityHubButton.Get());
        for (engine::Selectable* control : ControlsOf(page.GetGameObject()))
            EXPECT_FALSE(ScreenRectOf(control).Overlaps(button))
                << control->GetGameObject()->GetName() << " is under it";
        for (std::size_t i = 0; i < page.GetTransform()->GetChildCount(); ++i) {
            engine::Transform* child = page.GetTransform()->GetChild(i);
            if (child->GetGameObject()->GetName() == "Window" && child->GetGameObject()->IsActiveInHierarchy()) {
                EXPECT_FALSE(ScreenRectOf(child).Overlaps(button)) << "the window is under it";
            }
        }
    }
    void Shot(const std::string& name, int width, int height)
    {
        engine::Display::SetWindowSize(width, height);
        ui->Wait(20);
        EXPECT_TRUE(ui->Screenshot((dataDir / (name + ".png")).string())) << ui->LastError();
    }
};

TEST_F(HubWiringTest, TheCornerGestureOpensTheHubOverTheMenuWithTheDeveloperTabsOnTheProgramsSession)
{
    WaitForMainMenu();
    CommunityHubLauncher* launcher = CommunityHubLauncher::Current();
    ASSERT_NE(launcher, nullptr) << "the online root has the hub launcher";
    ASSERT_TRUE(launcher->IsCommunityHubLaunched()) << "the launcher launches the hub at start-up";
    CommunityHub* launched = Hub();
    EXPECT_TRUE(Pages().empty());
    ASSERT_TRUE(ui->WaitUntil(
        [] { return AppStartup::ProgramOnline::Instance() && AppStartup::ProgramOnline::Instance()->Services(); }));
    HubOnlineServices* session = AppStartup::ProgramOnline::Instance()->Services();

    // Four presses do nothing; the fifth shows the developer tabs, in their order, in the hub already running.
    for (int i = 0; i < 4; ++i) ui->ClickAt({1250.f, 20.f});
    ui->Wait(3);
    EXPECT_TRUE(Pages().empty());
    ASSERT_TRUE(ui->ClickAt({1250.f, 20.f}));
    ui->Wait(3);
    ASSERT_EQ(Hub(), launched);
    EXPECT_EQ(Pages(),
              (std::vector<std::string>{"ConsoleContent", "OnlineCommandRoomContent", "ScalableServerLogContent",
                                        "AnalyticsLogContent", "InGameHackerContent"}));
    CommunityHub& hub = *Hub();

    // The game's layout: tabs packed from the left, and at 16:9 the hub folds over the game instead of docking.
    CommunityHubLayout* layout = hub.GetCommunityHubLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->TabBarAlignment(), TabBar::Left | TabBar::Top);
    EXPECT_FLOAT_EQ(layout->regularAspectRatioLimitHorizontal, 2.f);
    EXPECT_FLOAT_EQ(layout->regularAspectRatioLimitVertical, 0.5f);
    ASSERT_TRUE(layout->Context().has_value());
    EXPECT_TRUE(layout->IsCollapsible());
    EXPECT_FALSE(layout->IsCollapsed()) << "a new hub starts unfolded";
    ASSERT_NE(layout->GetTabBar(), nullptr);
    EXPECT_EQ(layout->GetTabBar()->TabBarItems().size(), 5u);
    EXPECT_EQ(layout->Context()->gameContentSafeAreaAnchorMax.x, 1.f) << "the game keeps the whole screen";

    // The gates and the pages read the program's one session.
    EXPECT_EQ(HubOnlineServices::Current(), session);
    EXPECT_EQ(hub.Sources().OAuthGate, &session->Gate());
    EXPECT_EQ(hub.Sources().ScalableServer, &session->Server());
    bool opened = false;
    hub.RequireOnlineStatus<NoOnlineConnectionStatus>([&] { opened = true; }, {});
    EXPECT_TRUE(opened);
    bool refused = false;
    hub.RequireOnlineStatus<InternetConnectionWithPrivateScopeTokenOptionalStatus>({}, [&] { refused = true; });
    EXPECT_TRUE(ui->WaitUntil([&] { return refused; }, 60))
        << "no stored sign-in: the optional gate fails without a pop-up";
    EXPECT_FALSE(UI::UIManager::Instance()->IsPageInStack(EPage::SignInPage));

    // The command room's tab, chosen on the bar, shows the session's game server and the links' states.
    auto* room = PageOf<OnlineCommandRoomContent>();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(ChooseTab(room));
    EXPECT_EQ(layout->SelectedContentInTabs(), room);
    ASSERT_NE(room->GetController(), nullptr);
    OnlineCommandRoomContentController& controller = *room->GetController();
    EXPECT_TRUE(controller.GetGameObject()->IsActiveInHierarchy());
    ASSERT_TRUE(controller._scalableServerEnvironmentStandardHostLabel);
    EXPECT_EQ(controller._scalableServerEnvironmentStandardHostLabel->GetText(),
              session->Parameters().HostName() + ":" + std::to_string(session->Parameters().HostPort()));
    ASSERT_TRUE(controller._networkStatusLabel);
    EXPECT_FALSE(controller._networkStatusLabel->GetText().empty());
    Shot("hub-menu-command-room-1280", 1280, 720);

    // The console tab lists the program's own log lines.
    auto* console = PageOf<ConsoleContent>();
    ASSERT_TRUE(ChooseTab(console));
    EXPECT_EQ(layout->SelectedContentInTabs(), console);
    EXPECT_FALSE(room->GetController()->GetGameObject()->IsActiveInHierarchy()) << "one tab page at a time";
    Shot("hub-menu-console-1280", 1280, 720);
    EXPECT_GE(ConsoleRowsInWindow(*console), 3);

    // The fold button slides the pages off the screen and back.
    ASSERT_NE(layout->GetExpandCollapseButton(), nullptr);
    ASSERT_TRUE(ClickOn(layout->GetExpandCollapseButton()));
    EXPECT_TRUE(layout->IsCollapsed());
    ui->Wait(60);
    EXPECT_GE(console->DisplayedContent()->GetScreenRect().x, 1270.f) << "folded off the right edge";
    ASSERT_TRUE(ClickOn(layout->GetExpandCollapseButton()));
    EXPECT_FALSE(layout->IsCollapsed());

    // A larger window is another display mode: the hub makes its pages anew while the console keeps logging, and the
    // new console shows its newest lines in its window without a click on its tab.
    Shot("hub-menu-console-1920", 1920, 1080);
    ASSERT_NE(console->GetController(), nullptr);
    EXPECT_GE(ConsoleRowsInWindow(*console), 3) << "the console's rows after the display-mode change";
    engine::Display::SetWindowSize(1280, 720);
    ui->Wait(10);
    EXPECT_GE(ConsoleRowsInWindow(*console), 3) << "and after the change back";

    // Five more presses take the developer tabs away; the hub stays launched with nothing to show.
    CornerGesture();
    EXPECT_TRUE(Pages().empty());
    ui->Wait(3);
    EXPECT_FALSE(layout->GetTabBar() && layout->GetTabBar()->GetGameObject()->GetActiveSelf());
}

TEST_F(HubWiringTest, InACustomGameTheHubsCheatPanelChangesTheGameThroughItsWidgets)
{
    WaitForMainMenu();
    QV_CustomSetupData& setup = DebugInitGameCheats::NewGameDataSet();
    setup.CustomPlayers.assign(2, QV_CustomPlayer{});
    setup.CustomPlayers[0].AgentType = EAgentType::Human;
    setup.CustomPlayers[0].SkipCardsSelection = true;
    setup.CustomPlayers[1].AgentType = EAgentType::AI;
    setup.CustomPlayers[1].AILevel = EAILevel::Easy;
    setup.GameSeed = 7;
    DebugInitGameCheats::ToggleUseCustomGame(true);
    ASSERT_NE(DebugInitGameCheats::StartGame(), nullptr);
    ASSERT_TRUE(WaitForMyAction());
    // An offline game: the HUD's chat button stays hidden.
    auto* chatButton = engine::FindObjectOfType<UI::InGameChatButton>(true);
    ASSERT_NE(chatButton, nullptr) << "the HUD's top bar holds the chat button";
    EXPECT_FALSE(chatButton->IsShown()) << "an offline game has no chat";

    // The hub opens over the game (the presses land beside the HUD's buttons); its cheat tab fills its lists from
    // the running game.
    EXPECT_TRUE(ui->Screenshot((dataDir / "game-before-hub.png").string()));
    CornerGesture({1100.f, 120.f});
    ASSERT_NE(Hub(), nullptr);
    EXPECT_FALSE(UI::UIManager::Instance()->IsPageInStack(EPage::HamburgerMenu)) << "the presses opened no HUD page";
    auto* cheats = PageOf<InGameHackerContent>();
    ASSERT_NE(cheats, nullptr);
    ASSERT_TRUE(ChooseTab(cheats));
    ASSERT_NE(cheats->Controller(), nullptr);
    InGameHackerContentController* panel = cheats->Controller();
    ASSERT_TRUE(ui->WaitUntil([&] { return panel->IsInitialized(); }, 60));
    ASSERT_TRUE(panel->_addAddResourcesContainer->IsActiveInHierarchy());

    // Seven heat for seat 1, through the section's list, field and button.
    auto& heat = *(*Me()->ResourceBank)[EResourceType::Heat];
    const int before = heat.Quantity();
    ASSERT_GE(panel->_addResourcesPlayerDropDown->options.size(), 2u);
    ASSERT_TRUE(Choose(panel->_addResourcesPlayerDropDown.Get(), panel->_addResourcesPlayerDropDown->options[1].text));
    ASSERT_TRUE(Choose(panel->_addResourcesResourceDropDown.Get(), "Heat"));
    EXPECT_FALSE(panel->_addResourcesButton->GetInteractable()) << "no amount yet";
    ASSERT_TRUE(TypeInto(panel->_addResourcesAmountInputField.Get(), "7"));
    ASSERT_TRUE(panel->_addResourcesButton->GetInteractable());
    ASSERT_TRUE(ScrollTo(panel->_addResourcesButton.Get()) && ClickOn(panel->_addResourcesButton.Get()));
    EXPECT_EQ(heat.Quantity(), before + 7);
    EXPECT_EQ(panel->_addResourcesResourceDropDown->GetValue(), 0) << "the form is reset";
    EXPECT_EQ(panel->_addResourcesAmountInputField->GetText(), "");

    // A new display mode rebuilds the tab's page (a larger window), which fills itself again.
    Shot("hub-game-cheats-1280", 1280, 720);
    Shot("hub-game-cheats-1920", 1920, 1080);
    ASSERT_NE(cheats->Controller(), nullptr);
    EXPECT_TRUE(ui->WaitUntil([&] { return cheats->Controller()->IsInitialized(); }, 60));
}

TEST_F(HubWiringTest, TheOnlineMenuShowsTheCommunityPanelAndGoingBackHidesIt)
{
    WaitForMainMenu();
    UI::UIManager* pages = UI::UIManager::Instance();
    pages->Push(EPage::OnlinePage, false, nullptr);
    ui->Wait(5);
    ASSERT_TRUE(pages->IsPageInStack(EPage::CommunityHub)) << "the online menu shows the community panel";
    EXPECT_EQ(pages->GetStack().back(), EPage::CommunityHub);
    auto* panel = pages->GetPage<UI::CommunityHubPage>(EPage::CommunityHub);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->DisplayState(), UI::CommunityHubPage::EDisplayState::Hidden);
    EXPECT_EQ(panel->DisplayContent(), UI::CommunityHubPage::EDisplayContent::Chat);
    auto* menu = dynamic_cast<UI::PageBase*>(pages->GetPage(EPage::OnlinePage));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->GetGameObject()->IsActiveInHierarchy()) << "the menu stays shown under the panel";
    Shot("online-menu-panel-closed-1280", 1280, 720);
    ExpectOpenButtonClearOf(*panel, *menu);
    // Over the server browser and its filter, whose windows reach the top corners, it covers nothing either.
    for (EPage page : {EPage::ServerBrowserPage, EPage::ServerBrowserFilterPage}) {
        pages->Push(page, false, nullptr);
        ui->Wait(5);
        auto* shown = dynamic_cast<UI::PageBase*>(pages->GetPage(page));
        ASSERT_NE(shown, nullptr);
        ExpectOpenButtonClearOf(*panel, *shown);
        pages->Pop(page);
        ui->Wait(5);
    }

    // Its open button opens it over the menu, whose own buttons stay usable beside it.
    ASSERT_TRUE(ClickOn(panel->ShowCommunityHubButton.Get()));
    EXPECT_EQ(panel->DisplayState(), UI::CommunityHubPage::EDisplayState::Shown);
    ASSERT_TRUE(ClickOn(panel->PlayersTabButton.Get()));
    EXPECT_EQ(panel->DisplayContent(), UI::CommunityHubPage::EDisplayContent::Players);
    Shot("online-menu-panel-open-1280", 1280, 720);
    ExpectPanelClearOf(*panel, *menu, "at 1280x720");
    Shot("online-menu-panel-open-1920", 1920, 1080);
    ExpectPanelClearOf(*panel, *menu, "at 1920x1080");
    engine::Display::SetWindowSize(1280, 720);
    ui->Wait(10);
    ASSERT_TRUE(ClickOn(panel->ChatTabButton.Get()));
    Shot("online-menu-panel-chat-1280", 1280, 720);
    ASSERT_TRUE(ClickOn(panel->LeaderboardTabButton.Get()));
    Shot("online-menu-panel-ranks-1280", 1280, 720);

    // The menu's back button takes the panel away with the menu.
    ASSERT_TRUE(ClickOn(menu->BackButton));
    EXPECT_FALSE(pages->IsPageInStack(EPage::OnlinePage));
    EXPECT_FALSE(pages->IsPageInStack(EPage::CommunityHub));
}

}  // namespace
