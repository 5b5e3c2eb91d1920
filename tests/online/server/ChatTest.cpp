// Chat: the chat model's entry list and sending, the interpreters, and two clients chatting in the lobby and in a
// game through the loopback game server, with markup in names and lines shown as typed.
#include <gtest/gtest.h>

#include "app/NotificationCenter.h"
#include "engine/ui/TextLayout.h"
#include "online/server/Chat.h"
#include "online/server/ChatDisplayInterpreters.h"
#include "online/server/CodeInterpreter.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/SignedInClient.h"
#include "online/server/SmileyInterpreter.h"
#include "online/server/WhisperInterpreter.h"

namespace {

using namespace SolwendTest;
namespace chat = CorvaneNet::Network::ScalableServer::Chat;
using chat::ChatEntry;
using chat::ChatEntryReceivedNotification;
using chat::ChatHistoryReceivedNotification;
using chat::CodeInterpreter;
using chat::DateInterpreter;
using chat::Interpreter;
using chat::PseudoInterpreter;
using chat::SmileyData;
using chat::SmileyInterpreter;
using chat::StyleInterpreter;
using chat::WhisperInterpreter;
using ChatPanel = chat::Chat;
using CorvaneNet::Foundation::Notification;
using CorvaneNet::Foundation::NotificationCenter;
namespace async = com::quillory::async;

// Wraps the key in brackets, so an expected text shows both that it went through localization and
// which key was asked for: "Chat.Whisper.Main" becomes "[Chat.Whisper.Main]".
std::string Localize(const std::string& key) { return "[" + key + "]"; }

// What a rich-text label draws for the text: its characters, with each sprite as {name}.
std::string Shown(const std::string& richText)
{
    std::string shown;
    // Only the text and the sprite name of a run are read, so the colour and size passed here do
    // not affect the result. Markup that takes effect disappears from it, while markup that was
    // neutralized stays as characters; the tests tell the two apart this way.
    for (const auto& run : engine::ParseRichText(richText, engine::Color::White(), 14.f))
        shown += run.sprite.empty() ? run.text : "{" + run.sprite + "}";
    return shown;
}

// Two spellings share one sprite, and "<3" contains the character that also opens a tag, so
// replacing smileys and escaping markup have to work together.
SmileyData Smileys()
{
    SmileyData data;
    data.datas.push_back({{":)", ":-)"}, "smile"});
    data.datas.push_back({{"<3"}, "heart"});
    return data;
}

// The interpreters of a chat panel, in the panel's order.
struct Panel {
    CodeInterpreter Code{Localize};
    WhisperInterpreter Whisper{Localize};
    SmileyInterpreter Smiley{Smileys()};
    PseudoInterpreter Pseudo{Localize};
    DateInterpreter Date;
    StyleInterpreter Style;
    // The pointers lead to the members above, so a copied Panel would still point at the
    // interpreters of the one it was copied from. The order is part of what the tests check,
    // because each interpreter works on what the one before it left in the entry.
    std::vector<Interpreter*> All{&Code, &Whisper, &Smiley, &Pseudo, &Date, &Style};
    void Attach(ChatPanel& chat)
    {
        // The chat is given pointers, so a Panel attached to both a lobby chat and a game chat
        // shares its interpreters, with whatever they have learnt, between the two.
        for (Interpreter* interpreter : All) chat.RegisterInterpreter(interpreter);
    }
};

// One signed-in client of the peer's game server with the chat and lobby workflows.
struct ChatClient : SignedInClient {
    ChatClient(GameServerPeer& peer, const std::string& login) : SignedInClient(peer, login, ClientWorkflows::Chat)
    {
        // Signing in is part of construction, so the peer must be told how to answer logins before
        // a ChatClient is made. A constructor cannot use ASSERT_TRUE, which returns from the
        // function, so a failed login is reported and the test runs on.
        EXPECT_TRUE(SignIn());
    }
};

// A client of a scripted peer whose pushes the test writes.
struct Pushed {
    GameServerPeer Peer;
    NotificationCenter Notifications;
    std::unique_ptr<ChatClient> Me;
    std::unique_ptr<ChatPanel> Lobby;
    int Posted = 0, Histories = 0;

