// The shipped world data in assets/: boards, milestones and awards, parameters, variants, standard projects,
// Hestrel tiles, AI weight sets and the English texts they use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/ContentDatabase.h"
#include "model/LocalizationTable.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameDataSet.h"

namespace {

// The environment variable is read on each call and wins over the compiled-in SOLWEND_SOURCE_ROOT
// whenever it is set, so one test binary can be pointed at another tree. Only an unset variable
// falls back; a variable set to nothing gives the relative path "assets".
std::filesystem::path AssetsPath()
{
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    return std::filesystem::path(root ? root : SOLWEND_SOURCE_ROOT) / "assets";
}

// One copy of the loaded data for the whole process. Get() hands out a mutable reference to it, so
// a test must only read: a change made here would reach the tests that run later. Tests that
// dereference Root rely on a load that succeeded, which AssetsLoadWithoutProblems asserts.
struct Assets {
    std::shared_ptr<ContentDatabase> Database;
    std::shared_ptr<QV_GameDataSet> Root;
    static Assets& Get()
    {
        // The lambda runs once, on the first Get(). LoadFromDirectory fills Database through the
        // pointer while its return value becomes Root, so both members come from the same load.
        static Assets s_Assets = [] {
            Assets a;
            a.Root = QV_GameDataSet::LoadFromDirectory(AssetsPath(), &a.Database, "GameDataSet.json");
            return a;
        }();
        return s_Assets;
    }
};

std::string Lower(std::string text)
{
    // The detour through unsigned char is needed because std::tolower is undefined for negative
    // values other than EOF, which a plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Which milestones and awards each map offers, in enumeration order.
struct BoardMembership {
    EBoardType Board;
    std::vector<EMilestoneType> Milestones;
    std::vector<EAwardType> Awards;
};
// The order inside each list is part of the expectation: EveryMilestoneAndAwardOfABoardResolves
// compares these vectors element by element with the assets. A map's lists and its asset must
// therefore be reordered together.
const std::vector<BoardMembership>& Membership()
{
    using M = EMilestoneType;
    using A = EAwardType;
    static const std::vector<BoardMembership> s_Table = {
        {EBoardType::Oskarel,
         {M::Terraformer, M::Mayor, M::Gardener, M::Builder, M::Planner, M::Duvarudav},
         {A::Landlord, A::Banker, A::Scientist, A::Thermalist, A::Miner, A::Droviaphile}},
        {EBoardType::Tolvane,
         {M::Diversifier, M::Tactician, M::PolarExplorer, M::Energizer, M::RimSettler, M::Duvarudav},
         {A::Cultivator, A::Magnate, A::SpaceBaron, A::Excentric, A::Contractor, A::Droviaphile}},
        {EBoardType::Vantis,
         {M::Generalist, M::Specialist, M::Ecologist, M::Tycoon, M::Legend, M::Duvarudav},
         {A::Celebrity, A::Industrialist, A::DesertSettler, A::EstateDealer, A::Benefactor, A::Droviaphile}},
    };
    return s_Table;
}

// A range test on the enum's integer values. It holds as long as the volcano names stay contiguous
// from TalmorMons to VantisMons; another name inserted between them would count as a volcano in
// each test that uses this.
bool IsVolcanoName(EGridTileLocationName name)
{
    auto value = static_cast<int>(name);
    return value >= static_cast<int>(EGridTileLocationName::TalmorMons) &&
           value <= static_cast<int>(EGridTileLocationName::VantisMons);
}

// The names the board builds off the planet; a grid asset never holds them.
const std::set<EGridTileLocationName>& OffPlanetNames()
{
    using L = EGridTileLocationName;
    // The set is ordered by enum value, not by slot id. The order in which the board hands out ids
    // to these names is checked against a separate array in LiveBoardsBuildFromTheAssets, so a new
    // off-planet name has to be added in both places.
    static const std::set<L> s_Names = {L::FerrathSpaceHaven, L::TavorenHestrel,   L::Didazedivav,
                                        L::DuduzavIzur,       L::SentheMetropolis, L::DawnCity};
    return s_Names;
}

// Every key of the English tables, read from the files themselves so that a key repeated inside one file
// (which a JSON object silently collapses) is seen as well. Maps key -> files holding it.
std::map<std::string, std::vector<std::string>> ReadEnglishKeys()
{
    std::map<std::string, std::vector<std::string>> keys;
    auto folder = AssetsPath() / "localization" / "English";
    // A missing folder gives an empty map instead of an exception;
    // LocalizationKeysAreUniqueAcrossTables asserts that the map is not empty, so the case still
    // fails there.
    if (!std::filesystem::is_directory(folder)) return keys;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // directory_iterator gives entries in no specified order. Sorting keeps the file lists in the
    // failure messages the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        int depth = 0;
        auto name = file.filename().string();
        // The parser calls this for each event while it reads, before an object merges equal keys.
        // A key written twice in one file therefore adds the file name twice, and its vector has
        // size 2.
        nlohmann::json::parser_callback_t callback = [&](int d, nlohmann::json::parse_event_t event,
                                                         nlohmann::json& parsed) {
            depth = d;
            // Keys at depth 2 are those of the "Entries" object (the only nested object of a table).
            if (event == nlohmann::json::parse_event_t::key && depth == 2)
                keys[parsed.get<std::string>()].push_back(name);
            // Returning true keeps the value in the parsed result. Returning false would discard
            // it and could disturb the is_discarded check below.
            return true;
        };
        // The last argument turns parser exceptions off: bad JSON gives a discarded value, so the
        // file is named in a failure and the remaining files are still read.
        EXPECT_FALSE(nlohmann::json::parse(text.str(), callback, false).is_discarded()) << name;
    }
    return keys;
}

const std::map<std::string, std::string>& EnglishTexts()
{
    // Built on the first call, which also triggers the asset load if no test has done so. If two
    // tables hold the same key, the table visited last wins here; the duplicate itself is reported
    // by LocalizationKeysAreUniqueAcrossTables.
    static const std::map<std::string, std::string> s_Texts = [] {
        std::map<std::string, std::string> texts;
        for (const auto& table : Assets::Get().Database->FindAll<LocalizationTable>())
            if (table->Language == "English")
                for (const auto& [key, text] : table->Entries) texts[key] = text;
        return texts;
    }();
    return s_Texts;
}

// A key with an empty text fails just like a missing key. The check is not fatal, so one run lists
// all the texts that are absent.
void ExpectText(const std::string& key)
{
    auto it = EnglishTexts().find(key);
    EXPECT_TRUE(it != EnglishTexts().end() && !it->second.empty()) << "no English text for " << key;
}

}  // namespace

