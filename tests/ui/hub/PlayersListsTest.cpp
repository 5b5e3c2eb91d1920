// The hub's players page against the loopback peers: the game server's lists on their tabs, the account search
// by login (its 100-row cap, a second search replacing the first) and among the recent opponents, and the rows
// of found accounts with their badge, marks and profile.
#include <gtest/gtest.h>

#include <cstdio>

#include "HubFixture.h"
#include "OtherPlayer.h"
#include "app/LocalizationInterface.h"
#include "foundation/Format.h"
#include "online/services/LocalizedText.h"
#include "ui/hub/CommunityLeaderboard.h"
#include "ui/hub/CommunityPlayersLists.h"
#include "ui/hub/GameChat.h"

namespace hubtest {
namespace {

using State = CommunityHubPlayersLists::EFilterState;

// Fixture for the players page. GoOnline connects and enters the lobby, Join adds further players
// to it, and Open builds the page, so a test can choose what the page finds when it opens.
class PlayersListsTest : public HubTest {
protected:
    void TearDown() override
    {
        // The hook walks the list of clients, so it is dropped before the list is emptied, and
        // both go before the base class tears down what the clients were connected to.
        alsoPump = nullptr;
        others.clear();
        HubTest::TearDown();
    }
    void GoOnline()
    {
        SignInSilently();
        CommunityHub* hub = Launch();
        bool done = false;
        // The failure callback is left empty: a refused connection shows up as the wait running
        // out.
        hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>([&] { done = true; },
                                                                                               {});
        ASSERT_TRUE(Pump([&] { return done; }));
        bool entered = false;
        services->Lobby().EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
        ASSERT_TRUE(Pump([&] { return entered; }));
    }
    Other& Join(const std::string& login)
    {
        others.push_back(std::make_unique<Other>(game, login));
        // Setting the hook again for each player is harmless, as it walks the whole list at the
        // time it runs.
        alsoPump = [this] {
            for (auto& o : others) o->Link.Events.Update();
        };
        // The reference stays valid when more players join, because the list holds pointers and
        // only these move. It ends with others.clear().
        Other& o = *others.back();
        bool entered = false;
        o.Lobby->EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
        // Waits for both ends, the player's own answer and this client's view of the lobby. A
        // fatal assertion cannot be used in a function that returns a value, hence EXPECT.
        EXPECT_TRUE(Pump([&] { return entered && services->Handler().Social().GetLobbyPlayer(o.Id()) != nullptr; }));
        return o;
    }
    CommunityHubPlayersLists* Open()
    {
        CommunityHubPlayersLists* page = CommunityHubPlayersLists::Build(canvas->GetTransform());
        page->GetGameObject()->SetActive(true);
        return page;
    }
    // The shown rows' names, top to bottom.
    std::vector<std::string> Shown(CommunityHubPlayersLists* page) const
    {
        // Reads the container's children and not the page's own list, since their order is the
        // order on the screen. Switched-off rows are left out: they exist but are filtered away.
        std::vector<std::string> names;
        engine::RectTransform* rows = page->ChatUsersContainer.Get();
        for (std::size_t i = 0; i < rows->GetChildCount(); ++i)
            if (auto* row = rows->GetChild(i)->GetGameObject()->GetComponent<ChatUser>())
                if (row->GetGameObject()->GetActiveSelf()) names.push_back(row->playerName->GetText());
        return names;
    }
    std::vector<std::string> Found(CommunityHubPlayersLists* page) const
    {
        // The counterpart of Shown for the account search, taken in the order of the page's list
        // of found accounts.
        std::vector<std::string> names;
        for (const auto& row : page->SearchedUsers())
            if (row && row->GetGameObject()->GetActiveSelf()) names.push_back(row->playerName->GetText());
        return names;
    }
    std::size_t Searches() const
    {
        std::size_t n = 0;
        // Each matching request adds 1. The path is compared without its query, so searches by
        // login and by id both count, while the request for the last opponents has another path
        // and does not.
        for (const auto& r : web.Requests()) n += r.Method == "GET" && r.Path == "/main/v1/users";
        return n;
    }
    void Search(CommunityHubPlayersLists* page, const std::string& text)
    {
        // Setting the text only filters the rows already there; the end of editing is what starts
        // a search.
        page->FilterInputField->SetText(text);
        page->FilterInputField->onEndEdit.Raise(text);
    }
    std::vector<std::unique_ptr<Other>> others;
};

TEST_F(PlayersListsTest, TheListsFollowTheLobbyAndTheFriendsOnTheirTabs)
{
    // Signs in once to learn the id and leaves again, so that the friend is known but offline for
    // the rest of the test.
    std::int32_t danId = 0;
    {
        Other once(game, "dan");
        danId = once.Id();
    }
    GoOnline();
    services->Handler().Social().AddFriend(danId);
    // The friend list must hold him before the page opens, so that his row is among the first ones
    // built.
    ASSERT_TRUE(Pump([&] { return services->Handler().Social().IsFriend(danId); }));
    Other& bob = Join("bob");
    Join("cy");
    CommunityHubPlayersLists* page = Open();
    EXPECT_EQ(page->Filter(), State::AllUsers);
    // Three rows for two lobby players: the absent friend has a row from the start, which is
    // merely hidden on the tab of all users.
    ASSERT_TRUE(Pump([&] { return page->QueuedUsers() == 0 && page->ChatUsers().size() == 3; }));
    EXPECT_EQ(Shown(page), (std::vector<std::string>{"bob", "cy"})) << "lobby order; the friend's row hidden";
    page->FriendTabButton->OnClick().Raise();
    EXPECT_EQ(Shown(page), std::vector<std::string>{"dan"});
    ChatUser* dan = nullptr;
    // Looked up by account id, as the row's place in the list is not what is tested.
    for (const auto& row : page->ChatUsers())
        if (row->AccountId() == danId) dan = row.Get();
    ASSERT_NE(dan, nullptr);
    EXPECT_TRUE(dan->MonitorPresence()) << "friends follow presence";
    EXPECT_EQ(dan->avatarRing->color.g, 0.f) << "an absent friend's ring is red";
    EXPECT_TRUE(dan->friendIcon->GetActiveSelf());

    page->AllPlayerTabButton->OnClick().Raise();
    // Upper case finds "bob", and the rows change at once, without a step in between.
    page->FilterInputField->SetText("BO");
    EXPECT_EQ(Shown(page), std::vector<std::string>{"bob"});
    page->FilterInputField->SetText("xyz");
    // The label for an empty result is looked at only after a step, unlike the rows.
    Step();
    EXPECT_TRUE(page->EmptyChatUser->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(page->EmptyChatUser->GetText(), LocalizationInterface::GetLocalizedText("Menus/FindFriendsNo"));

    // A befriended lobby player keeps the row when leaving; another loses it.
    page->FriendTabButton->OnClick().Raise();
    EXPECT_EQ(page->FilterInputField->GetText(), "") << "a tab change clears the filter";
    services->Handler().Social().AddFriend(bob.Id());
    // Bob's row, so far hidden on this tab, appears as soon as he becomes a friend.
    ASSERT_TRUE(Pump([&] { return Shown(page).size() == 2; }));
    // Both players leave together. Bob stays as a friend and the other loses the row, which takes
    // the list from 3 to 2. The reference to bob is not used from here on.
    others.clear();
    alsoPump = nullptr;
    ASSERT_TRUE(Pump([&] { return page->ChatUsers().size() == 2; }));
    EXPECT_EQ(Shown(page), (std::vector<std::string>{"dan", "bob"})) << "a friend who left moves to the end";
    services->Handler().Social().RemoveFriend(danId);
    ASSERT_TRUE(Pump([&] { return page->ChatUsers().size() == 1; }))
        << "a friend removed outside the lobby loses the row";
}

TEST_F(PlayersListsTest, TheLoginSearchShowsAtMostOneHundredRowsAndASecondSearchReplacesTheFirst)
{
    service.With([](SolwendTest::WebServicePeer::State& s) {
        // 120 accounts, Zed000 to Zed119 with ids 5000 to 5119: more than the cap of 100, and all
        // found by "Ze".
        for (int i = 0; i < 120; ++i) {
            char login[16];
            std::snprintf(login, sizeof login, "Zed%03d", i);
            s.Accounts[5000 + i] = {5000 + i, login, std::string(login) + "@example.org", "", login, "FR", "",
                                    "",       true};
        }
        // Zed007, singled out for the badge and the profile at the end.
        s.Accounts[5007].PlaysThisGame = true;
    });
    GoOnline();
    CommunityHubPlayersLists* page = Open();
    page->SearchFriendInCorvanePlayerButton->OnClick().Raise();
    EXPECT_EQ(page->Filter(), State::SearchFriendInCorvanePlayer);
    EXPECT_TRUE(page->SearchPlayersPanel->GetActiveSelf());
    EXPECT_FALSE(page->PlayersPanel->GetActiveSelf());
    Search(page, "Z");
    // A search that must not start cannot be waited for, so it gets a fixed time to show itself.
    PumpFor(0.2);
    EXPECT_EQ(Searches(), 0u) << "one character is not searched";

    Search(page, "Ze");
    EXPECT_FALSE(page->ChatInputFieldPanel->GetActiveSelf()) << "the input waits for the answer";
    EXPECT_TRUE(page->m_LoadingLogo->GetActiveSelf());
    // The input's return marks the answer, and the refresh count makes sure that it brought rows.
    ASSERT_TRUE(Pump([&] { return page->ChatInputFieldPanel->GetActiveSelf() && page->RefreshCount() > 0; }));
    Step();
    EXPECT_EQ(Searches(), 1u) << "a first page of 100 fills the list: no second page";
    EXPECT_NE(web.Requests().back().Target.find("limit=100"), std::string::npos);
    EXPECT_EQ(Found(page).size(), 100u);
    EXPECT_EQ(page->SearchedUsers().size(), 100u) << "never more than 100 rows";
    EXPECT_FALSE(page->m_LoadingLogo->GetActiveSelf());

    // Two searches at once: only the later one's results are shown.
    Search(page, "Ze");
    // Sent while the first is still under way. "Zed00" fits Zed000 to Zed009, so ten rows tell
    // this answer from the 100 of the other.
    Search(page, "Zed00");
    // Three in all: the one counted before and these two. Both go out to the server; the first
    // one's answer is what gets dropped.
    ASSERT_TRUE(Pump([&] { return Searches() == 3u && page->ChatInputFieldPanel->GetActiveSelf(); }));
    // Lets a late answer to the first search arrive, which would otherwise overwrite the ten rows
    // after the check.
    PumpFor(0.3);
    EXPECT_EQ(page->RefreshCount(), 10);
    const auto found = Found(page);
    ASSERT_EQ(found.size(), 10u);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    for (const auto& name : found) EXPECT_EQ(name.rfind("Zed00", 0), 0u) << name;

    // The row of an account that plays this game carries the badge and opens the profile with its figures.
    CorvaneUser* zed7 = nullptr;
    // Only active rows count, since the list may still hold rows from the 100 shown before.
    for (const auto& row : page->SearchedUsers())
        if (row->GetGameObject()->GetActiveSelf() && row->User()->UserId == 5007) zed7 = row.Get();
    ASSERT_NE(zed7, nullptr);
    EXPECT_TRUE(zed7->gameBadge->GetActiveSelf());
    // The first row belongs to an account without the mark, which shows that the badge follows the
    // account.
    EXPECT_FALSE(page->SearchedUsers()[0]->gameBadge->GetActiveSelf());
    zed7->OnPlayerIconButtonTriggered();
    EXPECT_TRUE(page->IsProfileShown());
    EXPECT_TRUE(page->PlayerProfileContainer->QVDInfoPanel->GetActiveSelf());
    EXPECT_EQ(page->PlayerProfileContainer->TxtTotalMatch->GetText(), "31");
    page->AllPlayerTabButton->OnClick().Raise();
    EXPECT_FALSE(page->IsProfileShown()) << "a tab closes the profile";
    EXPECT_TRUE(page->PlayersPanel->GetActiveSelf());
}

TEST_F(PlayersListsTest, RecentOpponentsAreLookedUpByIdAndAFailureShowsItsStatus)
{
    GoOnline();
    CommunityHubPlayersLists* page = Open();
    // Two clicks are needed: the first opens the account search, the second picks recent opponents
    // within it.
    page->SearchFriendInCorvanePlayerButton->OnClick().Raise();
    page->SearchRecentlyMetButton->OnClick().Raise();
    ASSERT_TRUE(Pump([&] { return Found(page).size() == 2; }));
    EXPECT_EQ(Found(page), (std::vector<std::string>{"BoTide", "CyRidge"}));
    // Both opponents are asked for in a single request.
    EXPECT_NE(web.Requests().back().Target.find("ids=1002,1003"), std::string::npos) << web.Requests().back().Target;
    page->FilterInputField->SetText("cy");
    EXPECT_EQ(Found(page), std::vector<std::string>{"CyRidge"});
    // The filter has just hidden this row, yet it keeps its place in the list and its account.
    CorvaneUser* bo = page->SearchedUsers()[0].Get();
    std::optional<std::int32_t> asked;
    bo->SelectUser.Subscribe([&](const auto& rank, const std::string&, const std::string&, std::int32_t id) {
        EXPECT_FALSE(rank.has_value()) << "an account that never played has no rank";
        asked = id;
    });
    bo->OnPlayerIconButtonTriggered();
    EXPECT_EQ(asked, 1002);

    service.With([](SolwendTest::WebServicePeer::State& s) { s.Opponents = std::vector<int>{}; });
    // Leaving for another tab and coming back makes the page ask for the opponents anew, now that
    // the server has none.
    page->AllPlayerTabButton->OnClick().Raise();
    // Counted before the new lookup, so any search by id it started would show as a difference.
    const std::size_t searches = Searches();
    page->SearchFriendInCorvanePlayerButton->OnClick().Raise();
    page->SearchRecentlyMetButton->OnClick().Raise();
    ASSERT_TRUE(Pump([&] { return page->EmptySearchedUser->GetGameObject()->GetActiveSelf() && Found(page).empty(); }));
    PumpFor(0.2);
    EXPECT_EQ(Searches(), searches) << "no opponents, no search by id";

    // The fault hits the request for the opponents itself, so the page has no ids to go on with
    // and shows the error in place of rows.
    service.Fault("GET", "/main/v1/user/me/lastopponents.*", 503, SolwendTest::WebServicePeer::Envelope(nullptr, 503));
    page->AllPlayerTabButton->OnClick().Raise();
    page->SearchFriendInCorvanePlayerButton->OnClick().Raise();
    page->SearchRecentlyMetButton->OnClick().Raise();
    // The online layer's own error format, from its documents.
    const std::string failed =
        Orvo::Format(CorvaneNet::Foundation::Localization::LocalizedText::Text("Standard.Error.MessageFormat"), 503);
    ASSERT_TRUE(Pump([&] { return page->EmptySearchedUser->GetText() == failed; }));
}

TEST_F(PlayersListsTest, ALayoutWithoutAStatesButtonHighlightsNothingAndNamesTheState)
{
    // The page is opened without going online: the highlighting of its buttons needs no session.
    CommunityHubPlayersLists* page = Open();
    // Destroyed at once, so the button is already missing when the tabs are used below.
    engine::Object::DestroyImmediate(page->SearchRecentlyMetButton->GetGameObject());
    page->OnTabsButtonTriggered(CommunityHubPlayersLists::EFilterState::SearchFriendInCorvanePlayer);
    page->OnTabsButtonTriggered(CommunityHubPlayersLists::EFilterState::SearchFriendInRecentlyMet);
    EXPECT_EQ(LogCount("Button can't select in GetSearchTypeButtonByState by state SearchFriendInRecentlyMet"), 1);
    // The shorter text is part of the full message above. Finding it once as well means that no
    // other state logged it.
    EXPECT_EQ(LogCount("Button can't select"), 1) << "the other buttons are there";
    // A button that is not picked wears the disabled colour as its normal one. Finding that on the
    // login search's button shows that its earlier highlight was taken away.
    const engine::Color shown = page->SearchCorvanePlayerButton->colors.normalColor;
    const engine::Color reset = page->SearchFriendInCorvanePlayerButton->colors.disabledColor;
    EXPECT_TRUE(shown.r == reset.r && shown.g == reset.g && shown.b == reset.b && shown.a == reset.a)
        << "the group is reset and nothing is picked";
}

}  // namespace
}  // namespace hubtest
