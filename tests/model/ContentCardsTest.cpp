// The game's authored cards and corporations in assets/: they load, use every component class, keep the roles
// that the rules code gives to particular card ids, and their English texts agree with their components.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/ContentDatabase.h"
#include "model/QV_GameDataSet.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The environment variable takes precedence over the source root compiled into the test, so the
// same binary can check assets in another place.
fs::path AssetsPath()
{
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    return fs::path(root ? root : SOLWEND_SOURCE_ROOT) / "assets";
}

// Exceptions are turned off, so a malformed or unreadable file gives a discarded value that is not
// an object. Callers must test is_object before they look for keys.
json ReadJson(const fs::path& file)
{
    std::ifstream in(file);
    json j = json::parse(in, nullptr, false);
    return j;
}

struct AuthoredCard {
    std::string Path;  // relative to assets/
    json Data;
};

// Every project card, Ondrel card and corporation file, in path order.
const std::vector<AuthoredCard>& Cards()
{
    // Built on the first call and kept until the program ends, so the files are read once and
    // pointers into the list stay valid in all tests.
    static const std::vector<AuthoredCard> s_Cards = [] {
        std::vector<AuthoredCard> cards;
        for (const char* folder : {"cards", "corporations"}) {
            // A missing folder is skipped here without an error; the first test asserts that the
            // list is not empty.
            if (!fs::exists(AssetsPath() / folder)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(AssetsPath() / folder)) {
                if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
                json j = ReadJson(entry.path());
                // value throws on anything that is not an object, so the check has to come first.
                // Other asset types in these folders are left out by the next test.
                std::string type = j.is_object() ? j.value("$type", "") : "";
                if (type == "QV_ProjectCardData" || type == "QV_CorporationData")
                    cards.push_back({fs::relative(entry.path(), AssetsPath()).generic_string(), j});
            }
        }
        // Directory iteration has no specified order. Sorting makes failure output repeatable and
        // fixes which card a lookup returns first.
        std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.Path < b.Path; });
        return cards;
    }();
    return s_Cards;
}

// Every "$type" below the top level of an asset, i.e. the classes of its components.
void CollectComponentTypes(const json& j, bool top, std::vector<std::string>& out)
{
    // top is true only for the outermost call, which keeps the card's own class out of the result.
    // Nested components are all added, repeats included, so the caller can count uses.
    if (j.is_object()) {
        if (!top && j.contains("$type")) out.push_back(j["$type"].get<std::string>());
        for (const auto& [key, value] : j.items()) CollectComponentTypes(value, false, out);
    } else if (j.is_array()) {
        for (const auto& value : j) CollectComponentTypes(value, false, out);
    }
}

// Every integer written inside the card's components (absolute values).
void CollectNumbers(const json& j, std::set<long long>& out)
{
    // Texts are searched for digits without a sign, so a Value of -2 has to be found as 2.
    // Fractions are cut off, 2.5 giving 2, and strings and booleans add nothing.
    if (j.is_number_integer()) out.insert(std::llabs(j.get<long long>()));
    else if (j.is_number_float()) out.insert(std::llabs(static_cast<long long>(j.get<double>())));
    else if (j.is_object() || j.is_array())
        for (const auto& value : j) CollectNumbers(value, out);
}

// Searches depth first, starting with j itself, and returns the first match or null. Object keys
// are visited in the sorted order of nlohmann::json, not the order in the file, which matters if a
// card holds the class twice. The pointer leads into j and is valid only as long as j is.
const json* FindComponent(const json& j, const std::string& type)
{
    if (j.is_object() && j.value("$type", "") == type) return &j;
    if (j.is_object() || j.is_array())
        for (const auto& value : j)
            if (const json* found = FindComponent(value, type)) return found;
    return nullptr;
}

// Returns null for an unknown id. The type test keeps corporations out, which would otherwise read
// as id 0.
const AuthoredCard* CardById(int id)
{
    for (const auto& card : Cards())
        if (card.Data.value("$type", "") == "QV_ProjectCardData" && card.Data.value("CardId", 0) == id) return &card;
    return nullptr;
}

