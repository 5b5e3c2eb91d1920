// The HUD's online parts in a real game drawn offscreen, with a game-server client over TLS to the loopback peer:
// the pop-up telling that another seat forfeited, from the bridge's forfeit report, the network-quality
// indicator driven by the connection's heartbeat figures, and an opponent tab's presence mark.
#include "tests/main/RunningGameFixture.h"

#include <chrono>
#include <memory>
#include <string>

#include "main/LocalGameLauncher.h"
#include "online/server/CorvaneManager.h"
#include "online/server/GameWorkflow.h"
#include "online/server/ServerConnection.h"
#include "online/server/ServerConnectionHandler.h"
#include "tests/online/server/ServerTestSupport.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HudGame.h"
#include "ui/common/LagFeedbackController.h"
#include "ui/common/PresenceFeedbackController.h"
#include "ui/hud/HUD_PlayerTab.h"
#include "ui/hud/HUD_TextPopupAgents.h"
#include "ui/hud/HudSeatNames.h"
#include "support/PumpUntil.h"

namespace {

using Fennick::CorvaneModule::CorvaneManager;
using UI::HUDPage;
namespace async = com::quillory::async;

// The online side as the program attaches it: the client, its game workflow and the online manager.
struct OnlineSide {
    SolwendTest::GameServerPeer Peer;
    SolwendTest::Client Link{Peer};
    std::unique_ptr<CorvaneNet::Network::ScalableServer::GameWorkflow> Games;
    std::unique_ptr<CorvaneManager> Manager;

    OnlineSide()
    {
        Peer.ConfirmLogins(31337, "ada", 7);
        Link.Parameters.UnstableConnection = 0.3f;
        Link.Parameters.BadConnection = 0.8f;
        Link.Parameters.UnstablePing = 5.f;
        Link.Start();
        Games = std::make_unique<CorvaneNet::Network::ScalableServer::GameWorkflow>(Link.Connection(),
                                                                                    Link.Authentication());
        Manager = std::make_unique<CorvaneManager>(Link.Manager, Link.Host, *Games,
                                                   CorvaneManager::Sources{[] { return true; }, [] { return false; }});
    }
    ~OnlineSide()
    {
        Manager.reset();
        Games.reset();
    }
};

class HudOnlineTest : public RunningGameFixture {
protected:
    HudOnlineTest() : RunningGameFixture("solwend-hudonline") {}