// Each diagnostic outside flow/ becomes its own failure, so one run shows the full list of asset
// problems. The rfind call with position 0 is a prefix test: it gives 0 only when the file path
// starts with "flow/".
TEST(ContentWorld, AssetsLoadWithoutProblems)
{
    auto& assets = Assets::Get();
    ASSERT_TRUE(assets.Root);
    // The game-flow graph (flow/) is made of the flow layer's classes; its own tests and the checker cover it.
    for (const auto& d : assets.Database->Diagnostics())
        if (d.File.rfind("flow/", 0) != 0) ADD_FAILURE() << d.ToString();
    ASSERT_EQ(assets.Root->BoardDataSets.size(), 3u);
}

// The slots use cube coordinates, where the three axes sum to zero and none goes beyond the
// radius. A board of width 9 has radius 4 and holds 1 + 6 + 12 + 18 + 24 = 61 hexagons. With 61
// distinct positions inside that radius, the board is filled without a hole.
TEST(ContentWorld, EveryBoardHas61DistinctPlanetSlots)
{
    const auto& root = *Assets::Get().Root;
    const auto& oceanData = root.GlobalParameterResourceDatas[EGlobalParameter::OceanLevel];
    // A closed list: a bonus kind that a map starts to print has to be added here, or each slot
    // that carries it fails.
    const std::set<EBonusType> allowedBonuses = {EBonusType::Card,      EBonusType::Steel, EBonusType::Titanium,
                                                 EBonusType::Plant,     EBonusType::Heat,  EBonusType::Temperature,
                                                 EBonusType::WaterTile, EBonusType::Cost};
    for (const auto& member : Membership()) {
        SCOPED_TRACE(EnumName(member.Board));
        const QV_BoardDataSet* board = root.GetBoardDataSet(member.Board);
        // A fatal check, since the grid is dereferenced on the next line. It ends the whole test,
        // so the maps after a broken one are not examined in that run.
        ASSERT_TRUE(board && board->GridDataSet);
        const auto& grid = *board->GridDataSet;
        EXPECT_EQ(grid.GridSize, 9);
        ASSERT_EQ(grid.GridTiles.size(), 61u);

        std::set<int> ids;
        std::set<std::tuple<int, int, int>> positions;
        std::set<EGridTileLocationName> names;
        int oceans = 0;
        for (const auto& tile : grid.GridTiles) {
            SCOPED_TRACE("slot " + std::to_string(tile.TileID));
            EXPECT_TRUE(ids.insert(tile.TileID).second) << "duplicate id";
            const auto& p = tile.TilePosition;
            // The coordinates are stored as floats. They are rounded to integers, and the next
            // check compares the result with the original, so 1.5 is refused. The integers then
            // serve as exact keys in the position set, where tiny float differences would hide two
            // slots on one hexagon.
            int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y)),
                z = static_cast<int>(std::lround(p.z));
            EXPECT_EQ((TileVector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}), p)
                << "not whole";
            EXPECT_EQ(x + y + z, 0);
            // Integer division: 9 / 2 gives 4, the radius of the board.
            EXPECT_LE(std::max({std::abs(x), std::abs(y), std::abs(z)}), grid.GridSize / 2);
            EXPECT_TRUE(positions.insert({x, y, z}).second) << "two slots on one hexagon";

            EXPECT_TRUE(tile.TileType == EGridTileType::Normal || tile.TileType == EGridTileType::Ocean)
                << "printed kind " << EnumName(tile.TileType);
            if (tile.TileType == EGridTileType::Ocean) ++oceans;
            int costs = 0;
            for (EBonusType bonus : tile.Bonuses) {
                EXPECT_TRUE(allowedBonuses.count(bonus)) << "bonus " << EnumName(bonus);
                if (bonus == EBonusType::Cost) ++costs;
            }
            EXPECT_LE(costs, 1);
            // Checks both directions at once. A Cost bonus with CostValue 0 fails, and so does a
            // CostValue of 3 on a slot without a Cost bonus.
            EXPECT_EQ(costs == 1, tile.CostValue > 0) << "a cost bonus needs its price and only it has one";

            // None is shared by the unnamed slots, so it has to stay out of the uniqueness check.
            if (tile.LocationName != EGridTileLocationName::None) {
                EXPECT_TRUE(names.insert(tile.LocationName).second) << "name twice: " << EnumName(tile.LocationName);
                EXPECT_FALSE(OffPlanetNames().count(tile.LocationName)) << "off-planet name on the planet";
                // The built board is asked for VolcanicArea in LiveBoardsBuildFromTheAssets and
                // must answer with the slots that carry a specific volcano name, so the assets
                // hold the specific name and not the general one.
                EXPECT_NE(tile.LocationName, EGridTileLocationName::VolcanicArea);
                EXPECT_EQ(tile.TileType, EGridTileType::Normal) << "named slots are land";
            }
        }
        // Slot ids 1 to 61, so that the six off-planet slots take 62 to 67.
        EXPECT_EQ(*ids.begin(), 1);
        // With 61 distinct integers, a smallest id of 1 and a largest of 61 leave no room for a
        // gap. Reading the ends of the set needs at least one slot, which the size assertion above
        // ensures.
        EXPECT_EQ(*ids.rbegin(), 61);
        // Enough water for every ocean step, and more land than water.
        EXPECT_GE(oceans, oceanData.MaxValue);
        // 61 / 2 is 30 in integer division, so at most 29 slots are ocean and at least 32 are
        // land.
        EXPECT_LT(oceans, 61 / 2);
    }
}

