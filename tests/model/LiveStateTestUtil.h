// Small static data built in code and a game context with recording fakes, for the live model's tests.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/SeededRandom.h"
#include "model/IGameModelContext.h"
#include "model/IPlayerBanks.h"
#include "model/QV_CardRequirement.h"
#include "model/QV_CustomSetupData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"

// Provides the fixtures for the live model's tests: settings with plain public fields, a context
// of borrowed pointers, fakes that record calls, and builders for a small board and card set. A
// test usually registers the fake banks, builds the data set, adjusts TestSettings and then
// creates the game from both. The context hands out whatever pointers the test has put in it, so
// those objects must outlive it. The fakes keep their records in public vectors, which a test can
// compare directly. Each builder call creates new objects, so a change made by one test does not
// reach the data of another.
struct TestSettings : IQV_GameSettings {
    EBoardType Board = EBoardType::Oskarel;
    std::vector<int> Players{1, 2};
    EGameVariant Variant = EGameVariant::BaseGame;
    bool Online = false, TR63 = false, Drovia = false, Hestrels = false;
    int CurrentPlayer = 1;
    int SoloTarget = 63;
    std::map<int, std::string> Names;
    std::map<int, bool> Replaced;
    const AIValuesDataSet* TutorialAIValues = nullptr;

    EBoardType GetBoardType() const override { return Board; }
    std::vector<int> GetPlayersLocalIDs() const override { return Players; }
    EAILevel GetPlayerAILevel(int) const override { return EAILevel::Medium; }
    EGameVariant GetVariantType() const override { return Variant; }
    bool IsOnline() const override { return Online; }
    bool UseTR63() const override { return TR63; }
    bool UseDrovia() const override { return Drovia; }
    bool UseHestrels() const override { return Hestrels; }
    // The target itself counts as reached: with the default 63, a rating of 62 fails and 63
    // passes.
    bool IsVovavedavuroRateReached(int rating) const override { return rating >= SoloTarget; }
    int GetCurrentPlayerLocalId() const override { return CurrentPlayer; }
    const AIValuesDataSet* GetTutorialAIValues() const override { return TutorialAIValues; }
    bool IsExtensionUsed(EGameExtension extension) const override
    {
        // Answers for just these two extensions, from the same flags as UseDrovia and UseHestrels,
        // so the answers cannot disagree. Any other extension reads as unused.
        return (extension == EGameExtension::Drovia && Drovia) || (extension == EGameExtension::Hestrels && Hestrels);
    }
    bool TryGetPlayerName(int id, std::string& name) const override
    {
        auto it = Names.find(id);
        // On a missing id the output string is left as the caller had it, so the return value must
        // be checked first.
        if (it == Names.end()) return false;
        name = it->second;
        return true;
    }
    // The count test comes first because at throws for an id that is not in the map. Players
    // without an entry are therefore not replaced.
    bool IsPlayerReplaced(int id) const override { return Replaced.count(id) && Replaced.at(id); }
};

// Keeps the calls as text in a single list, so a test can check their order across different
// methods as well as their content. Counter updates read as "counter left/discarded", for example
// "counter 5/2".
struct RecordingPresenter : IGameModelPresenter {
    std::vector<std::string> Calls;
    void SetCardNumberLeftInDeck(int left, int discarded) override
    {
        Calls.push_back("counter " + std::to_string(left) + "/" + std::to_string(discarded));
    }
    void LogCardsShuffle() override { Calls.push_back("log reshuffle"); }
    void DisplayReshuffleNotification() override { Calls.push_back("notify reshuffle"); }
    // The float argument is not recorded, so a test cannot tell callouts apart by it.
    void ShowCallout(const std::string& key, float) override { Calls.push_back("callout " + key); }
};

// Owns none of the objects it points to, and the pointers start as null. A test sets just the ones
// its code path needs, and the getters pass a null on unchanged.
struct TestContext : IGameModelContext {
    const QV_GameDataSet* DataSet = nullptr;
    QV_GameData* Data = nullptr;
    TestSettings* Settings = nullptr;
    QVD::SeededRandom* Random = nullptr;
    RecordingPresenter* Presenter = nullptr;
    bool ActionPhase = false;
    const QV_CustomSetupData* Custom = nullptr;
    int Counter = 0;

