// The community panels against the loopback peers: the leaderboard of ranks with the user's own row apart, the
// friend marks and each row's avatar, a player's profile (a failed avatar logged) and its friend and ignore buttons
// through the game server, and the account page with its e-mail change and web profile.
#include <gtest/gtest.h>

#include <fstream>

#include "HubFixture.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/ui/Layout.h"
#include "online/server/ServerTestSupport.h"
#include "online/services/InfrastructureStatusMonitor.h"
#include "online/services/LocalizedText.h"
#include "ui/hub/CommunityLeaderboard.h"
#include "ui/hub/HubContentPages.h"
#include "ui/hub/HubWidgets.h"
#include "support/SamplePictures.h"

namespace hubtest {
namespace {

namespace SS = CorvaneNet::Network::ScalableServer;
using RankRecord = PlayerProfileComponent::RankRecord;

// Builds the community panels on the fixture's canvas or inside a launched hub, then reads their
// labels, icons and buttons as a player would see them. Data takes two roads: ranks, account
// details and pictures come from the web peer, while friend and ignore lists come through the
// game-server session. A test usually prepares the peers' data first, signs in and launches, and
// then pumps until the panel has caught up. Clicks are raised directly on the buttons' events. The
// shared members are the hub pointer, the account page and the flag for the offscreen display,
// which the teardown releases in a fixed order.
class CommunityPanelsTest : public HubTest {
protected:
    void TearDown() override
    {
        if (drawing) engine::Display::Close();
        // The hub was given a bare pointer to the account page, so the page leaves the hub first,
        // is destroyed next, and the base teardown follows.
        if (hub) hub->RemoveAllContent();
        account.reset();
        HubTest::TearDown();
    }
    // The avatars come from the account service's picture host, decoded by an offscreen renderer.
    void ServeAvatars()
    {
        // Sprites need a renderer to be decoded, so the display opens before any picture is
        // requested; the flag tells the teardown that there is one to close.
        drawing = engine::Display::OpenOffscreen(640, 360);
        ASSERT_TRUE(drawing);
        services->Avatars().AvatarHost = web.BaseUrl();
        // The web peer uses its own key, so that key is pinned for the avatar host along with the
        // address.
        services->Avatars().AvatarHostPinnedKeys = {web.PublicKeyHex()};
        service.With([](SolwendTest::WebServicePeer::State& s) {
            // The picture is 16 wide and 12 high; the account page test recognises it by its width
            // of 16.
            s.Files["/builtin/robot.png"] = SolwendTest::SamplePng(16, 12, 40, 200, 40);
        });
    }
    bool Logged(const std::string& line)
    {
        // The lock keeps the list steady during the search if another thread logs a line
        // meanwhile. The text matches anywhere within a line.
        std::lock_guard<std::mutex> lock(logLock);
        for (const std::string& text : logLines)
            if (text.find(line) != std::string::npos) return true;
        return false;
    }
    bool drawing = false;
    void GoOnline()
    {
        SignInSilently();
        hub = Launch();
        bool done = false;
        // The failure action is left empty, so a failed gate shows up as the pump below running
        // out of time.
        hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>([&] { done = true; },
                                                                                               {});
        // Gate success alone is not enough: the tests go on to use the connected player's id and
        // lists, so the handler must know the player too.
        ASSERT_TRUE(Pump([&] { return done && services->Handler().ConnectedPlayer().has_value(); }));
    }
    // Signs a separate client in to the same game peer under the given login and reads the id the
    // server gave it. The client lives only for this call; the id is what the tests keep.
    std::int32_t AccountOf(const std::string& login)
    {
        SolwendTest::Client once(game);
        once.Host.Login = login;
        once.Start();
        once.Connection().Connect();
        // A non-fatal check, because the fatal form returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(once.PumpUntil([&] { return once.Authenticated(); }));
        return once.Manager.GetAuthenticationWorkflow()->AuthenticatedPlayer()->w_w_w_id();
    }
    void BefriendOnServer(std::int32_t id)
    {
        // The call only sends the wish; the friendship counts once the handler's list shows it, so
        // the helper waits for that.
        services->Handler().Social().AddFriend(id);
        ASSERT_TRUE(Pump([&] { return services->Handler().Social().IsFriend(id); }));
    }
    // Not owned here, and null until a test launches the hub, which is why the teardown checks it.
    CommunityHub* hub = nullptr;
    std::unique_ptr<UserAccountContent> account = std::make_unique<UserAccountContent>();
};

// More entries than one batch: scrolling near the bottom end glides the view to that end over half a second, and
// only then do the next rows come; at the top nothing starts.
TEST_F(CommunityPanelsTest, ScrollingNearTheBottomGlidesToTheEndBeforeTheNextBatchOfRows)
{
    GoOnline();
    CommunityHubLeaderboard* board = CommunityHubLeaderboard::Build(canvas->GetTransform());
    // The board's own fetch (of an empty list here) is answered first.
    ASSERT_TRUE(Pump([&] { return Requests("GET", "/main/v1/game/Solwend/rank/established") == 1u; }));
    PumpFor(0.5);
    std::vector<CorvaneNet::Network::RestApi::GameRanksFetchData> entries;
    // Sixty entries with falling scores and rising ranks: the first is p0 with 1500 at rank 1, the
    // last p59 with 1441 at rank 60.
    for (int i = 0; i < 60; ++i) entries.push_back({3000 + i, "p" + std::to_string(i), 10, 40, 1500 - i, i + 1});
    board->ShowEntries(entries);
    // The first batch must be finished before scrolling, otherwise the running-batch checks below
    // could be seeing this one.
    ASSERT_TRUE(Pump([&] { return !board->IsBatchRunning(); }));
    ASSERT_EQ(board->Rows().size(), std::size_t(CommunityHubLeaderboard::ITERATION_SHOWED));
    engine::ScrollRect* view = board->m_ScrollView.Get();
    // In normalized coordinates y is 1 at the top and 0 at the bottom.
    view->SetNormalizedPosition({0.f, 1.f});
    EXPECT_FALSE(board->IsBatchRunning()) << "the top end asks for nothing";

    // At 0.08 the view is close enough to the bottom to start the glide, and it starts within this
    // call, before any step.
    view->SetNormalizedPosition({0.f, 0.08f});
    ASSERT_TRUE(board->IsBatchRunning());
    const double start = engine::Time::GetUnscaledTime();
    // A few frames are enough to leave 0.08 but should not reach 0, so the position is caught in
    // between while the row count is still that of the first batch.
    for (int frame = 0; frame < 4; ++frame) Step();
    const float gliding = view->GetNormalizedPosition().y;
    EXPECT_GT(gliding, 0.f);
    EXPECT_LT(gliding, 0.08f);
    EXPECT_EQ(board->Rows().size(), std::size_t(CommunityHubLeaderboard::ITERATION_SHOWED))
        << "no row while the view glides";
    // The target is approached in floating point, so anything within 0.0001 of the bottom counts
    // as the end.
    ASSERT_TRUE(Pump([&] { return view->GetNormalizedPosition().y <= 1e-4f; }));
    // Measured on the unscaled clock from the moment the glide began, with a millisecond of
    // tolerance for rounding.
    EXPECT_GE(engine::Time::GetUnscaledTime() - start, CommunityHubLeaderboard::SCROLL_SECONDS - 1e-3);
    EXPECT_EQ(board->Rows().size(), std::size_t(CommunityHubLeaderboard::ITERATION_SHOWED))
        << "the rows come at the end";
    ASSERT_TRUE(Pump([&] { return !board->IsBatchRunning(); }));
    EXPECT_EQ(board->Rows().size(), 60u);
    EXPECT_EQ(board->Rows().back()->PlayerNameTxt->GetText(), "p59");
}

TEST_F(CommunityPanelsTest, TheLeaderboardListsTheRanksWithTheUsersOwnRowApartAndMarksFriends)
{
    // Bob's id is needed before the rank list is written, since one of its entries carries it.
    const std::int32_t bob = AccountOf("bob");
    service.With([&](SolwendTest::WebServicePeer::State& s) {
        for (int i = 0; i < 6; ++i) {
            // Entry 2 is the signed-in account, entry 4 is Bob and entry 5 the player who has a
            // picture; the rest get 2000, 2001 and 2003, ids with no further role.
            int id = i == 2 ? 1001 : (i == 4 ? bob : i == 5 ? 1003 : 2000 + i);
            s.Ranks.push_back({{"id", id},
                               {"name", i == 2 ? "AdaLove" : "p" + std::to_string(i)},
                               {"nbgames", 40 - i},
                               {"karma", 50},
                               {"score", 2000 - 100 * i},
                               {"rank", i + 1}});
        }
    });
    GoOnline();
    // The avatar host is set before the board is built, so that its rows ask the loopback peer for
    // their pictures. The friendship is also in place by then, ready for the marks.
    ServeAvatars();
    BefriendOnServer(bob);
    CommunityHubLeaderboard* board = CommunityHubLeaderboard::Build(canvas->GetTransform());
    // Six ranks come in but five rows are listed, because the user's own entry goes to the
    // separate row.
    ASSERT_TRUE(Pump([&] { return board->Rows().size() == 5 && !board->IsBatchRunning(); }));
    EXPECT_EQ(Requests("GET", "/main/v1/game/Solwend/rank/established"), 1u);
    LeaderboardPlayerInfo* own = board->m_CurrentPlayerInfo.Get();
    // The own row is entry 2: rank 2 + 1 = 3, score 2000 - 200 = 1800 and 40 - 2 = 38 games.
    EXPECT_EQ(own->LeaderboardRankTxt->GetText(), "#3");
    EXPECT_EQ(own->PlayerRankingTxt->GetText(), "1800");
    EXPECT_EQ(own->PlayerGamesPlayedTxt->GetText(), "38");
    std::vector<std::string> names;
    for (const auto& row : board->Rows()) {
        names.push_back(row->PlayerNameTxt->GetText());
        // Compared in both directions: the icon must show on Bob's row and stay hidden on the
        // others.
        EXPECT_EQ(row->PlayerIsFriendIcon->GetActiveSelf(), row->Entry()->Id == bob) << row->PlayerNameTxt->GetText();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"p0", "p1", "p3", "p4", "p5"}));
    // Row 3 holds p4, as the user's entry was taken out before it. It still reads #5, so the
    // number comes from the entry and not from the row's place in the list.
    EXPECT_EQ(board->Rows()[3]->LeaderboardRankTxt->GetText(), "#5");
    // The row of a player with a picture shows it; the others keep the neutral disc.
    ASSERT_TRUE(Pump([&] {
        for (const auto& row : board->Rows())
            if (row->Entry()->Id == 1003) return row->Avatar && row->Avatar->sprite != nullptr;
        return false;
    })) << "the avatar of CyRidge";
    for (const auto& row : board->Rows()) {
        if (row->Entry()->Id == 1003) continue;
        // A row without a picture may have no sprite or the default one; both count as the neutral
        // look, but a foreign picture would fail.
        EXPECT_TRUE(row->Avatar->sprite == nullptr || row->Avatar->sprite == services->Avatars().defaultAvatar)
            << row->PlayerNameTxt->GetText();
    }

