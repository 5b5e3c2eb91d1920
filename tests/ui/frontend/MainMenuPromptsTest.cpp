// The main menu's start-up prompts over ten runs (the tutorial question on the first, the rating prompt on the
// fifth and tenth, never twice in a run, never after the user answered), the rating page's answers, and the
// notification icon and resume button as the started-game lists arrive.
#include "tests/ui/frontend/FrontendFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "app/ApplicationManager.h"
#include "flow/FakeServerHandler.h"
#include "saves/BaseConfiguration.h"
#include "support/ScopedHook.h"
#include "ui/common/GenericPopup.h"
#include "ui/frontend/MainMenuPage.h"
#include "ui/frontend/RatingPopup.h"
#include "support/PumpUntil.h"

namespace pagetest {
namespace {

using Fennick::SaveModule::ApplicationSettings;
using UI::MainMenuPage;
using UI::RatingPopup;
using Popup = MainMenuPage::EStartupPopup;

class MainMenuPromptsTest : public FrontendTest {
protected:
    void SetUp() override
    {
        FrontendTest::SetUp();
        app = engine::GameObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
        app->SetConfiguration(std::make_unique<Fennick::SaveModule::BaseConfiguration>());
        manager->m_noAdressableResources[EPage::MainMenuPage] =
            manager->m_noAdressableMobileResources[EPage::MainMenuPage] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return MainMenuPage::Build(parent); };
        manager->m_noAdressableResources[EPage::RatingPopupPage] =
            manager->m_noAdressableMobileResources[EPage::RatingPopupPage] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::RatePopupPage::Build(parent); };
        manager->m_noAdressableResources[EPage::GenericPopup] =
            manager->m_noAdressableMobileResources[EPage::GenericPopup] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::GenericPopup::Build(parent); };
        LoadPages({EPage::MainMenuPage, EPage::RatingPopupPage, EPage::GenericPopup});
        closedToken = RatingPopup::OnRatingPopupClosed().Subscribe([this] { ++closed; });
        // A build sold in a store, unless a test says otherwise.
        RatingPopup::StorePageAddress.SetRuntimeValue("https://store.example/details?id=");
    }
    void TearDown() override
    {
        RatingPopup::StorePageAddress.ResetRuntimeValue();
        RatingPopup::OnRatingPopupClosed().Unsubscribe(closedToken);
        engine::Object::DestroyImmediate(app->GetGameObject());
        FrontendTest::TearDown();
    }
    ApplicationSettings& Settings() { return app->Configuration()->Settings; }
    bool RatingShown() const { return manager->IsPageInStack(EPage::RatingPopupPage); }
    // One display of the menu: the first of a run counts the run.
    Popup Display(bool firstOfRun)
    {
        ScopedHook<bool> shown(MainMenuPage::HasBeenShown, !firstOfRun);
        const Popup offered = MainMenuPage::CheckForPopups(Settings(), [this] { ++saves; });
        if (RatingShown()) manager->Pop(EPage::RatingPopupPage);
        driver->Step();
        return offered;
    }
    UI::RatePopupPage* RatingPage() const
    {
        return dynamic_cast<UI::RatePopupPage*>(manager->GetPage(EPage::RatingPopupPage));
    }

    ApplicationManager* app = nullptr;
    int saves = 0, closed = 0, tutorials = 0;
    engine::EventToken closedToken = 0;
    ScopedHook<std::function<void()>> tutorial{MainMenuPage::AskForTutorial, [this] { ++tutorials; }};
};

TEST_F(MainMenuPromptsTest, TheTutorialComesOnTheFirstRunAndTheRatingPromptEveryFifthRunOncePerRun)
{
    const Popup expected[] = {Popup::Tutorial, Popup::None, Popup::None, Popup::None, Popup::Rating,
                              Popup::None,     Popup::None, Popup::None, Popup::None, Popup::Rating};
    for (int run = 1; run <= 10; ++run) {
        EXPECT_EQ(Display(true), expected[run - 1]) << "run " << run;
        EXPECT_EQ(Settings().BootCount, run);
        // Back to the menu within the run: the run is not counted again and nothing more is offered.
        EXPECT_EQ(Display(false), Popup::None) << "run " << run;
        EXPECT_EQ(Settings().BootCount, run);
        if (run == 1) {
            EXPECT_EQ(Settings().LastRateCheck, 0);
        }
    }
    EXPECT_EQ(tutorials, 1);
    EXPECT_EQ(Settings().LastRateCheck, 10);
    EXPECT_EQ(closed, 0) << "the prompts were left open, not answered";
    EXPECT_GE(saves, 10);
}