    const QV_GameDataSet* GetGameDataSet() const override { return DataSet; }
    QV_GameData* GetGameData() override { return Data; }
    const IQV_GameSettings* GetGameSettings() const override { return Settings; }
    QVD::SeededRandom* GetSynchronizedRandom() override { return Random; }
    IGameModelPresenter* GetPresenter() override { return Presenter; }
    bool IsInActionOrOndrelPhase() const override { return ActionPhase; }
    const QV_CustomSetupData* GetCustomSetup() const override { return Custom; }
    // The counter exists for callers only while a custom setup is set. Without one they get null
    // and must handle it.
    int* GetCorporationDrawnCounter() override { return Custom ? &Counter : nullptr; }
    // Routines wait here until the test runs them.
    std::vector<std::pair<int, std::function<void()>>> Routines;
    // Off by default, so a routine runs inside the RunAfterFrames call itself and its effects are
    // visible as soon as that call returns. Turn it on to check the state between scheduling and
    // running.
    bool DeferRoutines = false;
    void RunAfterFrames(int frames, std::function<void()> routine) override
    {
        if (DeferRoutines) {
            // The frame count is stored with the routine but nothing here counts frames down. The
            // test reads it and calls the routine itself.
            Routines.push_back({frames, std::move(routine)});
        } else {
            routine();
        }
    }
};

// A recording action bank: the card-play actions it holds, by card id.
class FakeActionBank : public IPlayerActionBank {
public:
    // Pairs of card id and the isOndrel flag, in the order they were added. Duplicates are kept.
    std::vector<std::pair<int, bool>> CardPlays;
    bool Released = false;
    void AddCardPlayAction(int cardId, bool isOndrel, IGameModelContext&) override
    {
        CardPlays.push_back({cardId, isOndrel});
    }
    bool RemoveCardPlayAction(int cardId) override
    {
        for (auto it = CardPlays.begin(); it != CardPlays.end(); ++it) {
            if (it->first == cardId) {
                // Erasing invalidates the iterator, so the method returns at once. If a card was
                // added twice, just the first entry goes and the second needs another call.
                CardPlays.erase(it);
                return true;
            }
        }
        return false;
    }
    void AddForcedAction(PlayerAction*) override {}
    PlayerAction* GetDiscardOndrelAction() const override { return nullptr; }
    void RemoveDiscardOndrelAction() override {}
    // Only sets the flag. CardPlays stays filled, so a test can still see what the bank held at
    // release.
    void ReleaseAllActions() override { Released = true; }
    // Uses the copy constructor, so the recorded plays and the Released flag go along. Later
    // changes to either bank do not show in the other.
    std::unique_ptr<BaseData> Copy() const override { return std::make_unique<FakeActionBank>(*this); }
};
class FakePassiveEffectBank : public IPlayerPassiveEffectBank {
public:
    std::unique_ptr<BaseData> Copy() const override { return std::make_unique<FakePassiveEffectBank>(*this); }
};
class FakeVictoryPointBank : public IVictoryPointBank {
public:
    std::unique_ptr<BaseData> Copy() const override { return std::make_unique<FakeVictoryPointBank>(*this); }
};
// Creates a new fake on each call and ignores the player id, so banks of different players never
// share records.
struct FakeBanksFactory : IPlayerBanksFactory {
    std::unique_ptr<IPlayerActionBank> CreateActionBank(int) const override
    {
        return std::make_unique<FakeActionBank>();
    }
    std::unique_ptr<IPlayerPassiveEffectBank> CreatePassiveEffectBank(int) const override
    {
        return std::make_unique<FakePassiveEffectBank>();
    }
    std::unique_ptr<IVictoryPointBank> CreateVictoryPointBank(int) const override
    {
        return std::make_unique<FakeVictoryPointBank>();
    }
};
// Registers the fake banks for the scope.
struct ScopedFakeBanks {
    // Registered by address, so it has to live as long as the registration does. Being a member of
    // the scope object ensures that.
    FakeBanksFactory Factory;
    // This initializer runs before the constructor body, so it picks up the factory that was
    // registered before Set replaces it.
    const IPlayerBanksFactory* Previous = IPlayerBanksFactory::Get();
    ScopedFakeBanks() { IPlayerBanksFactory::Set(&Factory); }
    // Puts back the earlier factory rather than clearing it, so nested scopes work as long as they
    // end in reverse order.
    ~ScopedFakeBanks() { IPlayerBanksFactory::Set(Previous); }
};

