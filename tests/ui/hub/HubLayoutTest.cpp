// The hub's layout and tab bar: the docked split of the screen between the game and the tab pages, the folding
// hub with its button and slide, the small mode's fold tab, and the tabs' placement along the bar.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"
#include "ui/hub/CommunityHub.h"
#include "ui/hub/CommunityHubLayout.h"
#include "ui/hub/TabBar.h"

namespace {

using namespace CorvaneNet::UserInterface;
using engine::Vector2;

// Checks where the hub puts its pages, mostly as anchors, which are fractions of the screen, and
// which page and tabs are showing. Page is a minimal content that makes one bare rectangle and
// counts its selections. HubLayoutTest launches a hub at a chosen screen size, adds pages, steps
// some frames and reads the anchors back. TabBarTest drives a tab bar on its own, without a hub.
// Layout changes need frames to take effect, so expectations follow a call to Frames or an
// explicit update.
class Page : public CommunityHubContent {
public:
    explicit Page(Layout layout = Layout::Tab, float height = 60.f) : m_Layout(layout), m_Height(height) {}
    Layout DisplayedLayout() const override { return m_Layout; }
    void LoadDisplayedContent(DisplayMode) override
    {
        // Loading again keeps the rectangle that exists; without this a second load would leave
        // the first one orphaned.
        if (_root) return;
        // Created without a parent; the tests look at where the hub has put it.
        engine::RectTransform* r = engine::UiFactory::CreateRect("Page", nullptr);
        r->SetSizeDelta({200.f, m_Height});
        _root = r->GetGameObject();
    }
    void DisposeDisplayedContent() override
    {
        if (_root) engine::Object::Destroy(_root.Get());
        // Clearing the handle lets a later load build a new rectangle.
        _root.Reset();
    }
    void OnTabSelected() override { ++selected; }
    // Tests compare this with exact numbers, so a page told twice about one choice fails.
    int selected = 0;

private:
    Layout m_Layout;
    float m_Height;
};

class HubLayoutTest : public kittest::KitTest {
protected:
    void TearDown() override
    {
        // The source is static and would otherwise carry over into the next test.
        CommunityHubLayout::SetSafeAreaSource({});
        if (launcher) launcher->StopCommunityHub();
        if (root) engine::Object::DestroyImmediate(root);
        KitTest::TearDown();
    }
    CommunityHub* Launch(int width, int height)
    {
        // The size is set and a frame stepped before the hub exists, so its first layout already
        // works with the requested screen.
        engine::Screen::SetSize(width, height);
        driver->Step();
        root = engine::GameObject::Create("OnlineRoot");
        launcher = root->AddComponent<CommunityHubLauncher>();
        launcher->LaunchCommunityHub();
        hub = launcher->GetCommunityHub();
        layout = hub->GetCommunityHubLayout();
        return hub;
    }
    void Frames(int n = 3) { driver->Step(n); }
    // The default tolerance of 0.002 is about 2.6 pixels on a screen 1280 wide.
    static void ExpectNear(Vector2 a, Vector2 b, float tolerance = 0.002f)
    {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
    }
    // The pages outlive the hub, as a page's owner keeps it for as long as it is registered.
    Page chat, account;
    engine::GameObject* root = nullptr;
    CommunityHubLauncher* launcher = nullptr;
    CommunityHub* hub = nullptr;
    CommunityHubLayout* layout = nullptr;
};

// 1280 by 720 has an aspect of 1.78 and is docked: the game gets 0.75 of the width, 960 pixels,
// and the pages the other 320.
TEST_F(HubLayoutTest, AWideRegularScreenDocksTheTabPagesInTheRightQuarter)
{
    Launch(1280, 720);
    engine::RectTransform* game = engine::UiFactory::CreateRect("Game", canvas->GetTransform());
    hub->AddTransformToAutoLayout(game);
    std::vector<std::pair<Vector2, Vector2>> announced;
    // Subscribed before the first page is added, so the split which that page causes is recorded.
    hub->layoutDidChange.Subscribe([&](Vector2 a, Vector2 b) { announced.push_back({a, b}); });
    hub->AddContent(&chat);
    Frames();
    EXPECT_FALSE(layout->IsCollapsible());
    ExpectNear(hub->LayoutSafeAreaAnchorMax(), {0.75f, 1.f});
    ExpectNear(game->GetAnchorMax(), {0.75f, 1.f});
    ExpectNear(chat.DisplayedContent()->GetAnchorMin(), {0.75f, 0.f});
    ExpectNear(chat.DisplayedContent()->GetAnchorMax(), {1.f, 1.f});
    EXPECT_FALSE(layout->GetExpandCollapseButton()->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(layout->GetTabBar()->GetGameObject()->GetActiveSelf()) << "one tab page: no bar in Regular";
    // Stops the test on an empty list, because back() on it would be undefined.
    ASSERT_FALSE(announced.empty());
    ExpectNear(announced.back().second, {0.75f, 1.f});
    hub->AddContent(&account);
    Frames();
    EXPECT_TRUE(layout->GetTabBar()->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(layout->GetTabBar()->TabBarItems().size(), 2u);
    EXPECT_TRUE(chat.DisplayedContent()->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(account.DisplayedContent()->GetGameObject()->GetActiveSelf()) << "an inactive page behind another";
}

TEST_F(HubLayoutTest, TheDockedSplitIsAQuarterOfTheSafeAreaMeasuredFromItsLeftEdge)
{
    // The area starts at 128 of 1280 pixels, 0.1 of the screen, and is 1152 wide, 0.9 of it. It is
    // set before the launch so that the first layout sees it.
    CommunityHubLayout::SetSafeAreaSource([] { return engine::Rect{128.f, 0.f, 1152.f, 720.f}; });
    Launch(1280, 720);
    // The safe area's own aspect is 1152 / 720 = 1.6, which lies above this limit, so the hub
    // docks here too.
    layout->regularAspectRatioLimitHorizontal = 1.5f;
    hub->AddContent(&chat);
    Frames();
    ExpectNear(hub->LayoutSafeAreaAnchorMin(), {0.1f, 0.f});
    // 0.1 + 0.9 * 0.75 = 0.775, or pixel 992. A quarter of the whole screen would start at 0.75
    // instead.
    ExpectNear(hub->LayoutSafeAreaAnchorMax(), {0.1f + 0.9f * 0.75f, 1.f});
    ExpectNear(chat.DisplayedContent()->GetAnchorMin(), {0.775f, 0.f});
}

// 1280 by 960 has an aspect of only 1.33, so the pages lie over the game instead of beside it, and
// the game's area stays the full screen even while the hub is unfolded.
TEST_F(HubLayoutTest, ANarrowRegularScreenFoldsTheHubWithTheButtonAndASlide)
{
    Launch(1280, 960);
    hub->AddContent(&chat);
    Frames();
    ASSERT_TRUE(layout->IsCollapsible());
    EXPECT_FALSE(layout->IsCollapsed()) << "a new hub starts unfolded in Regular";
    ExpectNear(hub->LayoutSafeAreaAnchorMax(), {1.f, 1.f});
    ExpectNear(chat.DisplayedContent()->GetAnchorMin(), {0.75f, 0.f});
    auto* button = dynamic_cast<engine::RectTransform*>(layout->GetExpandCollapseButton()->GetTransform());
    EXPECT_TRUE(button->GetGameObject()->GetActiveSelf());
    ExpectNear(button->GetAnchorMin(), {0.75f, 1.f});
    // With its pivot at the top right and its anchor at 0.75, the button hangs just left of the
    // pages' edge.
    ExpectNear(button->GetPivot(), {1.f, 1.f});

    // A click on the button itself folds the hub.
    engine::Input::SimulateMouseDown(Centre(layout->GetExpandCollapseButton()));
    // Press and release fall in separate frames, so the press is handled before the release
    // arrives.
    driver->Step();
    engine::Input::SimulateMouseUp(Centre(layout->GetExpandCollapseButton()));
    // One frame only, to catch the slide on its way: the button's anchor has already jumped to 1
    // while the page lies between 0.75 and 1.
    Frames(1);
    EXPECT_TRUE(layout->IsCollapsed());
    ExpectNear(button->GetAnchorMin(), {1.f, 1.f});
    const float afterOne = chat.DisplayedContent()->GetAnchorMin().x;
    EXPECT_GT(afterOne, 0.75f);
    EXPECT_LT(afterOne, 1.f) << "slides, not placed";
    Frames(120);
    ExpectNear(chat.DisplayedContent()->GetAnchorMin(), {1.f, 0.f}, 0.01f);
    // The page keeps its quarter width and ends just past the right edge, from 1 to 1.25. The
    // tolerance is wider because the slide may still be a little short of its end.
    ExpectNear(chat.DisplayedContent()->GetAnchorMax(), {1.25f, 1.f}, 0.01f);
    ExpectNear(hub->LayoutSafeAreaAnchorMax(), {1.f, 1.f});

    layout->SelectTabContent(&chat);
    // Exactly one: neither the first automatic choice nor the folding counted as a selection.
    EXPECT_EQ(chat.selected, 1);
    EXPECT_FALSE(layout->IsCollapsed()) << "choosing a page while folded unfolds";
}

TEST_F(HubLayoutTest, TheSmallModeStartsFoldedWithTheFoldTabFirst)
{
    Launch(1024, 600);
    hub->AddContent(&chat);
    hub->AddContent(&account);
    Frames();
    EXPECT_TRUE(layout->IsCollapsed());
    const auto& items = layout->GetTabBar()->TabBarItems();
    ASSERT_EQ(items.size(), 3u);
    // With two pages the tabs carry 0 and 1 and the fold tab carries 3, so a page's tag does not
    // depend on whether the fold tab is there.
    EXPECT_EQ(items[0].tag, 3) << "the fold tab carries n + 1";
    EXPECT_EQ(items[1].tag, 0);
    CommunityHubContent* selected = layout->SelectedContentInTabs();
    // Calls the bar's handler directly, as if the fold tab had been picked.
    layout->OnTabBarDidSelectItem(3);
    Frames();
    EXPECT_FALSE(layout->IsCollapsed());
    EXPECT_EQ(layout->SelectedContentInTabs(), selected) << "the fold tab keeps the selection";
}

TEST_F(HubLayoutTest, ClickingATabOnTheBarSelectsItsPageOnceAndAgainAfterTheBarIsRebuilt)
{
    Launch(1280, 720);
    hub->AddContent(&chat);
    hub->AddContent(&account);
    Frames();
    // Looks the tab up at each call, since a rebuilt bar has new tabs. An unknown tag gives a
    // point off the screen, so the click misses and the expectations fail.
    auto tabCentre = [&](int tag) {
        for (const auto& item : layout->GetTabBar()->TabBarItems())
            if (item.tag == tag) return item.transform->GetScreenRect().center();
        return Vector2{-1.f, -1.f};
    };
    ASSERT_EQ(layout->SelectedContentInTabs(), &chat);
    Click(tabCentre(1));
    EXPECT_EQ(layout->SelectedContentInTabs(), &account);
    EXPECT_EQ(account.selected, 1);
    EXPECT_FALSE(chat.DisplayedContent()->GetGameObject()->GetActiveSelf());
    // A new pass makes new tabs: they answer clicks too, each once.
    layout->UpdateLayout(true);
    Frames();
    Click(tabCentre(0));
    EXPECT_EQ(layout->SelectedContentInTabs(), &chat);
    // The chat page was showing at the start without being counted, so the one selection comes
    // from this click.
    EXPECT_EQ(chat.selected, 1);
}

TEST_F(HubLayoutTest, AnAspectChangeThatCrossesNoLimitLaysNothingOut)
{
    Launch(1280, 720);
    // Turned off so that the resize is judged by the aspect and not by a changed safe area.
    layout->SetHandleSafeArea(false);
    hub->AddContent(&chat);
    Frames();
    const int passes = layout->PassCount();
    // The aspect goes from 1.78 to 1.70, a real change that stays on the same side of the limits,
    // so the pass count must not move.
    engine::Screen::SetSize(1306, 768);
    Frames();
    EXPECT_EQ(layout->PassCount(), passes);
    // Portrait, with an aspect of 0.56, does cross a limit and has to bring a new pass.
    engine::Screen::SetSize(720, 1280);
    Frames();
    EXPECT_GT(layout->PassCount(), passes);
}

class TabBarTest : public kittest::KitTest {};

TEST_F(TabBarTest, TabsArePackedOrDistributedAlongTheBarAndTheSameItemsKeepTheSelection)
{
    engine::GameObject* barObject = TabBar::Build(canvas->GetTransform());
    auto* rect = dynamic_cast<engine::RectTransform*>(barObject->GetTransform());
    engine::UiFactory::Place(rect, 0.f, 0.f, 300.f, 56.f);
    TabBar* bar = barObject->GetComponent<TabBar>();
    std::vector<TabBar::TabBarItem> items;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* o = Tab::Build(canvas->GetTransform());
        Tab* tab = o->GetComponent<Tab>();
        // The tabs join the bar's own toggle group.
        tab->Setup({}, bar->toggleGroup.Get(), true);
        auto* r = dynamic_cast<engine::RectTransform*>(o->GetTransform());
        r->SetSizeDelta({56.f, 56.f});
        items.push_back({i, tab, r});
    }
    bar->SetTabBarItems(items);
    bar->SetAlignment(TabBar::Left | TabBar::Top);
    driver->Step();
    bar->UpdateTabs();
    // Packed from the left, tabs 56 wide have their centres at 28, 84 and 140.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(items[i].transform->GetAnchoredPosition().x, 56.f * (i + 0.5f), 0.01f);
    bar->SetAlignment(TabBar::Distributed);
    bar->UpdateTabs();
    // Distributed tabs are placed by anchor: each gets a third of the bar and sits in its middle,
    // at 1/6, 1/2 and 5/6.
    EXPECT_NEAR(items[0].transform->GetAnchorMin().x, 1.f / 6.f, 1e-4f);
    EXPECT_NEAR(items[1].transform->GetAnchorMin().x, 0.5f, 1e-4f);
    EXPECT_NEAR(items[2].transform->GetAnchorMin().x, 5.f / 6.f, 1e-4f);

    int picked = -1;
    bar->OnTabBarDidSelectItem.Subscribe([&](int tag) { picked = tag; });
    // Calls the tab's handler directly, so this part needs neither a pointer nor a frame.
    items[2].tab->OnToggleValueChanged(true);
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(bar->SelectedItemTag(), 2);
    bar->SetTabBarItems(items);
    EXPECT_EQ(bar->SelectedItemTag(), 2) << "the same list keeps the tag";
    barObject->SetActive(false);
    // Put back to -1, which no tab carries, so the earlier 2 cannot be taken for a new report.
    picked = -1;
    items[1].tab->OnToggleValueChanged(true);
    EXPECT_EQ(picked, -1) << "an inactive bar reports nothing";
}

}  // namespace