// Counts names over all maps together, while the test above only sees repeats within one map.
TEST(ContentWorld, NamedSlotsAreSpreadOverTheBoards)
{
    const auto& root = *Assets::Get().Root;
    // Indexing a name that no map holds inserts it with 0, so a volcano missing from the assets
    // shows up below as 0 instead of the expected 1.
    std::map<EGridTileLocationName, int> count;
    int boardsWithoutVolcano = 0;
    for (const auto& member : Membership()) {
        bool volcano = false;
        for (const auto& tile : root.GetBoardDataSet(member.Board)->GridDataSet->GridTiles) {
            if (tile.LocationName == EGridTileLocationName::None) continue;
            ++count[tile.LocationName];
            volcano = volcano || IsVolcanoName(tile.LocationName);
        }
        if (!volcano) ++boardsWithoutVolcano;
    }
    // Each volcano and Veyric City lies on exactly one map.
    for (int v = static_cast<int>(EGridTileLocationName::TalmorMons);
         v <= static_cast<int>(EGridTileLocationName::VantisMons); ++v)
        EXPECT_EQ(count[static_cast<EGridTileLocationName>(v)], 1) << EnumName(static_cast<EGridTileLocationName>(v));
    EXPECT_EQ(count[EGridTileLocationName::VeyricCity], 1);
    // Exactly one of the three maps has no volcano, which means that the volcano names are spread
    // over the other two.
    EXPECT_EQ(boardsWithoutVolcano, 1);
}

TEST(ContentWorld, PolarAndDesertAchievementsHaveLandToCount)
{
    // Polar slots (z >= 3) count for PolarExplorer on Tolvane; southern slots (z > 0) for DesertSettler on Vantis.
    const auto& root = *Assets::Get().Root;
    // Counts the non-ocean slots whose z coordinate satisfies the predicate. The lambda is generic
    // so that each call can pass its own comparison without a std::function.
    auto landWhere = [&](EBoardType board, auto predicate) {
        int land = 0;
        for (const auto& tile : root.GetBoardDataSet(board)->GridDataSet->GridTiles)
            if (tile.TileType == EGridTileType::Normal && predicate(tile.TilePosition.z)) ++land;
        return land;
    };
    // On a board of radius 4 a row at height z has 9 - |z| hexagons, so z = 3 and z = 4 give 6 + 5
    // = 11 slots before oceans are taken out. Three players can then each reach a requirement of
    // at most 3, since 3 * 4 = 12 is already more.
    int polar = landWhere(EBoardType::Tolvane, [](float z) { return z >= 3.f; });
    int requirement = -1;
    for (const auto& r : root.GetAchievementsDataInfo(EBoardType::Tolvane)->MilestonesRequirements)
        if (r.MilestoneType == EMilestoneType::PolarExplorer) requirement = r.RequirementValue;
    EXPECT_GE(polar, 3 * requirement) << "three players must be able to reach PolarExplorer";
    // The rows z = 1 to 4 hold 8 + 7 + 6 + 5 = 26 hexagons, so a minimum of 20 land slots allows
    // at most six oceans in that half.
    EXPECT_GE(landWhere(EBoardType::Vantis, [](float z) { return z > 0.f; }), 20);
}