// A board of radius 2 (19 slots, ids 1..19 in cube-array order, the centre (0,0,0) is 10).
// Oceans: 1, 2. Veyric City: 19. Zarkun Mons: 17. Steel: 4 and 12 (twice on 12), titanium: 13, cost 6 on 12.
inline std::shared_ptr<HexagonalGridDataSet> MakeSmallGrid()
{
    auto grid = std::make_shared<HexagonalGridDataSet>();
    // The width across the middle of a radius 2 board: 2 + 1 + 2.
    grid->GridSize = 5;
    int id = 0;
    for (int x = -2; x <= 2; ++x) {
        // The bounds on y keep the third coordinate within -2 to 2 as well. For x = -2, y runs
        // from 0 to 2, which is 3 slots. The columns hold 3, 4, 5, 4 and 3 slots, 19 together, and
        // the centre is number 3 + 4 + 3 = 10.
        for (int y = std::max(-2, -2 - x); y <= std::min(2, 2 - x); ++y) {
            HexagonalGridTileInfo info;
            // Ids follow the loop order, so changing either loop moves the oceans, locations and
            // bonuses assigned below. Neighbouring ids need not touch: 12 is (0, 2, -2) and 13 is
            // (1, -2, 1).
            info.TileID = ++id;
            // The third coordinate is derived so that the three add up to zero, as cube
            // coordinates must.
            info.TilePosition = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(-x - y)};
            info.TileType = (id == 1 || id == 2) ? EGridTileType::Ocean : EGridTileType::Normal;
            if (id == 19) info.LocationName = EGridTileLocationName::VeyricCity;
            if (id == 17) info.LocationName = EGridTileLocationName::ZarkunMons;
            if (id == 4) info.Bonuses = {EBonusType::Steel};
            if (id == 12) {
                // A bonus given twice is listed twice. The Cost entry has its amount in CostValue,
                // not in the list.
                info.Bonuses = {EBonusType::Steel, EBonusType::Steel, EBonusType::Cost};
                info.CostValue = 6;
            }
            if (id == 13) info.Bonuses = {EBonusType::Titanium};
            grid->GridTiles.push_back(info);
        }
    }
    return grid;
}

// The defaults give a card that costs 10, has no requirement and replaces nothing, with 0 as the
// replaced id. A requirement, when asked for, is a default-built VovavedavuroRequirement.
inline std::shared_ptr<QV_ProjectCardData> MakeCard(int id, ECardColor color, std::vector<ETagType> tags, int cost = 10,
                                                    bool withRequirement = false, int replaces = 0)
{
    auto card = std::make_shared<QV_ProjectCardData>();
    card->CardId = id;
    card->Color = color;
    card->Tags = std::move(tags);
    card->Cost = cost;
    card->ReplacedCardId = replaces;
    if (withRequirement) card->Requirements.push_back(std::make_shared<VovavedavuroRequirement>());
    return card;
}