    // Frames go on and the client's main-thread queue runs until the condition holds.
    bool Until(OnlineSide& online, const std::function<bool()>& condition,
               std::chrono::seconds timeout = std::chrono::seconds(15))
    {
        online.Link.Events.Update();
        return PumpUntil(
            condition,
            [&] {
                ui->Wait(1);
                online.Link.Events.Update();
            },
            timeout);
    }
    static void Forfeit(OnlineSide& online, std::int64_t game, std::int32_t player)
    {
        async::GameForfeitedRequest push;
        push.set_game_id(game);
        push.set_player_id(player);
        online.Games->GameForfeited.Raise(push);
    }
};

TEST_F(HudOnlineTest, AnotherSeatsForfeitOfTheCurrentGameIsToldAndTheIndicatorFollowsTheConnection)
{
    WaitForMainMenu();
    OnlineSide online;
    std::string error;
    ASSERT_TRUE(AppStartup::CreateNewLocalGame(3, 9, error)) << error;
    ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
    ASSERT_TRUE(WaitForMyAction());
    ui->Wait(10);
    HUDPage* hud = HUDPage::Current();
    UI::HUD_OpponentForfeitedPopup* forfeit = hud->OpponentForfeitedPopup();
    ASSERT_NE(forfeit, nullptr);
    EXPECT_TRUE(forfeit->IsListening()) << "it took the bridge when it was made";
    EXPECT_FALSE(forfeit->GetGameObject()->GetActiveSelf()) << "it waits inactive";
    UI::UIManager* pages = UI::UIManager::Instance();

    // Another game's forfeit, this user's own, and any before the bridge knows the game tell nothing.
    Forfeit(online, 77, 2);
    online.Manager->GetServerConnectionHandler().SetCurrentGame(Game()->GameInfo, 77);
    Forfeit(online, 78, 2);
    Forfeit(online, 77, UI::HudGame::MyPlayerLocalId());
    ui->Wait(3);
    EXPECT_FALSE(forfeit->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(pages->IsPageInStack(EPage::GenericPopup));

    Forfeit(online, 77, 2);
    ASSERT_TRUE(ui->WaitUntil([&] { return pages->IsPageInStack(EPage::GenericPopup); }, 120)) << "no pop-up";
    EXPECT_EQ(forfeit->ForfeiterID(), 2);
    auto* message = pages->GetPage<UI::GenericPopup>(EPage::GenericPopup);
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->Message->GetText().find(UI::HudSeatNames::Label(2)), std::string::npos)
        << message->Message->GetText();
    EXPECT_NE(message->Message->GetText().find("forfeited"), std::string::npos) << message->Message->GetText();
    ui->Wait(30);
    ui->Screenshot((dataDir / "forfeit.png").string());
    ui->Click("YesButton");
    ui->Wait(3);
    EXPECT_FALSE(pages->IsPageInStack(EPage::GenericPopup));
    EXPECT_FALSE(forfeit->GetGameObject()->GetActiveSelf()) << "it waits again for the next forfeit";

    // The indicator: none while the link is sound, unstable past the ping limit, bad after silence.
    UI::LagFeedbackController* lag = hud->LagFeedback();
    ASSERT_NE(lag, nullptr);
    EXPECT_EQ(lag->CurrentFeedback(), nullptr);
    online.Link.Connection().Connect();
    ASSERT_TRUE(Until(online, [&] { return online.Link.Authenticated(); })) << "never signed in";
    ASSERT_TRUE(Until(online, [&] { return lag->CurrentFeedback() == nullptr; }));
    online.Peer.AnswerPings(false);
    ASSERT_TRUE(Until(online, [&] { return lag->CurrentFeedback() == lag->_unstableNetworkFeedback; }))
        << "a late ping";
    EXPECT_TRUE(lag->_unstableNetworkFeedback->GetActiveSelf());
    online.Peer.SetSilent(true);
    ASSERT_TRUE(Until(online, [&] { return lag->CurrentFeedback() == lag->_badNetworkFeedback; }))
        << "no news from the server";
    EXPECT_TRUE(lag->_badNetworkFeedback->GetActiveSelf());
    EXPECT_FALSE(lag->_unstableNetworkFeedback->GetActiveSelf()) << "one mark at a time";
    ui->Screenshot((dataDir / "bad-network.png").string());
    online.Peer.SetSilent(false);
    online.Link.Connection().Disconnect(false);
    ASSERT_TRUE(Until(online, [&] { return lag->CurrentFeedback() == nullptr; })) << "no mark without a link";
}

// An opponent's tab shows the presence the server tells for that seat, one mark at a time, and loses its mark when
// that player forfeits the game; the tabs of an offline game listen to nothing.
TEST_F(HudOnlineTest, AnOpponentsTabShowsItsPresenceUntilThatPlayerForfeits)
{
    using Fennick::CorvaneModule::EPresence;
    using Presence = CorvaneNet::Network::ScalableServer::GameWorkflow::Presence;
    WaitForMainMenu();
    OnlineSide online;
    std::string error;
    ASSERT_TRUE(AppStartup::CreateNewLocalGame(3, 9, error)) << error;
    ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
    ASSERT_TRUE(WaitForMyAction());
    ui->Wait(5);
    HUDPage* hud = HUDPage::Current();
    ASSERT_NE(hud, nullptr);
    engine::GameObject* offlineMark = ui->Find("HUDPage/PlayerTabs/Tab_Player_2/PresenceFeedback");
    ASSERT_NE(offlineMark, nullptr);
    EXPECT_FALSE(offlineMark->GetComponent<UI::PresenceFeedbackController>()->activated) << "an offline game";

    // The same table played against the server: each seat holds its account's record, seat 2 another account's.
    for (Fennick::CorvaneModule::Player* seat : Game()->GameInfo->Players()) {
        quillory::Player record;
        record.id = Game()->GameInfo->GetLocalIDWithPlayer(seat);
        record.w_w_w_id = 500 + record.id;
        seat->SetVyqPlayer(record);
    }
    online.Manager->GetServerConnectionHandler().SetCurrentGame(Game()->GameInfo, 77);
    Game()->GameInfo->IsOnline = true;
    Game()->GameInfo->GetPlayerWithLocalId(2)->SetPresence(EPresence::absent);
    UI::HUD_PlayerTab* tab = UI::HUD_PlayerTab::Build(hud->GetTransform(), 2, hud);
    ui->Wait(2);
    auto* mark = tab->GetGameObject()->GetComponentInChildren<UI::PresenceFeedbackController>(true);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activated);
    EXPECT_EQ(mark->CurrentFeedback(), mark->_absentFeedback) << "the seat's presence when the tab starts";
    const auto told = [&](std::int32_t seat, Presence presence) {
        online.Games->PresenceDidChange.Raise(std::map<std::int32_t, Presence>{{seat, presence}});
        ui->Wait(1);
    };
    told(2, Presence::inGame);
    EXPECT_EQ(mark->CurrentFeedback(), mark->_inGameFeedback);
    told(3, Presence::absent);
    EXPECT_EQ(mark->CurrentFeedback(), mark->_inGameFeedback) << "another seat's presence";
    told(2, Presence::present);
    EXPECT_EQ(mark->CurrentFeedback(), mark->_presentFeedback);
    EXPECT_FALSE(mark->_inGameFeedback->GetActiveSelf()) << "one mark at a time";
    EXPECT_TRUE(mark->_presentFeedback->GetActiveSelf());
    told(2, Presence::absent);
    EXPECT_EQ(mark->CurrentFeedback(), mark->_absentFeedback);
    mark->UpdatePresence(EPresence::unknown);
    EXPECT_EQ(mark->CurrentFeedback(), nullptr);
    EXPECT_FALSE(mark->_absentFeedback->GetActiveSelf());
    told(2, Presence::inGame);
    ui->Screenshot((dataDir / "presence.png").string());

    // Another seat's forfeit, or seat 2's at another game, leaves the mark; seat 2's own forfeit removes it.
    engine::WeakRef<UI::PresenceFeedbackController> alive(mark);
    Forfeit(online, 77, 3);
    Forfeit(online, 78, 2);
    ui->Wait(2);
    ASSERT_TRUE(alive);
    Forfeit(online, 77, 2);
    ui->Wait(2);
    EXPECT_FALSE(alive) << "the forfeiter's mark is gone";
    engine::Object::Destroy(tab->GetGameObject());
    Game()->GameInfo->IsOnline = false;
    ui->Wait(1);
}

}  // namespace
