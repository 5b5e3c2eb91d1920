// The main menu's online and more-games buttons: the connectivity probe against a loopback peer opens the
// more-games pop-up once (a second press while it runs is ignored) or says there is no connection; the online
// button asks for a sign-in when signed out, tells when there is no online side, and the sign-in's failure gives
// the buttons back; the profile button signs in from its own entry path and opens the profile.
#include "tests/ui/frontend/FrontendFixture.h"

#include <chrono>
#include <thread>

#include "app/EventManager.h"
#include "online/services/WebChecker.h"
#include "support/HttpsPeer.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/SignInFlow.h"
#include "ui/common/crosspromo/MoreGamesPopup.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/MainMenuPage.h"
#include "ui/frontend/PreferredColorPage.h"
#include "support/PumpUntil.h"

namespace pagetest {
namespace {

using CorvaneNet::Utils::WebChecker;
using UI::MainMenuPage;

class MainMenuTest : public FrontendTest {
protected:
    void SetUp() override
    {
        FrontendTest::SetUp();
        manager->m_noAdressableResources[EPage::MainMenuPage] =
            manager->m_noAdressableMobileResources[EPage::MainMenuPage] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return MainMenuPage::Build(parent); };
        manager->m_noAdressableResources[EPage::GenericPopup] =
            manager->m_noAdressableMobileResources[EPage::GenericPopup] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::GenericPopup::Build(parent); };
        manager->m_noAdressableResources[EPage::PlayerProfilePage] =
            manager->m_noAdressableMobileResources[EPage::PlayerProfilePage] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::PlayerProfilePage::Build(parent); };
        LoadPages({EPage::MainMenuPage, EPage::GenericPopup, EPage::PlayerProfilePage});
        manager->Push(EPage::MainMenuPage, false, nullptr);
        driver->Step(2);
        menu = dynamic_cast<MainMenuPage*>(manager->GetPage(EPage::MainMenuPage));
        WebChecker::SetReachabilitySource([] { return WebChecker::NetworkReachability::ReachableViaLocalAreaNetwork; });
        peer.Route("GET", "/ping", SolwendTest::HttpReply{204, ""});
    }
    void TearDown() override
    {
        if (auto* popup = CorvaneNet::CrossPromo::MoreGamesPopup::Instance())
            engine::Object::DestroyImmediate(popup->GetGameObject());
        WebChecker::SetReachabilitySource({});
        MainMenuPage::ConnectivityCheckUrl.ResetRuntimeValue();
        UI::SignInFlow::Start = nullptr;
        UI::SignInFlow::SignOut = nullptr;
        FrontendTest::TearDown();
    }
    bool Pump(const std::function<bool()>& done)
    {
        return PumpUntil(
            done,
            [this] {
                events.Update();
                driver->Step();
            },
            std::chrono::seconds(8));
    }
    std::string PopupMessage() const
    {
        auto* popup = dynamic_cast<UI::GenericPopup*>(manager->GetPage(EPage::GenericPopup));
        return popup && manager->IsPageInStack(EPage::GenericPopup) && popup->Message ? popup->Message->GetText()
                                                                                      : std::string();
    }

    CorvaneNet::Foundation::EventManager events;
    SolwendTest::HttpsPeer peer{false};
    MainMenuPage* menu = nullptr;
};

TEST_F(MainMenuTest, MoreGamesProbesTheConnectionOnceThenOpensThePopup)
{
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->m_MoreGamesButton, nullptr);
    MainMenuPage::ConnectivityCheckUrl.SetRuntimeValue(peer.BaseUrl() + "/ping");
    menu->m_MoreGamesButton->Press();
    EXPECT_TRUE(menu->IsProbingConnectivity());
    menu->m_MoreGamesButton->Press();
    ASSERT_TRUE(Pump([] { return CorvaneNet::CrossPromo::MoreGamesPopup::Instance() != nullptr; }));
    EXPECT_FALSE(menu->IsProbingConnectivity());
    EXPECT_EQ(peer.CountRequests("/ping"), 1u) << "the second press while probing is ignored";
}

TEST_F(MainMenuTest, MoreGamesWithoutAnAnswerSaysThereIsNoConnectionAndWorksAgain)
{
    MainMenuPage::ConnectivityCheckUrl.SetRuntimeValue(peer.BaseUrl() + "/missing");
    menu->m_MoreGamesButton->Press();
    ASSERT_TRUE(Pump([&] { return !menu->IsProbingConnectivity(); }));
    EXPECT_EQ(CorvaneNet::CrossPromo::MoreGamesPopup::Instance(), nullptr);
    EXPECT_EQ(PopupMessage(), LocalizationInterface::GetLocalizedText("ErrorMsg/ConnectionRequired"));
    menu->m_MoreGamesButton->Press();
    EXPECT_TRUE(menu->IsProbingConnectivity()) << "the button works again";
    ASSERT_TRUE(Pump([&] { return !menu->IsProbingConnectivity(); }));
}