// Cards 1..8, corporations Beginner, Ferazil, Ziduzu, Diriroru, Zavedrin, Dovedodo, three Hestrel tiles, one board
// per map (all the small grid) with milestone and award rules.
inline std::shared_ptr<QV_GameDataSet> MakeLiveDataSet()
{
    auto data = std::make_shared<QV_GameDataSet>();
    auto cards = std::make_shared<QV_ProjectCardDataSet>();
    // Cards stand in id order from 1, so a card's index is its id minus one. The lines after the
    // list depend on that. Card 7 is the one that replaces another, card 3.
    cards->Cards = {
        MakeCard(1, ECardColor::Action, {ETagType::Science}, 12, true),
        MakeCard(2, ECardColor::Instant, {ETagType::Building, ETagType::Building}, 20),
        MakeCard(3, ECardColor::Events, {ETagType::Event, ETagType::Science}, 19, true),
        MakeCard(4, ECardColor::Instant, {}, 19),
        MakeCard(5, ECardColor::Action, {ETagType::Science, ETagType::Science}, 25),
        MakeCard(6, ECardColor::Instant, {ETagType::Wild}, 5),
        MakeCard(7, ECardColor::Instant, {ETagType::Plant}, 8, false, 3),
        MakeCard(8, ECardColor::Action, {ETagType::Microbe}, 9),
    };
    // Index 4 is card 5, which can hold animals. The adapter test puts its two animals on this
    // card.
    cards->Cards[4]->CanHoldResource = true;
    cards->Cards[4]->HeldResource = EResourceType::Animal;
    // Index 3 is card 4. It names a held resource while CanHoldResource is not set here, unlike
    // card 5.
    cards->Cards[3]->HeldResource = EResourceType::Microbe;
    data->Cards.Add(cards);
    auto corporations = std::make_shared<QV_CorporationDataSet>();
    for (ECorporationType type : {ECorporationType::Beginner, ECorporationType::Ferazil, ECorporationType::Ziduzu,
                                  ECorporationType::Diriroru, ECorporationType::Zavedrin, ECorporationType::Dovedodo}) {
        auto corporation = std::make_shared<QV_CorporationData>(type);
        corporations->Cards.push_back(corporation);
    }
    // Relies on Dovedodo being the last type in the list above. A type added after it would get
    // the replacement mark instead.
    corporations->Cards.back()->ReplacedCardId = 1;  // Dovedodo is a replacement: never dealt
    data->CorporationDataSet = corporations;
    auto hestrels = std::make_shared<QV_HestrelsTilesDataSet>();
    hestrels->Cards = {std::make_shared<QV_HestrelsTileData>(EHestrelType::Velmorin),
                       std::make_shared<QV_HestrelsTileData>(EHestrelType::Draskel),
                       std::make_shared<QV_HestrelsTileData>(EHestrelType::Quelith)};
    data->HestrelsTiles = hestrels;
    data->m_HestrelsBaseLevel = 1;
    data->InitialGenerationLevel = 1;
    data->MCEarnedPerAdjacentWaterTile = 2;
    data->GlobalParameterResourceDatas[EGlobalParameter::TemperatureLevel] = {-30, 8, -30, 2, {}};
    // The first two numbers are the ends of the range, here 0 to 14.
    data->GlobalParameterResourceDatas[EGlobalParameter::OxygenLevel] = {0, 14, 0, 1, {}};
    data->GlobalParameterResourceDatas[EGlobalParameter::OceanLevel] = {0, 9, 0, 1, {}};
    data->GlobalParameterResourceDatas[EGlobalParameter::DroviaScale] = {0, 12, 0, 2, {}};
    // The boards share this one grid object through the pointer, so a change to the static grid of
    // one shows in all three.
    auto grid = MakeSmallGrid();
    for (int b = 0; b < 3; ++b) {
        auto board = std::make_shared<QV_BoardDataSet>();
        board->GridDataSet = grid;
        board->AchievementsDataInfo.AwardCosts = {8, 14, 20};
        board->AchievementsDataInfo.MilestoneCosts = {8, 8, 8};
        board->AchievementsDataInfo.MilestonesRequirements = {{EMilestoneType::Terraformer, 35},
                                                              {EMilestoneType::Mayor, 3}};
        board->AchievementsDataInfo.FirstAwardScoreValue = 5;
        board->AchievementsDataInfo.SecondAwardScoreValue = 2;
        board->AchievementsDataInfo.MilestoneScoreValue = 5;
        // Only these two projects are added, with power plant at 11 and city at 25. A test that
        // needs another has to add it.
        board->StandardProjectDataSet.AddNewStandardProject(EStandardProject::PowerPlant, 11);
        board->StandardProjectDataSet.AddNewStandardProject(EStandardProject::City, 25);
        data->BoardDataSets.push_back(board);
    }
    return data;
}
