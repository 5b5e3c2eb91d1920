// Shared helpers of the static rule data tests: the content fixture and a fake live state.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/AIPlayerDynamicValues.h"
#include "model/ContentDatabase.h"
#include "model/IServicePlayerAction.h"
#include "model/QV_GameDataSet.h"

// Gives tests the content and the game state they read, without a running game. Content is loaded
// once from the fixture directory through QV_GameDataSet and shared by every caller of
// StaticFixture::Get. FakeLiveState answers live state queries from public members that a test
// fills in first; a value that was not set mostly reads as 0, false or None. The fake is also the
// service player action that hands itself out as the live state, so one object plays both roles.
// DataSet stays null until a test points it at loaded content.
inline std::filesystem::path ModelFixturePath(const std::string& name)
{
    // The environment variable wins over the source root compiled in, so a built test program can
    // run against fixtures in another place.
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    std::filesystem::path base = root ? root : SOLWEND_SOURCE_ROOT;
    return base / "tests" / "model" / "fixtures" / name;
}

// The loaded content fixture, kept for the whole test program.
struct StaticFixture {
    std::shared_ptr<ContentDatabase> Database;
    std::shared_ptr<QV_GameDataSet> Root;
    static StaticFixture& Get()
    {
        // A local static is initialised once, on the first call, even when threads race for it.
        // Later callers get the same objects, so a change made through Root or Database would be
        // seen by the tests that run afterwards.
        static StaticFixture s_Fixture = [] {
            StaticFixture f;
            // One load fills both members: the data set is returned and the database comes back
            // through the pointer argument.
            f.Root = QV_GameDataSet::LoadFromDirectory(ModelFixturePath("content"), &f.Database);
            return f;
        }();
        return s_Fixture;
    }
};

// A live state made of plain maps; every player starts empty.
class FakeLiveState : public IPlayerLiveState, public IServicePlayerAction {
public:
    std::vector<int> Players{1, 2};
    std::map<EGlobalParameter, int> Parameters;
    std::map<EGlobalParameter, int> Maxima;
    float Completion = 0.f;
    int EventIndex = 0;
    EBoardType Board = EBoardType::Oskarel;
    // (owner, kind, on the planet)
    std::vector<std::tuple<int, EGridTileType, bool>> Tiles;
    // Player id 0 is a key of its own here, not a wildcard over the players.
    std::map<std::tuple<int, EGridTileType, int>, bool> SlotsNear;  // (count, kind, player id or 0)
    std::map<std::pair<int, ETagType>, int> Tags;
    std::map<int, int> WildTags;
    // Filled on first read by GetTemporaryNumberOfWildTagsRemaining; an absent player means the
    // pool has not been started, which differs from a pool of 0.
    std::map<int, int> WildPool;
    std::map<int, int> GlobalModifier, TemporaryDiscount;
    std::map<std::pair<int, EGlobalParameter>, int> SpecificModifier;
    std::map<int, ECardRequirementIgnoring> Ignoring;
    std::map<int, std::vector<int>> UsedCards;
    std::map<std::tuple<int, EResourceType, bool>, int> Resources;
    std::map<std::pair<int, EResourceType>, int> CardResources;
    std::map<std::tuple<int, int, EResourceType>, int> ResourcesOnCard;
    std::map<int, int> Ratings;
    std::map<int, std::vector<RemovedResourceData>> Removed;
    std::map<int, int> Hestrels;
    std::map<int, AIPlayerDynamicValues> Weights;
    std::map<int, ECorporationType> Corporations;
    std::map<int, int> BuyoutPrices;
    // Not owned: the data set must outlive its use through this fake.
    const QV_GameDataSet* DataSet = nullptr;
    bool HasLiveState = true;

    // IServicePlayerAction
    const QV_GameDataSet* GetGameDataSet() const override { return DataSet; }
    // Clearing HasLiveState lets a test cover the path without a live state, while GetGameDataSet
    // keeps working.
    IPlayerLiveState* GetLiveState() override { return HasLiveState ? this : nullptr; }