TEST_F(MainMenuPromptsTest, NoTutorialQuestionOnceAGameWasPlayedOrTheTutorialDone)
{
    for (auto [done, played] : {std::pair{true, 0}, std::pair{false, 3}}) {
        ApplicationSettings fresh;
        fresh.TutorialDone = done;
        fresh.TotalGamesPlayed = played;
        Settings() = fresh;
        EXPECT_EQ(Display(true), Popup::None);
        EXPECT_EQ(tutorials, 0);
    }
}

TEST_F(MainMenuPromptsTest, AnsweringTheRatingPromptDecidesWhetherItComesBack)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("menu-rating-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path opener = dir / "opener.sh", out = dir / "opened.txt";
    fs::remove(out);
    {
        std::ofstream script(opener);
        // Written aside, then renamed: the file is whole once it is there.
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << out.string() << ".tmp' && mv '" << out.string() << ".tmp' '"
               << out.string() << "'\n";
    }
    fs::permissions(opener, fs::perms::owner_all);
    setenv("SOLWEND_URL_OPENER", opener.c_str(), 1);
    ScopedHook<bool> shown(MainMenuPage::HasBeenShown, false);

    // Later: asked again five runs on.
    Settings().BootCount = 4;
    Settings().LastRateCheck = 0;
    ASSERT_EQ(MainMenuPage::CheckForPopups(Settings(), {}), Popup::Rating);
    driver->Step();
    ASSERT_TRUE(RatingShown());
    RatingPage()->AskMeLaterButton->Press();
    EXPECT_FALSE(RatingShown());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Settings().HasRated);

    // Rate now: the store page opens and the prompt never comes back.
    Settings().BootCount = 10;
    MainMenuPage::HasBeenShown = true;
    ASSERT_EQ(MainMenuPage::CheckForPopups(Settings(), {}), Popup::Rating);
    driver->Step();
    RatingPage()->RateNowButton->Press();
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(Settings().HasRated);
    EXPECT_TRUE(PumpUntil([&] { return fs::exists(out); }, [] {}, std::chrono::seconds(10)));
    unsetenv("SOLWEND_URL_OPENER");
    std::ifstream in(out);
    std::string opened;
    std::getline(in, opened);
    EXPECT_EQ(opened, RatingPopup::StorePageAddress.Value() + RatingPopup::AndroidApplicationBundleId.Value());
    fs::remove_all(dir);

    Settings().BootCount = 20;
    EXPECT_EQ(Display(false), Popup::None);
    // Shown directly once rated: nothing is pushed, the closing event still comes.
    RatingPopup::Show();
    EXPECT_FALSE(RatingShown());
    EXPECT_EQ(closed, 3);

    // No thanks: never again either; unknown dialog answers change nothing.
    Settings() = ApplicationSettings{};
    RatingPopup::OnIOSPopup(7);
    EXPECT_EQ(closed, 3);
    RatingPopup::OnIOSPopup(2);
    EXPECT_TRUE(Settings().HasRated);
    EXPECT_EQ(closed, 4);
}

// A build sold in no store counts its runs as any other but never shows the prompt; and a store page that
// cannot be opened does not count as a rating.
TEST_F(MainMenuPromptsTest, WithoutAStoreNoPromptShowsAndAStorePageThatDoesNotOpenIsNoRating)
{
    RatingPopup::StorePageAddress.ResetRuntimeValue();
    ASSERT_FALSE(RatingPopup::HasStore()) << "the desktop build is sold in no store";
    ScopedHook<bool> shown(MainMenuPage::HasBeenShown, false);
    Settings().BootCount = 4;
    EXPECT_EQ(MainMenuPage::CheckForPopups(Settings(), {}), Popup::Rating);
    driver->Step();
    EXPECT_FALSE(RatingShown());
    EXPECT_EQ(closed, 1) << "the skipped prompt still ends";
    EXPECT_EQ(Settings().LastRateCheck, 5);
    RatingPopup::OnRateNow();
    EXPECT_FALSE(Settings().HasRated);

    // With a store page that cannot be opened (refused), rate now leaves the prompt to come back.
    RatingPopup::StorePageAddress.SetRuntimeValue("http://store.example/details?id=");
    RatingPopup::Show();
    driver->Step();
    ASSERT_TRUE(RatingShown());
    RatingPage()->RateNowButton->Press();
    EXPECT_FALSE(Settings().HasRated);
    Settings().BootCount = 10;
    MainMenuPage::HasBeenShown = true;
    EXPECT_EQ(MainMenuPage::CheckForPopups(Settings(), {}), Popup::Rating);
}