    quillory::Player record;
    record.name = "Ada";
    record.nb_games = 12;
    own->SetPlayer(record);
    // With 12 games the rank and the score both read as a dash and the games as progress towards
    // 20, so the three labels join to "--12/20".
    EXPECT_EQ(
        own->LeaderboardRankTxt->GetText() + own->PlayerRankingTxt->GetText() + own->PlayerGamesPlayedTxt->GetText(),
        "--12/20");
    record.nb_games = 30;
    record.rank = 0;
    record.rank_score = 1234.6;
    // At 30 games the score appears, with 1234.6 rounded to 1235, and the games lose their "/20".
    // A rank of 0 still shows as a dash.
    own->SetPlayer(record);
    EXPECT_EQ(own->LeaderboardRankTxt->GetText() + " " + own->PlayerRankingTxt->GetText() + " " +
                  own->PlayerGamesPlayedTxt->GetText(),
              "- 1235 30");
}

TEST_F(CommunityPanelsTest, AProfileWhoseAvatarCannotLoadSaysSoInTheLog)
{
    GoOnline();
    ServeAvatars();
    PlayerProfileComponent* profile = PlayerProfileComponent::Build(canvas->GetTransform());
    // The web peer was given no file of this name, so the load fails. The log line must carry the
    // arguments of this call: no rank record, the flag set, the login cy and the id 42.
    profile->ConfigurePlayer(std::nullopt, true, "nowhere.png", "cy", 42);
    ASSERT_TRUE(Pump([&] {
        return Logged(
            "LoadPlayerAvatar has an error aRankInfo is null :: qvdInfoPanelIsActive is True :: login : cy / id : 42");
    }));
    // This time a rank record is given and the picture exists. Waiting for a sprite other than the
    // default shows that the load has ended before the log is searched.
    profile->ConfigurePlayer(RankRecord(1003, "CyRidge", 30, 4, 80, 1500, std::nullopt), false, "robot.png", "", -1);
    ASSERT_TRUE(Pump([&] {
        return profile->m_AvatarImg->sprite != nullptr &&
               profile->m_AvatarImg->sprite != services->Avatars().defaultAvatar;
    }));
    EXPECT_FALSE(Logged("aRankInfo => id : 1003")) << "a loaded avatar logs nothing";
}

