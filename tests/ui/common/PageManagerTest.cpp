// The page stack: visibility from the keep-visible flags, drawing orders, moves, history, the background page
// kept behind the pages that need it, loading and the back key.
#include "tests/ui/common/PageFixture.h"

#include "engine/input/Input.h"

namespace pagetest {
namespace {

using PageState = Orvo::UIPageBase::PageState;

TEST_F(PageTest, KeepVisibleFlagsDecideWhatShowsAndPagesTakeEvenOrders)
{
    LoadPages({EPage::MainMenuPage, EPage::OptionPage, EPage::CreditPage});
    manager->Push(EPage::MainMenuPage, false, nullptr);
    // The flag belongs to the page being pushed and says whether what lies below it stays visible.
    // With true on both upper pages, all three show.
    manager->Push(EPage::OptionPage, true, nullptr);
    manager->Push(EPage::CreditPage, true, nullptr);
    EXPECT_TRUE(Shown(EPage::MainMenuPage) && Shown(EPage::OptionPage) && Shown(EPage::CreditPage));
    // Each position takes two orders, so positions 0, 1 and 2 give 0, 2 and 4.
    EXPECT_EQ(Order(EPage::MainMenuPage), 0);
    EXPECT_EQ(Order(EPage::OptionPage), 2);
    EXPECT_EQ(Order(EPage::CreditPage), 4);

    // The same page pushed again moves to the top with its new flag, and enters the stack only once.
    manager->Push(EPage::OptionPage, false, nullptr);
    // OptionPage leaves the middle and goes on top. Its flag is now false, so it hides CreditPage
    // and MainMenuPage alike, although CreditPage was pushed with true.
    EXPECT_EQ(manager->GetStack(), (std::vector<EPage>{EPage::MainMenuPage, EPage::CreditPage, EPage::OptionPage}));
    EXPECT_TRUE(Shown(EPage::OptionPage));
    EXPECT_FALSE(Shown(EPage::CreditPage));
    EXPECT_FALSE(Shown(EPage::MainMenuPage));
    EXPECT_EQ(Page(EPage::OptionPage)->Entered, 1);
}

TEST_F(PageTest, SortingOrdersOfPositions)
{
    LoadPages({EPage::MainMenuPage});
    UI::PageBase* page = Page(EPage::MainMenuPage);
    // The order is twice the position with a ceiling of 1500: 749 gives 1498, 750 reaches the
    // ceiling, and 4000 would give 8000 but is held at 1500. There is no floor at zero, as -1
    // gives -2, the order the background page takes behind the others.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 2}, {2, 4}, {749, 1498}, {750, 1500}, {4000, 1500}, {-1, -2}};
    for (auto [position, order] : cases) EXPECT_EQ(page->GetSortingOrder(position), order) << position;
    // A fixed order wins over the position, which would have given 6 here.
    page->m_HaveFixedSortingOrder = true;
    page->m_FixedSortingOrder = 77;
    EXPECT_EQ(page->GetSortingOrder(3), 77);
}

TEST_F(PageTest, PushReplacesParametersAndPopOfAnUnstackedPageStillRaisesTheEvent)
{
    LoadPages({EPage::MainMenuPage, EPage::OptionPage});
    std::vector<EPage> pushed, popped;
    manager->OnPagePushed.Subscribe([&](EPage p) { pushed.push_back(p); });
    manager->OnPagePoped.Subscribe([&](EPage p) { popped.push_back(p); });
    manager->Push(EPage::MainMenuPage, false, CountedParameters::Make(4));
    EXPECT_EQ(Page(EPage::MainMenuPage)->Parameters()->Value, 4);
    // Pushing the page again with null clears the parameters of the earlier push instead of
    // keeping the value 4.
    manager->Push(EPage::MainMenuPage, false, nullptr);
    EXPECT_EQ(Page(EPage::MainMenuPage)->Parameters(), nullptr);

    LogLines log;
    // OptionPage is loaded but was never pushed. The pop is still logged and raised, and the stack
    // stays as it was, so a listener cannot take the event as proof that the page was in the
    // stack.
    manager->Pop(EPage::OptionPage);
    EXPECT_EQ(log.Count("Hiding OptionPage"), 1);
    EXPECT_EQ(popped, std::vector<EPage>{EPage::OptionPage});
    EXPECT_EQ(manager->GetStack(), std::vector<EPage>{EPage::MainMenuPage});
    // Both pushes of the main menu raise the event, although the second one only replaced its
    // parameters.
    EXPECT_EQ(pushed.size(), 2u);
}

TEST_F(PageTest, PushOfAnUnloadedPageChangesNothing)
{
    LogLines log;
    // The fixture registers a builder for LegalPage, but nothing has loaded it, and that alone
    // makes the push fail.
    manager->Push(EPage::LegalPage, false, nullptr);
    EXPECT_TRUE(manager->GetStack().empty());
    EXPECT_EQ(log.Count("Page LegalPage is not instanced. Please load BEFORE Push."), 1);
}

// Parameters are handed to the manager with the page: when no page keeps them they go back to their pool.
TEST_F(PageTest, ParametersNoPageKeepsGoBackToTheirPool)
{
    const auto& pool = Orvo::Pool<CountedParameters>::Instance();
    LoadPages({EPage::MainMenuPage, EPage::OptionPage});
    Orvo::PoolManager::Reserve<CountedParameters>(4);  // acquired from the pool, so what comes back is counted
    int free = pool.FreeCount();
    // Make takes one object out of the pool and the refused push gives it back, so the free count
    // ends where it began. The next call does the same by the other way in.
    manager->Push(EPage::LegalPage, false, CountedParameters::Make(1));
    manager->ShowPageWithParameters(EPage::LegalPage, CountedParameters::Make(2));
    EXPECT_EQ(pool.FreeCount(), free) << "a page that is not loaded does not keep its parameters";
    manager->Push(EPage::MainMenuPage, false, nullptr);
    manager->Push(EPage::OptionPage, false, CountedParameters::Make(3));
    manager->PopAndAddToHistory(EPage::OptionPage);
    // Read again here, because the history now holds an object of its own and the earlier number
    // no longer applies.
    free = pool.FreeCount();
    manager->ClearHistory();
    EXPECT_EQ(pool.FreeCount(), free + 1) << "the copy kept in the history";
}

TEST_F(PageTest, HistoryRestoresACopyOfTheParametersWithoutEvents)
{
    LoadPages({EPage::MainMenuPage, EPage::OptionPage});
    manager->Push(EPage::MainMenuPage, false, nullptr);
    manager->Push(EPage::OptionPage, false, CountedParameters::Make(9));
    // Counted from after the two pushes, so only the moves to and from the history could raise it.
    int events = 0;
    manager->OnPagePushed.Subscribe([&](EPage) { ++events; });
    manager->OnPagePoped.Subscribe([&](EPage) { ++events; });
    // The history keeps a copy of the parameters, so the value 9 survives the page leaving the
    // stack.
    manager->PopAndAddToHistory(EPage::OptionPage);
    EXPECT_EQ(manager->GetStack(), std::vector<EPage>{EPage::MainMenuPage});
    EXPECT_FALSE(Shown(EPage::OptionPage));
    manager->ShowLastPageAddedToHistory();
    EXPECT_EQ(manager->GetLastPageInStack(), EPage::OptionPage);
    ASSERT_NE(Page(EPage::OptionPage)->Parameters(), nullptr);
    EXPECT_EQ(Page(EPage::OptionPage)->Parameters()->Value, 9);
    EXPECT_TRUE(Shown(EPage::OptionPage));
    EXPECT_EQ(events, 0);
    // Showing the page again uses up its history entry, so a second call would find nothing to
    // restore.
    EXPECT_EQ(manager->HistorySize(), 0u);
}

TEST_F(PageTest, PopUntilAnUnstackedPageEmptiesTheStackSilently)
{
    LoadPages({EPage::MainMenuPage, EPage::OptionPage});
    manager->Push(EPage::MainMenuPage, false, nullptr);
    manager->Push(EPage::OptionPage, true, nullptr);
    int popped = 0;
    manager->OnPagePoped.Subscribe([&](EPage) { ++popped; });
    // CreditPage is not in the stack, so the search never meets its target and removes every page.
    // No pop event is raised, so a listener that follows the stack through events would not
    // notice.
    manager->PopUntil(EPage::CreditPage);
    EXPECT_TRUE(manager->GetStack().empty());
    EXPECT_EQ(popped, 0);
    EXPECT_FALSE(Shown(EPage::MainMenuPage));
}

TEST_F(PageTest, BackgroundStaysBehindThePagesThatNeedIt)
{
    LoadPages({EPage::BackgroundPage, EPage::ResumeGamesPage, EPage::OptionPage});
    manager->Push(EPage::BackgroundPage, false, nullptr);
    CountingPage* background = Page(EPage::BackgroundPage);
    // Read after the first push, so the difference below belongs to the second push alone.
    const int initializedBefore = background->Initialized;
    manager->Push(EPage::ResumeGamesPage, false, nullptr);
    // The background leaves the stack once a page that needs it is on top, yet it stays visible.
    // It is drawn as if at position -1, which gives the order -2.
    EXPECT_EQ(manager->GetStack(), std::vector<EPage>{EPage::ResumeGamesPage});
    EXPECT_TRUE(Shown(EPage::BackgroundPage));
    EXPECT_EQ(Order(EPage::BackgroundPage), -2);
    // The visibility walk hid it (tear-down) and then showed it behind everything (set-up) again.
    EXPECT_EQ(background->Initialized, initializedBefore + 1);
    EXPECT_GE(background->Reset, 1);

    manager->Push(EPage::OptionPage, false, nullptr);
    // Leaves only OptionPage, which does not ask for a background, so nothing keeps the background
    // visible any longer.
    manager->Pop(EPage::ResumeGamesPage);
    EXPECT_FALSE(Shown(EPage::BackgroundPage));
}

TEST_F(PageTest, LoadingAnUnregisteredPageLogsAndStillCallsBack)
{
    LogLines log;
    bool done = false;
    // ChatPage has no builder. The callback still runs, and within this call without a frame, so
    // code that waits for the load does not hang on a missing page.
    manager->StartCoroutine(manager->Load(EPage::ChatPage, [&] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_EQ(log.Count("UIManager(ChatPage): invalid resource (missing page ?)"), 1);

    LoadPages({EPage::MainMenuPage});
    CountingPage* loaded = Page(EPage::MainMenuPage);
    // Loading creates the page but does not show it.
    EXPECT_EQ(loaded->GetPageState(), PageState::HIDDEN);
    EXPECT_EQ(loaded->PageEnumValue, EPage::MainMenuPage);
    // A second load ends in the same call and keeps the instance.
    done = false;
    manager->StartCoroutine(manager->Load(EPage::MainMenuPage, [&] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_EQ(Page(EPage::MainMenuPage), loaded);
}

TEST_F(PageTest, PageStatesAndHooks)
{
    LoadPages({EPage::MainMenuPage});
    CountingPage* page = Page(EPage::MainMenuPage);
    std::vector<PageState> states;
    page->AddStateListener([&](Orvo::UIPageBase* p) { states.push_back(p->GetPageState()); });
    // With no appear frames set, both states are passed within this one call and the listener
    // hears each of them.
    page->Show(true);
    EXPECT_EQ(page->GetPageState(), PageState::VISIBLE);
    EXPECT_EQ(states, (std::vector<PageState>{PageState::APPEAR, PageState::VISIBLE}));
    EXPECT_EQ(page->Initialized, 1);
    page->Show(false);
    // Read after the first hide, so the check below counts only the second one.
    const int closed = page->Closed;
    states.clear();
    page->Show(false);  // hiding a hidden page closes again, without the listener
    EXPECT_EQ(page->Closed, closed + 1);
    EXPECT_TRUE(states.empty());

    // Show makes the first transition call and takes the count from 2 to 1. The first step takes
    // it to 0 and the page is still appearing. The second step finds 0 and makes the page visible.
    page->AppearFrames = 2;
    page->Show(true);
    EXPECT_EQ(page->GetPageState(), PageState::APPEAR);
    driver->Step();
    EXPECT_EQ(page->GetPageState(), PageState::APPEAR);
    driver->Step();
    EXPECT_EQ(page->GetPageState(), PageState::VISIBLE);
}

// Removing one registered state listener leaves the others listening.
TEST_F(PageTest, RemovingOneStateListenerKeepsTheOthers)
{
    LoadPages({EPage::MainMenuPage});
    CountingPage* page = Page(EPage::MainMenuPage);
    int first = 0, second = 0;
    // The listeners are kept in variables because the same object is passed again to remove it.
    const auto one = Orvo::UIPageBase::StateListener::FromCallable([&](Orvo::UIPageBase*) { ++first; });
    const auto other = Orvo::UIPageBase::StateListener::FromCallable([&](Orvo::UIPageBase*) { ++second; });
    // The second argument chooses between adding, with true, and removing, with false.
    page->RegisterStateListener(one, true);
    page->RegisterStateListener(other, true);
    page->RegisterStateListener(one, false);
    page->Show(true);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2) << "APPEAR, then VISIBLE";
    page->RegisterStateListener(one, false);  // no longer registered: nothing changes
    page->Show(false);
    EXPECT_EQ(second, 4) << "DISAPPEAR, then HIDDEN";
    EXPECT_EQ(first, 0);
}

TEST_F(PageTest, BackKeyAndBackButton)
{
    LoadPages({EPage::MainMenuPage, EPage::OptionPage});
    CountingPage* options = Page(EPage::OptionPage);
    // The template builds no back button, so the test adds one before the page is first pushed.
    options->BackButton = engine::UiFactory::CreateButton(options->GetTransform(), "Back");
    manager->Push(EPage::MainMenuPage, false, nullptr);
    // Shows and hides the page three times before the press is tested. If each showing added
    // another handler to the button, the single press below would raise more than one pop.
    for (int i = 0; i < 3; ++i) {
        manager->Push(EPage::OptionPage, false, nullptr);
        manager->Pop(EPage::OptionPage);
    }
    manager->Push(EPage::OptionPage, false, nullptr);
    int popped = 0;
    auto token = manager->OnPagePoped.Subscribe([&](EPage) { ++popped; });
    options->BackButton->Press();
    EXPECT_EQ(popped, 1);
    manager->OnPagePoped.Unsubscribe(token);

    // The flag blocks the Escape key but not the page's own close call, which still pops the page
    // below.
    options->PreventBackButtonTransition = true;
    manager->Push(EPage::OptionPage, false, nullptr);
    // The key is held for one frame, in which the manager can see it, and then released so that it
    // does not act again in the next.
    engine::Input::SimulateKey(engine::KeyCode::Escape, true);
    driver->Step();
    engine::Input::SimulateKey(engine::KeyCode::Escape, false);
    EXPECT_EQ(manager->GetLastPageInStack(), EPage::OptionPage);
    options->OnCloseButtonClick();
    EXPECT_EQ(manager->GetLastPageInStack(), EPage::MainMenuPage);

    // A static hook shared by all tests. While it returns true Escape is ignored, and it is
    // cleared again so that neither the last part nor a later test finds a tutorial running.
    UI::UIManager::IsTutorialActive = [] { return true; };
    engine::Input::SimulateKey(engine::KeyCode::Escape, true);
    driver->Step();
    engine::Input::SimulateKey(engine::KeyCode::Escape, false);
    UI::UIManager::IsTutorialActive = nullptr;
    EXPECT_EQ(manager->GetLastPageInStack(), EPage::MainMenuPage);
    // With nothing left to block it, Escape pops even the last page and leaves an empty stack.
    engine::Input::SimulateKey(engine::KeyCode::Escape, true);
    driver->Step();
    EXPECT_TRUE(manager->GetStack().empty());
}

}  // namespace
}  // namespace pagetest
