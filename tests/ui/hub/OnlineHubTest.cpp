// A signed-in session of the hub with a second player on the loopback game server: the friend's presence coming
// online, lines exchanged in the lobby chat and in a game's chat through the hub's chat page, and the lobby
// count, each asserted on the widget tree and on what the peers received.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "OtherPlayer.h"
#include "support/PeerGameServer.h"
#include "app/LocalizationInterface.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "engine/ui/TextLayout.h"
#include "online/server/ServerTestSupport.h"
#include "online/services/LocalizedText.h"
#include "engine/render/Display.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/CommunityHubLayout.h"
#include "ui/hub/CommunityLeaderboard.h"
#include "ui/hub/HubContentPages.h"
#include "ui/hub/CommunityHubPage.h"
#include "ui/hub/ChatCodeButton.h"
#include "ui/hub/ChatSmileyButton.h"
#include "ui/hub/CommunityPlayersLists.h"
#include "ui/hub/GameChat.h"
#include "ui/hub/InGameChatPage.h"
#include "saves/UserGameData.h"
#include "ui/hub/GameChat.h"
#include "ui/hub/PresenceWidgets.h"
#include "ui/hub/kit/TableView.h"

namespace hubtest {
namespace {

namespace SS = CorvaneNet::Network::ScalableServer;
namespace async = com::quillory::async;

// What a rich-text label draws: its characters, sprites as {name}.
std::string Shown(const std::string& richText)
{
    // Each run adds either its text or, when it carries a sprite, the sprite's name in braces. A
    // smiley drawn as the sprite "smile" thus reads "{smile}", and tags that the parser took as
    // formatting leave no trace in the result. The colour and size passed in are only what the
    // parser needs to start with; neither is read back.
    std::string shown;
    for (const auto& run : engine::ParseRichText(richText, engine::Color::White(), 14.f))
        shown += run.sprite.empty() ? run.text : "{" + run.sprite + "}";
    return shown;
}

// Fixture state is shared by the helpers: GoOnline fills hub, StartBob fills bob and alsoPump, and
// Lines reads the rows of chat. GoOnline has to come before EnterLobby, which uses the signed-in
// services, and a test that wants lines from the other player calls StartBob and lets him enter
// the lobby first.
class OnlineHubTest : public HubTest {
protected:
    void TearDown() override
    {
        // The order matters. The alsoPump lambda reaches into bob through this fixture, so it goes
        // first. The hub was handed chat as a plain pointer, so its contents are removed before
        // chat is destroyed. Bob's client was made over the fixture's game server and ends before
        // the base class tears down. The hub is still null when a test stopped before launching
        // it.
        alsoPump = nullptr;
        if (hub) hub->RemoveAllContent();
        chat.reset();
        bob.reset();
        HubTest::TearDown();
    }
    void GoOnline()
    {
        // Both steps are skipped when already done, so a test may sign in and launch the hub
        // itself beforehand, as the chat page test does to see the page while still offline, and
        // then call this to connect.
        if (!gate->HasPrivateToken()) SignInSilently();
        if (!hub) hub = Launch();
        // Either callback sets done, but only the first one sets ok. A refused connection
        // therefore ends the wait at once and fails on the second assertion, while an unanswered
        // one fails on the first.
        bool ok = false, done = false;
        hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>(
            [&] { ok = done = true; }, [&] { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
        ASSERT_TRUE(ok);
    }
    void EnterLobby()
    {
        bool entered = false;
        // The callback captures a local by reference, so the wait below must see the answer before
        // the helper returns. It counts an answer of either kind; the callers check the effect of
        // being in the lobby by what the widgets show.
        services->Lobby().EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
        ASSERT_TRUE(Pump([&] { return entered; }));
    }
    void StartBob()
    {
        // The constructor of Other already signs the player in, but does not enter the lobby; each
        // test does that itself so it can wait on the moment.
        bob = std::make_unique<Other>(game, "bob");
        // Bob is a separate client with an event queue of his own. Updating it from alsoPump lets
        // his callbacks run while a test waits in Pump. The check for null covers the stretch
        // where a test has reset bob but not yet cleared the hook.
        alsoPump = [this] {
            if (bob) bob->Link.Events.Update();
        };
    }
    // The texts of the chat page's visible rows, top to bottom.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        // No controller means the chat page has not been built, which reads as no lines, so a wait
        // on Lines can start early.
        if (!chat->Controller()) return lines;
        TableView* table = chat->Controller()->_tableView.Get();
        // MaxIndex is itself a valid index, hence the inclusive bound. An index whose cell is
        // missing or of another kind fails the cast and is skipped. A row reads as name, colon and
        // text, such as "bob: gg".
        for (int i = 0; i <= table->MaxIndex(); ++i)
            if (auto* cell = dynamic_cast<ChatMessageCell*>(table->GetCellAtIndex(i)))
                lines.push_back(Shown(cell->name->GetText()) + ": " + Shown(cell->text->GetText()));
        return lines;
    }
    // Set from Launch and not deleted here; null until the hub is up.
    CommunityHub* hub = nullptr;
    // The fixture owns the page content and the hub only gets its address, so it has to stay alive
    // until the hub has dropped its contents.
    std::unique_ptr<ChatContent> chat = std::make_unique<ChatContent>();
    std::unique_ptr<Other> bob;
};

TEST_F(OnlineHubTest, AFriendComingOnlineShowsOnHisPresenceMark)
{
    // The mark needs bob's account id while he is offline. A first client signs in just to learn
    // it and is destroyed at the end of the inner scope; the later sign-in under the same login is
    // expected to bring the same id back.
    std::int32_t bobId = 0;
    {
        Other once(game, "bob");
        bobId = once.Id();
    }
    GoOnline();
    engine::GameObject* row = engine::UiFactory::CreateRect("FriendRow", canvas->GetTransform())->GetGameObject();
    PresenceUI* presence = PresenceUI::Build(row->GetTransform());
    // A global id is the account's own id. The seat test uses the local id instead, which is a
    // seat in the current game.
    presence->InitWithPlayerGlobalId(bobId);
    // Absent has to be seen first, so that the later Present is a change the mark followed and not
    // its starting state.
    ASSERT_TRUE(Pump([&] { return presence->Shown() == PresenceUI::Status::Absent; }));
    StartBob();
    bool entered = false;
    bob->Lobby->EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
    // Bob's own answer and the mark's change reach two different clients, so the wait takes both,
    // in whichever order they come.
    ASSERT_TRUE(Pump([&] { return entered && presence->Shown() == PresenceUI::Status::Present; }));
    // Each status has a child object of its own: Status3 is lit for Present and Status1 for
    // Absent. Checking one on and the other off shows that the mark swaps them and does not add
    // them up.
    EXPECT_TRUE(Find(row, "Status3")->GetActiveSelf());
    EXPECT_FALSE(Find(row, "Status1")->GetActiveSelf());
    // Destroying the client is how bob goes offline; the mark has to learn of it from the server
    // without being set up again.
    bob.reset();
    alsoPump = nullptr;
    ASSERT_TRUE(Pump([&] { return presence->Shown() == PresenceUI::Status::Absent; }));
    EXPECT_TRUE(Find(row, "Status1")->GetActiveSelf());
}

// A seat's mark in the current game: amber while its player is connected but elsewhere, green while he looks at
// the game, red once his client is gone.
TEST_F(OnlineHubTest, ASeatsPresenceMarkFollowsWhetherItsPlayerLooksAtTheGame)
{
    GoOnline();
    EnterLobby();
    StartBob();
    bool entered = false;
    bob->Lobby->EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
    ASSERT_TRUE(Pump([&] { return entered; }));
    // The game starts once bob takes its second seat.
    game.WithServer([](SolwendTest::PeerGameServer& server) { server.SetAutoStart(true); });
    // Filled only when the answer carries details, so a refused creation leaves it empty and the
    // wait below fails instead of going on with a made-up id.
    std::optional<std::int64_t> gameId;
    async::GameConfiguration configuration;
    configuration.set_max_players(2);
    // A game this program can read: one it cannot is given up as soon as the started list names it.
    QV_GameInfo settings(nullptr);
    // The record is what makes the game readable to this program: two seats in the player order,
    // matching the maximum of two players, and the bytes of a default set of game settings.
    Fennick::CorvaneModule::GameConfigurationData record;
    record.FirstPlayer = 1;
    record.PlayerOrder = {1, 2};
    record.GameInfoData = settings.GetGameInfoByteData().value_or("");
    configuration.set_data(SS::ServerConnectionHandler::EncodeGameConfigurationData(record));
    services->Lobby().CreateGame(configuration, "", [&](SS::LobbyWorkflow::Error, const async::GameDetails* details) {
        if (details) gameId = details->game_id();
    });
    ASSERT_TRUE(Pump([&] { return gameId.has_value(); }));
    bool joined = false;
    // Details are passed only for a join that worked, so the flag stays false on a refusal and the
    // wait reports it.
    bob->Lobby->JoinGame(*gameId, "",
                         [&](SS::LobbyWorkflow::Error, auto, const async::GameDetails* d) { joined = d != nullptr; });
    ASSERT_TRUE(Pump([&] { return joined; }));

    engine::GameObject* tab = engine::UiFactory::CreateRect("SeatTab", canvas->GetTransform())->GetGameObject();
    PresenceUI* mark = PresenceUI::Build(tab->GetTransform());
    // Local ids count seats from 0, while the game workflow below counts players from 1: seat 1
    // here and player 2 there are both bob.
    mark->InitWithPlayerLocalId(1);  // bob's, the second seat
    EXPECT_EQ(mark->Shown(), PresenceUI::Status::Unknown) << "nothing heard of the game yet";
    // The game's first presences are recorded: a mark set up afterwards shows them at once.
    services->Games().SwitchToGame(*gameId);
    // Present in the workflow's terms means that the player is connected. The mark is finer and
    // shows the same state as Away until he turns to the game.
    ASSERT_TRUE(Pump([&] { return services->Games().PlayerInGamePresence(2) == SS::GameWorkflow::Presence::present; }));
    // Setting the mark up again makes it read the recorded presence; its first setup came before
    // there was one.
    mark->InitWithPlayerLocalId(1);
    EXPECT_EQ(mark->Shown(), PresenceUI::Status::Away);
    // Bob's client runs the lobby and chat workflows, so the request that says he looks at the
    // game is sent directly on his connection.
    bob->Link.Connection().Requests().SendSwitchedToGameRequest(*gameId);
    // From here on the mark is not set up again: it has to follow both this change and the loss of
    // bob's client by itself.
    ASSERT_TRUE(Pump([&] { return mark->Shown() == PresenceUI::Status::Present; }));
    EXPECT_TRUE(Find(tab, "Status3")->GetActiveSelf());
    EXPECT_FALSE(Find(tab, "Status2")->GetActiveSelf());
    bob.reset();
    alsoPump = nullptr;
    ASSERT_TRUE(Pump([&] { return mark->Shown() == PresenceUI::Status::Absent; }));
    EXPECT_TRUE(Find(tab, "Status1")->GetActiveSelf());
}

TEST_F(OnlineHubTest, LinesAreExchangedInTheLobbyAndThenInAGameThroughTheHubChatPage)
{
    SignInSilently();
    hub = Launch();
    // No game id puts the page on the lobby's channel; a game id, as further down, puts it on that
    // game's.
    chat->Reset(std::nullopt);
    hub->AddContent(chat.get());
    // The page's controller is looked at only after the hub has run a little, since adding content
    // does not promise a built page in the same step.
    Step();
    Step();
    ASSERT_NE(chat->Controller(), nullptr);
    // The hub was launched before connecting precisely to catch this state, which is gone once the
    // lobby is entered.
    EXPECT_EQ(chat->Controller()->DisplayedContent(), ChatContentController::ContentType::Connecting);
    GoOnline();
    engine::GameObject* counter = engine::UiFactory::CreateRect("Counter", canvas->GetTransform())->GetGameObject();
    // The object stays inactive until its label is assigned, so the display first becomes active
    // with _text in place.
    counter->SetActive(false);
    auto* statistics = counter->AddComponent<ServerStatisticsDisplay>();
    statistics->_text = engine::UiFactory::CreateText(counter->GetTransform(), "x", 14);
    counter->SetActive(true);
    EXPECT_EQ(statistics->_text->GetText(), "") << "not in the lobby";
    EnterLobby();
    // The same page moves from Connecting to Chat by itself; it is neither reset nor added again
    // in between.
    EXPECT_EQ(chat->Controller()->DisplayedContent(), ChatContentController::ContentType::Chat);

    StartBob();
    bool entered = false;
    bob->Lobby->EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
    // Two players are expected in the list, the signed-in one and bob. Waiting on this client's
    // own list makes sure that the counter has had the data it needs.
    ASSERT_TRUE(Pump([&] { return entered && services->Lobby().LobbyPlayers().size() == 2; }));
    // The online layer's own text, from its documents.
    const std::string two = Orvo::Format(
        CorvaneNet::Foundation::Localization::LocalizedText::Text("ServerStatisticsDisplay.PlayersInLobby.Plural"), 2);
    ASSERT_TRUE(Pump([&] { return statistics->_text->GetText() == two; }));

    // No game id sends the line to the lobby. The text mixes markup and a smiley to show that the
    // first is left alone while the second is replaced.
    bob->Chats->SendMessage("hello <b>ada</b> :)", std::nullopt, nullptr, 0);
    // The chat's entry and the table's row are waited for one after the other, because the row may
    // be drawn in a later step than the entry arrives.
    ASSERT_TRUE(Pump([&] { return chat->GetChat()->EntriesCount() == 1; }));
    ASSERT_TRUE(Pump([&] { return Lines().size() == 1; }));
    // Shown would have swallowed the bold tags had they been taken as markup, so their presence
    // proves that the page escapes them. The smiley became a sprite followed by a space.
    EXPECT_EQ(Lines()[0], "bob: hello <b>ada</b> {smile} ") << "markup shows as typed";

    chat->Controller()->_inputField->SetText("hi bob");
    chat->Controller()->OnSendMessageButtonClicked();
    // The field empties as part of the send itself, without waiting for the server's echo.
    EXPECT_EQ(chat->Controller()->_inputField->GetText(), "");
    // The result is kept so that, on failure, the text built below can list what bob heard in
    // square brackets and what the page shows in braces.
    const bool bothSaw = Pump([&] { return bob->HeardLine("hi bob") && Lines().size() == 2; });
    std::string seen;
    for (const auto& e : bob->Heard) seen += "[" + e.Text + "]";
    for (const auto& l : Lines()) seen += "{" + l + "}";
    ASSERT_TRUE(bothSaw) << seen << " entries " << chat->GetChat()->EntriesCount();
    // A lobby line arrives with game id 0, though it was sent without any id.
    EXPECT_EQ(bob->HeardLine("hi bob")->GameId, 0);
    const std::size_t heard = bob->Heard.size();
    chat->Controller()->_inputField->SetText("   ");
    chat->Controller()->OnSendMessageButtonClicked();
    // Nothing can be waited for when nothing should happen, so the test gives a wrongly sent line
    // a fixed time to arrive and then compares the count taken before.
    PumpFor(0.1);
    EXPECT_EQ(bob->Heard.size(), heard) << "blanks are not sent";

    // The smiley button and a premade sentence's button reach the chat through their notifications; each is a
    // line of its own on the server, the sentence as its code.
    ChatSmileyButton::Build(canvas->GetTransform(), ":D")->Send();
    // Bob hears the raw ":D": the text travels as typed, and turning it into a picture is left to
    // whoever displays it.
    ASSERT_TRUE(Pump([&] { return bob->HeardLine(":D") != nullptr; }));
    const auto& sentences = ChatContentController::PremadeSentences().datas;
    ASSERT_FALSE(sentences.empty());
    ChatCodeButton* sentence = ChatCodeButton::Build(canvas->GetTransform());
    sentence->SetData(sentences.front());
    sentence->Send();
    std::string sentTexts;
    // Searches everything the server has received for a chat request with the sentence's code. The
    // list of texts and codes is rebuilt at each try, so a failure prints the state of the last
    // one.
    auto codeSent = [&] {
        sentTexts.clear();
        for (const auto& r : game.ReceivedPackets())
            if (r.packet.payload().has_multicast_chat_request()) {
                const auto& request = r.packet.payload().multicast_chat_request();
                sentTexts += "[" + request.text() + "|" + std::to_string(request.code()) + "]";
                if (request.code() == sentences.front().Code) return true;
            }
        return false;
    };
    ASSERT_TRUE(Pump(codeSent)) << sentTexts;

    // A typing rewrite leaves the caret after the rewritten part, also when typed in the middle of the line.
    struct Smiles : SS::Chat::Interpreter {
        // Replaces each ":)" in turn, always searching from the start. The loop ends because
        // "(smile)" holds no ":)" and cannot form one with its neighbours, so each pass leaves one
        // fewer.
        std::string InterpretTyping(const std::string& message) override
        {
            std::string out = message;
            for (std::size_t at = out.find(":)"); at != std::string::npos; at = out.find(":)"))
                out.replace(at, 2, "(smile)");
            return out;
        }
    } smiles;
    // The chat gets the address of a local, so it is unregistered again below while the object
    // still exists.
    chat->GetChat()->RegisterTypingInterpreter(&smiles);
    engine::InputField* field = chat->Controller()->_inputField.Get();
    field->SetText("ab");
    // The caret stands between a and b. Typing ":" and ")" gives "a:)b" with the caret at 3, which
    // is rewritten to "a(smile)b". The replacement is 7 characters long and starts at 1, so the
    // caret belongs at 8. The "!" then shows that typing goes on from there and not from the old
    // position or the end of the line.
    field->SetCaretPosition(1);
    field->Insert(":");
    field->Insert(")");
    EXPECT_EQ(field->GetText(), "a(smile)b");
    EXPECT_EQ(field->GetCaretPosition(), 8u);
    field->Insert("!");
    EXPECT_EQ(field->GetText(), "a(smile)!b");
    chat->GetChat()->UnregisterTypingInterpreter(&smiles);
    field->SetText("");

    std::optional<std::int64_t> gameId;
    async::GameConfiguration configuration;
    // Only the game's id matters in this test, as the name of a chat channel, so no settings are
    // put into the configuration.
    configuration.set_max_players(2);
    services->Lobby().CreateGame(configuration, "", [&](SS::LobbyWorkflow::Error, const async::GameDetails* details) {
        if (details) gameId = details->game_id();
    });
    ASSERT_TRUE(Pump([&] { return gameId.has_value(); }));
    bool joined = false;
    bob->Lobby->JoinGame(*gameId, "",
                         [&](SS::LobbyWorkflow::Error, auto, const async::GameDetails* d) { joined = d != nullptr; });
    ASSERT_TRUE(Pump([&] { return joined; }));
    // The page stays in the hub and changes channel: cleaned of the lobby first, then reset to the
    // game.
    chat->Clean();
    chat->Reset(*gameId);
    EXPECT_EQ(chat->Controller()->DisplayedContent(), ChatContentController::ContentType::Chat);
    EXPECT_EQ(chat->Controller()->_title->GetText(), LocalizationInterface::GetLocalizedText("Hub.Chat.GameTitle"));
    // The lobby's lines must leave the table before the game's can be counted.
    ASSERT_TRUE(Pump([&] { return Lines().empty(); }));
    bob->Chats->SendMessage("gg", *gameId, nullptr, 0);
    // Sent after the game's line on purpose. Once "gg" shows, the short extra run gives this one
    // time to turn up in the wrong chat.
    bob->Chats->SendMessage("lobby again", std::nullopt, nullptr, 0);
    ASSERT_TRUE(Pump([&] { return Lines().size() == 1; }));
    PumpFor(0.1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"bob: gg"}) << "the game chat takes its own game's lines only";
    chat->Controller()->_inputField->SetText("well played");
    chat->Controller()->OnSendMessageButtonClicked();
    ASSERT_TRUE(Pump([&] { return bob->HeardLine("well played") != nullptr; }));
    EXPECT_EQ(bob->HeardLine("well played")->GameId, *gameId);
    // Counted on the server's side: "gg" and "well played" carry the game's id, while "lobby
    // again" and the earlier lobby lines do not, which leaves 2.
    int gameLines = 0;
    for (const auto& r : game.ReceivedPackets())
        if (r.packet.payload().has_multicast_chat_request() &&
            r.packet.payload().multicast_chat_request().game_id() == *gameId)
            ++gameLines;
    EXPECT_EQ(gameLines, 2) << "bob's line and ours reached the server in the game's channel";
}

TEST_F(OnlineHubTest, TheInGameChatCountsLinesAsNewUntilAShowHasReadThemAndSavesTheTimesReadWhenHidden)
{
    GoOnline();
    EnterLobby();
    StartBob();
    bool entered = false;
    bob->Lobby->EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
    ASSERT_TRUE(Pump([&] { return entered; }));
    std::optional<std::int64_t> gameId;
    async::GameConfiguration configuration;
    configuration.set_max_players(2);
    services->Lobby().CreateGame(configuration, "", [&](SS::LobbyWorkflow::Error, const async::GameDetails* details) {
        if (details) gameId = details->game_id();
    });
    ASSERT_TRUE(Pump([&] { return gameId.has_value(); }));
    bool joined = false;
    bob->Lobby->JoinGame(*gameId, "",
                         [&](SS::LobbyWorkflow::Error, auto, const async::GameDetails* d) { joined = d != nullptr; });
    ASSERT_TRUE(Pump([&] { return joined; }));
    bob->Chats->SendMessage("before the chat was opened", *gameId, nullptr, 0);
    // Gives the line time to reach the server, so that it is already history when the page asks
    // for it.
    PumpFor(0.2);
    // The page is not told which game to follow; FollowCurrentGame takes it from here, so this has
    // to come first.
    services->Handler().SetCurrentGame(nullptr, *gameId);

    // The page as the game loads it, hidden; the HUD's button puts it on the game's channel.
    UI::InGameChatPage* page = UI::InGameChatPage::Build(canvas->GetTransform());
    // The two counters follow different events. fresh counts the controller's new lines, whether
    // the page is in view or not; unread counts what the page raises, for a new line while hidden
    // and at each show. In the steps below fresh goes 1, 2, 3 while unread goes 1, 2, 2, 3.
    int unread = 0, fresh = 0;
    page->OnUnreadMessageReceive.Subscribe([&] { ++unread; });
    CorvaneNet::UserInterface::ChatController* controller = page->ChatController();
    ASSERT_NE(controller, nullptr);
    // Subscribed before the page follows the game, since the history's line raises the event as
    // soon as it arrives.
    controller->OnNewMessageReceived.Subscribe([&] { ++fresh; });
    Step();
    page->FollowCurrentGame();
    ASSERT_TRUE(Pump([&] { return fresh == 1; })) << "the game's history: a line never read is new";
    EXPECT_EQ(unread, 1) << "and the page, out of view, tells of it";

    // Shown, it displays the line; a line that comes in view is new for the button but not unread for the page.
    page->ShowChat(true);
    EXPECT_EQ(unread, 2) << "raised at each show";
    // The line was held back while the page was hidden and moves to the displayed messages now
    // that it is shown.
    ASSERT_TRUE(Pump([&] { return controller->Messages().size() == 1; }));
    bob->Chats->SendMessage("while you look", *gameId, nullptr, 0);
    ASSERT_TRUE(Pump([&] { return controller->Messages().size() == 2; }));
    EXPECT_EQ(fresh, 2);
    EXPECT_EQ(unread, 2);
    page->ShowChat(false);
    const auto none = Fennick::SaveModule::UserGameData::LoadLocal();
    // Either no local save at all or a save without a time for this game will do.
    EXPECT_TRUE(!none || !none->FindGameDateTime(*gameId))
        << "the first show read nothing: no line was displayed before it";
    controller->MessageInputField->SetText("mine");
    controller->OnSendMessageButtonTriggered();
    // A line sent while the page is hidden waits in the queue, like a received one.
    ASSERT_TRUE(Pump([&] { return controller->QueuedMessages() == 1; }));
    EXPECT_EQ(fresh, 2) << "the user's own line is not new";
    PumpFor(1.2);  // times are kept to the second
    bob->Chats->SendMessage("while hidden", *gameId, nullptr, 0);
    // This line comes in a later second than "mine", so its time cannot be mistaken for that of a
    // line already read.
    ASSERT_TRUE(Pump([&] { return fresh == 3; }));
    EXPECT_EQ(unread, 3);

    // The next show reads the two lines displayed before it; hiding saves their time.
    page->ShowChat(true);
    // Four in all: the two displayed during the first show and the two queued since.
    ASSERT_TRUE(Pump([&] { return controller->Messages().size() == 4; }));
    page->ShowChat(false);
    const auto saved = Fennick::SaveModule::UserGameData::LoadLocal();
    ASSERT_TRUE(saved && saved->FindGameDateTime(*gameId)) << "the time of the last line read is on disk";

    // A resynchronised game asks for its history again: the lines read light nothing, the others do.
    fresh = 0;
    page->Refresh();
    // All four lines come back as history. The first two were displayed before the last show and
    // count as read, "mine" is the user's own, and "while hidden" is left as the only new one.
    ASSERT_TRUE(Pump([&] { return controller->QueuedMessages() == 4; }));
    // Leaves room for a second event, which would make the count below wrong.
    PumpFor(0.2);
    EXPECT_EQ(fresh, 1) << "only the line that came while hidden, displayed after the last show";
    // The event handlers hold references to the local counters, so the page is destroyed at once,
    // before the test body ends.
    engine::Object::DestroyImmediate(page->GetGameObject());
}

TEST_F(OnlineHubTest, TheCommunityPanelStartsClosedOnTheChatTabFollowsTheLobbyAndClosesOnBack)
{
    GoOnline();
    EnterLobby();
    UI::CommunityHubPage* page = UI::CommunityHubPage::Build(canvas->GetTransform());
    Step();
    EXPECT_EQ(page->DisplayState(), UI::CommunityHubPage::EDisplayState::Hidden);
    EXPECT_EQ(page->DisplayContent(), UI::CommunityHubPage::EDisplayContent::Chat);
    // The two buttons take turns: the one that opens the panel shows while it is closed, and the
    // other is hidden.
    EXPECT_TRUE(page->ShowCommunityHubButton->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(page->HideCommunityHubButton->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(page->ChatContent->GetActiveSelf());
    EXPECT_FALSE(page->PlayersContent->GetActiveSelf());
    EXPECT_FALSE(page->LeaderboardContent->GetActiveSelf());

    page->ShowCommunityHubButton->OnClick().Raise();
    EXPECT_EQ(page->DisplayState(), UI::CommunityHubPage::EDisplayState::Shown);
    StartBob();
    bool entered = false;
    bob->Lobby->EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
    // Bob's answer alone is not enough: the count below is read from this client's own list, which
    // must know him first.
    ASSERT_TRUE(Pump([&] { return entered && services->Handler().Social().GetLobbyPlayer(bob->Id()) != nullptr; }));
    auto* chatView = page->ChatContent->GetComponent<UI::CommunityHubChat>();
    // The expected text is taken from the list and not written as a fixed number, so the label is
    // checked against the data it stands for.
    const std::string count = std::to_string(services->Handler().Social().LobbyPlayerList().size());
    ASSERT_TRUE(Pump([&] { return chatView->OnlinePlayerCountText->GetText() == count; }));
    bob->Chats->SendMessage("hi all", std::nullopt, nullptr, 0);
    ASSERT_TRUE(Pump([&] { return chatView->ChatController->ChatEntriesCount() >= 1; }));

    page->PlayersTabButton->OnClick().Raise();
    // The chosen colour is noted after the first click. The second must neither switch the tab off
    // nor tint it anew.
    const engine::Color chosen = page->PlayersTabButton->colors.normalColor;
    page->PlayersTabButton->OnClick().Raise();
    EXPECT_EQ(page->PlayersTabButton->colors.normalColor.r, chosen.r) << "choosing the tab again changes nothing";
    EXPECT_TRUE(page->PlayersContent->GetActiveSelf());
    EXPECT_FALSE(page->ChatContent->GetActiveSelf());
    // The argument makes the search take in inactive objects too.
    auto* players = page->PlayersContent->GetComponentInChildren<CommunityHubPlayersLists>(true);
    ASSERT_NE(players, nullptr);
    // Rows that are gone or switched off are passed over, so this is what a user would read on the
    // tab.
    auto shownNames = [&] {
        std::vector<std::string> names;
        for (const auto& row : players->ChatUsers())
            if (row && row->GetGameObject()->GetActiveSelf()) names.push_back(row->playerName->GetText());
        return names;
    };
    // One name only: the signed-in player is in the lobby as well but gets no row.
    ASSERT_TRUE(Pump([&] { return shownNames().size() == 1; }));
    EXPECT_EQ(shownNames()[0], "bob");

    // True tells the caller that the key was used to close the panel; once closed, the same call
    // returns false.
    EXPECT_TRUE(page->OnBackButtonClick());
    EXPECT_EQ(page->DisplayState(), UI::CommunityHubPage::EDisplayState::Hidden);
    EXPECT_FALSE(page->OnBackButtonClick()) << "a closed panel leaves the back key alone";
    UI::CommunityHubPage::HideCommunityHub();
    engine::Object::DestroyImmediate(page->GetGameObject());
}

// Pictures of the hub for the review, drawn offscreen at 1280x720 into $SOLWEND_SHOTS_DIR (else the test folder):
// the sign-in pop-up, the docked hub on the account and chat tabs, the hub over the whole screen, the
// leaderboard and a profile.
TEST_F(OnlineHubTest, PicturesOfTheHubAreDrawnOffscreen)
{
    const std::filesystem::path shots = SolwendTest::PicturesFolder("hub-shots");
    ASSERT_TRUE(OpenPicturesDisplay());
    LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    auto shoot = [&](const std::string& name) {
        // Time passes before the picture is taken so that layout and animations can settle. Nobody
        // compares the pictures here; the count of draw commands only makes an almost empty frame
        // fail.
        driver->StepSeconds(0.6);
        SolwendTest::SaveFramePicture(shots / name);
        EXPECT_GT(engine::Display::LastDrawList().Commands().size(), 10u);
    };
    // The game behind the hub: a panel that the layout fits into the area left to the game.
    engine::Image* gameArea = engine::UiFactory::CreatePanel(canvas->GetTransform(), "Game",
                                                             UI::UIDataSets::Color("Surface/Background"), 0.f);
    gameArea->GetRectTransform()->Stretch();
    engine::UiFactory::CreateText(gameArea->GetRectTransform(), "Game", 28, UI::UIDataSets::Color("Text/Secondary"),
                                  engine::TextAnchor::MiddleCenter)
        ->GetRectTransform()
        ->Stretch();

    bool answered = false;
    gate->GetPrivateAccessToken(false, [&](auto) { answered = true; });
    // The request for a token brings up the sign-in pop-up, and the callback fires only when the
    // user is through with it.
    ASSERT_TRUE(Pump([] { return SSO::SSOManager::Current() != nullptr; }));
    SSO::SSOManager* sso = SSO::SSOManager::Current();
    // The pop-up is walked through as a user would: has an account, login, password. The password
    // panel is waited for, as it appears only after the login has been dealt with.
    sso->DoYouHaveAnAccountPanel_Yes();
    sso->loginPanel->_ui.inputField->SetText("AdaLove");
    sso->LoginPanel_Yes();
    ASSERT_TRUE(Pump([&] { return sso->VisiblePanel() == sso->passwordPanel.Get(); }));
    sso->passwordPanel->_ui.inputField->SetText("correct horse");
    shoot("hub-signin.png");
    sso->PasswordPanel_Yes();
    // Three things end the sign-in: the token request is answered, the pop-up is gone and the
    // account's details are there.
    ASSERT_TRUE(Pump([&] { return answered && SSO::SSOManager::Current() == nullptr && gate->UserDetails(); }));

    GoOnline();
    // Only possible now, since the hub was launched by GoOnline just above.
    hub->AddTransformToAutoLayout(gameArea->GetRectTransform());
    EnterLobby();
    StartBob();
    bool entered = false;
    bob->Lobby->EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
    ASSERT_TRUE(Pump([&] { return entered; }));
    chat->Reset(std::nullopt);
    // A local whose address goes to the hub, so the hub's contents are removed further down,
    // before it goes out of scope.
    UserAccountContent account;
    hub->AddContent(chat.get());
    hub->AddContent(&account);
    for (const char* line :
         {"Anyone up for a five-seat game?", "Sure, give me a minute :)", "<b>markup</b> shows as typed"})
        bob->Chats->SendMessage(line, std::nullopt, nullptr, 0);
    // All of bob's lines are in before the user's own is sent, so it comes fourth in the picture.
    ASSERT_TRUE(Pump([&] { return Lines().size() == 3; }));
    chat->Controller()->_inputField->SetText("Count me in");
    chat->Controller()->OnSendMessageButtonClicked();
    ASSERT_TRUE(Pump([&] { return Lines().size() == 4; }));
    shoot("hub-docked-chat.png");
    hub->GetCommunityHubLayout()->SelectTabContent(&account);
    shoot("hub-docked-account.png");

    // Changing the mode makes the hub build its pages anew, so the chat is selected again and its
    // lines are waited for instead of taken for granted.
    DisplayPreferences::Current().SetInterfaceDisplayMode(DisplayPreferences::DisplayMode::Small);
    driver->Step(3);
    hub->GetCommunityHubLayout()->SelectTabContent(chat.get());
    ASSERT_TRUE(Pump([&] { return Lines().size() == 4; })) << "a new page for the mode shows the chat's history";
    shoot("hub-full.png");
    // Undoes the forced mode, so that it does not stay stored for what runs later.
    DisplayPreferences::Current().ClearStoredDisplayMode();
    hub->RemoveAllContent();
    driver->Step(3);

    // Seven ranks, worked out from the index: the entry at 2 has 50 games, a score of 2220 and
    // rank 3. It alone gets id 1001; the others count up from 3000.
    service.With([&](SolwendTest::WebServicePeer::State& st) {
        const char* names[] = {"Orbital_Ana", "TideRunner", "AdaLove", "bob", "QuietMoss", "Ferrostar", "Lumen"};
        for (int i = 0; i < 7; ++i)
            st.Ranks.push_back({{"id", i == 2 ? 1001 : 3000 + i},
                                {"name", names[i]},
                                {"nbgames", 60 - 5 * i},
                                {"karma", 60},
                                {"score", 2400 - 90 * i},
                                {"rank", i + 1}});
    });
    engine::Image* window =
        engine::UiFactory::CreatePanel(canvas->GetTransform(), "Window", UI::UIDataSets::Color("Surface/Panel"), 10.f);
    // Centred on the 1280x720 frame: 360 is left on either side of a width of 560, and 60 above
    // and below a height of 600.
    engine::UiFactory::Place(window->GetRectTransform(), 360.f, 60.f, 560.f, 600.f);
    CommunityHubLeaderboard* board = CommunityHubLeaderboard::Build(window->GetTransform());
    // The rows may be there before the board has finished its batch, so both are waited for.
    ASSERT_TRUE(Pump([&] { return board->Rows().size() == 6 && !board->IsBatchRunning(); }));
    shoot("hub-leaderboard.png");
    // The profile is built into the same window, so the board makes room for it.
    board->GetGameObject()->SetActive(false);
    PlayerProfileComponent* profile = PlayerProfileComponent::Build(window->GetTransform());
    // The profile is filled from a record written here and does not depend on the ranks served
    // above.
    profile->ConfigurePlayer(PlayerProfileComponent::RankRecord(bob->Id(), "bob", 34, 6, 45, 1910, std::nullopt), false,
                             "", "", -1);
    shoot("hub-profile.png");
    // The widgets and the local account page leave the hub while the display is still open.
    hub->RemoveAllContent();
    engine::Display::Close();
}

}  // namespace
}  // namespace hubtest