// Ties together three sources that have to agree for each map: the display lists, the requirements
// and the global rule data. An achievement added to a map needs an entry in all three and in
// Membership().
TEST(ContentWorld, EveryMilestoneAndAwardOfABoardResolves)
{
    const auto& root = *Assets::Get().Root;
    for (const auto& member : Membership()) {
        SCOPED_TRACE(EnumName(member.Board));
        const QV_AchievementDataInfo* info = root.GetAchievementsDataInfo(member.Board);
        const QV_AchievementDataSet_UI* ui = root.GetAchievementsDataInfoUI(member.Board);
        ASSERT_TRUE(info && ui);

        std::vector<EMilestoneType> uiMilestones, requirements;
        for (const auto& entry : ui->MilestoneDataInfo) uiMilestones.push_back(entry.Value);
        for (const auto& r : info->MilestonesRequirements) {
            requirements.push_back(r.MilestoneType);
            EXPECT_GT(r.RequirementValue, 0) << EnumName(r.MilestoneType);
        }
        std::vector<EAwardType> uiAwards;
        for (const auto& entry : ui->AwardDataInfo) uiAwards.push_back(entry.Value);
        // Comparing whole vectors catches a missing, an extra, a repeated and a misplaced entry in
        // one check.
        EXPECT_EQ(uiMilestones, member.Milestones);
        EXPECT_EQ(requirements, member.Milestones) << "one requirement per milestone of the map";
        EXPECT_EQ(uiAwards, member.Awards);

        for (EMilestoneType m : member.Milestones) {
            int entries = 0;
            // The comparison adds 1 for each match. Expecting exactly 1 refuses an achievement
            // without rule data as well as one defined twice.
            for (const auto& e : root.MilestoneDataSet().m_Achievements) entries += e.AchievementType == m;
            EXPECT_EQ(entries, 1) << "rule data of " << EnumName(m);
        }
        for (EAwardType a : member.Awards) {
            int entries = 0;
            for (const auto& e : root.AwardDataSet().m_Achievements) entries += e.AchievementType == a;
            EXPECT_EQ(entries, 1) << "rule data of " << EnumName(a);
        }

        ASSERT_EQ(info->MilestoneCosts.size(), 3u);
        // The size assertions are fatal because the checks below call front() and index the lists,
        // which needs them to be non-empty.
        ASSERT_EQ(info->AwardCosts.size(), 3u);
        // Every claim costs the first entry (the price is fixed when the bank is built).
        for (int cost : info->MilestoneCosts) EXPECT_EQ(cost, info->MilestoneCosts.front());
        // Starts at 1 so that each price has a predecessor. The prices must rise strictly: 8, 14,
        // 20 passes, while 8, 8, 20 fails at i = 1. With the first price positive, the later ones
        // are positive as well.
        for (std::size_t i = 1; i < info->AwardCosts.size(); ++i)
            EXPECT_GT(info->AwardCosts[i], info->AwardCosts[i - 1]);
        EXPECT_GT(info->AwardCosts.front(), 0);
        EXPECT_GT(info->MilestoneScoreValue, 0);
        EXPECT_GT(info->FirstAwardScoreValue, info->SecondAwardScoreValue);
        EXPECT_GT(info->SecondAwardScoreValue, 0);
    }
    // The expansion's pair is offered only with Drovia.
    for (const auto& e : root.MilestoneDataSet().m_Achievements)
        EXPECT_EQ(e.RequiredExtension == EGameExtension::Drovia, e.AchievementType == EMilestoneType::Duvarudav);
    // Two booleans are compared, so this works both ways: Droviaphile must require Drovia, and no
    // other award may. The milestone loop above does the same for Duvarudav.
    for (const auto& e : root.AwardDataSet().m_Achievements)
        EXPECT_EQ(e.RequiredExtension == EGameExtension::Drovia, e.AchievementType == EAwardType::Droviaphile);
}