const AuthoredCard* CorporationByType(const std::string& type)
{
    for (const auto& card : Cards())
        if (card.Data.value("m_CorporationType", "") == type) return &card;
    return nullptr;
}

// The printed number of a card, as its text keys use it.
std::string CardNumber(const json& card)
{
    if (card.value("$type", "") == "QV_CorporationData") return "";
    // A displayed id in the file takes precedence, such as C44 for card 4044; the plain id is the
    // fallback.
    if (card.contains("CardDisplayedId")) return card["CardDisplayedId"].get<std::string>();
    char buffer[16];
    // Pads to three digits, so 7 becomes 007 and 210 stays as it is. Sixteen characters are enough
    // for any 32-bit int with sign and terminator.
    std::snprintf(buffer, sizeof buffer, "%03d", card.value("CardId", 0));
    return buffer;
}

// Merges the Entries of every file in the folder into one map. If two files define a key, the one
// read later wins, and directory order is unspecified, so a key should be defined once.
std::map<std::string, std::string> EnglishTexts()
{
    std::map<std::string, std::string> texts;
    fs::path folder = AssetsPath() / "localization" / "English";
    if (!fs::exists(folder)) return texts;
    for (const auto& entry : fs::directory_iterator(folder)) {
        json j = ReadJson(entry.path());
        // A file that failed to parse is not an object and is passed over, so its keys show up as
        // missing in the text test.
        if (!j.is_object() || !j.contains("Entries")) continue;
        for (const auto& [key, value] : j["Entries"].items()) texts[key] = value.get<std::string>();
    }
    return texts;
}

// Component classes that no card can hold without its factory failing: an effect list creates no passive effect,
// and the card fields that hold effects only create passive effects.
const std::set<std::string> kNotHoldable = {"EffectsListEffect"};

}  // namespace

TEST(ContentCardsTest, CardFilesLoadWithoutProblems)
{
    ASSERT_FALSE(Cards().empty());
    // Registration comes before loading, since the files name their classes in $type.
    RegisterModelContent();
    ContentDatabase db;
    // Problems are reported through Diagnostics below, so logging them as well would only repeat
    // them.
    db.SetLogErrors(false);
    db.LoadDirectory(AssetsPath());
    for (const auto& d : db.Diagnostics()) {
        // rfind with position 0 can match only at the start, so this is a prefix test. Problems in
        // other asset folders are left aside here.
        bool ours = d.File.rfind("cards/", 0) == 0 || d.File.rfind("corporations/", 0) == 0;
        EXPECT_FALSE(ours) << d.File << ": " << d.JsonPath << ": " << d.Message;
    }
    for (const auto& card : Cards()) EXPECT_NE(db.Find(card.Path), nullptr) << card.Path;
}

TEST(ContentCardsTest, EveryComponentClassIsUsedAndEveryUsedClassIsConcrete)
{
    RegisterModelContent();
    const ContentRegistry& registry = ContentRegistry::Instance();
    std::map<std::string, int> used;
    for (const auto& card : Cards()) {
        std::vector<std::string> types;
        // The card's own class is left out because it is an asset, not a component.
        CollectComponentTypes(card.Data, true, types);
        for (const auto& type : types) {
            ++used[type];
            const ContentClass* cls = registry.FindClass(type);
            // An unknown class ends the test at once, because cls is dereferenced two lines below.
            ASSERT_NE(cls, nullptr) << card.Path << ": unknown class " << type;
            EXPECT_TRUE(registry.IsA(type, "CardComponent")) << card.Path << ": " << type;
            EXPECT_TRUE(static_cast<bool>(cls->Create)) << card.Path << ": abstract class " << type;
            EXPECT_EQ(kNotHoldable.count(type), 0u) << card.Path << ": " << type;
        }
    }
    // The opposite direction: every component class that can be created and held needs at least
    // one card. Abstract classes, assets and kNotHoldable are passed over, as no card could
    // satisfy the check for them.
    for (const auto& name : registry.ClassNames()) {
        const ContentClass* cls = registry.FindClass(name);
        if (!cls->Create || cls->IsAsset || !registry.IsA(name, "CardComponent") || kNotHoldable.count(name)) continue;
        // Indexing the map adds a class that was not seen with a count of 0, which is what makes
        // the check fail for it.
        EXPECT_GT(used[name], 0) << "no card uses " << name;
    }
}

