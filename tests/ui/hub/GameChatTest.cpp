// The game's chat views against the loopback peers: the channel controller with its frame budget, its own-line
// and ignore rules and its read marks; the player rows' profile requests; the lobby chat page with its three
// tabs, name filter and single controller; and the pools its lines and rows are taken from and given back to.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "HubFixture.h"
#include "OtherPlayer.h"
#include "app/LocalizationInterface.h"
#include "foundation/Format.h"
#include "engine/render/Display.h"
#include "foundation/ResourceManager.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/ChatPage.h"
#include "ui/hub/CommunityPlayersLists.h"
#include "ui/hub/CommunityLeaderboard.h"
#include "ui/hub/GameChat.h"

namespace hubtest {
namespace {

// Fixture in which one signed-in user plays against any number of loopback peers. Tests call
// GoOnline first, since Join waits on that user's own view of the lobby, and then build the view
// under test on the canvas.
class GameChatTest : public HubTest {
protected:
    // The hook goes first because its lambda walks the peers. The peers go before the base tears
    // down, since each was made from the fixture's game object.
    void TearDown() override
    {
        alsoPump = nullptr;
        others.clear();
        HubTest::TearDown();
    }
    // Returns void because the ASSERT macros return from the function they stand in. It waits in
    // turn for the online status and for the lobby entry, so a test that follows it starts with
    // both answers in.
    void GoOnline()
    {
        SignInSilently();
        CommunityHub* hub = Launch();
        // Both callbacks set done, so a refusal ends the wait at once instead of running it out,
        // and ok then tells the two outcomes apart.
        bool ok = false, done = false;
        hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>(
            [&] { ok = done = true; }, [&] { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
        ASSERT_TRUE(ok);
        bool entered = false;
        services->Lobby().EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
        ASSERT_TRUE(Pump([&] { return entered; }));
    }
    // Another player, signed in and, when asked, in the lobby.
    Other& Join(const std::string& login, bool enterLobby = true)
    {
        // Peers are held by pointer so that the references handed out by earlier calls stay valid
        // when the vector grows.
        others.push_back(std::make_unique<Other>(game, login));
        // The lambda reads the vector anew on each call, so it covers peers added or erased later,
        // and setting it again on each Join changes nothing.
        alsoPump = [this] {
            for (auto& o : others) o->Link.Events.Update();
        };
        Other& o = *others.back();
        if (enterLobby) {
            bool entered = false;
            o.Lobby->EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
            // Waits for both ends: the peer's own entry has been answered, and the user's client
            // lists the peer, which the player rows need for GetLobbyPlayer. It is an EXPECT
            // because ASSERT cannot be used in a function that returns a value.
            EXPECT_TRUE(
                Pump([&] { return entered && services->Handler().Social().GetLobbyPlayer(o.Id()) != nullptr; }));
        }
        return o;
    }
    // Reads the connected player without a check, so it is valid only once the user is signed in.
    std::int32_t Me() const { return services->Handler().ConnectedPlayer()->w_w_w_id; }
    // Makes a line to hand straight to OnChatMessageReceived without a server round trip. Game id
    // 0 is the lobby, and the time is the moment of the call.
    static SS::ChatEntryRaw Line(const std::string& name, std::int32_t id, const std::string& text,
                                 std::int64_t gameId = 0)
    {
        SS::ChatEntryRaw e;
        e.PlayerName = name;
        e.GlobalPlayerID = id;
        e.Text = text;
        e.GameId = gameId;
        e.DateTime = QVD::TimeUtility::UnixTimeStampToDateTime(QVD::TimeUtility::GetCurrentUnixEpochTime());
        return e;
    }
    // A node has one text for each side and fills only the one that matches its sender, so the
    // side has to be asked first.
    static std::string TextOf(ChatNode* node)
    {
        engine::Text* t = node->IsOwnMessage() ? node->MainUserChatText.Get() : node->OtherUserChatText.Get();
        return t->GetText();
    }
    // Kept in the order of joining, which a test relies on when it erases the first entry to make
    // that player leave. References from Join end with their entry.
    std::vector<std::unique_ptr<Other>> others;
};

TEST_F(GameChatTest, TheLobbyControllerShowsItsChannelsLinesFiveAFrameAndKnowsOwnLinesByAccount)
{
    GoOnline();
    Other& bob = Join("bob");
    ChatController* chat = ChatController::Build(canvas->GetTransform());
    chat->Initialize(0);
    chat->Show();
    PumpFor(0.3);  // the (empty) history is answered first
    // No game id means the lobby channel, which the controller knows as channel 0.
    bob.Chats->SendMessage("hello <b>ada</b>", std::nullopt, nullptr, 0);
    ASSERT_TRUE(Pump([&] { return chat->Messages().size() == 1; }));
    ChatNode* first = chat->Messages()[0].Get();
    EXPECT_FALSE(first->IsOwnMessage());
    EXPECT_TRUE(first->OtherUsersHeader->GetActiveSelf());
    EXPECT_FALSE(first->MainUserHeader->GetActiveSelf());
    EXPECT_EQ(first->OtherUserName->GetText(), "bob");
    // Stripping removes markup that the text engine would act on. The tags bob typed must survive
    // it, which proves they were neutralised before display.
    EXPECT_EQ(engine::StripRichText(TextOf(first)), "hello <b>ada</b>") << "markup shows as typed";

    chat->MessageInputField->SetText("hi bob");
    chat->SendButton->OnClick().Raise();
    EXPECT_EQ(chat->MessageInputField->GetText(), "");
    // Waits for both ends, as the line's arrival at bob says nothing about when the sender's own
    // controller shows it.
    ASSERT_TRUE(Pump([&] { return bob.HeardLine("hi bob") && chat->Messages().size() == 2; }));
    EXPECT_EQ(bob.HeardLine("hi bob")->GameId, 0);
    ChatNode* mine = chat->Messages()[1].Get();
    EXPECT_TRUE(mine->IsOwnMessage());
    EXPECT_TRUE(mine->MainUserHeader->GetActiveSelf());
    // The count is taken before the click and compared after a short pump, because a line that
    // must not be sent has no event to wait for.
    const std::size_t heard = bob.Heard.size();
    chat->SendButton->OnClick().Raise();
    PumpFor(0.1);
    EXPECT_EQ(bob.Heard.size(), heard) << "an empty input sends nothing";

    // Someone else under the user's own name is not the user; the user's id under another name is.
    const std::string myName = services->Handler().ConnectedPlayer()->name.value_or("");
    int news = 0;
    chat->OnNewMessageReceived.Subscribe([&] { ++news; });
    // Three lines go in with no frame between them, so the queue can be counted before it is
    // drained. The first is queued and is news, the second is queued as the user's own, and the
    // third carries game id 77 and is dropped, which leaves two queued and one piece of news.
    chat->OnChatMessageReceived(Line(myName, bob.Id(), "same name"), false);
    chat->OnChatMessageReceived(Line("renamed", Me(), "same account"), false);
    chat->OnChatMessageReceived(Line("bob", bob.Id(), "a game's line", 77), false);
    EXPECT_EQ(chat->QueuedMessages(), 2u) << "a lobby controller drops game lines";
    EXPECT_EQ(news, 1) << "the user's own line is never news";
    // Two queued lines are under the limit of five, so a single frame shows both and the list
    // grows from 2 to 4.
    Step();
    ASSERT_EQ(chat->Messages().size(), 4u);
    EXPECT_FALSE(chat->Messages()[2]->IsOwnMessage());
    EXPECT_TRUE(chat->Messages()[3]->IsOwnMessage());

    // Twelve lines at five a frame come out as 5, 5 and 2. The four lines already shown are
    // subtracted, so the running totals are 5, 10 and 12.
    for (int i = 0; i < 12; ++i) chat->OnChatMessageReceived(Line("bob", bob.Id(), "line " + std::to_string(i)), true);
    std::vector<std::size_t> shown;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        shown.push_back(chat->Messages().size() - 4);
    }
    EXPECT_EQ(shown, (std::vector<std::size_t>{5, 10, 12}));
    // The list stays at 4 + 12 = 16 while hidden, and the new line waits in the queue.
    chat->Hide();
    chat->OnChatMessageReceived(Line("bob", bob.Id(), "while hidden"), false);
    Step();
    EXPECT_EQ(chat->Messages().size(), 16u) << "a hidden controller queues but shows nothing";
    EXPECT_EQ(chat->QueuedMessages(), 1u);
}

TEST_F(GameChatTest, IgnoredSendersAreHiddenAndLinesReadBeforeRaiseNoNews)
{
    GoOnline();
    Other& bob = Join("bob");
    services->Handler().Social().AddIgnore(bob.Id());
    // The ignore list changes only once the server has answered, so bob must not speak before this
    // wait is over.
    ASSERT_TRUE(Pump([&] { return services->Handler().Social().IsIgnore(bob.Id()); }));
    ChatController* chat = ChatController::Build(canvas->GetTransform());
    chat->Initialize(0);
    chat->Show();
    int news = 0;
    // Subscribed before any line is sent, so that news raised by mistake for the ignored line
    // would be counted.
    chat->OnNewMessageReceived.Subscribe([&] { ++news; });
    PumpFor(0.3);  // the (empty) history is answered first
    bob.Chats->SendMessage("buy gold", std::nullopt, nullptr, 0);
    // An ignored line still gets a node, only an inactive one. That is what makes it possible to
    // show the line later without asking the server again.
    ASSERT_TRUE(Pump([&] { return chat->Messages().size() == 1; }));
    EXPECT_FALSE(chat->Messages()[0]->GetGameObject()->GetActiveSelf()) << "an ignored sender's line is hidden";
    EXPECT_EQ(news, 0);
    services->Handler().Social().RemoveIgnore(bob.Id());
    ASSERT_TRUE(Pump([&] { return !services->Handler().Social().IsIgnore(bob.Id()); }));
    // Checks the nodes already in the list against the present ignore list, so the hidden line
    // comes back.
    chat->VerifyChatMessages();
    EXPECT_TRUE(chat->Messages()[0]->GetGameObject()->GetActiveSelf());

    bob.Chats->SendMessage("sorry", std::nullopt, nullptr, 0);
    // From here on news stands at 1, the baseline for the repeated history below.
    ASSERT_TRUE(Pump([&] { return chat->Messages().size() == 2 && news == 1; }));
    EXPECT_FALSE(chat->Messages()[1]->read);
    // Marks the nodes as read and also stores a read time under the channel's id, 0 for the lobby.
    // The stored time outlives the nodes and decides what counts as read when the history comes
    // again.
    chat->ReadAllMessages();
    EXPECT_TRUE(chat->Messages()[1]->read);
    ASSERT_NE(services->ChatReadTimes().FindGameDateTime(0), nullptr) << "the lobby's read time is kept";

    // The history asked again: every line is at or before the read time, so none is news and each shows once.
    chat->Reinitialize();
    // The wait accepts more than two lines on purpose: a doubled history then reaches the count
    // below, which names the problem, instead of ending in a timeout here.
    ASSERT_TRUE(Pump([&] { return chat->Messages().size() >= 2 && chat->QueuedMessages() == 0; }));
    PumpFor(0.2);
    EXPECT_EQ(news, 1);
    std::size_t sorry = 0;
    // Each comparison adds 0 or 1, so the sum is the number of nodes showing that text.
    for (const auto& node : chat->Messages()) sorry += TextOf(node.Get()) == "sorry";
    EXPECT_EQ(sorry, 1u) << "a line of the history is queued once";
    for (const auto& node : chat->Messages()) EXPECT_TRUE(node->read) << TextOf(node.Get());
}

TEST_F(GameChatTest, AGameControllerAsksTheHistoryOnceItsChannelIsSetAndTakesOnlyItsGamesLines)
{
    GoOnline();
    Other& bob = Join("bob");
    std::optional<std::int64_t> gameId;
    com::quillory::async::GameConfiguration configuration;
    configuration.set_max_players(2);
    services->Lobby().CreateGame(configuration, "",
                                 [&](SS::LobbyWorkflow::Error, const com::quillory::async::GameDetails* d) {
                                     // The details are null when the game could not be created.
                                     // The id then stays unset and the wait below fails.
                                     if (d) gameId = d->game_id();
                                 });
    ASSERT_TRUE(Pump([&] { return gameId.has_value(); }));
    bool joined = false;
    bob.Lobby->JoinGame(*gameId, "", [&](SS::LobbyWorkflow::Error, auto, const com::quillory::async::GameDetails* d) {
        joined = d != nullptr;
    });
    ASSERT_TRUE(Pump([&] { return joined; }));
    // Said before any controller exists, so the line can reach the view only through the history
    // request. Waiting until bob hears it makes sure the server has handled it.
    bob.Chats->SendMessage("said before the chat existed", *gameId, nullptr, 0);
    ASSERT_TRUE(Pump([&] { return bob.HeardLine("said before the chat existed") != nullptr; }));
    services->Handler().SetCurrentGame(nullptr, *gameId);

    ChatController* chat = ChatController::Build(canvas->GetTransform());
    // Shown before it has a channel, the reverse of the order in the lobby tests. The history
    // request then has to come from Initialize.
    chat->Show();
    PumpFor(0.3);  // started without a channel: nothing asked, nothing shown
    EXPECT_TRUE(chat->Messages().empty());
    chat->Initialize(*gameId);
    EXPECT_TRUE(chat->IsGameChat());
    ASSERT_TRUE(Pump([&] { return chat->Messages().size() == 1; }));
    EXPECT_EQ(TextOf(chat->Messages()[0].Get()), "said before the chat existed");
    // The lobby line goes out first, so waiting for the game line gives it time to arrive, and the
    // extra pump after that catches a late one.
    bob.Chats->SendMessage("a lobby line", std::nullopt, nullptr, 0);
    bob.Chats->SendMessage("gg", *gameId, nullptr, 0);
    ASSERT_TRUE(Pump([&] { return chat->Messages().size() == 2; }));
    PumpFor(0.2);
    ASSERT_EQ(chat->Messages().size(), 2u) << "a game controller takes its game's lines only";
    EXPECT_EQ(TextOf(chat->Messages()[1].Get()), "gg");
    chat->MessageInputField->SetText("well played");
    chat->OnSendMessageButtonTriggered();
    ASSERT_TRUE(Pump([&] { return bob.HeardLine("well played") != nullptr; }));
    EXPECT_EQ(bob.HeardLine("well played")->GameId, *gameId) << "sent on the game's channel";
    // Undoes the current game set above.
    services->Handler().SetCurrentGame(nullptr, std::nullopt);
}

TEST_F(GameChatTest, APlayerRowAsksForTheRankOnceWhenItCameAndAgainAfterAFailure)
{
    GoOnline();
    Other& bob = Join("bob");
    Other& cy = Join("cy");
    // Only bob gets an account on the web service. Cy has none, so requests for cy's rank fail
    // with a 404.
    service.With([&](SolwendTest::WebServicePeer::State& s) {
        s.Accounts[bob.Id()] = {bob.Id(), "bob", "bob@example.org", "", "Bob", "FR", "", "", true};
    });
    // Builds a row outside the pool. The player must already be in the user's lobby list, which
    // Join has waited for.
    auto rowFor = [&](const Other& o) {
        ChatUser* row = ChatUser::Build(canvas->GetTransform());
        row->Initialize(services->Handler().Social().GetLobbyPlayer(o.Id()));
        return row;
    };
    std::vector<std::string> picked;
    ChatUser* bobRow = rowFor(bob);
    EXPECT_EQ(bobRow->playerName->GetText(), "bob");
    bobRow->SelectUser.Subscribe([&](const ChatUser::RankRecord& r, const std::string&) {
        picked.push_back(r.Name.value_or("") + "/" + std::to_string(r.NbGames));
    });
    const std::string bobRank = "/main/v1/user/" + std::to_string(bob.Id()) + "/rank/solwend";
    // Each click waits for its own result before the next, so the second click meets a rank that
    // has already arrived and must be served from the row.
    for (int i = 0; i < 2; ++i) {
        bobRow->OnPlayerIconButtonTriggered();
        ASSERT_TRUE(Pump([&] { return picked.size() == static_cast<std::size_t>(i + 1); }));
    }
    EXPECT_EQ(Requests("GET", bobRank), 1u) << "a fetched rank is kept";
    EXPECT_EQ(picked[0], "bob/12");

    ChatUser* cyRow = rowFor(cy);
    cyRow->SelectUser.Subscribe([&](const ChatUser::RankRecord& r, const std::string&) {
        picked.push_back(r.Name.value_or("") + "/" + std::to_string(r.Id));
    });
    const std::string cyRank = "/main/v1/user/" + std::to_string(cy.Id()) + "/rank/solwend";
    // Bob's clicks left two entries, so cy's bring the count to 3 and then 4. The listener is
    // called even when the fetch fails, with a record made from the lobby player.
    for (int i = 0; i < 2; ++i) {
        cyRow->OnPlayerIconButtonTriggered();
        ASSERT_TRUE(Pump([&] { return picked.size() == static_cast<std::size_t>(3 + i); }));
    }
    EXPECT_EQ(Requests("GET", cyRank), 2u) << "a failed fetch is not kept";
    EXPECT_EQ(picked[2], "cy/" + std::to_string(cy.Id())) << "the server record stands in";
    EXPECT_EQ(LogCount("RankingError 404"), 2);

    // A pooled row given back while its rank is on its way, and taken again for another player, drops that answer.
    ChatUser* pooled = ChatUser::Acquire(canvas->GetTransform());
    pooled->Initialize(services->Handler().Social().GetLobbyPlayer(bob.Id()));
    pooled->SelectUser.Subscribe([&](const ChatUser::RankRecord& r, const std::string&) {
        picked.push_back("old holder " + r.Name.value_or(""));
    });
    // The click starts the request and the row goes back with no frame in between, so the answer
    // cannot arrive before the release.
    pooled->OnPlayerIconButtonTriggered();
    ReleaseToPool(pooled);
    ChatUser* again = ChatUser::Acquire(canvas->GetTransform());
    // The case depends on the pool handing back this very object. With another one, the late
    // answer would have no new holder to reach by mistake.
    ASSERT_EQ(again, pooled);
    again->Initialize(services->Handler().Social().GetLobbyPlayer(cy.Id()));
    again->SelectUser.Subscribe([&](const ChatUser::RankRecord& r, const std::string&) {
        picked.push_back("new holder " + r.Name.value_or(""));
    });
    // One request came from bob's first row and one from the pooled row, since a kept rank belongs
    // to its row. The count shows that the request was made, and the pump after it leaves time for
    // the answer to come and be dropped.
    ASSERT_TRUE(Pump([&] { return Requests("GET", bobRank) == 2u; }));
    PumpFor(0.3);
    // Still two entries from bob and two from cy, so neither the old nor the new listener was
    // called. On failure the message prints the last entry.
    EXPECT_EQ(picked.size(), 4u) << picked.back();
    // The dropped answer must not leave the row stuck: a click by the new holder still brings a
    // result.
    again->OnPlayerIconButtonTriggered();
    ASSERT_TRUE(Pump([&] { return picked.size() == 5u; }));
    EXPECT_EQ(picked.back(), "new holder cy");
}

TEST_F(GameChatTest, TheChatPageListsTheLobbyAndFriendsOnItsTabsAndKeepsOneController)
{
    std::int32_t danId = 0;
    {
        // Dan signs in only so that an account with an id exists. The scope ends his connection
        // before the page is built, which makes him a friend who is outside the lobby.
        Other once(game, "dan");
        danId = once.Id();
    }
    GoOnline();
    services->Handler().Social().AddFriend(danId);
    ASSERT_TRUE(Pump([&] { return services->Handler().Social().IsFriend(danId); }));
    Other& bob = Join("bob");
    Join("BoTide");
    bob.Chats->SendMessage("welcome", std::nullopt, nullptr, 0);
    // The line is on the server before the page exists, so the page has to get it from the
    // history.
    ASSERT_TRUE(Pump([&] { return bob.HeardLine("welcome") != nullptr; }));
    UI::ChatPage* page = UI::ChatPage::Build(canvas->GetTransform());
    page->InitializePage();
    // The list leaves out the user, so it holds two players here, bob and BoTide. Dan's row as a
    // friend makes three, hence the lobby + 1 below.
    const std::size_t lobby = services->Handler().Social().LobbyPlayerList().size();
    EXPECT_EQ(page->OnlinePlayerCountText->GetText(),
              Orvo::Format(LocalizationInterface::GetLocalizedText("Hub.ChatPage.Online"), lobby));
    std::size_t most = 0;
    // The predicate takes a frame itself and reads the row count just before it, so the growth
    // measured is that of exactly one frame, whatever the pump does between checks.
    ASSERT_TRUE(Pump([&] {
        const std::size_t before = page->ChatUsers().size();
        Step();
        most = std::max(most, page->ChatUsers().size() - before);
        return page->ChatUsers().size() == lobby + 1;
    }));
    EXPECT_EQ(most, 1u) << "one row a frame";
    // Rows of all tabs live in one list and the tab and filter only switch them on or off, so the
    // active ones are what the player sees. Sorting is by byte, which puts BoTide before bob.
    auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& row : page->ChatUsers())
            if (row->GetGameObject()->GetActiveSelf()) names.push_back(row->playerName->GetText());
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"BoTide", "bob"})) << "the lobby without the user";
    page->FriendTabButton->OnClick().Raise();
    EXPECT_EQ(shown(), std::vector<std::string>{"dan"}) << "a friend outside the lobby";
    page->AllPlayerTabButton->OnClick().Raise();
    page->FilterInputField->SetText("BO");
    EXPECT_EQ(shown(), (std::vector<std::string>{"BoTide", "bob"})) << "the filter ignores case";
    // The filter also matches inside a name: tid is found in the middle of BoTide.
    page->FilterInputField->SetText("tid");
    EXPECT_EQ(shown(), std::vector<std::string>{"BoTide"});
    page->FilterInputField->SetText("zz");
    // The notice for an empty list is checked after a frame, while the rows above are checked
    // right after the filter changes.
    Step();
    EXPECT_TRUE(page->EmptyChatUser->GetActiveSelf());
    EXPECT_EQ(page->EmptyChatUserText->GetText(), LocalizationInterface::GetLocalizedText("Menus/FindFriendsNo"));
    page->ClearInputField();
    Step();
    EXPECT_FALSE(page->EmptyChatUser->GetActiveSelf());

    ASSERT_TRUE(Pump([&] { return !page->Chat()->Messages().empty(); }));
    ChatController* controller = page->Chat();
    const std::size_t lines = controller->Messages().size();
    page->ResetPage();
    page->InitializePage();
    EXPECT_EQ(page->Chat(), controller) << "the page keeps its controller";
    // Waits for the same number of lines as before. The pump after it leaves time for a second
    // copy of the history to show up and break the count.
    ASSERT_TRUE(Pump([&] { return controller->Messages().size() == lines && page->ChatUsers().size() == lobby + 1; }));
    PumpFor(0.2);
    EXPECT_EQ(controller->Messages().size(), lines) << "a reopened page shows each line once";

    int opened = 0;
    ChatUser* bobRow = nullptr;
    // Looked up after the reopening, since closing the page gave the earlier rows back and a row
    // may now stand for another player. The account id identifies it.
    for (const auto& row : page->ChatUsers())
        if (row->AccountId() == bob.Id()) bobRow = row.Get();
    ASSERT_NE(bobRow, nullptr);
    // This listener is added next to the page's own, which is the one that opens the profile.
    bobRow->SelectUser.Subscribe([&](const ChatUser::RankRecord&, const std::string&) { ++opened; });
    bobRow->OnPlayerIconButtonTriggered();
    ASSERT_TRUE(Pump([&] { return opened == 1; }));
    EXPECT_TRUE(page->PlayerProfileContainer->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(page->ChatContainer->GetActiveSelf());
    EXPECT_EQ(page->PlayerProfileContainer->TxtPlayerName->GetText(), "bob");
    page->ClosePlayerProfile();
    EXPECT_TRUE(page->ChatContainer->GetActiveSelf());

    // Bob joined first, so he is the first entry, and the reference to him must not be used after
    // this. Of the three rows, BoTide's and dan's remain, which equals the lobby count taken at
    // the start.
    others.erase(others.begin());  // bob leaves
    ASSERT_TRUE(Pump([&] { return page->ChatUsers().size() == lobby; }));
    EXPECT_EQ(shown(), std::vector<std::string>{"BoTide"}) << "a player who left and is no friend loses the row";
    page->ResetPage();
}

