// The platform facades' contracts: ids and player handles, the player manager, the achievement id rules,
// the variants without a binding, the friend list's refresh rules, and the activity lines.
#include <gtest/gtest.h>

#include <functional>

#include "app/AchievementManager.h"
#include "app/FriendManager.h"
#include "app/LeaderboardManager.h"
#include "app/NotImplementedError.h"
#include "app/PlayerManager.h"
#include "app/ProfanityFilter.h"
#include "foundation/LogLines.h"
#include "tests/app/PlatformFixture.h"

using namespace Orvo;

namespace {

using PlatformFacadesTest = PlatformFixture;

// Pins down the id texts used in log lines and the comparison of present and missing ids.
TEST(PlatformIds, TextsEqualityAndTheInvalidController)
{
    EXPECT_EQ(PlayerId(7).ToString(), "[PlayerId: Value=7]");
    EXPECT_EQ(ControllerId(7).ToString(), "[ControllerId: 7]");
    EXPECT_EQ(ControllerId::Invalid, ControllerId(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_EQ(OptionalPlayerId(), OptionalPlayerId());
    // A missing player id differs from player 0, so the first player cannot be mistaken for no
    // player.
    EXPECT_NE(OptionalPlayerId(), OptionalPlayerId(PlayerId(0)));
    EXPECT_EQ(OptionalPlayerId(PlayerId(3)), OptionalPlayerId(PlayerId(3)));
}

// The manager stores pointers to handles that live on this test's stack and finds them by
// comparing ids.
TEST_F(PlatformFacadesTest, ThePlayerManagerFindsHandlesByIdAndRefusesASecondEqualOne)
{
    auto* manager = engine::GameObject::Create("Players")->AddComponent<PlayerManager>();
    LocalPlayerHandle absent{OptionalPlayerId()}, three{PlayerId(3)}, alsoThree{PlayerId(3)};
    manager->SetEnabled(false, this);  // nothing registered: nothing happens
    manager->RegisterPlayer(&three, false);
    manager->RegisterPlayer(&absent, true);
    manager->RegisterPlayer(&three, true);
    // This is a different object with the same id 3. Ids decide, not addresses, so it is refused
    // with a log line and the first handle stays: the list holds three and absent.
    manager->RegisterPlayer(&alsoThree, true);
    EXPECT_TRUE(Logged("PlayerManager: [PlayerId: Value=3] already registered"));
    EXPECT_EQ(manager->List().size(), 2u);
    EXPECT_EQ(manager->GetPlayer<LocalPlayerHandle>(PlayerId(3)), &three);
    // A missing id is a key like any other and finds the handle that has none, while the unknown
    // id 4 gives null.
    EXPECT_EQ(manager->GetPlayer<LocalPlayerHandle>(OptionalPlayerId()), &absent);
    EXPECT_EQ(manager->GetPlayer<LocalPlayerHandle>(PlayerId(4)), nullptr);
    manager->SetEnabled(false, this);  // local handles switch nothing
    // A local handle has no platform binding for its tick.
    EXPECT_THROW(manager->Tick(0.016f), NotImplementedError);
    EXPECT_THROW(three.Init(), NotImplementedError);
    EXPECT_EQ(three.GetUserForController(ControllerId(1)), PlayerHandle::InvalidUserId);
    EXPECT_FALSE(three.TryOpenDefaultUser());
}

// Shows the three kinds of answer a platform variant can give: a formatted id, silence from the
// null manager, and an exception where no binding exists.
TEST_F(PlatformFacadesTest, AchievementIdsTakeTheirPrefixAndUnboundPlatformsRaise)
{
    engine::GameObject* o = engine::GameObject::Create("Achievements");
    auto* gog = o->AddComponent<AchievementManagerGog>();
    // The flag marks a statistic: Stat_ is put before FIRST_CITY. With the flag off, or with the
    // prefix cleared, the id comes back unchanged.
    EXPECT_EQ(gog->FormatId("FIRST_CITY", true), "Stat_FIRST_CITY");
    EXPECT_EQ(gog->FormatId("FIRST_CITY", false), "FIRST_CITY");
    gog->StatIdPrefix.clear();
    EXPECT_EQ(gog->FormatId("FIRST_CITY", true), "FIRST_CITY");
    // The null manager accepts whatever it is given, even a progress of 2 for a player nobody
    // registered.
    AchievementManagerNull null;
    null.UnlockAchievement("", OptionalPlayerId());
    null.ReportProgress("ANY", 2.f, PlayerId(9));
    EXPECT_EQ(null.FormatId("X", true), "X");
    AchievementManagerSteam steam;
    EXPECT_THROW(steam.UnlockAchievement("X", PlayerId(0)), NotImplementedError);
    AchievementManagerXBOX xbox;
    EXPECT_THROW(xbox.Init(), NotImplementedError);

    LeaderboardManagerSteam boards;
    EXPECT_EQ(boards.m_LeaderboardNameFormat, "LDB_{0}");
    bool called = false;
    // The exception comes instead of the completion, as called shows at the end. A caller cannot
    // rely on the callback to learn of this failure.
    EXPECT_THROW(boards.AddScore(
                     1, PlayerId(0), 10, [&](bool) { called = true; }, 0),
                 NotImplementedError);
    EXPECT_THROW(boards.GetFriendsRanking(1, PlayerId(0), nullptr), NotImplementedError);
    LeaderboardManagerSwitch handheld;
    EXPECT_THROW(handheld.GetTopWorldRanking(1, 3, PlayerId(0), nullptr), NotImplementedError);
    EXPECT_FALSE(called);
}

// A refresh the test finishes by hand, a frame or more later.
class ManualFriends : public FriendManager {
public:
    // Holds the completion of the refresh under way until Finish calls it.
    std::function<void(bool)> pending;
    int refreshes = 0;
    void SetInterval(float seconds) { m_timeBetweenCall = seconds; }
    // Ends the running refresh. It needs one to be pending, because calling an empty std::function
    // throws.
    void Finish(bool ok, std::vector<FriendInfo> friends)
    {
        // The list is filled before the completion runs, so that it is in place when the
        // requesters are told.
        m_friendInfosList = std::move(friends);
        // Moved out before the call, so a requester that starts a new refresh from its callback
        // can store a new completion without replacing the one still running.
        auto done = std::move(pending);
        done(ok);
    }

protected:
    // Only counts and keeps the completion. Nothing is answered here, which lets the test add
    // requesters while the refresh is open.
    void PlatformUpdateFriendList(std::function<void(bool)> completion) override
    {
        ++refreshes;
        pending = std::move(completion);
    }
};

// Follows one friend manager through a shared refresh, a failed one, and a request that falls
// within the interval.
TEST_F(PlatformFacadesTest, FriendRefreshesAnswerEveryWaitingRequesterOnceAndRespectTheirInterval)
{
    auto* friends = engine::GameObject::Create("Friends")->AddComponent<ManualFriends>();
    std::vector<std::string> told;
    auto a =
        FriendManager::Callback::FromCallable([&](bool ok) { told.push_back(std::string("a") + (ok ? "+" : "-")); });
    auto b =
        FriendManager::Callback::FromCallable([&](bool ok) { told.push_back(std::string("b") + (ok ? "+" : "-")); });
    m_Driver->Step();
    friends->UpdateFriendList(a);
    friends->UpdateFriendList(b);  // waits for the running refresh
    EXPECT_EQ(friends->refreshes, 1);
    friends->Finish(true, {{"Ada", "1"}, {"Bo", "2"}, {"Ada2", "1"}});
    // One refresh answers both requesters, the later one first.
    EXPECT_EQ(told, (std::vector<std::string>{"b+", "a+"}));
    ASSERT_TRUE(friends->GetFriendsIDList().has_value());
    EXPECT_EQ(*friends->GetFriendsNicknameList(), (std::vector<std::string>{"Ada", "Bo", "Ada2"}));
    // Ada and Ada2 share the id 1. Both stay in the nickname list, and the lookup by id returns
    // the first of them.
    EXPECT_EQ(friends->GetNicknameFromId("1"), "Ada");
    EXPECT_EQ(friends->GetIdFromNickname("Bo"), "2");
    EXPECT_EQ(friends->GetIdFromNickname("Cy"), std::nullopt);

    // With no interval every call refreshes; a failure drops both lists.
    friends->UpdateFriendList(a);
    friends->Finish(false, {});
    EXPECT_FALSE(friends->GetFriendsIDList().has_value());
    EXPECT_EQ(friends->refreshes, 2);

    // Within the interval the list counts as fresh, even after a failed refresh.
    friends->SetInterval(60.f);
    m_Driver->Step();
    // The answer comes at once and without a third refresh: inside the 60 seconds the manager does
    // not ask the platform again.
    friends->UpdateFriendList(b);
    EXPECT_EQ(told.back(), "b+");
    EXPECT_EQ(friends->refreshes, 2);
}

TEST_F(PlatformFacadesTest, APlatformWithoutARefreshFailsItsRequesters)
{
    auto* steam = engine::GameObject::Create("Friends")->AddComponent<FriendManagerSteam>();
    // Starts as true, so the false below proves that the requester was told, and told during the
    // call.
    bool ok = true;
    steam->InitFriendList(PlayerId(0), FriendManager::Callback::FromCallable([&](bool success) { ok = success; }));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Logged("This FriendManager doesn't have a PlatformUpdateFriendList implementation."));
}

TEST_F(PlatformFacadesTest, TheActivitiesWriteTheirDebugLines)
{
    LogLines log;
    // The activity lines are debug output, so the verbosity is raised around the calls and reset
    // before the checks. It is a shared preference that would otherwise affect other tests.
    Log::Preferences::Verbosity.SetRuntimeValue(Log::Verbosity::DEBUG);
    auto* activities = engine::GameObject::Create("Activities")->AddComponent<ActivityManagerPS5>();
    activities->ActivityAvailability(ActivityManagerPS5::AvailableMode::Delta, {"a", "b"}, {});
    activities->ActivityResume("quest", {}, {});
    activities->ActivityEnd("quest", ActivityManagerPS5::ActivityOutcome::Abandoned, {});
    Log::Preferences::Verbosity.ResetRuntimeValue();
    // The mode comes first, then the ids of the first list; nothing of the empty second list shows
    // up before the slash.
    EXPECT_EQ(log.Count("] ActivityAvailability Delta a b /"), 1);
    EXPECT_EQ(log.Count("] ActivityResume quest [InProgress]: [Completed]:"), 1);
    EXPECT_EQ(log.Count("] ActivityEnd quest Abandoned"), 1);
    EXPECT_EQ(ActivityManagerPS5::GetPendingLaunchActivityGameIntent(), "");
    WeGameProfanityFilter* wegame = engine::GameObject::Create("Filter")->AddComponent<WeGameProfanityFilter>();
    // Here a filter component does exist, yet the text still comes back unmasked.
    EXPECT_EQ(ProfanityFilter::FilterDirtyWords("shit"), "shit");
    (void)wegame;
}

}  // namespace