TEST_F(MainMenuTest, TheOnlineButtonSignsInWhenSignedOutAndTellsWhenThereIsNoOnlineSide)
{
    ASSERT_NE(menu->m_OnlineButton, nullptr);
    EXPECT_TRUE(menu->m_OnlineButton->IsInteractable());
    // No online side at all: the no-connection pop-up.
    UI::GameLauncher::OnlineManager = nullptr;
    menu->m_OnlineButton->Press();
    EXPECT_EQ(PopupMessage(), LocalizationInterface::GetLocalizedText("ErrorMsg/ConnectionRequired"));
    manager->Pop(EPage::GenericPopup);

    // Signed out: the registered sign-in starts from "enter_online"; its failure gives the buttons back, and
    // while it runs a second press starts nothing.
    std::vector<std::string> paths;
    UI::SignInFlow::Done failure;
    UI::SignInFlow::Start = [&](const std::string& path, UI::SignInFlow::Done, UI::SignInFlow::Done onFailure) {
        paths.push_back(path);
        failure = onFailure;
    };
    menu->OnOnlineButtonTriggerWhenLoggedOut();
    EXPECT_FALSE(menu->buttonsEnabled);
    menu->OnOnlineButtonTriggerWhenLoggedOut();
    ASSERT_EQ(paths, std::vector<std::string>{"enter_online"});
    ASSERT_TRUE(failure);
    failure();
    EXPECT_TRUE(menu->buttonsEnabled);

    // Without a registered sign-in: a plain message, and the buttons stay usable.
    UI::SignInFlow::Start = nullptr;
    menu->OnOnlineButtonTriggerWhenLoggedOut();
    EXPECT_EQ(PopupMessage(), LocalizationInterface::GetLocalizedText("ErrorMsg/SignInUnavailable"));
    EXPECT_TRUE(menu->buttonsEnabled);
}

TEST_F(MainMenuTest, TheProfileButtonSignsInFromOrganicOpensTheProfileAndItsSignOutGivesTheButtonsBack)
{
    ASSERT_NE(menu->m_ProfileButton, nullptr);
    // No online side: the no-connection pop-up, even while a sign-in runs.
    UI::GameLauncher::OnlineManager = nullptr;
    menu->buttonsEnabled = false;
    menu->m_ProfileButton->Press();
    EXPECT_EQ(PopupMessage(), LocalizationInterface::GetLocalizedText("ErrorMsg/ConnectionRequired"));
    manager->Pop(EPage::GenericPopup);
    menu->buttonsEnabled = true;

    // Signed out: the sign-in starts from "organic" once; its success opens the profile and gives the buttons back.
    std::vector<std::string> paths;
    UI::SignInFlow::Done success;
    UI::SignInFlow::Start = [&](const std::string& path, UI::SignInFlow::Done onSuccess, UI::SignInFlow::Done) {
        paths.push_back(path);
        success = onSuccess;
    };
    menu->OnProfileButtonTriggerWhenLoggedOut();
    menu->OnProfileButtonTriggerWhenLoggedOut();
    ASSERT_EQ(paths, std::vector<std::string>{"organic"}) << "a second press while signing in starts nothing";
    EXPECT_FALSE(menu->buttonsEnabled);
    ASSERT_TRUE(success);
    success();
    EXPECT_TRUE(manager->IsPageInStack(EPage::PlayerProfilePage));
    EXPECT_TRUE(menu->buttonsEnabled);

    // The profile's sign-out signs the account out, leaves the page and gives the menu's buttons back.
    int signedOut = 0;
    UI::SignInFlow::SignOut = [&] { ++signedOut; };
    auto* profile = dynamic_cast<UI::PlayerProfilePage*>(manager->GetPage(EPage::PlayerProfilePage));
    ASSERT_NE(profile, nullptr);
    menu->buttonsEnabled = false;
    profile->LogOutButton->Press();
    driver->Step(2);
    EXPECT_EQ(signedOut, 1);
    EXPECT_FALSE(manager->IsPageInStack(EPage::PlayerProfilePage));
    EXPECT_TRUE(menu->buttonsEnabled);
}

}  // namespace
}  // namespace pagetest