// Lines and rows come from the instance pools: clearing the chat and leaving the page give them back, and a refill
// or a reopened page takes the same objects again, each showing its new line or player.
TEST_F(GameChatTest, TheChatPagesLinesAndRowsAreTakenFromThePoolsAndGivenBack)
{
    GoOnline();
    Other& bob = Join("bob");
    Join("cy");
    UI::ChatPage* page = UI::ChatPage::Build(canvas->GetTransform());
    page->InitializePage();
    ChatController* chat = page->Chat();
    PumpFor(0.3);  // the (empty) history is answered first
    // Counts the line objects in the scene, inactive ones included, so pooled lines are counted
    // too and a destroyed or newly built one would change the number.
    auto alive = [] {
        std::vector<ChatNode*> nodes;
        engine::FindObjectsOfType(nodes, true);
        return nodes.size();
    };
    // A set, because the pool may hand the objects back in another order than they were taken.
    auto objects = [&] {
        std::set<engine::GameObject*> out;
        for (const auto& node : chat->Messages()) out.insert(node->GetGameObject());
        return out;
    };
    const Orvo::PoolData* lines = nullptr;
    // Expects an empty list, as it waits for exactly 30 lines, which take six frames at five a
    // frame. With alternate set, the even lines are the user's own, 15 of the 30.
    auto fill = [&](const std::string& prefix, bool alternate) {
        for (int i = 0; i < 30; ++i) {
            const bool own = alternate && i % 2 == 0;
            chat->OnChatMessageReceived(Line(own ? "me" : "bob", own ? Me() : bob.Id(), prefix + std::to_string(i)),
                                        false);
        }
        ASSERT_TRUE(Pump([&] { return chat->Messages().size() == 30 && chat->QueuedMessages() == 0; }));
        // The pool is looked up only after lines have been taken from it.
        lines = Orvo::ResourceManager::Instance()->FindPool(ChatNode::Prefab());
        ASSERT_NE(lines, nullptr);
    };

    // All of these are bob's, while the second fill alternates. Half of the reused objects must
    // therefore change sides, which would show any text or header left from their first use.
    fill("first ", false);
    EXPECT_EQ(lines->UsedCount(), 30);
    EXPECT_EQ(alive(), 30u);
    // A frame is run so that the layout has sized the container before the heights are read.
    Step();
    EXPECT_GT(UI::PageView::RectOf(chat->ChatNodesContainer.Get())->GetRect().height,
              UI::PageView::RectOf(chat->ChatScrollRect.Get())->GetRect().height)
        << "more lines than one page shows";
    // Plain pointers that outlast the clearing, which holds because cleared lines are pooled and
    // not destroyed.
    const auto firstObjects = objects();

    chat->ClearMessageList();
    EXPECT_EQ(lines->UsedCount(), 0);
    EXPECT_EQ(lines->FreeCount(), 30);
    EXPECT_EQ(alive(), 30u) << "cleared lines are kept, not destroyed";
    for (engine::GameObject* o : firstObjects) EXPECT_FALSE(o->IsActiveInHierarchy());

    fill("second ", true);
    EXPECT_EQ(objects(), firstObjects) << "the refill takes the pooled lines";
    EXPECT_EQ(alive(), 30u);
    // No free line is left and the total is still 30, so the refill used every pooled line and
    // built none.
    EXPECT_EQ(lines->FreeCount(), 0);
    for (int i = 0; i < 30; ++i) {
        ChatNode* node = chat->Messages()[static_cast<std::size_t>(i)].Get();
        const bool own = i % 2 == 0;
        EXPECT_EQ(TextOf(node), "second " + std::to_string(i));
        EXPECT_EQ(node->IsOwnMessage(), own) << i;
        EXPECT_EQ(node->MainUserHeader->GetActiveSelf(), own) << i;
        EXPECT_EQ(node->OtherUsersHeader->GetActiveSelf(), !own) << i;
        EXPECT_EQ((own ? node->MainUserName : node->OtherUserName)->GetText(), own ? "me" : "bob") << i;
        EXPECT_EQ((own ? node->OtherUserChatText : node->MainUserChatText)->GetText(), "")
            << "no text of the line before";
    }
    // The sibling index sets the order on screen. A reused object keeps its old place among its
    // siblings unless it is moved, so the order is checked apart from the list.
    for (std::size_t i = 1; i < chat->Messages().size(); ++i)
        EXPECT_LT(chat->Messages()[i - 1]->GetTransform()->GetSiblingIndex(),
                  chat->Messages()[i]->GetTransform()->GetSiblingIndex())
            << "in the order received";

    // Leaving the page gives the lines and rows back; the reopened page takes them again.
    ASSERT_TRUE(Pump([&] { return page->ChatUsers().size() == 2; }));
    std::set<engine::GameObject*> rowObjects;
    for (const auto& row : page->ChatUsers()) rowObjects.insert(row->GetGameObject());
    const Orvo::PoolData* rows = Orvo::ResourceManager::Instance()->FindPool(ChatUser::Prefab());
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->UsedCount(), 2);
    page->ResetPage();
    // Leaving the page empties the chat as well as the player list.
    EXPECT_EQ(lines->UsedCount(), 0);
    EXPECT_EQ(rows->UsedCount(), 0);
    EXPECT_EQ(rows->FreeCount(), 2);
    page->InitializePage();
    ASSERT_TRUE(Pump([&] { return page->ChatUsers().size() == 2; }));
    std::set<engine::GameObject*> reopened;
    std::vector<std::string> names;
    for (const auto& row : page->ChatUsers()) {
        reopened.insert(row->GetGameObject());
        names.push_back(row->playerName->GetText());
        // The one listener is the page's. A leftover from the earlier opening would make it two,
        // and a click would be reported twice.
        EXPECT_EQ(row->SelectUser.Count(), 1u) << "a reused row has its new holder's listener only";
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(reopened, rowObjects);
    EXPECT_EQ(names, (std::vector<std::string>{"bob", "cy"}));
    // Inactive rows count as well, so two in total means that the reopening built none.
    std::vector<ChatUser*> rowsAlive;
    engine::FindObjectsOfType(rowsAlive, true);
    EXPECT_EQ(rowsAlive.size(), 2u);
    page->ResetPage();
}