// Like FindComponent, but keeps going after a match and also looks inside it, so nested components
// of the same class are found. It appends to out, which callers must clear before they reuse it.
void CollectComponents(const json& j, const std::string& type, std::vector<const json*>& out)
{
    if (j.is_object() && j.value("$type", "") == type) out.push_back(&j);
    if (j.is_object() || j.is_array())
        for (const auto& value : j) CollectComponents(value, type, out);
}

// Values whose meaning is easy to get backwards: a plant or heat conversion names the new quantity, and a tag reward
// that names several tags fires only for cards that carry all of them.
TEST(ContentCardsTest, ComponentValuesMeanWhatTheirTextsSay)
{
    // The pointers in found lead into the static card list, so they stay valid while one vector is
    // reused for each component class.
    for (const auto& card : Cards()) {
        std::vector<const json*> found;
        CollectComponents(card.Data, "ChangeConversionRateEffect", found);
        for (const json* e : found) {
            std::string resource = (*e)["ResourceType"];
            int value = (*e)["Value"];
            // Value is the number of plants or heat per conversion after the change, not the
            // reduction: a card that lowers 8 to 7 must say 7, and a 1 meant as "one less" fails.
            // For any other resource the value has to be exactly 1.
            if (resource == "Plant" || resource == "Heat") {
                EXPECT_GE(value, 5) << card.Path;
                EXPECT_LE(value, 8) << card.Path;
            } else {
                EXPECT_EQ(value, 1) << card.Path;
            }
        }
        found.clear();
        CollectComponents(card.Data, "GainOnTagEffect", found);
        // A single tag is written as a string. An array would ask for all its tags on one card, so
        // it is rejected.
        for (const json* e : found) EXPECT_TRUE((*e)["RequiredTags"].is_string()) << card.Path;
        // The rule pays 3 money whatever the gained actions hold, and the card draws the gained actions: they say 3
        // money.
        found.clear();
        CollectComponents(card.Data, "GainOnStandardProjectEffect", found);
        for (const json* e : found) {
            const json gained = e->value("GainedActions", json::array());
            // The size has to be asserted before gained[0] is read; value supplies an empty array
            // when the key is absent.
            ASSERT_EQ(gained.size(), 1u) << card.Path;
            EXPECT_EQ(gained[0].value("$type", ""), "ModifyResourceQuantityAction") << card.Path;
            EXPECT_EQ(gained[0]["Parameters"].value("ResourceType", ""), "MegaCredit") << card.Path;
            EXPECT_EQ(gained[0]["Parameters"].value("Value", 0), 3) << card.Path;
        }
        // The card draws the resource a rise is counted in; a rise of any kind is drawn as a wild resource.
        found.clear();
        CollectComponents(card.Data, "OnIncreaseResourceEffect", found);
        for (const json* e : found) EXPECT_TRUE(e->contains("ResourceToCheck")) << card.Path;
        found.clear();
        CollectComponents(card.Data, "DiscountEffect", found);
        for (const json* e : found) {
            // TagDiscounted is optional, and operator[] on a const json must not be given a
            // missing key, so contains comes first.
            if (e->contains("TagDiscounted")) {
                EXPECT_TRUE((*e)["TagDiscounted"].is_string()) << card.Path;
            }
        }
    }
}