TEST(ContentWorld, GlobalParametersFollowTheRequirementSteps)
{
    const auto& root = *Assets::Get().Root;
    // Steps is the expected number of raises from Min to Max. It follows from the other values and
    // is written out so that a change to one of them has to be made knowingly: for temperature, (8
    // - (-30)) / 2 = 19.
    struct Track {
        EGlobalParameter Parameter;
        int Min, Max, Step, Steps;
    };
    // Rating comes from delta / 2 for temperature and the scale, so their step is 2.
    const Track tracks[] = {{EGlobalParameter::TemperatureLevel, -30, 8, 2, 19},
                            {EGlobalParameter::OxygenLevel, 0, 14, 1, 14},
                            {EGlobalParameter::OceanLevel, 0, 9, 1, 9},
                            {EGlobalParameter::DroviaScale, 0, 16, 2, 8}};
    const std::set<EBonusType> trackBonuses = {EBonusType::Card, EBonusType::Heat, EBonusType::Temperature,
                                               EBonusType::WaterTile, EBonusType::VovavedavuroRate};
    for (const auto& t : tracks) {
        SCOPED_TRACE(EnumName(t.Parameter));
        const auto& data = root.GlobalParameterResourceDatas[t.Parameter];
        EXPECT_EQ(data.MinValue, t.Min);
        EXPECT_EQ(data.MaxValue, t.Max);
        // A track starts at its minimum, so the whole range is still to be raised.
        EXPECT_EQ(data.InitialAmount, t.Min);
        EXPECT_EQ(data.IncreaseMultiplier, t.Step);
        EXPECT_EQ((data.MaxValue - data.MinValue) / data.IncreaseMultiplier, t.Steps);
        for (const auto& bonus : data.Bonuses) {
            EXPECT_TRUE(trackBonuses.count(bonus.BonusType)) << EnumName(bonus.BonusType);
            // A bonus mark lies strictly above the start, because the track already stands on the
            // minimum and no raise would arrive there. A mark on the last step is allowed.
            EXPECT_GT(bonus.ResourceValue, data.MinValue);
            EXPECT_LE(bonus.ResourceValue, data.MaxValue);
            // The offset from the minimum is what must be a multiple of the step. On the
            // temperature track a mark at -24 gives 6 % 2 = 0 and passes, while -23 gives 1.
            // Subtracting first also keeps the operand positive although the values themselves are
            // negative.
            EXPECT_EQ((bonus.ResourceValue - data.MinValue) % data.IncreaseMultiplier, 0) << "a mark off the steps";
        }
    }
}

TEST(ContentWorld, VariantsStandardProjectsAndRates)
{
    const auto& root = *Assets::Get().Root;
    ASSERT_TRUE(root.GameVariantDataSet);
    struct Expected {
        EGameVariant Variant;
        int Rating;
    };
    // SoloMode is the one variant here that starts from a lower rating, 14 instead of 20.
    for (const Expected& e : {Expected{EGameVariant::BaseGame, 20}, Expected{EGameVariant::CorporateEra, 20},
                              Expected{EGameVariant::SoloMode, 14}, Expected{EGameVariant::Tutorial, 20}}) {
        const GameVariantDataInfo* info = root.GameVariantDataSet->GetGameVariantDataInfoByID(e.Variant);
        ASSERT_TRUE(info) << EnumName(e.Variant);
        EXPECT_EQ(info->StartingVovavedavuroRating, e.Rating) << EnumName(e.Variant);
        EXPECT_FALSE(info->CardDecksUsed.empty());
        EXPECT_FALSE(info->CorporationDecksUsed.empty());
        EXPECT_GT(info->AmountOfCardsPerGeneration, 0);
    }
    // The lookups are dereferenced directly because the loop above has already asserted that both
    // variants exist.
    EXPECT_EQ(root.GameVariantDataSet->GetGameVariantDataInfoByID(EGameVariant::BaseGame)->InitialProductionLevel, 1);
    EXPECT_EQ(root.GameVariantDataSet->GetGameVariantDataInfoByID(EGameVariant::CorporateEra)->InitialProductionLevel,
              0);

    for (const auto& member : Membership()) {
        const QV_StandardProjectDataSet* projects = root.GetStandardProjectDataSet(member.Board);
        ASSERT_TRUE(projects);
        EXPECT_EQ(projects->StandardProjects.size(), 9u);
        // Walks the enum by integer value, so the enumerators from SellPatents to PlaceHestrel
        // have to stay contiguous. A project added after PlaceHestrel is not visited until the
        // upper end is moved.
        for (int p = static_cast<int>(EStandardProject::SellPatents);
             p <= static_cast<int>(EStandardProject::PlaceHestrel); ++p) {
            const auto* info = projects->GetStandardProjectDataInfoByType(static_cast<EStandardProject>(p));
            ASSERT_TRUE(info) << EnumName(static_cast<EStandardProject>(p));
            EXPECT_GT(info->Price, 0);
        }
        // Selling earns the sell-patent price per card, as the data root says.
        EXPECT_EQ(projects->GetStandardProjectDataInfoByType(EStandardProject::SellPatents)->Price,
                  root.SellPatentCost);
    }
    const auto& rates = root.ConversionDataSet;
    EXPECT_GT(rates.PlantConversionQuantity, 0);
    EXPECT_GT(rates.HeatConversionQuantity, 0);
    // Steel and titanium are pinned to exact rates, while the plant and heat quantities above may
    // change as long as they stay positive.
    EXPECT_EQ(rates.GetConversionQuantityByResourceType(EResourceType::Steel), 2);
    EXPECT_EQ(rates.GetConversionQuantityByResourceType(EResourceType::Titanium), 3);
    EXPECT_GT(root.MaxNbActionPerTurn, 0);
    EXPECT_EQ(root.InitialGenerationLevel, 1);
}