// Pictures for the review, drawn offscreen at 1280x720 into $SOLWEND_SHOTS_DIR (else the test folder): the lobby
// chat page, and the hub's players page on its lobby tab and with search results.
TEST_F(GameChatTest, PicturesOfTheChatPagesAreDrawnOffscreen)
{
    const std::filesystem::path shots = SolwendTest::PicturesFolder("hub-shots");
    ASSERT_TRUE(OpenPicturesDisplay());
    LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    // Lets 0.6 seconds of frames pass before saving, so the picture shows the view settled.
    auto shoot = [&](const std::string& name) {
        driver->StepSeconds(0.6);
        SolwendTest::SaveFramePicture(shots / name);
    };
    // Five accounts with ids 6000 to 6004 whose names all begin with Or, so that the search at the
    // end finds five. Only the second, OrbitKeeper, is marked as playing this game.
    service.With([](SolwendTest::WebServicePeer::State& s) {
        const char* logins[] = {"Orbital_Ana", "OrbitKeeper", "Orwell_7", "OreHauler", "Oriane"};
        for (int i = 0; i < 5; ++i) s.Accounts[6000 + i] = {6000 + i, logins[i], "", "", logins[i], "FR", "", "", true};
        s.Accounts[6001].PlaysThisGame = true;
    });
    std::int32_t danId = 0;
    {
        Other once(game, "Ferrostar");
        danId = once.Id();
    }
    GoOnline();
    services->Handler().Social().AddFriend(danId);
    ASSERT_TRUE(Pump([&] { return services->Handler().Social().IsFriend(danId); }));
    Other& bob = Join("TideRunner");
    Join("QuietMoss");
    Join("Lumen");
    for (const char* line :
         {"Anyone up for a five-seat game?", "Sure, give me a minute", "<b>markup</b> shows as typed"})
        bob.Chats->SendMessage(line, std::nullopt, nullptr, 0);
    ASSERT_TRUE(Pump([&] { return bob.Heard.size() >= 3; }));
    UI::ChatPage* page = UI::ChatPage::Build(canvas->GetTransform());
    page->InitializePage();
    // Four rows are the three players in the lobby and the friend who is offline.
    ASSERT_TRUE(Pump([&] { return page->Chat()->Messages().size() >= 3 && page->ChatUsers().size() == 4; }));
    page->Chat()->MessageInputField->SetText("Count me in");
    page->Chat()->OnSendMessageButtonTriggered();
    ASSERT_TRUE(Pump([&] { return page->Chat()->Messages().size() >= 4; }));
    shoot("hub-chat-page.png");
    page->ResetPage();
    // The page stays on the same canvas, so it is switched off to keep it out of the next
    // pictures.
    page->GetGameObject()->SetActive(false);

    engine::Image* window =
        engine::UiFactory::CreatePanel(canvas->GetTransform(), "Window", UI::UIDataSets::Color("Surface/Panel"), 10.f);
    engine::UiFactory::Place(window->GetRectTransform(), 420.f, 40.f, 440.f, 640.f);
    CommunityHubPlayersLists* players = CommunityHubPlayersLists::Build(window->GetTransform());
    players->GetGameObject()->SetActive(true);
    ASSERT_TRUE(Pump([&] { return players->QueuedUsers() == 0 && players->ChatUsers().size() == 4; }));
    shoot("hub-players.png");
    players->SearchFriendInCorvanePlayerButton->OnClick().Raise();
    players->FilterInputField->SetText("Or");
    // Setting the text from code does not end the edit as a player would, so the event is raised
    // by hand with the same text.
    players->FilterInputField->onEndEdit.Raise("Or");
    ASSERT_TRUE(Pump([&] { return players->RefreshCount() == 5; }));
    shoot("hub-players-search.png");
    // Closed only after the last picture, as the frames are drawn to this display.
    engine::Display::Close();
}

}  // namespace
}  // namespace hubtest