TEST(ContentCardsTest, CardIdsAreUniqueAndPrintInTheirRange)
{
    std::set<int> ids;
    for (const auto& card : Cards()) {
        const json& c = card.Data;
        if (c["$type"] != "QV_ProjectCardData") continue;
        int id = c["CardId"].get<int>();
        // insert reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(id).second) << "duplicate id " << id;
        std::string expected;
        // Each range starts above a multiple of 1000 and includes the next: 4044 prints as C44 and
        // 1039 as P39. Ids outside the three ranges, such as 210, must have no CardDisplayedId.
        if (id > 4000 && id <= 5000) expected = "C" + std::to_string(id - 4000);
        else if (id > 2000 && id <= 3000) expected = "X" + std::to_string(id - 2000);
        else if (id > 1000 && id <= 2000) expected = "P" + std::to_string(id - 1000);
        EXPECT_EQ(c.value("CardDisplayedId", ""), expected) << card.Path;
        // The file name follows the printed number, so card 7 is Card_007.json and card 4044 is
        // Card_C44.json.
        EXPECT_EQ(card.Path.substr(card.Path.rfind('/') + 1), "Card_" + CardNumber(c) + ".json");
        std::string color = c["Color"];
        // Only blue cards create passive effects when played, so effects elsewhere would never work.
        if (c.contains("PassiveEffects")) {
            EXPECT_EQ(color, "Action") << card.Path;
        }
        bool blueAction = false;
        for (const auto& a : c.value("Actions", json::array()))
            if (a.value("IsBluePlayerAction", false)) blueAction = true;
        if (blueAction) {
            EXPECT_EQ(color, "Action") << card.Path;
        }
        bool eventTag = false;
        for (const auto& t : c.value("Tags", json::array())) eventTag |= t == "Event";
        // Compares two booleans, so it fails both for an Events card without the Event tag and for
        // the tag on a card of another colour.
        EXPECT_EQ(color == "Events", eventTag) << card.Path;
        // This holds in one direction only: an Ondrel colour requires an id from 1001 to 2000, but
        // an id in that range may have another colour.
        if (color == "Ondrel") {
            EXPECT_GT(id, 1000) << card.Path;
            EXPECT_LE(id, 2000) << card.Path;
        }
        if (c["DeckId"] == "Hestrels") {
            EXPECT_GT(id, 4000) << card.Path;
        }
    }
}