TEST(ContentWorld, OneHestrelTilePerTypeWithAFullTrack)
{
    const auto& root = *Assets::Get().Root;
    ASSERT_TRUE(root.HestrelsTiles);
    // Used twice: a failed insert in the loop reveals a second tile of the same type, and the loop
    // over the enum afterwards finds the types that got no tile.
    std::set<EHestrelType> seen;
    for (const auto& tile : root.HestrelsTiles->Cards) {
        SCOPED_TRACE(EnumName(tile->HestrelType()));
        EXPECT_TRUE(seen.insert(tile->HestrelType()).second);
        EXPECT_EQ(tile->m_TradeIncomesActions.size(), 7u) << "one income per track level 0 to 6";
        EXPECT_EQ(tile->m_HestrelCreationBonuses.size(), 3u) << "one reward per marker";
        EXPECT_FALSE(tile->m_HestrelBonusesActions.empty());
        for (const auto& a : tile->m_TradeIncomesActions) EXPECT_TRUE(a);
        // Compares addresses, so the lookup by type must return this very tile and not an equal
        // one.
        EXPECT_EQ(root.HestrelsTiles->GetCardByType(tile->HestrelType()), tile.get());
    }
    // Walks the enum itself, so a type added later fails here until it has a tile. Any is the only
    // value that is exempt.
    for (EHestrelType type : Orvo::EnumInfo<EHestrelType>::Values())
        if (type != EHestrelType::Any) {
            EXPECT_TRUE(seen.count(type)) << "no tile for " << EnumName(type);
        }
    EXPECT_FALSE(root.BaseTradeCosts().empty());
    for (const auto& cost : root.BaseTradeCosts()) EXPECT_GT(cost.Quantity, 0);
    EXPECT_GE(root.HestrelsBaseLevel(), 0);
    // The base level has to be a valid place on the track, whose seven incomes are indexed 0 to 6.
    EXPECT_LE(root.HestrelsBaseLevel(), 6);
    EXPECT_GE(root.BaseTradeFleetsAmount(), 1);
}

// Checks that each level finds a usable set, not how strong the resulting play is; the weights may
// be tuned freely as long as they stay positive.
TEST(ContentWorld, EveryAILevelHasItsWeights)
{
    const auto& root = *Assets::Get().Root;
    ASSERT_TRUE(root.AIDataSet);
    const AIValuesDataSet* easy = root.AIDataSet->GetAIValuesDataSetByAIType(EAILevel::Easy);
    const AIValuesDataSet* medium = root.AIDataSet->GetAIValuesDataSetByAIType(EAILevel::Medium);
    const AIValuesDataSet* hard = root.AIDataSet->GetAIValuesDataSetByAIType(EAILevel::Hard);
    ASSERT_TRUE(easy && medium && hard);
    // These compare addresses and not weights. They catch a lookup that answers two neighbouring
    // levels with the same set, but two separate sets with equal numbers would pass.
    EXPECT_NE(easy, medium);
    EXPECT_NE(medium, hard);
    for (const AIValuesDataSet* set : {easy, medium, hard}) {
        EXPECT_GT(set->Values.ResourcesValues[EResourceType::MegaCredit], 0.f);
        EXPECT_GT(set->Values.ResourcesProdValues[EResourceType::MegaCredit], 0.f);
        EXPECT_GT(set->Values.VictoryPointValue, 0.f);
        // Compared with a completion fraction: above 1 an AI could never fund an award.
        EXPECT_GT(set->Values.AwardMinimumGlobalParametersRequirement, 0.f);
        // Both bounds are exclusive: 0.5 passes, while 0 and 1 fail.
        EXPECT_LT(set->Values.AwardMinimumGlobalParametersRequirement, 1.f);
    }
}

// Works on the keys read from the raw files, because the loaded tables have already merged
// repeated keys and could not show them.
TEST(ContentWorld, LocalizationKeysAreUniqueAcrossTables)
{
    auto keys = ReadEnglishKeys();
    // Without this the loop below would have nothing to visit and the test would pass on a missing
    // folder.
    ASSERT_FALSE(keys.empty());
    for (const auto& [key, files] : keys) {
        if (files.size() == 1) continue;
        std::string where;
        // A file name appears twice in the message when the key is repeated inside that one file,
        // and two names appear when two files share it.
        for (const auto& f : files) where += " " + f;
        ADD_FAILURE() << "key " << key << " is written more than once:" << where;
    }
    // The folder and the Language field must agree. The rfind call gives 0 when the path starts
    // with the expected folder and npos otherwise, so a table marked English under another
    // language's folder fails.
    for (const auto& table : Assets::Get().Database->FindAll<LocalizationTable>())
        EXPECT_EQ(table->ContentPath.rfind("localization/" + table->Language + "/", 0), 0u) << table->ContentPath;
}

