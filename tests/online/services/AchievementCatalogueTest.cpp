/*
 * Runs the achievement and award endpoints against the fixture's service and checks both
 * directions: the address and body sent, and the records or error read back. Run returns a value
 * and an error, with the error null on success, while RunPlain returns just the error. Records are
 * seeded through service.With before the call, and LastRequest is read before the next call
 * replaces it. Argument checks need no request: an endpoint is constructed and asked for its
 * ArgumentError.
 */
#include "online/services/AchievementCatalogue.h"
#include "CatalogueFixture.h"

using namespace CorvaneNet::Network;
using namespace CorvaneNet::Network::RestApi;

namespace {

nlohmann::json Achievement(int id, const std::string& tag, const std::string& type, int category = 1,
                           const std::string& status = "active")
{
    return {{"id", id},
            {"tag", tag},
            {"status", status},
            {"unicity", "first"},
            {"game", "Solwend"},
            {"type", type},
            {"secret", false},
            {"treasure", 10},
            {"category", category},
            {"picture", tag + ".png"},
            {"ribbon", "gold"},
            {"texts", {{{"lang", "en"}, {"name", "Name " + tag}, {"description", "d"}}}}};
}

}  // namespace

class AchievementTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        service.With([](auto& s) {
            // Index is id minus 1. Multiples of 3 are events, written in upper case, and odd ids
            // go in category 1: id 9 is an event in category 1, id 6 an event in category 0.
            for (int i = 1; i <= 45; ++i)
                s.Achievements.push_back(Achievement(i, "ach" + std::to_string(i), i % 3 ? "normal" : "EVENT", i % 2));
            // Id 99 has a mixed-case type, an upper-case status and no unicity, to show how such
            // members are read. It brings the total to 46.
            s.Achievements.push_back(Achievement(99, "upper", "Officer", 1, "ACTIVE"));
            s.Achievements.back().erase("unicity");
        });
    }
};

TEST_F(AchievementTest, DefinitionsByIdTagAndPagedList)
{
    auto [byId, e1] = Run<GameAchievementGetByIDEndpoint>("Solwend", 99);
    ASSERT_EQ(e1, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/game/Solwend/achievement/99");
    EXPECT_EQ(byId->Tag, "upper");
    EXPECT_EQ(byId->Status, AchievementStatus::Active);  // "ACTIVE" in any case
    EXPECT_EQ(byId->Unicity, AchievementUnicity::Null);  // member absent
    EXPECT_EQ(byId->Type, AchievementType::Officer);
    ASSERT_EQ(byId->Texts.size(), 1u);
    EXPECT_EQ(byId->Texts[0].Name, "Name upper");

    // The space and the slash are escaped, so the tag stays one path segment. No seeded definition
    // has this tag, hence the 404.
    auto [byTag, e2] = Run<GameAchievementGetByTagEndpoint>("Solwend", "ach 7/x");
    EXPECT_EQ(LastRequest().Target, "/main/v1/game/Solwend/achievement/ach%207%2Fx");
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(e2->error, "achievement_not_found");
    EXPECT_EQ(e2->status, 404);
    EXPECT_EQ(byTag, nullptr);

    // 46 definitions at 20 a page come as 20, 20 and 6, so three pages.
    int pages = 0;
    auto all = AllPages<GameAchievementGetData>(
        std::make_shared<GameAchievementGetListEndpoint>("Solwend", 0, 20, gate.get()), &pages);
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(all.size(), 46u);

    Run<GameAchievementGetListEndpoint>(std::optional<int>(1), "Solwend", std::optional(AchievementType::Event), 0, 20);
    EXPECT_EQ(LastRequest().Target, "/main/v1/game/Solwend/achievements?type=event&category=1&offset=0&limit=20");
    EXPECT_EQ(GameAchievementGetListEndpoint(std::nullopt, "Solwend", AchievementType::Null, 0, 20, gate.get())
                  .ArgumentError(),
              "'type' parameter value cannot be 'Null'");
    EXPECT_EQ(GameAchievementGetListEndpoint("", 0, 20, gate.get()).ArgumentError(),
              "'game' parameter cannot be null or empty");
}

TEST_F(AchievementTest, ADefinitionWithAnUnknownStatusIsSkippedAndTheRestKept)
{
    // Index 2 holds id 3. The first five ids then yield 1, 2, 4 and 5: the page comes back one
    // short instead of being filled up with id 6.
    service.With([](auto& s) { s.Achievements[2]["status"] = "shiny"; });
    auto [page, error] = Run<GameAchievementGetListEndpoint>("Solwend", 0, 5);
    ASSERT_EQ(error, nullptr);
    ASSERT_EQ(page->Elements.size(), 4u);
    EXPECT_EQ(page->Elements[2].Id, 4);
    // Asked for alone, the same definition leaves nothing to return, so the call fails instead of
    // skipping it.
    auto [one, bad] = Run<GameAchievementGetByIDEndpoint>("Solwend", 3);
    EXPECT_EQ(one, nullptr);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->error, "invalid_reply");
}

