// The desktop platform: the loader builds it, a user signs in through the user list, achievements and
// leaderboard scores are kept across a restart, the friend list is empty; the platform settings' secrets.
#include <gtest/gtest.h>

#include "app/LocalPlatform.h"
#include "app/PlatformConfigurations.h"
#include "app/PlatformLoader.h"
#include "app/PlayerManager.h"
#include "app/ProfanityFilter.h"
#include "engine/core/Object.h"
#include "tests/app/PlatformFixture.h"

using namespace Orvo;

namespace {

// Builds the local platform through the real loader and signs users in. The platform pointer
// follows the latest build, so a test that loads twice has to keep the first one itself.
class LocalPlatformTest : public PlatformFixture {
protected:
    // Replaces the loader's standalone entry with a builder that also stores the result in
    // platform. Load runs that builder before it returns, which is why platform can be handed back
    // at once. If the builder did not run, platform would keep its former value, null on the first
    // call.
    engine::GameObject* LoadPlatform()
    {
        auto* loader = engine::GameObject::Create("Loader")->AddComponent<PlatformLoader>();
        loader->m_platformConfig[PlatformLoader::PlatformType::STANDALONE] = [this] {
            return platform = LocalPlatform::Build();
        };
        loader->Load();
        return platform;
    }
    // A user signs in on the player's request, as a profile screen would answer it.
    void SignIn(DesktopPlayerHandle& player, UserId id, const std::string& name)
    {
        // The user is put in the list before being selected, and the sign-in request is made
        // before the selection, so the selection arrives as the answer to a request.
        PlayerPrefsUserSystem* users = PlayerPrefsUserSystem::Load();
        users->AddUser(id, name);
        player.ShowSignInUI(ControllerId(0));
        users->OnUserSelected(id, 0);
        // Stored here because Restart saves the player preferences but only unloads the user list.
        users->Save();
    }
    engine::GameObject* platform = nullptr;
};

// The facades are reached through their base class instances, so the casts show which concrete
// managers the platform brought along.
TEST_F(LocalPlatformTest, TheDesktopIsStandaloneAndGetsTheLocalPlatform)
{
    PlatformLoader::PlatformType type;
    ASSERT_TRUE(PlatformLoader::GetCurrentPlatform(type));
    EXPECT_EQ(type, PlatformLoader::PlatformType::STANDALONE);
    ASSERT_NE(LoadPlatform(), nullptr);
    EXPECT_EQ(PlatformLoader::CurrentPlatform(), PlatformLoader::PlatformType::STANDALONE);
    EXPECT_NE(dynamic_cast<AchievementManagerLocal*>(AchievementManager::Instance()), nullptr);
    EXPECT_NE(dynamic_cast<LeaderboardManagerLocal*>(LeaderboardManager::Instance()), nullptr);
    ASSERT_NE(PlayerManager::Instance(), nullptr);
    // One player handle is registered by loading alone, before anybody has signed in.
    EXPECT_EQ(PlayerManager::Instance()->List().size(), 1u);

    // A second platform object finds every facade taken: its singletons remove themselves.
    engine::GameObject* first = platform;
    // LoadPlatform overwrites platform, hence the copy in first. The check comes a frame later and
    // expects the facade to sit on the first object still.
    LoadPlatform();
    m_Driver->Step();
    EXPECT_EQ(AchievementManager::Instance()->GetGameObject(), first);
}

// Writes user, achievements and a score, drops the platform and the engine, then reads everything
// back through newly built objects.
TEST_F(LocalPlatformTest, SignInUserListAndAnAchievementAreKeptAcrossARestart)
{
    LoadPlatform();
    auto* local = platform->GetComponent<LocalPlatform>();
    DesktopPlayerHandle& player = *local->Player();
    // The handle exists from the start but stays closed until a user is selected.
    EXPECT_FALSE(player.IsOpen());
    int completed = 0;
    player.SignInComplete = [&](UserId, ControllerId) { ++completed; };
    SignIn(player, 12, "Ada");
    EXPECT_TRUE(player.IsOpen());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(player.Nickname(), "Ada");
    EXPECT_EQ(player.GetOnlineId(), "12");
    // Starts as a failure, so the None expected below can only come from the callback, which has
    // to run before CheckUserPrivileges returns.
    BasePlayerHandle::UserAccountErrorType privileges = BasePlayerHandle::UserAccountErrorType::GenericFailure;
    player.CheckUserPrivileges([&](auto e) { privileges = e; }, BasePlayerHandle::UserPrivileges::CanUseOnlineFeature);
    EXPECT_EQ(privileges, BasePlayerHandle::UserAccountErrorType::None);

    auto* achievements = dynamic_cast<AchievementManagerLocal*>(AchievementManager::Instance());
    // One achievement is left at 0.4 and the other is unlocked, so that after the restart partial
    // progress can be told from a full unlock.
    achievements->ReportProgress("PLANT_KEEPER", 0.4f, PlayerId(0));
    achievements->UnlockAchievement("FIRST_CITY", PlayerId(0));
    EXPECT_TRUE(achievements->IsUnlocked("FIRST_CITY", PlayerId(0)));
    // Board 1 gets a main score of 73 and a secondary value of 5; both are read back from the row
    // below.
    LeaderboardManager::Instance()->AddScore(1, PlayerId(0), 73, nullptr, 5);

    // From here local, player and achievements refer to destroyed objects. The test fetches its
    // handle and managers again after the reload instead of reusing them.
    engine::Object::Destroy(platform);
    Restart();
    LoadPlatform();
    DesktopPlayerHandle& again = *platform->GetComponent<LocalPlatform>()->Player();
    EXPECT_TRUE(again.IsOpen());  // the current user of the stored list opens at start
    EXPECT_EQ(again.Nickname(), "Ada");
    ASSERT_EQ(PlayerPrefsUserSystem::Load()->Users().size(), 1u);
    achievements = dynamic_cast<AchievementManagerLocal*>(AchievementManager::Instance());
    EXPECT_TRUE(achievements->IsUnlocked("FIRST_CITY", PlayerId(0)));
    EXPECT_FALSE(achievements->IsUnlocked("PLANT_KEEPER", PlayerId(0)));
    EXPECT_FLOAT_EQ(achievements->Progress("PLANT_KEEPER", PlayerId(0)), 0.4f);
    LeaderboardManager::LeaderboardRow row;
    bool found = false;
    // The answer has to arrive during the call, since found is asserted straight after it. The row
    // is copied because the callback gets only a reference.
    LeaderboardManager::Instance()->GetUserRanking(1, PlayerId(0), [&](const auto& r, bool ok) {
        row = r;
        found = ok;
    });
    ASSERT_TRUE(found);
    EXPECT_EQ(row.data, 73u);
    EXPECT_EQ(row.rank, 1u);
    EXPECT_EQ(row.player, "Ada");
    EXPECT_EQ(row.secondaryData, 5u);
}

// Three users take turns on one device, and two of them score twice. User 1 keeps 55 over 40, user
// 2 keeps 90 over 10 and user 3 has 65, so the order is 90, 65, 55.
TEST_F(LocalPlatformTest, BoardsRankTheDevicesUsersByTheirBestScore)
{
    LoadPlatform();
    DesktopPlayerHandle& player = *platform->GetComponent<LocalPlatform>()->Player();
    LeaderboardManager* boards = LeaderboardManager::Instance();
    const std::pair<int, std::uint32_t> scores[] = {{1, 40}, {2, 90}, {3, 65}, {1, 55}, {2, 10}};
    for (auto [user, score] : scores) {
        SignIn(player, user, "User" + std::to_string(user));
        // The score goes to whoever is signed in at that moment: the player id stays 0 for all
        // users. A lower later score, such as the 10 of user 2, does not replace the better one.
        boards->AddScore(4, PlayerId(0), score, nullptr, 0);
    }
    std::vector<LeaderboardManager::LeaderboardRow> rows;
    boards->GetTopWorldRanking(4, 2, PlayerId(0), [&](const auto& r, bool) { rows = r; });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].data, 90u);
    EXPECT_EQ(rows[1].data, 65u);
    // The bottom list still gives ranks counted from the top: the last of three users has rank 3.
    boards->GetBottomWorldRanking(4, 1, PlayerId(0), [&](const auto& r, bool) { rows = r; });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].data, 55u);
    EXPECT_EQ(rows[0].rank, 3u);
    // A range of 1 around the first place has nobody above it, which leaves the user and the one
    // below: two rows instead of three.
    boards->GetRankingAround(4, 1, PlayerId(0), [&](const auto& r, bool) { rows = r; });  // user 2 ranks first
    EXPECT_EQ(rows.size(), 2u);
    // Both ok and rows hold the opposite of what is expected, false and two old rows, so the
    // checks fail if the callback does not run.
    bool ok = false;
    boards->GetFriendsRanking(4, PlayerId(0), [&](const auto& r, bool success) {
        rows = r;
        ok = success;
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(rows.empty());
}

// An empty friend list is a successful answer: the optional has a value that is empty, unlike the
// missing value after a failed refresh.
TEST_F(LocalPlatformTest, TheFriendListIsEmptyAndGood)
{
    LoadPlatform();
    bool told = false;
    FriendManager::Instance()->InitFriendList(PlayerId(0),
                                              FriendManager::Callback::FromCallable([&](bool ok) { told = ok; }));
    EXPECT_TRUE(told);
    ASSERT_TRUE(FriendManager::Instance()->GetFriendsIDList().has_value());
    EXPECT_TRUE(FriendManager::Instance()->GetFriendsIDList()->empty());
}

// The match ignores case, and the mask has one asterisk per letter. The place name contains a
// listed word but is longer than it, so it stays as written.
TEST_F(LocalPlatformTest, OurWordListMasksWholeWordsInAnyCase)
{
    LoadPlatform();
    EXPECT_EQ(ProfanityFilter::FilterDirtyWords("Shit happens, Scunthorpe SHIT"), "**** happens, Scunthorpe ****");
    engine::Object::Destroy(platform);
    // The filter goes with the platform object; the check waits a frame after Destroy before it
    // expects the text to pass through unchanged.
    m_Driver->Step();
    EXPECT_EQ(ProfanityFilter::FilterDirtyWords("shit"), "shit");  // no filter: unchanged
}

TEST_F(LocalPlatformTest, PlatformSecretsComeFromTheSettingsAndAreNeverLogged)
{
    ::setenv(EpicManager::ClientSecretSetting, "epic-secret-123", 1);
    ::setenv(StoveManager::AppKeySetting, "stove-key-456", 1);
    // The settings are in the environment only while these components are added. They are removed
    // again before the checks, so the components must have read them and kept their own copies by
    // then.
    engine::GameObject* kits = engine::GameObject::Create("Kits");
    auto* epic = kits->AddComponent<EpicManager>();
    auto* stove = kits->AddComponent<StoveManager>();
    auto* gog = kits->AddComponent<GogManager>();
    ::unsetenv(EpicManager::ClientSecretSetting);
    ::unsetenv(StoveManager::AppKeySetting);
    EXPECT_EQ(epic->ClientSecret, "epic-secret-123");
    EXPECT_EQ(stove->AppKey, "stove-key-456");
    EXPECT_EQ(stove->Environment, "live");
    EXPECT_TRUE(stove->ExitOnInitFailure);
    EXPECT_TRUE(gog->clientSecret.empty());
    // Logged looks for the text anywhere inside a line, so a value embedded in a longer message
    // would be found as well.
    EXPECT_FALSE(Logged("epic-secret-123"));
    EXPECT_FALSE(Logged("stove-key-456"));
}

}  // namespace