TEST(ContentCardsTest, HardWiredCardIdsKeepTheirRoles)
{
    struct Role {
        int Id;
        const char* Component;
        const char* Held;
    };
    // A null Component or Held leaves that check out. Rows with both null, 73 and 50, only require
    // that the card exists; 50 is examined further below.
    const Role roles[] = {
        {210, "ChooseSRRCardAction", nullptr},       {222, nullptr, "Floater"},
        {1039, "VezezidevoruzEffect", "Microbe"},    {74, "ViralEnhancersEffect", nullptr},
        {185, "ZarkunConferenceEffect", "Science"},  {73, nullptr, nullptr},
        {4044, "TradeWithHestrelAction", "Floater"}, {7, "GainForTilesInPlayAction", nullptr},
        {13, "SpendToGainAction", nullptr},          {50, nullptr, nullptr},
    };
    for (const auto& role : roles) {
        const AuthoredCard* card = CardById(role.Id);
        // The lookups after this loop dereference CardById without a check of their own. They use
        // 222, 1039, 4044, 7, 13 and 50, which this assertion has already found, so a new id used
        // below needs a row in the table.
        ASSERT_NE(card, nullptr) << role.Id;
        if (role.Component) {
            EXPECT_NE(FindComponent(card->Data, role.Component), nullptr) << role.Id;
        }
        if (role.Held) {
            EXPECT_TRUE(card->Data.value("CanHoldResource", false)) << role.Id;
            EXPECT_EQ(card->Data.value("HeldResource", ""), role.Held) << role.Id;
        }
    }
    // Floaters on 222 pay for Drovia cards; card 1039's microbes pay for plant cards.
    auto hasTag = [](const json& c, const char* tag) {
        for (const auto& t : c.value("Tags", json::array()))
            if (t == tag) return true;
        return false;
    };
    EXPECT_TRUE(hasTag(CardById(222)->Data, "Drovia"));
    EXPECT_TRUE(hasTag(CardById(1039)->Data, "Plant"));
    // The trade page pays with a floater through the second branch of the first action of 4044.
    const json* blue = nullptr;
    // Data is read by reference, so blue points into the static card list and stays valid after
    // the loop.
    for (const auto& a : CardById(4044)->Data["Actions"])
        if (a.value("IsBluePlayerAction", false)) blue = &a;
    ASSERT_NE(blue, nullptr);
    // The branch below is read only from a choice action, as other actions need not have
    // ChoiceActions. Index 1 is the second branch, so the order of the branches in the file
    // matters.
    ASSERT_EQ((*blue)["$type"], "ActionChoiceAction");
    const json& branch = (*blue)["ChoiceActions"].at(1);
    EXPECT_EQ(branch["$type"], "SpendToGainAction");
    EXPECT_EQ(branch["SpendingActions"][0]["Parameters"]["ResourceType"], "Floater");
    EXPECT_TRUE(branch["ResultingActions"][0].value("AlreadyPaidFor", false));
    // The AI counts card 7 as money per city in play and card 13 as money when it has steel.
    const json* perCity = FindComponent(CardById(7)->Data, "GainForTilesInPlayAction");
    // FindComponent gives the first GainForTilesInPlayAction of the card, so a second one would
    // have to come after it in key order.
    EXPECT_EQ((*perCity)["GridTileType"], "City");
    EXPECT_EQ((*perCity)["ResourceTypeToGain"], "MegaCredit");
    EXPECT_EQ(perCity->value("Target", ""), "Everyone");
    const json* steelToMoney = FindComponent(CardById(13)->Data, "SpendToGainAction");
    EXPECT_EQ((*steelToMoney)["SpendingActions"][0]["Parameters"]["ResourceType"], "Steel");
    EXPECT_EQ((*steelToMoney)["ResultingActions"][0]["Parameters"]["Value"], 5);
    // Card 50 removes animals or microbes from another player's card.
    const json& removal = CardById(50)->Data["Actions"][0]["Parameters"];
    EXPECT_EQ(removal["CardResourceTarget"], "AnyOpponentCard");
    // A negative Value takes resources away; a positive one would hand them to the opponent's
    // card.
    EXPECT_LT(removal["Value"].get<int>(), 0);
}