    Pushed()
    {
        // This has to come before the client is made, whose constructor already logs in and waits
        // for the answer.
        Peer.ConfirmLogins(4242, "ada", 7);
        Me = std::make_unique<ChatClient>(Peer, "ada");
        Lobby = std::make_unique<ChatPanel>(*Me->Chats, std::nullopt, Notifications);
        // The last argument limits the observer to notifications of the lobby chat. A game chat
        // posting to the same center leaves both counters alone, which the test on separate games
        // relies on.
        Notifications.AddObserver(
            this, ChatEntryReceivedNotification::Identifier, [this](const Notification&) { ++Posted; }, Lobby.get());
        Notifications.AddObserver(
            this, ChatHistoryReceivedNotification::Identifier, [this](const Notification&) { ++Histories; },
            Lobby.get());
    }
    ~Pushed()
    {
        // The chat was built on the client's Chats object, so it goes before the client does.
        Lobby.reset();
        Me.reset();
    }
    // Pushes one chat line as the server would, from a player named after the id: 20 gives "p20".
    // For a lobby line it returns once the chat has posted the entry. A game line is not waited
    // for, since Posted counts the lobby chat alone, so it may still be on its way on return.
    void Line(const std::string& text, std::int32_t code = 0, std::int32_t from = 20, std::int64_t game = 0)
    {
        async::ClientChatRequest line;
        line.set_game_id(game);
        line.set_text(text);
        line.set_code(code);
        line.mutable_sender()->set_name("p" + std::to_string(from));
        line.mutable_sender()->set_w_w_w_id(from);
        // Taken before the send, so that the wait is for one more entry than there was, whatever
        // earlier lines have added.
        const int before = Posted;
        // The message is moved away here, which is why the check below reads the parameter and not
        // the message's game id.
        Peer.Send(online::protocol::MakePacket(std::move(line)));
        if (game == 0) {
            EXPECT_TRUE(Me->Link.PumpUntil([&] { return Posted > before; }));
        }
    }
    // Pushes a whole history in the order given, oldest first in the tests. As with Line, a lobby
    // history is waited for through its notification, which comes for an empty one too, and a game
    // history is not.
    void History(const std::vector<std::pair<std::string, std::int32_t>>& lines, std::int64_t game = 0)
    {
        async::ClientChatHistoryRequest history;
        history.set_game_id(game);
        for (const auto& [text, code] : lines) {
            auto* entry = history.add_entry();
            entry->set_from("old");
            entry->set_text(text);
            entry->set_player_id(30);
            entry->set_code(code);
            entry->set_timestamp(1'600'000'000'000);
        }
        const int before = Histories;
        Peer.Send(online::protocol::MakePacket(std::move(history)));
        if (game == 0) {
            EXPECT_TRUE(Me->Link.PumpUntil([&] { return Histories > before; }));
        }
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        // Entries run from newest to oldest, so the front of the result is the latest line.
        for (const auto& entry : Lobby->Entries()) texts.push_back(entry.Text);
        return texts;
    }
};

TEST(ChatModel, KeepsTheNewestFiftyAndRebuildsHistoriesBehindItsSystemLines)
{
    Pushed chat;
    for (int i = 1; i <= 51; ++i) chat.Line("line " + std::to_string(i));
    ASSERT_EQ(chat.Lobby->EntriesCount(), 50u);
    EXPECT_EQ(chat.Lobby->EntryAtIndex(0).Text, "line 51");
    EXPECT_EQ(chat.Lobby->EntryAtIndex(49).Text, "line 2");

    chat.Line("welcome", 9);
    std::vector<std::pair<std::string, std::int32_t>> sixty;
    for (int i = 1; i <= 60; ++i) sixty.push_back({"old " + std::to_string(i), 0});
    // The history replaces the players' lines and is put in front of the system line, which makes
    // 61 entries. Cutting to 50 from the old end drops "welcome" and "old 1" to "old 10". Index i
    // then holds "old 60 - i", so index 49 is "old 11".
    chat.History(sixty);
    ASSERT_EQ(chat.Lobby->EntriesCount(), 50u);
    EXPECT_EQ(chat.Lobby->EntryAtIndex(0).Text, "old 60");
    EXPECT_EQ(chat.Lobby->EntryAtIndex(48).Text, "old 12");
    EXPECT_EQ(chat.Lobby->EntryAtIndex(49).Text, "old 11") << "the system line went first";

    chat.Line("welcome", 9);
    // This time "welcome" is the newest of 50 entries, and the empty history takes the other 49
    // away.
    chat.History({});
    EXPECT_EQ(chat.Texts(), std::vector<std::string>{"welcome"}) << "an empty history clears the players' lines";
    EXPECT_EQ(chat.Histories, 2);
}

TEST(ChatModel, TakesOnlyTheLinesOfItsOwnGame)
{
    Pushed chat;
    // Both chats use the same client and the same notification center. Only the second argument
    // sets them apart: a game id here, std::nullopt for the lobby.
    ChatPanel game(*chat.Me->Chats, 5001, chat.Notifications);
    chat.History({{"game history", 0}}, 5001);
    chat.Line("in the game", 0, 20, 5001);
    // The lobby line goes last on purpose. Its wait pumps the link, and the two game pushes sent
    // before it on the same link are dispatched on the way, so the counts below need no wait of
    // their own.
    chat.Line("in the lobby");
    EXPECT_EQ(chat.Texts(), std::vector<std::string>{"in the lobby"});
    ASSERT_EQ(game.EntriesCount(), 2u);
    EXPECT_EQ(game.EntryAtIndex(0).Text, "in the game");
    EXPECT_EQ(game.EntryAtIndex(1).Text, "game history");
    EXPECT_EQ(chat.Histories, 0);
}

TEST(ChatModel, FlagsBuddiesAndTheUsersOwnLines)
{
    Pushed chat;
    const std::int32_t me = chat.Me->Id();
    // Pushed first, so the user's own line ends up at index 1 and the other player's at index 0.
    chat.Line("mine", 0, me);
    chat.Line("theirs", 0, 20);
    EXPECT_TRUE(chat.Lobby->EntryAtIndex(1).IsFromMe);
    EXPECT_FALSE(chat.Lobby->EntryAtIndex(0).IsBuddy);

    com::quillory::Player buddy, self;
    buddy.set_w_w_w_id(20);
    self.set_w_w_w_id(me);
    // A new buddy list also goes over the entries already there, and the change is posted as a
    // history, which takes Histories from 0 to 1.
    chat.Lobby->SetBuddies(std::vector<com::quillory::Player>{buddy, self});
    EXPECT_TRUE(chat.Lobby->EntryAtIndex(0).IsBuddy);
    EXPECT_TRUE(chat.Lobby->EntryAtIndex(1).IsBuddy) << "a later buddy list flags the user's line as well";
    EXPECT_EQ(chat.Histories, 1);
    // A newly built vector with the same players, so the lists are compared by content.
    chat.Lobby->SetBuddies(std::vector<com::quillory::Player>{buddy, self});
    EXPECT_EQ(chat.Histories, 1) << "the same buddies post nothing";
    chat.Lobby->SetBuddies(std::nullopt);
    EXPECT_FALSE(chat.Lobby->EntryAtIndex(0).IsBuddy);
    EXPECT_EQ(chat.Histories, 2);

    // A blocked line is the sender's alone to see.
    for (std::int32_t from : {20, me}) {
        async::ClientChatBlockedRequest blocked;
        blocked.set_text("blocked from " + std::to_string(from));
        blocked.mutable_sender()->set_w_w_w_id(from);
        // The line blocked from player 20 is sent first and the user's own second. Only the second
        // may be added, giving three entries with the two from before.
        chat.Peer.Send(online::protocol::MakePacket(std::move(blocked)));
    }
    EXPECT_TRUE(chat.Me->Link.PumpUntil([&] { return chat.Lobby->EntriesCount() == 3; }));
    // If both blocked lines were taken, the wait above could end on the first of them. The extra
    // pumping lets the other one arrive and raise the count to 4.
    chat.Me->Link.PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(chat.Texts().front(), "blocked from " + std::to_string(me));
    EXPECT_EQ(chat.Lobby->EntriesCount(), 3u);
}

TEST(ChatModel, SendsThroughTheSendingInterpretersAndCutsTo512Utf16Units)
{
    Pushed chat;
    Panel panel;
    // The interpreters are attached before p20's line comes in, so the whisper interpreter meets
    // the name before "/p20" is typed.
    panel.Attach(*chat.Lobby);
    chat.Line("hello", 0, 20);                     // p20 becomes a name to whisper to
    const std::string emoji = "\xF0\x9F\x98\x80";  // one code point, two UTF-16 units
    struct Case {
        const char* Name;
        std::string Typed;
        std::int32_t Code;
        std::string Text;
        std::vector<std::int32_t> Recipients;
    };
    // The third case is 511 + 2 = 513 units. A plain cut at 512 would leave half of the surrogate
    // pair, so the whole emoji goes and 511 units are sent. A whisper loses the command and the
    // name but keeps the space after it, hence " two words".
    const std::vector<Case> cases = {
        {"a plain line goes to everybody", "<b>hi</b> :)", 0, "<b>hi</b> :)", {}},
        {"600 units are cut to 512", std::string(600, 'x'), 0, std::string(512, 'x'), {}},
        {"a pair is not split", std::string(511, 'x') + emoji, 0, std::string(511, 'x'), {}},
        {"a whisper to a name seen", "/p20 two words", 0, " two words", {20}},
        {"a whisper without text", "/p20", 0, "", {20}},
        {"an unknown name goes to everybody as typed", "/nobody hi", 0, "/nobody hi", {}},
        {"a code is sent as its sentence", "CodeSystem 6", 6, "[Chat.AdministrativeMessage.Help.help]", {}},
        {"an unknown code keeps the text", "CodeSystem 7", 7, "CodeSystem 7", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The peer keeps the packets of the earlier cases, so the search starts at the count from
        // before this send.
        const std::size_t before = chat.Peer.ReceivedPackets().size();
        chat.Lobby->SendMessage(test.Typed, 0, test.Code);
        // The heartbeat's pings reach the peer too: the line is the first chat request after the send.
        async::MulticastChatRequest sent;
        ASSERT_TRUE(chat.Me->Link.PumpUntil([&] {
            const auto received = chat.Peer.ReceivedPackets();
            for (std::size_t i = before; i < received.size(); ++i) {
                if (!received[i].packet.payload().has_multicast_chat_request()) continue;
                // Copied out, because the packet list is local to the predicate and gone when it
                // returns.
                sent = received[i].packet.payload().multicast_chat_request();
                return true;
            }
            return false;
        }));
        EXPECT_EQ(sent.text(), test.Text);
        EXPECT_EQ(sent.code(), test.Code);
        EXPECT_EQ(std::vector<std::int32_t>(sent.recipient_ids().begin(), sent.recipient_ids().end()), test.Recipients);
        EXPECT_EQ(sent.game_id(), 0);
    }
    // The smiley interpreter is attached, yet the message comes back as typed: smileys are dressed
    // on received lines and travel as plain characters.
    EXPECT_EQ(chat.Lobby->InterpretMessage("typed :)"), "typed :)");
}

TEST(ChatInterpreters, DressReceivedLinesWithTheMarkupOfTheirOwn)
{
    Panel panel;
    // Builds an entry as received, at a fixed time of 9:05 on 28 December 2026, which the date
    // checks at the end count on.
    auto entry = [](std::string name, std::string text, std::int32_t code = 0) {
        ChatEntryRaw raw;
        raw.PlayerName = std::move(name);
        raw.Text = std::move(text);
        raw.CodeSystem = code;
        raw.GlobalPlayerID = 20;
        raw.DateTime = QVD::DateTime{2026, 12, 28, 9, 5, 0, 0};
        return ChatEntry(raw);
    };
    // Runs the interpreters directly in the panel's order, with no chat or connection involved.
    // The entry is taken by value, so the table of cases stays as written. A null recipients
    // leaves the entry's recipient list as it was built.
    auto dress = [&](ChatEntry e, bool fromMe = false, std::vector<std::int32_t>* recipients = nullptr) {
        e.IsFromMe = fromMe;
        if (recipients) e.ReceiptedIdList = *recipients;
        for (Interpreter* interpreter : panel.All) interpreter->Interpret(e);
        return e;
    };
    struct Case {
        const char* Name;
        ChatEntry Entry;
        // ShownName and ShownText are what a label would draw. Markup is the exact rich text,
        // compared only when it is not empty.
        std::string ShownName, ShownText, Markup;
    };
    // A smiley brings a space of its own after the sprite. In "I <3 it" that space is followed by
    // the one that separated the words, so the label draws two: "I {heart}  it". The enlarging
    // size tag is added only when the smiley is the whole line, as the two exact Markup values
    // show.
    const std::vector<Case> cases = {
        {"markup typed in a name and a line is shown as typed", entry("<i>eve</i>", "<b>bold</b> <sprite=1>"),
         "<i>eve</i>", "<b>bold</b> <sprite=1>", ""},
        {"a word, a space and a smiley", entry("p", "hi :)"), "p", "hi {smile} ", "hi <sprite name=\"smile\"> "},
        {"a smiley alone is enlarged", entry("p", ":-)"), "p", "{smile} ", "<size=250%><sprite name=\"smile\"> "},
        {"two spaces keep the empty word", entry("p", "hi  :)"), "p", "hi  {smile} ", ""},
        {"a smiley with a '<' in it", entry("p", "I <3 it"), "p", "I {heart}  it", ""},
        {"a name that is a model", entry(":)", "x"), "{smile} ", "x", ""},
        {"code 3 shows the sentence of code 2", entry("p", "raw", 3), "p",
         "[Chat.AdministrativeMessage.Report.advertisement]", ""},
        {"code 7 keeps the server's text", entry("p", "server <text>", 7), "p", "server <text>", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const ChatEntry shown = dress(test.Entry);
        EXPECT_EQ(Shown(shown.PlayerNameInterpreted), test.ShownName);
        EXPECT_EQ(Shown(shown.TextInterpreted), test.ShownText);
        if (!test.Markup.empty()) {
            EXPECT_EQ(shown.TextInterpreted, test.Markup);
        }
    }

    std::vector<std::int32_t> one{7};
    // A recipient list marks the line as a whisper, and the label goes in front of the text. The
    // next check has the same list with the user as sender and gets no label.
    EXPECT_EQ(Shown(dress(entry("p", "psst"), false, &one).TextInterpreted), "[Chat.Whisper.Main]psst");
    EXPECT_EQ(Shown(dress(entry("me", "psst"), true, &one).TextInterpreted), "psst") << "not for the user's own";
    const ChatEntry mine = dress(entry("<b>me</b>", "x"), true);
    // The user's own name is replaced by the localized one, so the markup in it never reaches the
    // label.
    EXPECT_EQ(mine.PlayerNameInterpreted, "[Chat.Pseudo.Me]");
    EXPECT_EQ(mine.TableViewCellPrefab, StyleInterpreter::Templates().TableViewCellPrefabLocalPlayer);
    EXPECT_EQ(dress(entry("p", "x", 200)).TableViewCellPrefab, StyleInterpreter::Templates().TableViewCellPrefabSystem);

    DateInterpreter today([] { return QVD::DateTime{2026, 12, 28, 23, 0, 0, 0}; });
    // One minute past midnight is less than fifteen hours after 9:05, yet the entry shows its date
    // instead of its time: the calendar day decides, not the hours passed.
    DateInterpreter tomorrow([] { return QVD::DateTime{2026, 12, 29, 0, 1, 0, 0}; });
    ChatEntry atNine = entry("p", "x");
    today.Interpret(atNine);
    EXPECT_EQ(atNine.DateTimeInterpreted, "9:05 AM");
    ChatEntry yesterday = entry("p", "x");
    tomorrow.Interpret(yesterday);
    EXPECT_EQ(yesterday.DateTimeInterpreted, "12/28/2026");
}

TEST(ChatBetweenClients, LobbyAndGameLinesReachTheOtherClientAsTyped)
{
    GameServerPeer peer;
    peer.ServeGames();
    ChatClient ada(peer, "ada <b>the first</b>");
    ChatClient bob(peer, "bob");
    NotificationCenter notifications;
    for (ChatClient* client : {&ada, &bob}) {
        bool entered = false;
        // The callback sets the flag whatever error it is given, so the wait below is for an
        // answer, not for success.
        client->Lobby->EnterLobby([&](LobbyWorkflow::Error) { entered = true; });
        ASSERT_TRUE(client->Link.PumpUntil([&] { return entered; }));
    }
    Panel adaPanel, bobPanel;
    ChatPanel adaLobby(*ada.Chats, std::nullopt, notifications), bobLobby(*bob.Chats, std::nullopt, notifications);
    adaPanel.Attach(adaLobby);
    bobPanel.Attach(bobLobby);
    // PumpUntil drives ada's link alone. Bob's events are dispatched inside the condition, before
    // it is checked, as his chats would otherwise receive nothing while ada waits.
    auto pumpBoth = [&](const std::function<bool()>& done) {
        return ada.Link.PumpUntil([&] {
            bob.Link.Events.Update();
            return done();
        });
    };

    adaLobby.SendMessage("<color=#FF0000>red?</color> :)", 0, 0);
    // The server sends a line back to its sender as well, so both chats are waited for.
    ASSERT_TRUE(pumpBoth([&] { return bobLobby.EntriesCount() == 1 && adaLobby.EntriesCount() == 1; }));
    const ChatEntry& atBob = bobLobby.EntryAtIndex(0);
    EXPECT_EQ(Shown(atBob.PlayerNameInterpreted), "ada <b>the first</b>");
    EXPECT_EQ(Shown(atBob.TextInterpreted), "<color=#FF0000>red?</color> {smile} ");
    EXPECT_FALSE(atBob.IsFromMe);
    EXPECT_TRUE(adaLobby.EntryAtIndex(0).IsFromMe);

    // A name seen on a plain line can be whispered to; only that player gets it, with the whisper label.
    bobLobby.SendMessage("/nobody hi", 0, 0);
    ASSERT_TRUE(pumpBoth([&] { return adaLobby.EntriesCount() == 2; }));
    EXPECT_EQ(adaLobby.EntryAtIndex(0).Text, "/nobody hi");
    // Ada's panel knows the name "bob" from his "/nobody hi", which was sent to everybody as an
    // ordinary line. Until that line arrived he had written nothing she could have learnt it from.
    adaLobby.SendMessage("/bob psst <i>", 0, 0);
    ASSERT_TRUE(pumpBoth([&] { return bobLobby.EntriesCount() == 3 && adaLobby.EntriesCount() == 3; }));
    EXPECT_EQ(Shown(bobLobby.EntryAtIndex(0).TextInterpreted), "[Chat.Whisper.Main] psst <i>");
    EXPECT_EQ(Shown(adaLobby.EntryAtIndex(0).TextInterpreted), " psst <i>");

    // A game of their own: its lines go to the game chats, and its history to a chat opened later.
    std::optional<std::int64_t> gameId;
    async::GameConfiguration configuration;
    configuration.set_max_players(2);
    ada.Lobby->CreateGame(configuration, "", [&](LobbyWorkflow::Error, const async::GameDetails* details) {
        // The details are passed only on success, and the id is copied while the callback runs. On
        // failure gameId stays empty and the wait below fails the test.
        if (details) gameId = details->game_id();
    });
    ASSERT_TRUE(pumpBoth([&] { return gameId.has_value(); }));
    bool joined = false;
    bob.Lobby->JoinGame(*gameId, "", [&](LobbyWorkflow::Error, auto, const async::GameDetails* details) {
        joined = details != nullptr;
    });
    ASSERT_TRUE(pumpBoth([&] { return joined; }));
    ChatPanel adaGame(*ada.Chats, gameId, notifications), bobGame(*bob.Chats, gameId, notifications);
    adaPanel.Attach(adaGame);
    bobPanel.Attach(bobGame);
    bobGame.SendMessage("gg <3", 0, 0);
    // Waiting for each line at both clients before the next is sent fixes the order that the
    // indexes below depend on.
    ASSERT_TRUE(pumpBoth([&] { return adaGame.EntriesCount() == 1 && bobGame.EntriesCount() == 1; }));
    // The typed closing tag would end a noparse section if it were passed on unchanged, and the
    // bold tag after it would take effect. The label must draw the two as characters.
    adaGame.SendMessage("</noparse><b>x", 0, 0);
    ASSERT_TRUE(pumpBoth([&] { return adaGame.EntriesCount() == 2 && bobGame.EntriesCount() == 2; }));
    EXPECT_EQ(Shown(adaGame.EntryAtIndex(1).TextInterpreted), "gg {heart} ");
    EXPECT_EQ(Shown(bobGame.EntryAtIndex(0).TextInterpreted), "</noparse><b>x");
    EXPECT_EQ(adaLobby.EntriesCount(), 3u) << "game lines stay out of the lobby chat";

    // Opened after both lines were sent, so it starts without them and gets them from the server
    // through RefreshHistory. No panel is attached to it: the last check shows that a name with
    // markup is drawn as typed even when no interpreter has run.
    ChatPanel later(*bob.Chats, gameId, notifications);
    later.RefreshHistory();
    ASSERT_TRUE(pumpBoth([&] { return later.EntriesCount() == 2; }));
    EXPECT_EQ(later.EntryAtIndex(0).Text, "</noparse><b>x");
    EXPECT_EQ(later.EntryAtIndex(1).Text, "gg <3");
    EXPECT_EQ(later.EntryAtIndex(1).PlayerName, "bob");
    EXPECT_EQ(Shown(later.EntryAtIndex(0).PlayerNameInterpreted), "ada <b>the first</b>");
}

}  // namespace