    std::vector<int> GetPlayersLocalIDs() const override { return Players; }
    int GetGlobalParameterValue(EGlobalParameter p) const override { return Value(Parameters, p); }
    bool IsGlobalParameterAtMax(EGlobalParameter p) const override
    {
        // A parameter without an entry in Maxima is never at its maximum. With a maximum of 8,
        // values 8 and 9 count as reached and 7 does not.
        return Maxima.count(p) && Value(Parameters, p) >= Maxima.at(p);
    }
    float GetGlobalParameterCompletionPercentage() const override { return Completion; }
    int GetCurrentEventIndex() const override { return EventIndex; }
    EBoardType GetBoardType() const override { return Board; }
    int CountPlacedTiles(const std::vector<EGridTileType>& types, int ownerId, bool kethraOnly) const override
    {
        // Owner 0 matches any owner. With tiles (1, kind, true) and (2, kind, false), owner 0
        // counts 2, or 1 when kethraOnly is set. A kind listed twice in types still counts a tile
        // once, and an empty list counts none.
        int count = 0;
        for (const auto& [owner, kind, onPlanet] : Tiles) {
            bool typeMatches = false;
            for (EGridTileType t : types) typeMatches = typeMatches || t == kind;
            if (typeMatches && (ownerId == 0 || owner == ownerId) && (!kethraOnly || onPlanet)) ++count;
        }
        return count;
    }
    bool HasAvailableSlotNear(int count, EGridTileType tileType, int playerId) const override
    {
        // The match is exact: an entry for 3 slots does not answer a question about 2, so a test
        // sets each combination it expects to be asked.
        auto it = SlotsNear.find({count, tileType, playerId});
        return it != SlotsNear.end() && it->second;
    }
    int GetTagQuantity(int p, ETagType tag) const override { return Value(Tags, std::make_pair(p, tag)); }
    int GetWildTagQuantity(int p) const override { return Value(WildTags, p); }
    int GetTemporaryNumberOfWildTagsRemaining(int p) override
    {
        // The first read copies the wild tags into the pool. With 2 wild tags it reads 2; after a
        // set to 1 it reads 1, and a later change to WildTags goes unnoticed until the reset
        // erases the entry.
        if (!WildPool.count(p)) WildPool[p] = GetWildTagQuantity(p);
        return WildPool[p];
    }
    void SetTemporaryNumberOfWildTagsRemaining(int p, int value) override { WildPool[p] = value; }
    void ResetTemporaryNumberOfWildTagsRemaining(int p) override { WildPool.erase(p); }
    int GetGlobalRequirementsModifier(int p) const override { return Value(GlobalModifier, p); }
    int GetSpecificGlobalParameterRequirementsModifier(int p, EGlobalParameter g) const override
    {
        return Value(SpecificModifier, std::make_pair(p, g));
    }
    int GetTemporaryGlobalParameterDiscount(int p) const override { return Value(TemporaryDiscount, p); }
    ECardRequirementIgnoring GetTemporaryIgnoringGlobalParameterRequirements(int p) const override
    {
        auto it = Ignoring.find(p);
        return it == Ignoring.end() ? ECardRequirementIgnoring::None : it->second;
    }
    bool IsCardUsed(int p, int cardId) const override
    {
        auto it = UsedCards.find(p);
        if (it == UsedCards.end()) return false;
        for (int id : it->second)
            if (id == cardId) return true;
        return false;
    }
    int GetResourceQuantity(int p, EResourceType t, bool production) const override
    {
        return Value(Resources, std::make_tuple(p, t, production));
    }
    int GetCardResourceQuantity(int p, EResourceType t) const override
    {
        return Value(CardResources, std::make_pair(p, t));
    }
    int GetCardResourceQuantityOnCard(int p, int cardId, EResourceType t) const override
    {
        return Value(ResourcesOnCard, std::make_tuple(p, cardId, t));
    }
    int GetVovavedavuroRating(int p) const override { return Value(Ratings, p); }
    std::vector<RemovedResourceData> GetResourceRemovedThisGeneration(int p) const override
    {
        auto it = Removed.find(p);
        return it == Removed.end() ? std::vector<RemovedResourceData>{} : it->second;
    }
    int CountOwnedHestrelsByPlayerID(int p) const override { return Value(Hestrels, p); }
    // Indexing creates default weights for a player not seen before, so the result is never null.
    // Map nodes do not move, so the pointer survives later insertions.
    AIPlayerDynamicValues* GetAIDynamicValues(int p) override { return &Weights[p]; }
    EAILevel GetAILevel(int) const override { return EAILevel::Hard; }
    ECorporationType GetCorporationType(int p) const override
    {
        auto it = Corporations.find(p);
        return it == Corporations.end() ? ECorporationType::None : it->second;
    }
    int GetNewProjectBuyoutPrice(int p) const override
    {
        auto it = BuyoutPrices.find(p);
        // Absence is -1 here, not 0, so a price of 0 can still be told from no price.
        return it == BuyoutPrices.end() ? -1 : it->second;
    }

private:
    // Looks up with find rather than indexing, which keeps the const getters from inserting
    // entries; a missing key reads as 0.
    template <typename M, typename K>
    static int Value(const M& map, const K& key)
    {
        auto it = map.find(key);
        return it == map.end() ? 0 : it->second;
    }
};
