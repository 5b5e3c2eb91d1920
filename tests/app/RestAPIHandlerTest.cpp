/*
 * Follows one user through the handler: avatar, rank and game data are requested through
 * replaceable callbacks, and the game data is then kept in a local file. The same handler is
 * updated again with that file intact, then damaged, and finally with no user. The callbacks
 * answer at once, but the handler's work is given frames through Step before results are checked.
 */
#include "saves/SaveTestSupport.h"
#include "app/RestAPIHandler.h"

using namespace Fennick::SaveModule;
using namespace savetest;

namespace {
// An empty component that serves as the handler's TaskHost.
struct Host : engine::MonoBehaviour {};
}  // namespace

TEST_F(SaveTest, UserDetailsFetchRankAvatarAndGameDataOnceThenKeepItLocally)
{
    auto* host = managers->AddComponent<Host>();
    RestAPIHandler handler;
    handler.TaskHost = host;
    std::vector<std::string> avatars;
    int webAsks = 0;
    handler.LoadPlayerAvatar = [&](const std::string& url, const std::string& id) {
        avatars.push_back(url + "|" + id);
    };
    handler.FetchRank = [](const std::string&, std::function<void(std::optional<Json>)> done) {
        done(Json{{"rank", 3}});
    };
    handler.FetchUserGameData = [&](const std::string& game, const std::string& id,
                                    std::function<void(std::optional<std::map<std::string, std::string>>)> done) {
        ++webAsks;
        EXPECT_EQ(game, "Solwend");
        EXPECT_EQ(id, "u1");
        std::map<std::string, std::string> answer;
        // The record travels as JSON text inside the "Content" entry, not as separate map entries.
        // The first preferred colour, 3, is read back below as Red.
        answer["Content"] = R"({"ColorOrderPreference":[3],"RandomColor":false})";
        done(answer);
    };
    AccountUser user{"u1", "https://avatars/u1.png"};
    handler.OnUserDetailsUpdated(&user);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(avatars, (std::vector<std::string>{"https://avatars/u1.png|u1"}));
    ASSERT_TRUE(handler.RankInfo);
    EXPECT_EQ(handler.GameData.GetPreferredColor(), EPlayerColor::Red);
    EXPECT_TRUE(log.Count("Received UserData: Random: "));
    EXPECT_TRUE(fs::exists(Saves() / "GameData" / "GameData"));

    // The local copy serves from now on.
    handler.OnUserDetailsUpdated(&user);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(webAsks, 1);

    // A damaged local copy is kept aside; the web is asked again, and without an answer a new record is made.
    WriteText(Saves() / "GameData" / "GameData", "{\"RandomColor\":");
    handler.FetchUserGameData = [&](const std::string&, const std::string&,
                                    std::function<void(std::optional<std::map<std::string, std::string>>)> done) {
        ++webAsks;
        done(std::nullopt);
    };
    handler.OnUserDetailsUpdated(&user);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(webAsks, 2);
    // The earlier answer had RandomColor false, so true shows a new record and not remains of the
    // old one.
    EXPECT_TRUE(handler.GameData.RandomColor);
    EXPECT_TRUE(log.Count("No UserData received: creating new one"));
    // The damaged text is moved unchanged, under the same relative path inside "Unreadable".
    EXPECT_EQ(ReadText(Saves() / "Unreadable" / "GameData" / "GameData"), "{\"RandomColor\":");

    // A null user clears the rank of the previous one.
    handler.OnUserDetailsUpdated(nullptr);
    EXPECT_FALSE(handler.RankInfo);
}
