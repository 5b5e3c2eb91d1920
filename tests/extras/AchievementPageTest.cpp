// The achievement page over the real manager and page manager: one button per achievement (a hidden one kept
// out of sight), the selected one's progress and colours, a second showing that keeps the selection; and the sync
// with the account's awards against the loopback web service.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/LocalizationInterface.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiFactory.h"
#include "extras/achievements/AchievementManager.h"
#include "extras/achievements/AchievementPage.h"
#include "online/hub/HubOnlineServices.h"
#include "online/server/OnlineSession.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/services/User.h"
#include "online/services/UserCatalogue.h"
#include "tests/online/services/CatalogueFixture.h"
#include "ui/common/UIManager.h"

using Fennick::AchievementModule::AchievementManager;

namespace {

// A manager over the authored definitions, keeping its progress in memory, with one achievement made hidden.
AchievementManager* StartManager()
{
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    engine::Assets::SetRoot((std::filesystem::path(root ? root : ".") / "assets").string());
    AchievementManager::AchievementProgression().clear();
    auto* manager = engine::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
    manager->Store.reset();
    std::ifstream in(std::filesystem::path(engine::Assets::GetRoot()) / AchievementDataSet::ASSET_PATH);
    std::stringstream text;
    text << in.rdbuf();
    std::string definitions = text.str(), error;
    const std::string line = "TutorialCards | 42 | 1 | no |";
    definitions.replace(definitions.find(line), line.size(), "TutorialCards | 42 | 1 | yes |");
    EXPECT_TRUE(manager->m_AchievementDataSet.Read(definitions, error)) << error;
    manager->OnInitiationCompleted();
    return manager;
}

class AchievementPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        manager = StartManager();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("UI");
        pages = canvas->GetGameObject()->AddComponent<UI::UIManager>();
        pages->m_noAdressableResources[EPage::AchievementPage] = [](engine::Transform* parent) {
            return UI::AchievementPage::Build(parent);
        };
        pages->m_noAdressableMobileResources = pages->m_noAdressableResources;
    }
    void TearDown() override
    {
        engine::Object::DestroyImmediate(pages->GetGameObject());
        engine::Object::DestroyImmediate(manager->GetGameObject());
    }
    UI::AchievementPage* Open()
    {
        bool loaded = pages->IsLoaded(EPage::AchievementPage);
        if (!loaded) pages->StartCoroutine(pages->Load(EPage::AchievementPage, [&] { loaded = true; }));
        for (int i = 0; i < 80 && !loaded; ++i) driver.Step();
        EXPECT_TRUE(loaded);
        pages->Push(EPage::AchievementPage, false, nullptr);
        driver.Step(2);
        return pages->GetPage<UI::AchievementPage>(EPage::AchievementPage);
    }

    engine::HeadlessDriver driver;
    AchievementManager* manager = nullptr;
    UI::UIManager* pages = nullptr;
};

TEST_F(AchievementPageTest, ListsEveryVisibleAchievementWithItsProgressAndKeepsTheSelection)
{
    manager->SetAchievement(EAchievement::Terraformer, 2);
    UI::AchievementPage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_PanelDictionary.size(), 46u);
    EXPECT_FALSE(page->PanelOf(EAchievement::TutorialCards)->GetGameObject()->GetActiveSelf()) << "hidden";
    EXPECT_TRUE(page->PanelOf(EAchievement::TutorialGameStructure)->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(page->m_CurrentPanelID, EAchievement::FirstJourney) << "the first button is selected at first";

    page->PanelOf(EAchievement::Terraformer)->m_Button->Press();
    EXPECT_EQ(page->m_CurrentPanelID, EAchievement::Terraformer);
    EXPECT_EQ(page->AchievementTextProgress->GetText(), "2");
    EXPECT_EQ(page->AchievementTextTotal->GetText(), " / 3");
    EXPECT_EQ(page->AchievementTextProgress->color, page->AchievementNotCompleted);
    EXPECT_EQ(page->AchievementTitle->GetText(), manager->GetAchievementTitle(EAchievement::Terraformer));
    EXPECT_TRUE(page->PanelOf(EAchievement::Terraformer)->SelectedMark->GetActiveSelf());
    EXPECT_FALSE(page->PanelOf(EAchievement::FirstJourney)->SelectedMark->GetActiveSelf());
    EXPECT_FALSE(page->PanelOf(EAchievement::Terraformer)->CompletedMark->GetActiveSelf());

    // Unlocked while the page is away: the second showing refreshes it and keeps the selection.
    pages->Pop(EPage::AchievementPage);
    manager->UpdateAchievement(EAchievement::Terraformer, 1);
    ASSERT_TRUE(manager->IsAchievementActivated(EAchievement::Terraformer));
    Open();
    EXPECT_EQ(page->m_CurrentPanelID, EAchievement::Terraformer);
    EXPECT_EQ(page->AchievementTextProgress->GetText(), "3");
    EXPECT_EQ(page->AchievementTextTotal->GetText(), " / 3");
    EXPECT_EQ(page->AchievementTextProgress->color, page->AchievementCompleted);
    EXPECT_TRUE(page->PanelOf(EAchievement::Terraformer)->CompletedMark->GetActiveSelf());
    EXPECT_EQ(page->AchievementBigIcon->color, UI::AchievementPage::IconColor(true));
}

// The account's awards ----------------------------------------------------------------------------------------

class AchievementSyncTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        manager = StartManager();
        managerSlot = manager->GetSlot();
        manager->AccountGate = gate.get();
        manager->IsSignedIn = [this] { return signedIn; };
    }
    void TearDown() override
    {
        // A test running its own driver has ended the manager with it.
        if (managerSlot->Alive) engine::Object::DestroyImmediate(manager->GetGameObject());
        CatalogueTest::TearDown();
    }
    std::vector<std::string> AccountTags()
    {
        std::vector<std::string> tags;
        service.With([&](auto& s) {
            for (const auto& award : s.Awards[s.Me]) tags.push_back(award.value("tag", std::string()));
        });
        return tags;
    }
    // Signs the gate's user in to the web service, as the game server's authentication would have.
    void SignIn()
    {
        CorvaneNet::Network::RestApi::UserUserGetUserDetailsEndpoint::InstallAsUserDetailsFetcher(*gate);
        bool done = false;
        gate->GetPrivateAccessToken(false,
                                    [&](std::shared_ptr<const CorvaneNet::Network::OAuthError>) { done = true; });
        ASSERT_TRUE(Pump([&] { return done && gate->UserDetails(); }));
        signedIn = true;
    }

    // The game server's authentication event.
    engine::Event<> authenticated;
    AchievementManager* manager = nullptr;
    std::shared_ptr<engine::detail::ObjectSlot> managerSlot;
    bool signedIn = false;
};

TEST_F(AchievementSyncTest, ASignInPullsTheAccountsAwardsOverPagesAndPushesTheLocalUnlocks)
{
    // Unlocked here while signed out: nothing goes online yet.
    manager->ActivateAchievement(EAchievement::NewHome, true);
    manager->ActivateAchievement(EAchievement::TutorialCards, true);  // hidden: never online
    PumpFor(0.1);
    EXPECT_TRUE(AccountTags().empty());

    // The account holds many awards (so that they come on several pages), one of a tag no achievement has.
    service.With([](auto& s) {
        auto& awards = s.Awards[s.Me];
        awards.push_back({{"id", 1}, {"tag", "ACHIEVEMENT_35"}, {"awarded_utc", "2026-12-01T10:00:00Z"}});
        awards.push_back({{"id", 2}, {"tag", "ACHIEVEMENT_99"}, {"awarded_utc", "2026-12-01T10:00:00Z"}});
        for (int i = 0; i < 150; ++i)
            awards.push_back({{"id", 10 + i}, {"tag", "ACHIEVEMENT_12"}, {"awarded_utc", "2026-12-01T10:00:00Z"}});
        awards.push_back({{"id", 500}, {"tag", "ACHIEVEMENT_13"}, {"awarded_utc", "2026-12-01T10:00:00Z"}});
    });
    SignIn();
    manager->ListenToAuthentication(authenticated);
    authenticated.Raise();
    ASSERT_TRUE(Pump([&] {
        auto tags = AccountTags();
        return std::find(tags.begin(), tags.end(), "ACHIEVEMENT_03") != tags.end();
    }));
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::SolarSystem)) << "pulled from the account";
    EXPECT_TRUE(manager->IsAchievementActivated(EAchievement::Varnel)) << "pulled from the second page";
    const auto tags = AccountTags();
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "ACHIEVEMENT_35"), 1) << "what the account has is not sent back";
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "ACHIEVEMENT_42"), 0) << "a hidden achievement stays local";

    // Signed in, an unlock goes to the account at once.
    manager->ActivateAchievement(EAchievement::Landlord, true);
    EXPECT_TRUE(Pump([&] {
        auto now = AccountTags();
        return std::find(now.begin(), now.end(), "ACHIEVEMENT_05") != now.end();
    }));
}

TEST_F(AchievementSyncTest, AFailedAwardPageEndsTheSyncAndChangesNothing)
{
    SignIn();
    service.Fault("GET", R"(/main/v1/user/\d+/awards.*)", 500, R"({"error":"boom","status":500})");
    service.With([](auto& s) {
        s.Awards[s.Me].push_back({{"id", 1}, {"tag", "ACHIEVEMENT_35"}, {"awarded_utc", "2026-12-01T10:00:00Z"}});
    });
    manager->ActivateAchievement(EAchievement::NewHome, false);
    manager->GetUserAchievements();
    PumpFor(0.3);
    EXPECT_FALSE(manager->IsAchievementActivated(EAchievement::SolarSystem));
    const auto tags = AccountTags();
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "ACHIEVEMENT_03"), 0) << "no local award was pushed";
}

// The program's own account: the online services the first sign-in makes carry the unlocks and the sync, without a
// test setting the manager's account by hand.
TEST_F(AchievementSyncTest, TheProgramsOnlineServicesAreFollowedWhenTheyAppearAndLeft)
{
    engine::HeadlessDriver driver;
    manager->AccountGate = nullptr;
    manager->IsSignedIn = nullptr;
    driver.Step(2);
    EXPECT_EQ(manager->AccountGate, nullptr) << "no services yet";

    auto services = std::make_unique<CorvaneNet::UserInterface::HubOnlineServices>(
        params, std::shared_ptr<CorvaneNet::Network::OAuthGate>(gate.get(), [](auto*) {}), events);
    CorvaneNet::UserInterface::HubOnlineServices::SetCurrent(services.get());
    driver.Step(1);
    EXPECT_EQ(manager->AccountGate, &services->Gate());

    // Not signed in to the game server: an unlock stays local until the sign-in's sync.
    SignIn();
    manager->ActivateAchievement(EAchievement::NewHome, true);
    PumpFor(0.1);
    EXPECT_TRUE(AccountTags().empty());
    services->Server().GetAuthenticationWorkflow()->Authenticated.Raise();
    EXPECT_TRUE(Pump([&] {
        auto tags = AccountTags();
        return std::find(tags.begin(), tags.end(), "ACHIEVEMENT_03") != tags.end();
    }));

    services.reset();
    driver.Step(1);
    EXPECT_EQ(manager->AccountGate, nullptr) << "the services are gone";
}

}  // namespace