TEST(ContentCardsTest, CorporationsCoverEveryTypeWithTheirRules)
{
    const char* types[] = {"Beginner",        "Deduzazud",  "Ferazil",
                           "Ziduzu",          "Diriroru",   "ZuvavaVazizad",
                           "VOTRA",           "Zavedrin",   "Dovedodo",
                           "Ridaroru",        "Dorivane",   "Verdalis",
                           "OskarelRepublic", "Tesovarin",  "Calvedor",
                           "Merovane",        "Salvaroth",  "Vudiv",
                           "Duvizariv",       "Zivizoza",   "Ruzoz",
                           "VivurovUzerEri",  "Devevude",   "Redere",
                           "Vozivodu",        "Ordalune",   "DovidoruZadir_Event",
                           "DovidoruZadir",   "Vorastil",   "Pellurin",
                           "Zozuzu",          "Razurirove", "Quarvenel",
                           "VivovIdidaInc"};
    // Passes only if each name has a corporation file with exactly this m_CorporationType, so a
    // renamed type has to be changed in the file and here.
    for (const char* type : types) EXPECT_NE(CorporationByType(type), nullptr) << type;
    struct Rule {
        const char* Type;
        const char* Component;
    };
    // A corporation is listed with the one component its rule depends on. The search covers the
    // whole file, so the component may sit in any field and at any depth.
    const Rule rules[] = {{"Ziduzu", "PayWithHeatEffect"},     {"Ruzoz", "ReUseActionCardAction"},
                          {"Redere", "RederePublicEffect"},    {"VivovIdidaInc", "VivovIdidaEffect"},
                          {"Zozuzu", "DrawHestrelTileAction"}, {"DovidoruZadir", "DovidoruZadirTurnCardFaceDownAction"},
                          {"VOTRA", "SpendToGainAction"},      {"Ridaroru", "DiscountEffect"}};
    for (const auto& rule : rules)
        EXPECT_NE(FindComponent(CorporationByType(rule.Type)->Data, rule.Component), nullptr) << rule.Type;
    // The class alone is not enough for this corporation: the action must also carry the IsVOTRA
    // flag, which reads false when left out.
    EXPECT_TRUE(FindComponent(CorporationByType("VOTRA")->Data, "SpendToGainAction")->value("IsVOTRA", false));
    EXPECT_EQ(CorporationByType("Redere")->Data.value("HeldResource", ""), "Microbe");
    EXPECT_EQ(CorporationByType("DovidoruZadir")->Data.value("HeldResource", ""), "Disease");
    EXPECT_EQ(CorporationByType("VivovIdidaInc")->Data.value("HeldResource", ""), "Floater");
    const json& oskarel = CorporationByType("OskarelRepublic")->Data["ForcedAction"];
    EXPECT_EQ(oskarel["TileType"], "City");
    EXPECT_TRUE(CorporationByType("Vudiv")->Data.contains("ForcedAction"));
    // The face-down side is never dealt: its era puts it in no corporation deck.
    EXPECT_EQ(CorporationByType("DovidoruZadir_Event")->Data["Era"], "None");
    // Every corporation starts with enough to keep at least nine of the ten first cards (3 credits each).
    for (const auto& card : Cards()) {
        // The order of the two tests matters: m_CorporationType is read only once the card is
        // known to be a corporation. The face-down side is exempt from the starting money.
        if (card.Data["$type"] != "QV_CorporationData" || card.Data["m_CorporationType"] == "DovidoruZadir_Event")
            continue;
        // 27 is nine cards at 3 credits; the tenth would take 30.
        EXPECT_GE(card.Data["StartMCAction"]["Parameters"]["Value"].get<int>(), 27) << card.Path;
    }
}

