// The local user list in the preferences and its sign-in requests; the null user system.
#include <gtest/gtest.h>

#include "app/PlayerPrefsUserSystem.h"
#include "engine/core/PlayerPrefs.h"
#include "tests/app/PlatformFixture.h"

using namespace Orvo;

namespace {

using UserSystemTest = PlatformFixture;

TEST_F(UserSystemTest, AnEmptyListSavesAsAnEmptyRecordUnderItsKey)
{
    PlayerPrefsUserSystem* users = PlayerPrefsUserSystem::Load();
    EXPECT_TRUE(users->Users().empty());
    EXPECT_EQ(users->GetAppCurrentUser(), nullptr);
    users->Save();
    // The comparison is on the exact text, with -1 standing for no current user.
    EXPECT_EQ(engine::PlayerPrefs::GetString("GameUsersList"), R"({"Users":[],"AppCurrentUserId":-1})");
}

TEST_F(UserSystemTest, StoredUsersLoadOnceEachAndOnlyTheCurrentOneIsSignedIn)
{
    // Four entries go in and two come out: the first entry with id 2 wins, so Ada stays and Twin
    // is lost, and -5 is dropped as a negative id.
    engine::PlayerPrefs::SetString(
        "GameUsersList", R"({"Users":[{"m_Id":2,"m_Name":"Ada"},{"m_Id":-5,"m_Name":"Odd"},{"m_Id":2,"m_Name":"Twin"},)"
                         R"({"m_Id":4,"m_Name":"Bo"}],"AppCurrentUserId":4})");
    PlayerPrefsUserSystem* users = PlayerPrefsUserSystem::Load();
    ASSERT_EQ(users->Users().size(), 2u);
    EXPECT_EQ(users->FindUserById(2)->GameDisplayName(), "Ada");
    EXPECT_EQ(users->FindUserById(-5), nullptr);
    EXPECT_FALSE(users->FindUserById(2)->IsSignedIn());
    // The stored entries hold no sign-in state. Load signs in the user whose id equals
    // AppCurrentUserId, here 4.
    EXPECT_TRUE(users->FindUserById(4)->IsSignedIn());
    EXPECT_EQ(users->GetAppCurrentUser()->Id(), UserId(4));
    EXPECT_EQ(users->FindUserById(4)->OnlineID(), "4");
}

TEST_F(UserSystemTest, ACurrentIdNamingNobodyLoadsAsNone)
{
    engine::PlayerPrefs::SetString("GameUsersList", R"({"Users":[{"m_Id":1,"m_Name":"Ada"}],"AppCurrentUserId":7})");
    EXPECT_EQ(PlayerPrefsUserSystem::Load()->GetAppCurrentUser(), nullptr);
}

TEST_F(UserSystemTest, AnUnreadableListIsKeptAsideAndTheListStartsEmpty)
{
    // This is well-formed JSON, but m_Id is text where a number is expected, so reading fails on
    // the type and not on the syntax.
    engine::PlayerPrefs::SetString("GameUsersList", R"({"Users":[{"m_Id":"one"}]})");
    PlayerPrefsUserSystem* users = PlayerPrefsUserSystem::Load();
    EXPECT_TRUE(users->Users().empty());
    // The old text is copied unchanged to the key with .unreadable added, so a later Save under
    // the main key leaves it in place.
    EXPECT_EQ(engine::PlayerPrefs::GetString("GameUsersList.unreadable"), R"({"Users":[{"m_Id":"one"}]})");
    EXPECT_TRUE(Logged("cannot be read"));
}

TEST_F(UserSystemTest, ListChangesRaiseTheirEventsAndOnlyValidIdsSurviveAReload)
{
    PlayerPrefsUserSystem* users = PlayerPrefsUserSystem::Load();
    std::vector<std::string> seen;
    users->OnUsersChanged.Subscribe(
        [&](UserId id, bool added) { seen.push_back((added ? "+" : "-") + std::to_string(id.Value)); });
    users->OnUserSignIn.Subscribe([&](UserId id) { seen.push_back("in" + std::to_string(id.Value)); });
    users->OnUserSignOut.Subscribe([&](UserId id) { seen.push_back("out" + std::to_string(id.Value)); });
    users->OnAppCurrentUserChanged.Subscribe([&] { seen.push_back("current"); });
    users->OnDisplayInfoChanged.Subscribe([&](UserId id) { seen.push_back("name" + std::to_string(id.Value)); });
    users->AddUser(-1, "Nobody");
    // AddUser refuses -1, the id that stands for no user, without raising an event. -2 does get
    // in.
    users->AddUser(-2, "Negative");
    users->AddUser(3, "Ada");
    users->AddUser(3, "Again");
    users->SetUserName(3, "Ada");
    users->SetUserName(3, "Ada Lin");
    users->SignInUser(3);
    users->SetAppCurrentUser(3);
    users->SetAppCurrentUser(99);  // unknown: none
    users->SetAppCurrentUser(3);
    users->RemoveUser(3);
    // "+-2" is a plus sign followed by the id -2. The three "current" entries in a row are the
    // switches to 3, to none through 99, and back to 3. Removing the signed-in current user raises
    // sign-out first, then the change of current user, then the removal.
    EXPECT_EQ(seen, (std::vector<std::string>{"+-2", "+3", "name3", "in3", "current", "current", "current", "out3",
                                              "current", "-3"}));
    users->Save();
    Restart();
    EXPECT_TRUE(PlayerPrefsUserSystem::Load()->Users().empty());  // -2 was stored and is dropped on load
}

TEST_F(UserSystemTest, ASignInRequestWaitsForTheUserPicked)
{
    PlayerPrefsUserSystem* users = PlayerPrefsUserSystem::Load();
    users->AddUser(5, "Ada");
    std::vector<std::pair<int, int>> completed;
    std::vector<std::uint64_t> asked;
    users->OnSignInComplete.Subscribe([&](std::int32_t code, UserId id) { completed.emplace_back(code, id.Value); });
    users->OnUserSignInRequested.Subscribe([&](std::uint64_t controller) { asked.push_back(controller); });
    std::vector<int> signedIn;
    users->OnUserSignIn.Subscribe([&](UserId id) { signedIn.push_back(id.Value); });

    // The request raises its event with the controller id and returns before anyone is signed in.
    // While it waits, a second request returns false and raises nothing, so asked holds 7 alone.
    EXPECT_TRUE(users->RequestSignIn(7));
    EXPECT_FALSE(users->RequestSignIn(8));
    EXPECT_EQ(asked, std::vector<std::uint64_t>{7});
    users->OnUserSelected(-1, 7);
    users->OnUserSelected(5, 7);  // nothing waits any more
    EXPECT_TRUE(users->RequestSignIn(7));
    users->OnUserSelected(9, 7);
    EXPECT_TRUE(users->RequestSignIn(7));
    users->OnUserSelected(5, 7);
    // A pick of -1 completes with code 1, the unknown id 9 with code 2, and user 5 with code 0.
    // Only the success carries the picked id; both failures report -1.
    EXPECT_EQ(completed, (std::vector<std::pair<int, int>>{{1, -1}, {2, -1}, {0, 5}}));
    EXPECT_EQ(signedIn, std::vector<int>{5});
    EXPECT_EQ(users->SignInControllerId, InvalidControllerValue);

    // The default sign-in completes inside the call, with no OnUserSelected needed. Without a
    // current user it ends with code 1 and -1, like a pick of nobody.
    users->RequestDefaultSignIn(0);  // no current user yet
    users->SetAppCurrentUser(5);
    users->RequestDefaultSignIn(0);
    EXPECT_EQ(completed.back(), std::make_pair(0, 5));
    EXPECT_EQ(completed[completed.size() - 2], std::make_pair(1, -1));
}

TEST_F(UserSystemTest, LoadingAgainKeepsUnsavedChangesAndAnotherKeyLoadsThatList)
{
    PlayerPrefsUserSystem* users = PlayerPrefsUserSystem::Load();
    users->AddUser(1, "Ada");
    // This names the default key, so it gives the list already in memory: Ada is there although
    // Save was never called.
    EXPECT_EQ(PlayerPrefsUserSystem::Load("GameUsersList")->Users().size(), 1u);
    EXPECT_TRUE(PlayerPrefsUserSystem::Load("OtherList")->Users().empty());
}

TEST(UserSystemNull, OneDefaultUserAlwaysSignedIn)
{
    UserSystemNull users;
    EXPECT_TRUE(users.IsDefaultUserOnly());
    ASSERT_NE(users.FindUserById(0), nullptr);
    EXPECT_EQ(users.FindUserById(1), nullptr);
    EXPECT_TRUE(users.GetAppCurrentUser()->IsSignedIn());
    int code = -1;
    users.OnSignInComplete.Subscribe([&](std::int32_t c, UserId) { code = c; });
    EXPECT_TRUE(users.RequestSignIn(3));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(UserId(7).ToString(), "[UserId: 7]");
}

}  // namespace