// The keys are put together from enum names, so renaming an enumerator in code also means renaming
// its texts. Achievement names are lowered first, as in "Board/ms_polarexplorer_title", while map,
// tile and location names keep their case.
TEST(ContentWorld, EveryWorldKeyHasAnEnglishText)
{
    const auto& root = *Assets::Get().Root;
    for (const auto& member : Membership()) {
        ExpectText("Menus/" + EnumName(member.Board) + "Map");
        for (EMilestoneType m : member.Milestones) {
            ExpectText("Board/ms_" + Lower(EnumName(m)) + "_title");
            ExpectText("Board/ms_" + Lower(EnumName(m)) + "_description");
        }
        for (EAwardType a : member.Awards) {
            ExpectText("Board/award_" + Lower(EnumName(a)) + "_title");
            ExpectText("Board/award_" + Lower(EnumName(a)) + "_description");
        }
        for (const auto& tile : root.GetBoardDataSet(member.Board)->GridDataSet->GridTiles) {
            ExpectText("Tooltip/Tile_" + EnumName(tile.TileType));
            if (tile.LocationName != EGridTileLocationName::None)
                ExpectText("Board/loc_" + EnumName(tile.LocationName));
        }
    }
    // The grids do not hold the off-planet names, so the loop over the tiles above cannot reach
    // their texts.
    for (EGridTileLocationName name : OffPlanetNames()) ExpectText("Board/loc_" + EnumName(name));
    // Keys that none of the loops in this test builds from data. They are listed by hand and have
    // to be kept in step with the code that asks for them.
    for (const char* key : {"Board/sp_sellpatent_title",
                            "Board/sp_powerplant_title",
                            "Board/sp_asteroid_title",
                            "Board/sp_aquifer_title",
                            "Board/sp_greenery_title",
                            "Board/sp_city_title",
                            "Board/sp_buffergas_title",
                            "Board/sp_air_scrapping_title",
                            "Board/sp_hestrel_title",
                            "Tooltip/Temperature_title",
                            "Tooltip/Oxygen_title",
                            "Tooltip/Oceans_title",
                            "Tooltip/Drovia_scale_title",
                            "Board/drovia_scale_description",
                            "Tooltip/Volcano",
                            "Tooltip/Map",
                            "Log/Milestone",
                            "Log/Award",
                            "Log/StandardProject",
                            "Log/Trade",
                            "Log/Card",
                            "Log/BlueCard",
                            "Log/GreenCard",
                            "Log/RedCard",
                            "Log/PinkCard",
                            "Log/BlueAction",
                            "Log/CorporationAction",
                            "EndGame/CalloutImmediate",
                            "Tooltip/RuleType_standard",
                            "Tooltip/RuleType_corporate"})
        ExpectText(key);
    for (const auto& tile : root.HestrelsTiles->Cards) {
        // These keys use the integer value of the type, not its name: a tile of value 3 needs
        // "Hestrels/cardname_3". Renumbering the enum would silently pair tiles with the texts of
        // others.
        std::string number = std::to_string(static_cast<int>(tile->HestrelType()));
        ExpectText("Hestrels/cardname_" + number);
        ExpectText("Hestrels/carddescription_" + number);
        ExpectText("Hestrels/cardflavor_" + number);
    }
}

TEST(ContentWorld, LocalizationTableReadsTextEntries)
{
    // This test does not go through Assets::Get() and may be run alone, so it registers the
    // content types itself before it adds an asset.
    RegisterModelContent();
    ContentDatabase db;
    db.SetLogErrors(false);
    ASSERT_TRUE(
        db.AddAsset("localization/English/A.json",
                    R"({"$type":"LocalizationTable","Language":"English","Entries":{"Board/x":"X","Log/y":"Y"}})"));
    auto table = db.Find<LocalizationTable>("localization/English/A.json");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Language, "English");
    EXPECT_EQ(table->Entries.size(), 2u);
    EXPECT_EQ(table->Entries.at("Log/y"), "Y");

    // The message is only the beginning of the expected diagnostic. It stops before the part that
    // describes what was found, so that wording can change without breaking the cases.
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"$type":"LocalizationTable","Language":"English","Entries":{"Board/x":3}})",
         "b.json: $.Entries.Board/x: expected a string, found"},
        {R"({"$type":"LocalizationTable","Language":"English","Entries":["Board/x"]})",
         "b.json: $.Entries: expected an object, found"},
        {R"({"$type":"LocalizationTable","Entries":{}})", "b.json: $: missing"},
    };
    for (const Case& c : cases) {
        // A new database for each case, so that a diagnostic left by an earlier case cannot
        // satisfy a later one.
        ContentDatabase one;
        one.SetLogErrors(false);
        EXPECT_FALSE(one.AddAsset("b.json", c.text)) << c.message;
        bool found = false;
        // The match must be at position 0, which pins the file name and the JSON path along with
        // the start of the message.
        for (const auto& d : one.Diagnostics()) found = found || d.ToString().rfind(c.message, 0) == 0;
        EXPECT_TRUE(found) << c.message
                           << "\n got: " << (one.Diagnostics().empty() ? "" : one.Diagnostics()[0].ToString());
    }
}