TEST_F(CommunityPanelsTest, AProfileShowsThePlayersFiguresAndItsButtonsFollowTheServersLists)
{
    const std::int32_t bob = AccountOf("bob");
    GoOnline();
    PlayerProfileComponent* profile = PlayerProfileComponent::Build(canvas->GetTransform());
    // Nineteen games are one short of a ranking, so the score of 1500 stays hidden behind the
    // unranked text. The karma of 79 shows as 4.
    profile->ConfigurePlayer(RankRecord(bob, "bob", 19, 4, 79, 1500, std::nullopt), false, "", "", -1);
    EXPECT_EQ(profile->TxtPlayerName->GetText(), "bob");
    EXPECT_EQ(profile->TxtRanking->GetText(), LocalizationInterface::GetLocalizedText("Menus/Unranked"));
    EXPECT_EQ(profile->TxtKarma->GetText(), "4");
    EXPECT_FALSE(profile->QVDInfoPanel->GetActiveSelf());
    EXPECT_TRUE(profile->AddFriendButton->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(profile->IgnoreButton->GetGameObject()->GetActiveSelf());

    // One button does both jobs: the first click adds the friend and the next one removes him.
    // Each time the test waits for the server's list before it reads the buttons, as they follow
    // that list and not the click.
    profile->AddFriendButton->OnClick().Raise();
    ASSERT_TRUE(Pump([&] { return services->Handler().Social().IsFriend(bob); }));
    EXPECT_TRUE(profile->AddFriendButton->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(profile->IgnoreButton->GetGameObject()->GetActiveSelf())
        << "a friend is not offered the ignore button";
    profile->AddFriendButton->OnClick().Raise();
    ASSERT_TRUE(Pump([&] { return !services->Handler().Social().IsFriend(bob); }));
    EXPECT_TRUE(profile->IgnoreButton->GetGameObject()->GetActiveSelf())
        << "after the removal the ignore button is back";

    // The same player one step further on: the 20th game brings out the score of 1500, and a karma
    // of 80 reaches 5.
    profile->ConfigurePlayer(RankRecord(bob, "bob", 20, 4, 80, 1500, std::nullopt), false, "", "", -1);
    EXPECT_EQ(profile->TxtRanking->GetText(), "1500");
    EXPECT_EQ(profile->TxtKarma->GetText(), "5");
    profile->ConfigurePlayer(std::nullopt, true, "", "<b>Cy</b>", 42);
    // The name is compared in escaped form, so that its tags appear as characters instead of
    // making the label bold.
    EXPECT_EQ(profile->TxtPlayerName->GetText(), CorvaneNet::UserInterface::HubWidgets::Escape("<b>Cy</b>"))
        << "a login name shows as typed";
    EXPECT_TRUE(profile->QVDNotUserText->GetActiveSelf());
    EXPECT_FALSE(profile->RankInfoPanel->GetActiveSelf());
    const std::int32_t me = services->Handler().ConnectedPlayer()->w_w_w_id;
    // For the user's own id both buttons disappear, as nobody befriends or ignores himself.
    profile->ConfigurePlayer(RankRecord(me, "AdaLove", 30, 2, 10, 1800, std::nullopt), false, "", "", -1);
    EXPECT_FALSE(profile->AddFriendButton->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(profile->IgnoreButton->GetGameObject()->GetActiveSelf());
    // The converted karma stays between 0 and 5: 250 stops at the top and -25 at the bottom.
    EXPECT_EQ(PlayerProfileComponent::ConvertKarmaValue(250), 5);
    EXPECT_EQ(PlayerProfileComponent::ConvertKarmaValue(-25), 0);
}

TEST_F(CommunityPanelsTest, TheAccountPageChangesTheEmailFollowsTheSignInStateAndOpensTheProfileSignedIn)
{
    SignInSilently();
    hub = Launch();
    hub->AddContent(account.get());
    // Adding the page does not build it at once. The steps run the pass that loads it, and the
    // controller is asked for after that.
    Step();
    Step();
    UserAccountContentController* page = account->Controller();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Pump([&] { return page->GetState() == UserAccountContentController::State::ValidUserData; }));
    EXPECT_EQ(page->emailLabel->GetText(), "ada@example.org");
    EXPECT_EQ(page->userIdentifierLabel->GetText(), "# 1001");
    EXPECT_TRUE(page->getMyPasswordButton->GetGameObject()->GetActiveSelf()) << "a validated e-mail";

    page->OnUpdateMyEmailButtonClicked();
    SSO::UpdateEmailPopUp* popUp = SSO::UpdateEmailPopUp::Current();
    ASSERT_NE(popUp, nullptr);
    popUp->SetEmail("not-an-address");
    EXPECT_FALSE(popUp->_ui.submitButton->GetInteractable());
    // Calling the handler directly goes round the disabled button, so the handler itself has to
    // refuse the address. The short pump leaves time for a request that should not be there.
    popUp->OnYesButtonClicked();
    PumpFor(0.05);
    EXPECT_EQ(Requests("PUT", "/main/v1/user/me/email"), 0u) << "an invalid address sends nothing";
    popUp->SetEmail("ada.new@example.org");
    popUp->_ui.subscribeToNewsletterButton->SetIsOn(true);
    popUp->_ui.submitButton->OnClick().Raise();
    // The label changes once the new address has been accepted, and the pop-up closes on its own
    // account, so each gets its own wait. The pop-up pointer is not used after this.
    ASSERT_TRUE(Pump([&] { return page->emailLabel->GetText() == "ada.new@example.org"; }));
    ASSERT_TRUE(Pump([] { return SSO::UpdateEmailPopUp::Current() == nullptr; }));
    // One local list supplies the begin, the end and the iterator found, which stays valid as long
    // as this list does.
    const auto requests = web.Requests();
    auto put = std::find_if(requests.begin(), requests.end(),
                            [](const auto& r) { return r.Method == "PUT" && r.Path == "/main/v1/user/me/email"; });
    ASSERT_NE(put, requests.end());
    const auto body = nlohmann::json::parse(put->Body);
    EXPECT_EQ(body.value("email", ""), "ada.new@example.org");
    EXPECT_EQ(body.value("newsletter", false), true);
    EXPECT_TRUE(page->updateMyEmailButton->GetGameObject()->GetActiveSelf()) << "the new address is not validated yet";

    namespace fs = std::filesystem;
    // A small shell script stands in for the browser: it appends its first argument as one line to
    // a file in the test's folder, where the opened address can be read back.
    fs::path opener = folder / "opener.sh", opened = folder / "opened.txt";
    {
        std::ofstream script(opener);
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    }
    // A newly written file has no execute permission, and without it the script could not be
    // started.
    fs::permissions(opener, fs::perms::owner_all);
    setenv("SOLWEND_URL_OPENER", opener.c_str(), 1);
    // The space in the code is deliberate: it has to arrive as %20 in the address, which shows
    // that the value was escaped.
    web.Route("POST", "/main/v2/oauth/cl2is/code", SolwendTest::HttpReply{200, R"({"code":"one-time code"})"});
    page->editMyProfileButton->OnClick().Raise();
    // The shell creates the file before the script prints into it, so the test also waits for a
    // size above zero instead of reading an empty line.
    ASSERT_TRUE(Pump([&] { return fs::exists(opened) && fs::file_size(opened) > 0; }, 5));
    unsetenv("SOLWEND_URL_OPENER");
    std::ifstream in(opened);
    std::string url;
    std::getline(in, url);
    // The code names the program, the token the account: the site opens signed in.
    ASSERT_TRUE(gate->AccessToken().has_value());
    EXPECT_EQ(url, web.BaseUrl() + "/main/v2/oauth/cl2is/token#code=one-time%20code&access_token=" +
                       CorvaneNet::Network::WebRequest::Escape(*gate->AccessToken()));
    const auto posted = web.Requests();
    auto code =
        std::find_if(posted.begin(), posted.end(), [](const auto& r) { return r.Path == "/main/v2/oauth/cl2is/code"; });
    ASSERT_NE(code, posted.end());
    EXPECT_EQ(code->FormFields()["client_id"], "solwend-client");

    // Signing out is noticed by the next step, which hides the content and shows the notice in its
    // place.
    page->logoutButton->OnClick().Raise();
    Step();
    EXPECT_EQ(page->GetState(), UserAccountContentController::State::NotAuthenticated);
    EXPECT_TRUE(page->notAuthenticatedIndicator->GetActiveSelf());
    EXPECT_FALSE(page->content->GetActiveSelf());
}

// The web profile by the outcome of the code call: the signed-in address, the plain profile page on an HTTP error,
// nothing for a reply without a code.
TEST_F(CommunityPanelsTest, TheWebProfileOpensByTheOutcomeOfItsCodeCall)
{
    SignInSilently();
    hub = Launch();
    ASSERT_TRUE(Pump([&] { return gate->HasPrivateToken(); }));
    namespace fs = std::filesystem;
    const fs::path opener = folder / "opener.sh", opened = folder / "opened.txt";
    {
        std::ofstream script(opener);
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    }
    fs::permissions(opener, fs::perms::owner_all);
    setenv("SOLWEND_URL_OPENER", opener.c_str(), 1);
    // Read once before the loop, because all the cases run under the same sign-in and the expected
    // addresses are built from it.
    const std::string token = CorvaneNet::Network::WebRequest::Escape(gate->AccessToken().value_or(""));
    struct Case {
        SolwendTest::HttpReply reply;
        std::string opens;  // empty: nothing
    } cases[] = {
        {{200, R"({"code":"c-1"})"}, web.BaseUrl() + "/main/v2/oauth/cl2is/token#code=c-1&access_token=" + token},
        {{500, R"({"error":"server_error"})"}, web.BaseUrl() + "/profile"},
        {{200, R"({"nothing":"here"})"}, ""},
    };
    for (const Case& c : cases) {
        // The script appends and the file outlives a pass of the loop, so it is deleted first;
        // otherwise the previous case's address could be read again.
        fs::remove(opened);
        // Recorded requests pile up over the cases, so each one waits for its own count plus one.
        const std::size_t before = Requests("POST", "/main/v2/oauth/cl2is/code");
        web.Route("POST", "/main/v2/oauth/cl2is/code", c.reply);
        UserAccountContentController::OpenMyCorvaneProfileInExternalBrowser();
        ASSERT_TRUE(Pump([&] { return Requests("POST", "/main/v2/oauth/cl2is/code") == before + 1; }));
        if (c.opens.empty()) {
            // The code request has arrived by now, but a wrongly opened address would come a
            // little later; the wait gives it time to show before the file is declared absent.
            PumpFor(0.3);
            EXPECT_FALSE(fs::exists(opened)) << c.reply.Status;
            continue;
        }
        ASSERT_TRUE(Pump([&] { return fs::exists(opened) && fs::file_size(opened) > 0; }, 5)) << c.reply.Status;
        std::ifstream in(opened);
        std::string url;
        std::getline(in, url);
        EXPECT_EQ(url, c.opens);
    }
    unsetenv("SOLWEND_URL_OPENER");
}

// Shown with the account (one without a join date), the page loads the account's avatar, gives its action captions one
// size, and lays its details and actions side by side in a wide area and one above the other in a tall one.
TEST_F(CommunityPanelsTest, TheAccountPageShowsTheAvatarSizesItsCaptionsTogetherAndFollowsItsAspect)
{
    ServeAvatars();
    // The account is changed before the sign-in, so the details fetched afterwards already carry
    // the picture and the missing join date.
    service.With([](SolwendTest::WebServicePeer::State& s) {
        s.Accounts[s.Me].Avatar = "robot.png";
        s.Accounts[s.Me].JoinDate.clear();
    });
    SignInSilently();
    hub = Launch();
    hub->AddContent(account.get());
    Step();
    Step();
    UserAccountContentController* page = account->Controller();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Pump([&] { return page->GetState() == UserAccountContentController::State::ValidUserData; }));
    // The default avatar may be showing first, so the wait is for a sprite that is set and is not
    // the default.
    ASSERT_TRUE(Pump(
        [&] { return page->avatarImage->sprite && page->avatarImage->sprite != services->Avatars().defaultAvatar; }));
    EXPECT_EQ(page->avatarImage->sprite->size.x, 16.f);
    EXPECT_EQ(page->registeredLabel->GetText(), "?") << "no join date";

    ASSERT_EQ(page->fontSizeHomogenizers.size(), 1u);
    FontSizeHomogenizer* captions = page->fontSizeHomogenizers[0].Get();
    // The common size settles over several passes. Labels are compared once none is pending and a
    // size above zero has been found.
    ASSERT_TRUE(Pump([&] { return captions->PendingPasses() == 0 && captions->StabilizedFontSize() > 0.f; }));
    for (const auto& label : captions->labels) {
        // Labels hidden in the current state are left out; the common size is checked on those in
        // view.
        if (label->GetGameObject()->IsActiveInHierarchy()) {
            EXPECT_EQ(label->fontSize, static_cast<int>(captions->StabilizedFontSize()));
        }
    }

    engine::RectTransform* container = page->container.Get();
    // With both anchors on one point the size delta is the size itself, so the arguments set the
    // container's aspect exactly.
    auto shape = [&](float width, float height) {
        container->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        container->SetPivot({0.f, 1.f});
        container->SetSizeDelta({width, height});
    };
    // 600 by 300 gives an aspect of 2, above 1, so the parts stand side by side. The next shape,
    // 300 by 600, gives 0.5 and stacks them. The old layout group has to be gone each time, as the
    // two kinds replace each other.
    shape(600.f, 300.f);
    ASSERT_TRUE(Pump([&] { return container->GetGameObject()->GetComponent<engine::HorizontalLayoutGroup>(); }));
    EXPECT_EQ(container->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>(), nullptr);
    shape(300.f, 600.f);
    ASSERT_TRUE(Pump([&] { return container->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>(); }));
    EXPECT_EQ(container->GetGameObject()->GetComponent<engine::HorizontalLayoutGroup>(), nullptr);
    EXPECT_EQ(container->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>()->childAlignment,
              engine::TextAnchor::UpperCenter);
    // A change that stays on the same side of 1 rebuilds nothing.
    auto* stack = container->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>();
    // 320 / 600 is about 0.53, still below 1. Finding the same component pointer afterwards shows
    // that the stack was kept and not built anew.
    shape(320.f, 600.f);
    PumpFor(0.1);
    EXPECT_EQ(container->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>(), stack);
}

TEST_F(CommunityPanelsTest, TheAccountTitleShowsTheVersionAndThenRunsTheServiceCheckWithItsResultOnScreen)
{
    CorvaneNet::Network::InfrastructureStatusMonitor monitor;
    monitor.StatusPageUrl = web.BaseUrl();
    monitor.StatusPagePinnedKeys = {web.PublicKeyHex()};
    // The id matches the one component in the reply below, so the parsed list has a single entry.
    monitor.Init({"web"});
    web.Route("GET", CorvaneNet::Network::InfrastructureStatusMonitor::kSummaryPath,
              SolwendTest::HttpReply{200, R"({"status": {"indicator": "none", "description": "All Systems Operational"},
                  "components": [{"id": "web", "name": "Web services", "status": "operational"}]})"});
    // The callback holds a reference to the local monitor, so it is cleared at the end of the
    // test, before the monitor is destroyed.
    services->CheckServiceStatus = [&](bool forceDisplay) { monitor.CheckInfrastructureStatus(forceDisplay); };
    hub = Launch();
    hub->AddContent(account.get());
    Step();
    UserAccountContentController* page = account->Controller();
    ASSERT_NE(page, nullptr);
    const std::string name = page->title->GetText();
    EXPECT_EQ(name, LocalizationInterface::GetLocalizedText("Hub.Account.Title"));

    // The title works as a toggle: this click swaps the name for the version and starts a check,
    // and the next one restores the name without a second check.
    page->titleButton->OnClick().Raise();
    EXPECT_EQ(page->title->GetText(), "Version 5.2.0");
    // The count of completed checks rises after the answer has been handled, so the components can
    // be read straight after this wait.
    ASSERT_TRUE(Pump([&] { return monitor.CompletedChecks() == 1; }));
    EXPECT_EQ(Requests("GET", CorvaneNet::Network::InfrastructureStatusMonitor::kSummaryPath), 1u);
    EXPECT_EQ(monitor.Components().size(), 1u) << "the pinned status page's answer was read";

    // Back to the name: nothing more is checked.
    page->titleButton->OnClick().Raise();
    EXPECT_EQ(page->title->GetText(), name);
    PumpFor(0.05);
    EXPECT_EQ(Requests("GET", CorvaneNet::Network::InfrastructureStatusMonitor::kSummaryPath), 1u);
    services->CheckServiceStatus = nullptr;
}

TEST_F(CommunityPanelsTest, TheAccountPageAsksForOnePasswordResetAtATimeAndShowsItsOutcomeInPlaceOfTheButton)
{
    SignInSilently();
    hub = Launch();
    hub->AddContent(account.get());
    Step();
    Step();
    UserAccountContentController* page = account->Controller();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Pump([&] { return page->GetState() == UserAccountContentController::State::ValidUserData; }));
    EXPECT_FALSE(page->getMyPasswordResultLabel->GetGameObject()->GetActiveSelf());
    page->getMyPasswordButton->OnClick().Raise();
    EXPECT_FALSE(page->getMyPasswordButton->IsInteractable()) << "inert while the call runs";
    // A second click while the first call is still running. It must send nothing, which the single
    // DELETE request counted below confirms.
    page->getMyPasswordButton->OnClick().Raise();
    ASSERT_TRUE(Pump([&] { return page->getMyPasswordResultLabel->GetGameObject()->GetActiveSelf(); }));
    EXPECT_EQ(Requests("DELETE", "/main/v1/user/me/password"), 1u);
    // The online layer's own text, from its documents.
    using CorvaneNet::Foundation::Localization::LocalizedText;
    EXPECT_EQ(page->getMyPasswordResultLabel->GetText(), LocalizedText::Text("CommunityHub.UserAccount.EmailSent"));
    EXPECT_FALSE(page->getMyPasswordButton->GetGameObject()->GetActiveSelf());
    // The button is hidden behind the result but no longer locked, so it will respond again once
    // it is shown.
    EXPECT_TRUE(page->getMyPasswordButton->IsInteractable());
}

}  // namespace
}  // namespace hubtest