TEST_F(AchievementTest, AwardsAreAddedListedAndRemoved)
{
    std::vector<AwardData> awards = {AwardData(42, 3), *AwardData::WithTag(std::string("first_city"))};
    EXPECT_EQ(RunPlain<UserAwardAddEndpoint>(awards), nullptr);
    // An award's id and its tag share the "achievement" member, as a number or as text, and a
    // table_id that was not set is left out.
    auto sent = nlohmann::json::parse(LastRequest().Body);
    EXPECT_EQ(
        sent,
        (nlohmann::json{{"achievements", {{{"achievement", 42}, {"table_id", 3}}, {{"achievement", "first_city"}}}}}));

    // No user id means "me", and the empty options and -1 values add nothing to the query.
    auto [page, error] = Run<UserAwardGetListEndpoint>(std::nullopt, std::nullopt, std::nullopt, -1, -1, -1);
    ASSERT_EQ(error, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/me/awards");
    ASSERT_EQ(page->Elements.size(), 2u);
    EXPECT_EQ(page->Elements[0].Id, 42);
    EXPECT_EQ(page->Elements[1].Tag, "first_city");
    EXPECT_TRUE(page->Elements[1].AwardedUTC.has_value());

    // Award 7 is not owned, and that refuses the whole request: 42 is still there for the second
    // removal to take.
    auto failure = RunPlain<UserAwardRemoveEndpoint>(std::vector<AwardData>{AwardData(42), AwardData(7)});
    ASSERT_NE(failure, nullptr);
    auto details = failure->ToChildError<ApiResponseRemoveAwardError>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->error, "awards_not_owned");
    EXPECT_EQ(details->not_owned_awards, std::vector<std::string>{"7"});
    EXPECT_EQ(RunPlain<UserAwardRemoveEndpoint>(std::vector<AwardData>{AwardData(42)}), nullptr);
    service.With([](auto& s) { EXPECT_EQ(s.Awards[1001].size(), 1u); });
}

TEST_F(AchievementTest, OneBadAwardEntryIsSkippedAndTheRestKept)
{
    service.With([](auto& s) {
        // The first and last entries survive, the last without a table_id and with a date that has
        // a space and no Z. The second has a digits-only tag and id -1, the third no date.
        s.Awards[1002] = {
            {{"id", 1}, {"tag", "good"}, {"table_id", 0}, {"info_id", 0}, {"awarded_utc", "2026-01-02T03:04:05Z"}},
            {{"id", -1}, {"tag", "12345"}, {"awarded_utc", "2026-01-02T03:04:05Z"}},
            {{"id", 3}, {"tag", "no_time"}},
            {{"id", 4}, {"tag", "also_good"}, {"awarded_utc", "2026-02-02 10:00:00"}}};
    });
    // Category 0 is a real value and is sent; -1 is what leaves a number out.
    auto [page, error] = Run<UserAwardGetListEndpoint>(1002, std::string("Solwend"), std::nullopt, 0, -1, -1);
    ASSERT_EQ(error, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/1002/awards?game=Solwend&category=0");
    ASSERT_EQ(page->Elements.size(), 2u);
    EXPECT_EQ(page->Elements[0].Tag, "good");
    EXPECT_EQ(page->Elements[1].Tag, "also_good");
}

TEST_F(AchievementTest, AwardArgumentsAndTagRules)
{
    std::string why;
    // A refused tag gives an empty result, with the reason written through the last argument when
    // one is passed.
    EXPECT_FALSE(AwardData::WithTag(std::string("123"), -1, -1, std::nullopt, &why));
    EXPECT_EQ(why, AwardData::kDigitsOnlyTag);
    EXPECT_FALSE(AwardData::WithTag(std::string("")));
    EXPECT_TRUE(AwardData::WithTag(std::string("a1")));
    EXPECT_EQ(AwardData::WithTag(std::string("a1"))->Id, -1);
    EXPECT_TRUE(AwardData::Make(5, std::nullopt));

    struct Case {
        std::optional<std::vector<AwardData>> list;
        std::string message;
    } cases[] = {
        {std::nullopt, "The \"achievements\" parameter (Achievements[] achievements) must not be null"},
        {std::vector<AwardData>{},
         "The \"achievements\" parameter (Achievements[] achievements) must at least contain one item"},
        {std::vector<AwardData>{AwardData(1), AwardData()},
         "An instance of Achievement has neither an Id nor a Tag, and thus can not be used."},
    };
    // Add and remove must give the same text for a null list, an empty one, and one whose second
    // item has neither id nor tag.
    for (const auto& c : cases) {
        EXPECT_EQ(UserAwardAddEndpoint(c.list, gate.get()).ArgumentError(), c.message);
        EXPECT_EQ(UserAwardRemoveEndpoint(c.list, gate.get()).ArgumentError(), c.message);
    }
    EXPECT_EQ(
        UserAwardGetListEndpoint(std::nullopt, std::string(""), std::nullopt, -1, -1, -1, gate.get()).ArgumentError(),
        "\"game\" and \"type\" parameters can not be empty if specified");
}

TEST(AchievementRecords, EqualityIsReflexiveAndAgreesWithHashing)
{
    auto when = RestJson::ParseDate(std::string("2026-01-02T03:04:05Z"));
    std::vector<AwardData> awards = {AwardData(), AwardData(5), AwardData(5, 1, 2, when),
                                     *AwardData::WithTag(std::string("x")),
                                     *AwardData::Make(5, std::string("x"), 1, 2, when)};
    for (const auto& a : awards) {
        AwardData copy = a;
        EXPECT_TRUE(a == a) << a.ToString();
        EXPECT_TRUE(copy == a);
        EXPECT_EQ(copy.GetHashCode(), a.GetHashCode());
    }
    EXPECT_FALSE(awards[1] == awards[2]);
    // Unlike the awards above, definitions with the same id are equal even when their tags differ,
    // so the hash must not depend on the tag.
    GameAchievementGetData d1, d2;
    d1.Id = d2.Id = 8;
    d2.Tag = "other";
    EXPECT_TRUE(d1 == d2);
    EXPECT_EQ(d1.GetHashCode(), d2.GetHashCode());
    EXPECT_NE(AwardData(5).ToString().find("AwardedUTC : ?"), std::string::npos);
}