TEST(ContentCardsTest, EveryCardHasEnglishTextsThatAgreeWithItsComponents)
{
    // The two files are asserted by name because EnglishTexts returns an empty map when the folder
    // is missing and does not say which file was absent.
    ASSERT_TRUE(fs::exists(AssetsPath() / "localization" / "English" / "Cards.json"));
    ASSERT_TRUE(fs::exists(AssetsPath() / "localization" / "English" / "Corporations.json"));
    std::map<std::string, std::string> texts = EnglishTexts();
    ASSERT_FALSE(texts.empty());
    const std::regex numberPattern("[0-9]+");
    for (const auto& card : Cards()) {
        const json& c = card.Data;
        bool corporation = c["$type"] == "QV_CorporationData";
        std::string number;
        if (corporation) {
            // corporations/Corporation_NN.json
            number = card.Path.substr(card.Path.size() - 7, 2);
        } else {
            // Gives the same form as the file name and the text keys, so card 7 looks for
            // Card/cardname_007.
            number = CardNumber(c);
        }
        std::string prefix = corporation ? "Corporation/" : "Card/";
        // The keys spell the word differently for the two kinds: cardflavor_ for corporations,
        // cardflavour_ for project cards.
        std::string flavour = corporation ? "Corporation/cardflavor_" : "Card/cardflavour_";
        EXPECT_TRUE(texts.count(prefix + "cardname_" + number)) << card.Path;
        EXPECT_TRUE(texts.count(flavour + number)) << card.Path;
        if (!corporation) {
            EXPECT_EQ(c.value("Image", ""), "cards/art_" + number) << card.Path;
        }

        // One set serves the whole card, so a number in any of its texts may come from any of
        // these fields. Cost and CardId are not among them, so a text that mentions the cost needs
        // the number in a component too.
        std::set<long long> numbers;
        for (const char* field : {"Actions", "PassiveEffects", "Effects", "Requirements", "VictoryPointEffect",
                                  "StartMCAction", "ForcedAction"})
            if (c.contains(field)) CollectNumbers(c[field], numbers);
        bool hasVp = c.contains("VictoryPointEffect");
        for (const char* kind :
             {"carddescription_", "cardaction_", "cardeffect_", "cardrequirement_", "cardvpdescription_"}) {
            auto it = texts.find(prefix + kind + number);
            // A text that does not exist is no error here; the checks after this loop say which
            // ones a card must have.
            if (it == texts.end()) continue;
            // A victory point text needs a victory point effect. The opposite, an effect without
            // such a text, is allowed.
            if (std::string(kind) == "cardvpdescription_") {
                EXPECT_TRUE(hasVp) << it->first;
            }
            const std::string& text = it->second;
            // Every run of digits counts as a number of its own: "pay 3 to gain 5" needs both 3
            // and 5 in the set, and "1/2" needs 1 and 2. Numbers written as words are not looked
            // at.
            for (auto m = std::sregex_iterator(text.begin(), text.end(), numberPattern); m != std::sregex_iterator();
                 ++m)
                EXPECT_TRUE(numbers.count(std::stoll(m->str())))
                    << it->first << ": " << m->str() << " in \"" << text << "\"";
        }
        // Cards with blue actions, effects or requirements say so.
        bool blue = false;
        // IsBluePlayerAction reads false when left out, so a card with ordinary actions only needs
        // no cardaction_ text.
        for (const auto& a : c.value("Actions", json::array())) blue |= a.value("IsBluePlayerAction", false);
        if (blue) {
            EXPECT_TRUE(texts.count(prefix + "cardaction_" + number)) << card.Path;
        }
        if (c.contains("Requirements")) {
            EXPECT_TRUE(texts.count(prefix + "cardrequirement_" + number)) << card.Path;
        }
        // Both field names hold effects and share one text, cardeffect_, so either of them makes
        // it necessary.
        if (c.contains("PassiveEffects") || c.contains("Effects")) {
            EXPECT_TRUE(texts.count(prefix + "cardeffect_" + number)) << card.Path;
        }
    }
}

TEST(ContentCardsTest, DecksAreLargeEnoughForFiveSeats)
{
    std::map<std::string, int> decks;
    std::map<std::string, int> corporationEras;
    for (const auto& card : Cards()) {
        // The counters start at 0 on first use, so decks and eras need no list here. Corporations
        // are counted by Era because they are not part of a DeckId deck.
        if (card.Data["$type"] == "QV_ProjectCardData") ++decks[card.Data["DeckId"].get<std::string>()];
        else ++corporationEras[card.Data["Era"].get<std::string>()];
    }
    // Ten cards each for five seats at the start and four each per generation: the base game plays with the base
    // deck alone, and unbought cards come back through the discard pile.
    EXPECT_GE(decks["Base"], 150);
    // Five seats take 50 cards at the start and 20 per generation, so 150 cards last for five
    // generations and 200 for seven before the discard pile has to come back.
    EXPECT_GE(decks["Base"] + decks["Corporate"], 200);
    // A deck name that no card uses reads as 0 and fails, so a misspelt DeckId shows up here if it
    // empties its deck below 8.
    for (const char* deck : {"Ondrel", "Drovia", "Brennic", "TrevanPromoPack", "Hestrels", "Tutorial"}) {
        EXPECT_GE(decks[deck], 8) << deck;
    }
    // Five seats with the extended start see three corporations each.
    EXPECT_GE(corporationEras["Basic"] + corporationEras["Corporate"], 15);
    // Each seat is offered up to six opening cards.
    EXPECT_GE(decks["OndrelPhaseBaseDeck"], 30);
}