TEST(ContentWorld, LiveBoardsBuildFromTheAssets)
{
    const auto& root = *Assets::Get().Root;
    using L = EGridTileLocationName;
    // The order matters, as element k must sit in slot 62 + k: FerrathSpaceHaven in 62, up to
    // DawnCity in 67.
    const L offPlanet[] = {L::FerrathSpaceHaven, L::TavorenHestrel,   L::Didazedivav,
                           L::DuduzavIzur,       L::SentheMetropolis, L::DawnCity};
    const auto& ocean = root.GlobalParameterResourceDatas[EGlobalParameter::OceanLevel];
    // Shared by the choice of the city slot and of the greenery beside it, so both follow the same
    // restriction.
    auto hasCostOrVeyric = [](const QV_GridSlotTileData* s) {
        return s->ContainsPlacementBonus(EBonusType::Cost) || s->LocationName() == L::VeyricCity;
    };
    for (const auto& member : Membership()) {
        SCOPED_TRACE(EnumName(member.Board));
        const QV_BoardDataSet& asset = *root.GetBoardDataSet(member.Board);
        // Built anew for each map, so the tiles placed further down do not carry over to the next
        // one.
        QV_GameBoardData board(asset);
        EXPECT_EQ(board.AllTileSlots().size(), 67u);
        for (int k = 0; k < 6; ++k) {
            const QV_GridSlotTileData* slot = board.GetGridElementByID(62 + k);
            ASSERT_TRUE(slot);
            EXPECT_EQ(slot->LocationName(), offPlanet[k]);
            // Off-planet slots have no neighbours, not even one another, although their ids are
            // consecutive.
            EXPECT_TRUE(board.GetTileSlotsInRange(62 + k, 1, false).empty());
        }
        int centre = -1, volcanoes = 0;
        for (const auto& tile : asset.GridDataSet->GridTiles) {
            // Finds the slot at the origin. The distinct positions checked earlier mean that at
            // most one slot matches.
            if (tile.TilePosition == TileVector3{}) centre = tile.TileID;
            volcanoes += IsVolcanoName(tile.LocationName);
        }
        // The centre has its full ring of six. The count also shows that the query, called with
        // false, leaves out the slot it starts from, as it would otherwise be 7.
        EXPECT_EQ(board.GetTileSlotsInRange(centre, 1, false).size(), 6u);
        EXPECT_GE(board.GetAvailableOceanSlots(false).size(), static_cast<std::size_t>(ocean.MaxValue));
        // On the map without a volcano both sides are 0, so the query has to answer with an empty
        // list there and not with some substitute.
        EXPECT_EQ(board.GetNamedSlots(1, L::VolcanicArea).size(), static_cast<std::size_t>(volcanoes));
        // This must hold on the map without a volcano too, so the lava flow rule needs a place to
        // offer even where no volcano slot exists.
        EXPECT_FALSE(
            board.GetAvailableSlotsByRule(ETilePlacementRules::LavaFlowsRule, 1, EGridTileType::LavaFlows).empty());
        EXPECT_FALSE(board.GetAvailableMiningRightsSlots(1).empty());

        // Every ocean slot borders land, so ocean money and EstateDealer can be earned around it.
        for (const QV_GridSlotTileData* slot : board.GetAvailableOceanSlots(false)) {
            int land = 0;
            for (const QV_GridSlotTileData* n : board.GetTileSlotsInRange(slot->TileID(), 1, false))
                land += n->IsOfType(EGridTileType::Normal);
            EXPECT_GT(land, 0) << "ocean slot " << slot->TileID() << " is cut off";
        }

        // A solo game places two neutral cities, each with a greenery beside it, off costly slots and Veyric City.
        int placed = 0;
        // The available slots are asked for again in each round, so the second city is chosen with
        // the first city and its greenery already on the board.
        for (int city = 0; city < 2; ++city) {
            for (QV_GridSlotTileData* candidate : board.GetAvailableCitySlots(-1)) {
                if (hasCostOrVeyric(candidate)) continue;
                QV_GridSlotTileData* greenery = nullptr;
                // The loop does not stop at the first match, so the last suitable neighbour is
                // taken. A candidate without one is passed over and the next is tried.
                for (QV_GridSlotTileData* n : board.GetAvailableTilesInRange(candidate->TileID(), -1, 1, false))
                    if (n->IsOfType(EGridTileType::Normal) && !hasCostOrVeyric(n)) greenery = n;
                if (!greenery) continue;
                candidate->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::City, -1));
                greenery->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::Greenery, -1));
                ++placed;
                // Leaves the candidate list after one placement. The list was made before the
                // tiles went down, so going on with it could use slots that are no longer
                // available.
                break;
            }
        }
        EXPECT_EQ(placed, 2);
    }
}
