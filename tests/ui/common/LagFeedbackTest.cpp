// The menu background's network indicator driven by a real game-server connection to the loopback peer.
#include "tests/ui/common/PageFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "online/server/ServerTestSupport.h"
#include "ui/common/BackgroundPage.h"

using namespace SolwendTest;

namespace {
// Connects a client to a peer that can withhold ping answers or fall silent, and waits for the
// marks on the background page to follow. A static hook hands the page's LagFeedback to the
// connection, so the test sets it before the page is loaded. The marks are then switched by direct
// calls, and finally the page is destroyed to see the connection let go of it.
class LagFeedbackTest : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because the page factories are stored in its manager.
        PageTest::SetUp();
        manager->m_noAdressableResources[EPage::BackgroundPage] =
            manager->m_noAdressableMobileResources[EPage::BackgroundPage] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::BackgroundPage::Build(parent); };
    }
    void TearDown() override
    {
        // The hook refers to the test's local client, which no longer exists at this point. It is
        // cleared before the base TearDown so that a page going away there cannot call it.
        UI::BackgroundPage::RegisterWithServerConnection = nullptr;
        PageTest::TearDown();
    }
    static bool Shown(engine::GameObject* mark) { return mark && mark->GetActiveSelf(); }
};
}  // namespace

TEST_F(LagFeedbackTest, TheConnectionShowsOneMarkAtATimeOnTheRegisteredBackground)
{
    GameServerPeer peer;
    Client client(peer);
    client.Parameters.UnstableConnection = 0.3f;
    client.Parameters.BadConnection = 0.8f;
    client.Parameters.UnstablePing = 5.f;
    client.Start();
    UI::BackgroundPage::RegisterWithServerConnection = [&](UI::BackgroundPage* page) {
        // The hook is also called with null when the page goes, which clears the connection's
        // pointer.
        client.Connection().SetBackgroundPage(page ? page->LagFeedback : nullptr);
    };
    engine::Screen::SetSize(1280, 720);
    LoadPages({EPage::BackgroundPage});
    manager->Push(EPage::BackgroundPage, false, nullptr);
    driver->Step(3);
    auto* page = dynamic_cast<UI::BackgroundPage*>(manager->GetPage(EPage::BackgroundPage));
    ASSERT_NE(page, nullptr);
    UI::LagFeedbackController* marks = page->LagFeedback;
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(client.Connection().BackgroundPage(), marks);
    // A screen narrower than the indicator's minimum width moves it aside.
    EXPECT_EQ(marks->rect->GetAnchoredPosition().x, -175.f);

    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    // Only the ping answers stop here, which must raise the unstable mark and not the bad one.
    // Full silence follows below.
    peer.AnswerPings(false);
    ASSERT_TRUE(client.PumpUntil([&] { return Shown(marks->_unstableNetworkFeedback); }))
        << "a ping late beyond the limit";
    EXPECT_FALSE(Shown(marks->_badNetworkFeedback));
    peer.SetSilent(true);
    ASSERT_TRUE(client.PumpUntil([&] { return Shown(marks->_badNetworkFeedback); })) << "no news beyond the bad limit";
    EXPECT_FALSE(Shown(marks->_unstableNetworkFeedback));
    EXPECT_EQ(marks->CurrentFeedback(), marks->_badNetworkFeedback);

    // Asking for the mark that is already shown must keep it on, not toggle it.
    marks->DisplayBadNetworkFeedback();
    EXPECT_TRUE(Shown(marks->_badNetworkFeedback));
    marks->DisplayGoodNetworkFeedback();
    EXPECT_TRUE(Shown(marks->_goodNetworkFeedback));
    EXPECT_FALSE(Shown(marks->_badNetworkFeedback));
    marks->DisableCurrentFeedback();
    EXPECT_EQ(marks->CurrentFeedback(), nullptr);
    EXPECT_FALSE(Shown(marks->_goodNetworkFeedback));

    // The page gives its registration back when it goes.
    engine::Object::Destroy(page->GetGameObject());
    EXPECT_EQ(client.Connection().BackgroundPage(), nullptr);
}