TEST_F(MainMenuPromptsTest, TheIconShowsWhenAStartedGameWaitsForTheUserAndNoPopupIsUp)
{
    FakeServerHandler handler;
    // The user sits at seat 42 of each game (the seat of the current game, if any, is another).
    handler.Connected = quillory::Player{};
    handler.Connected->w_w_w_id = 4200;
    handler.MyId = 3;
    const auto seated = [&](std::int64_t id) -> Fennick::CorvaneModule::StatusReport& {
        auto& report = handler.Report(id);
        report.players = {*handler.Connected};
        report.players[0].id = 42;
        return report;
    };
    ScopedSetter<Fennick::CorvaneModule::IServerConnectionHandler*> installed(
        [] { return Fennick::CorvaneModule::IServerConnectionHandler::Instance(); },
        [](auto* h) { Fennick::CorvaneModule::IServerConnectionHandler::SetInstance(h); }, &handler);
    ScopedHook<bool> prompts(MainMenuPage::OffersStartupPopups, false);
    ScopedHook<bool> shown(MainMenuPage::HasBeenShown, true);
    manager->Push(EPage::MainMenuPage, false, nullptr);
    driver->Step(2);
    auto* menu = dynamic_cast<MainMenuPage*>(manager->GetPage(EPage::MainMenuPage));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->NotificationIcon, nullptr);
    EXPECT_GE(handler.ListRequests, 1) << "a signed-in user's list is asked for when the menu shows";
    // Nothing to resume: the button is off and greyed, no icon.
    EXPECT_FALSE(menu->m_ResumeButton->IsInteractable());
    EXPECT_FALSE(menu->NotificationIcon->GetActiveSelf());

    // Another player's turn: the game can be resumed, but nothing waits for the user.
    seated(7).activePlayer = 9;
    handler.StartedGameListReceived.Raise();
    EXPECT_TRUE(menu->m_ResumeButton->IsInteractable());
    EXPECT_FALSE(menu->NotificationIcon->GetActiveSelf());

    // The user's turn, but a pop-up is up: hidden; once it is gone, the next list shows the icon.
    seated(8).activePlayer = 42;
    UI::GenericPopup::Show(UI::EGenericPopupPreset::YesOnly, "ErrorMsg/NoConnection");
    driver->Step(2);
    ASSERT_TRUE(manager->IsPageInStack(EPage::GenericPopup));
    handler.StartedGameListReceived.Raise();
    EXPECT_FALSE(menu->NotificationIcon->GetActiveSelf());
    manager->Pop(EPage::GenericPopup);
    driver->Step(2);
    handler.StartedGameListReceived.Raise();
    EXPECT_TRUE(menu->NotificationIcon->GetActiveSelf());
    // In an online game the user is busy: no icon until the game is left.
    handler.Configuration = Fennick::CorvaneModule::GameConfiguration{};
    handler.StartedGameListReceived.Raise();
    EXPECT_FALSE(menu->NotificationIcon->GetActiveSelf());
    handler.Configuration.reset();
    handler.StartedGameListReceived.Raise();
    EXPECT_TRUE(menu->NotificationIcon->GetActiveSelf());

    // Once the menu is gone it no longer listens.
    manager->Pop(EPage::MainMenuPage);
    driver->Step(3);
    handler.Started.clear();
    handler.StartedGameListReceived.Raise();
    EXPECT_TRUE(menu->NotificationIcon->GetActiveSelf());
}

}  // namespace
}  // namespace pagetest
