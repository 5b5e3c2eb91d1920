/*
 * Runs JSON text, a fixture directory and hand-built objects through the content reader and its
 * rule checks, and compares the diagnostics with literal lines. Most tests follow one path:
 * register the model's classes, add assets to a ContentDatabase, resolve references, then read the
 * messages back as text. Errors inside one asset show up when it is added, while those that depend
 * on another asset are looked at after references are resolved. The two tests of the root data set
 * skip JSON and call Validate directly. Because messages are matched word for word, rewording one
 * in the reader means changing it here too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/LogLines.h"
#include "tests/model/StaticDataTestUtil.h"

namespace {

std::vector<std::string> Messages(const ContentDatabase& db)
{
    // ToString joins file, JSON path and message as "file: path: message", which is the form of
    // the expected lines below.
    std::vector<std::string> lines;
    for (const auto& d : db.Diagnostics()) lines.push_back(d.ToString());
    return lines;
}

// Compares whole lines, so a message with extra text at either end does not match; the order of
// the lines does not matter.
bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(ContentFormat, EveryErrorKindNamesItsFileAndJsonPath)
{
    // The tests that fill a ContentDatabase themselves call this first; the one that goes through
    // QV_GameDataSet::LoadFromDirectory does not.
    RegisterModelContent();
    ContentDatabase db;
    db.SetLogErrors(false);
    db.LoadDirectory(ModelFixturePath("broken"));
    auto lines = Messages(db);
    // bad_nested.json stands here twice: the reader goes on after the first error of an asset and
    // reports the next one too. The paths count list elements from 0, so $.Actions[1] is the
    // second action.
    const char* expected[] = {
        "unknown_type.json: $.$type: unknown type \"QV_NoSuchAsset\"",
        "unknown_field.json: $.Costt: unknown field \"Costt\" of QV_ProjectCardData",
        "missing_field.json: $: missing field \"Cost\" of QV_ProjectCardData",
        "bad_enum.json: $.Color: bad enum name \"Purple\" for ECardColor",
        "bad_nested.json: $.Actions[1].$type: unknown type \"TeleportAction\"",
        "bad_nested.json: $.Requirements[0].TagType[1]: bad enum name \"Jovianish\" for ETagType",
        "dangling.json: $.Cards[1]: dangling reference \"cards/missing.json\"",
    };
    for (const char* line : expected) EXPECT_TRUE(Contains(lines, line)) << line;
    // Matches the start of the line alone, since rfind with position 0 can find the text only
    // there. What follows it is detail about the syntax error, which this test leaves open.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("invalid_json.json: $: invalid JSON", 0) == 0;
    }));
    // Seven literal lines and the invalid JSON one make eight, so any additional message fails the
    // test.
    EXPECT_EQ(lines.size(), 8u);
    // Assets with an error are skipped; the set keeps its resolvable card.
    EXPECT_EQ(db.AssetCount(), 2u);
    // A dangling reference costs the set that one entry, not the whole asset, whereas a bad enum
    // name in a card's own field removes the card.
    auto set = db.Find<QV_ProjectCardDataSet>("dangling.json");
    ASSERT_TRUE(set);
    ASSERT_EQ(set->Cards.size(), 1u);
    EXPECT_EQ(set->Cards[0]->CardId, 5);
    EXPECT_EQ(db.Find("bad_enum.json"), nullptr);
}

TEST(ContentFormat, RunTimeLoadingLogsAndSkips)
{
    // Stands before the load so that it is there when the lines are written.
    LogLines log;
    std::shared_ptr<ContentDatabase> db;
    // The result is null for want of a root, yet db is still filled: the last check finds
    // good_card.json in it.
    auto root = QV_GameDataSet::LoadFromDirectory(ModelFixturePath("broken"), &db);
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(log.Count("[ERROR"), 9);  // eight problems and the missing root
    EXPECT_EQ(log.Count("bad_enum.json: $.Color: bad enum name \"Purple\" for ECardColor"), 1);
    EXPECT_EQ(log.Count("No QV_GameDataSet found in"), 1);
    // Files are read through the engine's asset loader, which names what it refused.
    EXPECT_EQ(log.Count("Assets: 'unknown_type.json' names the unknown asset type 'QV_NoSuchAsset'"), 1);
    EXPECT_EQ(log.Count("Assets: 'invalid_json.json' is not valid JSON"), 1);
    EXPECT_TRUE(db->Find("good_card.json"));
}

TEST(ContentFormat, ValueKindsAndClassesAreChecked)
{
    RegisterModelContent();
    ContentDatabase db;
    db.SetLogErrors(false);
    struct Case {
        const char* text;
        const char* message;
    };
    // None of these values is converted: the string "7" is no integer, and the integer 2 is no
    // color name. The path leads to the innermost place at fault, such as
    // $.Actions[0].Parameters.Valeu for a misspelt field of a nested record. Keys of a map are
    // checked like values: "Stee1" ends in the digit one, so it is no EResourceType name.
    const Case cases[] = {
        {R"({"$type":"QV_ProjectCardData","CardId":"7","Color":"Action","Era":"Basic","DeckId":"Base","Cost":1})",
         "a.json: $.CardId: expected a 32-bit integer, found the string \"7\""},
        {R"({"$type":"QV_ProjectCardData","CardId":7,"Color":2,"Era":"Basic","DeckId":"Base","Cost":1})",
         "a.json: $.Color: expected a member name of ECardColor, found the integer 2"},
        {R"({"$type":"QV_ProjectCardData","CardId":7,"Color":"Action","Era":"Basic","DeckId":"Base","Cost":1,
             "Actions":[{"$type":"TagRequirement","TagType":"Science"}]})",
         "a.json: $.Actions[0].$type: type \"TagRequirement\" is not a QV_CardAction"},
        {R"({"$type":"QV_ProjectCardData","CardId":7,"Color":"Action","Era":"Basic","DeckId":"Base","Cost":1,
             "Actions":[{"Value":2}]})",
         "a.json: $.Actions[0]: missing field \"$type\" of a nested QV_CardAction"},
        {R"({"$type":"QV_ProjectCardData","CardId":7,"Color":"Action","Era":"Basic","DeckId":"Base","Cost":1,
             "Actions":[{"$type":"ModifyResourceQuantityAction","Parameters":{"ResourceType":"Steel","Valeu":2}}]})",
         "a.json: $.Actions[0].Parameters.Valeu: unknown field \"Valeu\" of ResourceActionParameters"},
        {R"({"$type":"TagRequirement","TagType":"Science"})",
         "a.json: $.$type: type \"TagRequirement\" cannot be an asset file of its own"},
        {R"({"$type":"AIValuesDataSet","Values":{"ResourcesValues":{"Stee1":2}}})",
         "a.json: $.Values.ResourcesValues.Stee1: bad enum name \"Stee1\" for EResourceType"},
        {R"([1,2])", "a.json: $: expected an asset object, found a list"},
    };
    for (const Case& c : cases) {
        // A new database for each case keeps the message of one case from satisfying another, and
        // lets all of them use the name a.json.
        ContentDatabase one;
        one.SetLogErrors(false);
        // These errors lie within a single asset, so they are reported by AddAsset itself, with no
        // call to ResolveReferences.
        EXPECT_FALSE(one.AddAsset("a.json", c.text)) << c.message;
        auto lines = Messages(one);
        EXPECT_TRUE(Contains(lines, c.message)) << c.message << "\n got: " << (lines.empty() ? "" : lines[0]);
    }
    // A reference to an asset of the wrong class is dropped with its own message.
    ASSERT_TRUE(db.AddAsset("set.json", R"({"$type":"QV_ProjectCardDataSet","Cards":["ai.json"]})"));
    ASSERT_TRUE(db.AddAsset("ai.json", R"({"$type":"AIValuesDataSet","Values":{}})"));
    db.ResolveReferences();
    EXPECT_TRUE(Contains(
        Messages(db), "set.json: $.Cards[0]: reference \"ai.json\" is a AIValuesDataSet, expected QV_ProjectCardData"));
    // The set itself stays in the database and loses just the entry of the wrong class.
    EXPECT_TRUE(db.Find<QV_ProjectCardDataSet>("set.json")->Cards.empty());
}

TEST(ContentFormat, FlagsTakeOneNameOrAList)
{
    RegisterModelContent();
    ContentDatabase db;
    // RequiredTags is given as a list and m_TargetedTags as a single name; both are read into flag
    // values.
    ASSERT_TRUE(db.AddAsset("c.json", R"({"$type":"QV_ProjectCardData","CardId":3,"Color":"Action","Era":"Basic",
        "DeckId":"Base","Cost":1,"PassiveEffects":[
          {"$type":"GainOnTagEffect","RequiredTags":["Plant","Microbe"],"GainedActions":[]},
          {"$type":"GainOnFirstTagOfTypeEffect","m_TargetedTags":"Space"}]})"));
    db.ResolveReferences();
    auto card = db.Find<QV_ProjectCardData>("c.json");
    ASSERT_TRUE(card);
    // The list holds base class pointers, so the cast also checks that $type created the right
    // class: for another one it gives null.
    auto* onTag = dynamic_cast<GainOnTagEffect*>(card->PassiveEffects[0].get());
    ASSERT_TRUE(onTag);
    // The names of a list are combined with a bitwise or, so Plant and Microbe are both set.
    EXPECT_EQ(onTag->RequiredTags, ETagType::Plant | ETagType::Microbe);
    // The JSON does not give EffectType, so this value comes with the class and not from the file.
    EXPECT_EQ(onTag->EffectType, ECardEffect::GainOnTag);
    EXPECT_EQ(dynamic_cast<GainOnFirstTagOfTypeEffect*>(card->PassiveEffects[1].get())->TargetedTags(),
              ETagType::Space);
}

TEST(ContentFormat, RuleLevelChecksAfterLoading)
{
    RegisterModelContent();
    ContentDatabase db;
    db.SetLogErrors(false);
    // Both files get this same text, so card id 5 occurs twice in the set while each card is valid
    // on its own.
    const char* card =
        R"({"$type":"QV_ProjectCardData","CardId":5,"Color":"Instant","Era":"Basic","DeckId":"Base","Cost":3})";
    ASSERT_TRUE(db.AddAsset("c1.json", card));
    ASSERT_TRUE(db.AddAsset("c2.json", card));
    ASSERT_TRUE(db.AddAsset("set.json", R"({"$type":"QV_ProjectCardDataSet","Cards":["c1.json","c2.json"]})"));
    // Size 4 is even, which gives the first grid message. The second tile repeats id 1 and its
    // coordinates sum to 1 + 1 + 0 = 2, giving two more. The third sums to 3 - 3 + 0 = 0 and has
    // its own id, so only its distance from the center is reported. AddAsset still returns true,
    // as the text is well formed and every field has the right kind.
    ASSERT_TRUE(db.AddAsset("grid.json", R"({"$type":"HexagonalGridDataSet","GridSize":4,"GridTiles":[
        {"TileID":1,"TilePosition":{"x":0,"y":0,"z":0},"TileType":"Normal"},
        {"TileID":1,"TilePosition":{"x":1,"y":1,"z":0},"TileType":"Ocean"},
        {"TileID":2,"TilePosition":{"x":3,"y":-3,"z":0},"TileType":"Ocean"}]})"));
    db.ResolveReferences();
    auto lines = Messages(db);
    for (const char* line : {"set.json: $.Cards[1]: card id 5 is also at $.Cards[0]",
                             "grid.json: $.GridSize: the grid size must be odd and positive, found 4",
                             "grid.json: $.GridTiles[1].TilePosition: cube coordinates must sum to 0",
                             "grid.json: $.GridTiles[1].TileID: slot id 1 is also at $.GridTiles[0]",
                             "grid.json: $.GridTiles[2].TilePosition: position lies outside a grid of size 4"})
        EXPECT_TRUE(Contains(lines, line)) << line;
    // One message for the set and four for the grid.
    EXPECT_EQ(lines.size(), 5u);

    // Deep nesting is refused with a message, not followed without bound.
    std::string deep;
    // 100 objects deep: within the JSON nesting limit, past the content reader's own.
    for (int i = 0; i < 100; ++i) deep += R"({"$type":"ActionsListAction","Actions":[)";
    deep += R"({"$type":"GainTradeFleetAction"})";
    // Closes list and object in the reverse order of their opening, once for each round above.
    for (int i = 0; i < 100; ++i) deep += "]}";
    ContentDatabase nested;
    nested.SetLogErrors(false);
    EXPECT_FALSE(nested.AddAsset("deep.json", std::string(R"({"$type":"QV_ProjectCardData","CardId":9,"Color":"Action",
        "Era":"Basic","DeckId":"Base","Cost":1,"Actions":[)") +
                                                  deep + "]}"));
    ASSERT_FALSE(nested.Diagnostics().empty());
    // Looks for a part of the message, so the path to the place where reading stopped can stay
    // open.
    EXPECT_NE(nested.Diagnostics()[0].Message.find("nested deeper than 64 levels"), std::string::npos);
}

TEST(ContentFormat, CardValuesTheActionsRefuseAtRunTimeAreReported)
{
    RegisterModelContent();
    // Actions is pasted between the brackets of the card's Actions list, so an empty text gives an
    // empty list. Cases with two values leave Fields at its empty default.
    struct Case {
        const char* Actions;
        const char* Line;         // empty: no problem
        const char* Fields = "";  // more fields of the card, each followed by a comma
    };
    // Several cases come in pairs that differ in one value, to show where a rule begins. A steal
    // of 2 is refused and one of -2 passes. Animal put on ThisCard is refused when the card holds
    // nothing or holds Microbe, and passes when HeldResource is Animal; with AnyOfYourCard it
    // passes without any holding. Plant on ThisCard passes too, so the rule does not apply to
    // every resource. The nested cases show that the checks descend into choices and effect lists
    // and give the full path.
    const Case cases[] = {
        {R"({"$type":"StealResourceAction","ResourceType":"Steel","Value":2,"Target":"Opponents"})",
         "c.json: $.Actions[0].Value: a steal takes from its victim: the value must be negative, not 2"},
        {R"({"$type":"StealResourceAction","ResourceType":"Steel","Value":-2,"Target":"Opponents"})", ""},
        {R"({"$type":"ActionChoiceAction","ChoiceActions":[{"$type":"GainTradeFleetAction"},
            {"$type":"StealResourceAction","ResourceType":"Plant","Value":3}]})",
         "c.json: $.Actions[0].ChoiceActions[1].Value: a steal takes from its victim: the value must be negative, not "
         "3"},
        {R"({"$type":"GainOnTagAction","RequiredTags":"Science","RequiredTagCountForAction":0,"GainedActions":[]})",
         "c.json: $.Actions[0].RequiredTagCountForAction: at least one tag must be required"},
        {R"({"$type":"ModifyResourceQuantityAction","Parameters":{"ResourceType":"MegaCredit","Value":1,
            "MultiplierParameter":{"m_SourceType":"SimpleFixedMultiplier","m_QuantityPerMultiplier":0}}})",
         "c.json: $.Actions[0].Parameters.MultiplierParameter: the quantity per multiplier must be above 0"},
        {R"({"$type":"ModifyResourceQuantityAction","Parameters":{"ResourceType":"MegaCredit","Value":1,
            "MultiplierParameter":{"m_SourceType":"None"}}})",
         "c.json: $.Actions[0].Parameters.MultiplierParameter.m_SourceType: a multiplier needs a source to count"},
        {R"({"$type":"ModifyResourceQuantityAction","Parameters":{"ResourceType":"MegaCredit","Value":1,
            "MultiplierParameter":{"m_SourceType":"ResourceOnCard","m_TargetResource":"Microbe","m_TargetCard":"AnyCard"}}})",
         "c.json: $.Actions[0].Parameters.MultiplierParameter.m_TargetCard: resources on cards are counted on this "
         "card or "
         "on any of yours, not on AnyCard"},
        {R"({"$type":"ModifyResourceQuantityAction","Parameters":{"ResourceType":"MegaCredit","Value":1,
            "MultiplierParameter":{"m_SourceType":"ResourceOnCard","m_TargetResource":"Microbe","m_TargetCard":"AnyOfYourCard"}}})",
         ""},
        // A card resource put on the card itself: refused on a card that holds none; another card's, or a
        // production, or a loss is not the card's own holding.
        {R"({"$type":"ModifyResourceQuantityAction","Parameters":{"ResourceType":"Animal","Value":1,"CardResourceTarget":"ThisCard"}})",
         "c.json: $.Actions[0].Parameters.ResourceType: the card puts Animal on itself but holds no such resource"},
        {R"({"$type":"ModifyResourceQuantityAction","Parameters":{"ResourceType":"Animal","Value":1,"CardResourceTarget":"ThisCard"}})",
         "", R"("CanHoldResource":true,"HeldResource":"Animal",)"},
        {R"({"$type":"ModifyResourceQuantityAction","Parameters":{"ResourceType":"Animal","Value":1,"CardResourceTarget":"ThisCard"}})",
         "c.json: $.Actions[0].Parameters.ResourceType: the card puts Animal on itself but holds no such resource",
         R"("CanHoldResource":true,"HeldResource":"Microbe",)"},
        {R"({"$type":"ModifyResourceQuantityAction","Parameters":{"ResourceType":"Animal","Value":1,"CardResourceTarget":"AnyOfYourCard"}})",
         ""},
        {R"({"$type":"ModifyResourceQuantityAction","Parameters":{"ResourceType":"Plant","Value":1,"CardResourceTarget":"ThisCard"}})",
         ""},
        {R"({"$type":"GainOnTagAction","RequiredTags":"Science","GainedActions":[{"$type":"GainTradeFleetAction"},
            {"$type":"DrawCardAction","Value":1}]})",
         "c.json: $.Actions[0].GainedActions[0]: a tag gain gives resources, cards or rating, not GainTradeFleet"},
        // A tag-count effect needs a tag too, also inside a list of effects; its gains run as any passive's do.
        {"", "c.json: $.PassiveEffects[0].Effects[0].RequiredTagCountForEffect: at least one tag must be required",
         R"("PassiveEffects":[{"$type":"EffectsListEffect","Effects":[{"$type":"GainOnTagEffect","RequiredTags":"Space",
            "RequiredTagCountForEffect":0,"GainedActions":[]}]}],)"},
        {"", "", R"("PassiveEffects":[{"$type":"GainOnTagEffect","RequiredTags":"Science","GainedActions":[
            {"$type":"DiscardCardFromHandAction","GainedActions":[{"$type":"DrawCardAction","Value":1}]}]}],)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Actions);
        ContentDatabase db;
        db.SetLogErrors(false);
        // These cards must load: the values have the right kinds, and a broken rule is reported
        // without refusing the asset. Fields goes in just before "Actions", which is why it has to
        // end in a comma.
        ASSERT_TRUE(db.AddAsset("c.json", std::string(R"({"$type":"QV_ProjectCardData","CardId":7,"Color":"Events",
            "Era":"Basic","DeckId":"Base","Cost":3,)") +
                                              c.Fields + R"("Actions":[)" + c.Actions + "]}"));
        db.ResolveReferences();
        const auto lines = Messages(db);
        if (*c.Line) {
            // Compares the whole list, so a second message fails the case just as a missing one
            // does.
            EXPECT_EQ(lines, std::vector<std::string>{c.Line});
        } else {
            // The streamed part is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(lines.empty()) << lines.front();
        }
    }
}

TEST(ContentFormat, RootReportsCardIdsHeldByTwoSets)
{
    QV_GameDataSet root;
    // Builds a set with a single card. The path is put on the card and not on the set, since the
    // expected message names the cards by their paths.
    auto makeSet = [](const std::string& path, int id) {
        auto card = std::make_shared<QV_ProjectCardData>();
        card->CardId = id;
        card->ContentPath = path;
        auto set = std::make_shared<QV_ProjectCardDataSet>();
        set->Cards.push_back(card);
        return set;
    };
    root.Cards.Add(makeSet("cards/a.json", 5));
    root.Cards.Add(makeSet("cards/b.json", 6));
    // Shares id 5 with cards/a.json but sits in a member outside root.Cards, so the check has to
    // look across both places. Id 6 is there to show that an id held once is not reported.
    root.OndrelPhaseCardDataSet = makeSet("cards/ondrel.json", 5);
    std::vector<ContentDiagnostic> problems;
    // Called directly on the object, with no database or JSON involved; the problems are added to
    // the list passed in.
    root.Validate(problems);
    ASSERT_EQ(problems.size(), 1u);
    // The path is $.Cards although one of the two cards comes from OndrelPhaseCardDataSet; the
    // message tells which files clash.
    EXPECT_EQ(problems[0].JsonPath, "$.Cards");
    EXPECT_EQ(problems[0].Message, "card id 5 of cards/ondrel.json is also held by cards/a.json");
}

TEST(ContentFormat, RootReportsAMilestoneOfABoardWithoutARequirement)
{
    QV_GameDataSet root;
    auto board = [](const std::string& path, std::vector<EMilestoneType> types) {
        auto set = std::make_shared<QV_BoardDataSet>();
        set->ContentPath = path;
        // Every milestone gets the same number, 3, as this test is about whether a requirement is
        // present and not about its size.
        for (EMilestoneType type : types) set->AchievementsDataInfo.MilestonesRequirements.push_back({type, 3});
        return set;
    };
    using M = EMilestoneType;
    // The first board lists six milestones and gives no problem. The second lists five, without
    // PolarExplorer, so the single message belongs to index 1.
    root.BoardDataSets = {
        board("boards/oskarel.json", {M::Terraformer, M::Mayor, M::Gardener, M::Builder, M::Planner, M::Duvarudav}),
        board("boards/tolvane.json", {M::Diversifier, M::Tactician, M::Energizer, M::RimSettler, M::Duvarudav})};
    std::vector<ContentDiagnostic> problems;
    root.Validate(problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].JsonPath, "$.BoardDataSets[1]");
    EXPECT_EQ(problems[0].Message,
              "the milestone PolarExplorer of the Tolvane board boards/tolvane.json has no requirement");
}

TEST(ContentFormat, AssetsNestedPastTheLimitAreRefusedByName)
{
    RegisterModelContent();
    // Puts the given number of empty lists inside one another within a card object, so the JSON is
    // one level deeper than levels.
    auto nested = [](int levels) {
        return R"({"$type":"QV_ProjectCardData","Actions":)" + std::string(levels, '[') + std::string(levels, ']') +
               "}";
    };
    ContentDatabase db;
    db.SetLogErrors(false);
    // 10000 lists and the object make 10001 levels, far past 256. The text is balanced, so depth
    // is the one thing wrong with its syntax.
    EXPECT_FALSE(db.AddAsset("deep.json", nested(10000)));
    // A single message at the root path: the parser gives up on the text, and no missing fields
    // are listed on top.
    ASSERT_EQ(db.Diagnostics().size(), 1u);
    EXPECT_EQ(db.Diagnostics()[0].ToString(),
              "deep.json: $: invalid JSON: the document is nested deeper than 256 levels");
    EXPECT_EQ(db.AssetCount(), 0u);

    // Just inside the limit the text parses; the reader then names what is wrong with it.
    ContentDatabase shallow;
    shallow.SetLogErrors(false);
    // 250 lists and the object make 251 levels, below 256. The result is not checked, because the
    // card lacks fields and is wrong for other reasons.
    shallow.AddAsset("shallow.json", nested(250));
    // The phrase is shared by the parser's message and by the reader's own about 64 levels, so
    // neither limit may be what is reported here.
    for (const auto& line : Messages(shallow)) EXPECT_EQ(line.find("nested deeper"), std::string::npos) << line;
}

TEST(ContentFormat, ANumberPastTheDoubleRangeIsRefusedByName)
{
    RegisterModelContent();
    ContentDatabase db;
    db.SetLogErrors(false);
    // A double ends near 1.8e308, so 1e4425 has no finite value. The asset must be refused with a
    // message instead of carrying infinity into Cost.
    EXPECT_FALSE(db.AddAsset("huge.json", R"({"$type":"QV_ProjectCardData","Cost":1e4425})"));
    ASSERT_EQ(db.Diagnostics().size(), 1u);
    // Searches for the telling words only, leaving the rest of the parser's text open.
    EXPECT_NE(db.Diagnostics()[0].ToString().find("number overflow"), std::string::npos)
        << db.Diagnostics()[0].ToString();
}
