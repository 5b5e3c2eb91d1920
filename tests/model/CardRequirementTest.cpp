/*
 * Checks card play requirements by filling a FakeLiveState by hand and asking each requirement two
 * questions about a seat: IsValid, whether it is met now, and CanFulfillRequirement, whether it
 * may still be met. State and seat number are passed on every call; seat 1 is the one under test,
 * with seat 2 as the other player. Two tests run tables of rows through one loop, with a fresh
 * state per row. Tag requirements depend on call order instead, because they draw on a wild tag
 * pool held in the state.
 */
#include <gtest/gtest.h>

#include "tests/model/StaticDataTestUtil.h"

namespace {

// With minimum true the parameter must reach the value, with false it must not exceed it.
// MustBeHigher does not mean this for every kind of requirement: the tile rows in PerKindCases
// treat false as a minimum too.
std::shared_ptr<GlobalParameterRequirement> Global(EGlobalParameter parameter, int value, bool minimum)
{
    auto r = std::make_shared<GlobalParameterRequirement>();
    r->GlobalParameter = parameter;
    r->Value = value;
    r->MustBeHigher = minimum;
    return r;
}

}  // namespace

// C current value, R required, G all-parameter modifier, S per-parameter modifier, T temporary discount.
TEST(CardRequirements, GlobalParameterSoftening)
{
    // The required value stands before the current one: {temp, true, -10, -14, 2, 0, 0, ...} asks
    // for at least -10 while the temperature is -14 and G is 2. All five are ints, so swapped
    // values would still compile.
    struct Case {
        EGlobalParameter parameter;
        bool minimum;
        int r, c, g, s, t;
        bool valid, fulfillable;
    };
    const EGlobalParameter temp = EGlobalParameter::TemperatureLevel, oxy = EGlobalParameter::OxygenLevel,
                           ocean = EGlobalParameter::OceanLevel, drovia = EGlobalParameter::DroviaScale;
    // One modifier step is worth 2 for temperature and the Drovia scale and 1 for oxygen, upwards
    // for a minimum and downwards for a maximum. Both bounds are inclusive: 3 oceans meet a
    // minimum of 3, and oxygen 7 with T at 2 counts as 5 and meets a maximum of 5. In these rows a
    // missed minimum stays fulfillable, while a missed maximum does not.
    const Case cases[] = {
        {temp, true, -10, -14, 0, 0, 0, false, true}, {temp, true, -10, -14, 2, 0, 0, true, true},  // -14 + 2*2
        {temp, true, -10, -14, 0, 1, 0, false, true},                                               // -12
        {temp, true, -10, -14, 2, 1, 0, true, true},  // per-parameter and all-parameter do not add: second test
        {temp, true, -10, -14, 0, 1, 1, true, true},  // -14 + 2*(1+1)
        {drovia, true, 10, 4, 1, 1, 0, false, true},  // 4 + 2*(1+1+0) = 8
        {drovia, true, 10, 4, 1, 1, 1, true, true},   // 10
        {oxy, false, 5, 7, 0, 0, 2, true, true},      // 7 - 2 <= 5
        {oxy, false, 5, 7, 0, 0, 1, false, false},    {oxy, false, 5, 7, 1, 0, 1, true, true},
        {oxy, false, 5, 7, 0, 1, 1, true, true},      {oxy, false, 5, 6, 0, 1, 0, true, true},
        {oxy, false, 5, 7, 0, 0, 0, false, false},    {ocean, true, 3, 3, 0, 0, 0, true, true},
        {ocean, false, 3, 4, 0, 0, 0, false, false},  {drovia, false, 6, 10, 1, 1, 0, true, true},  // 10 - 2*(1+1) = 6
    };
    for (const Case& c : cases) {
        // A new state per row keeps the modifiers of one row from softening the next.
        FakeLiveState state;
        state.Parameters[c.parameter] = c.c;
        state.GlobalModifier[1] = c.g;
        // S is stored per seat and parameter, while G and T are stored per seat alone.
        state.SpecificModifier[{1, c.parameter}] = c.s;
        state.TemporaryDiscount[1] = c.t;
        auto requirement = Global(c.parameter, c.r, c.minimum);
        SCOPED_TRACE(testing::Message() << EnumName(c.parameter) << (c.minimum ? " min " : " max ") << c.r
                                        << " C=" << c.c << " G=" << c.g << " S=" << c.s << " T=" << c.t);
        EXPECT_EQ(requirement->IsValid(state, 1), c.valid);
        EXPECT_EQ(requirement->CanFulfillRequirement(state, 1), c.fulfillable);
    }
}

TEST(CardRequirements, IgnoreFlagsWaiveTheirParameterOnly)
{
    FakeLiveState state;
    state.Parameters[EGlobalParameter::OxygenLevel] = 0;
    state.Parameters[EGlobalParameter::TemperatureLevel] = -30;
    // The waiver belongs to seat 1 and combines two flags. Oxygen 0 then passes a minimum of 9,
    // and the Drovia scale, which is not set here, passes 20. Temperature -30 still fails a
    // minimum of 0, and seat 2 gets no waiver for oxygen.
    state.Ignoring[1] = ECardRequirementIgnoring::OxygenLevel | ECardRequirementIgnoring::DroviaLevel;
    EXPECT_TRUE(Global(EGlobalParameter::OxygenLevel, 9, true)->IsValid(state, 1));
    EXPECT_TRUE(Global(EGlobalParameter::DroviaScale, 20, true)->IsValid(state, 1));
    EXPECT_FALSE(Global(EGlobalParameter::TemperatureLevel, 0, true)->IsValid(state, 1));
    EXPECT_FALSE(Global(EGlobalParameter::OxygenLevel, 9, true)->IsValid(state, 2));
    // The waiver covers maxima as well. Oxygen 12 against a maximum of 4 would otherwise be a miss
    // that the softening table marks as not fulfillable.
    state.Parameters[EGlobalParameter::OxygenLevel] = 12;
    EXPECT_TRUE(Global(EGlobalParameter::OxygenLevel, 4, false)->CanFulfillRequirement(state, 1));
}

TEST(CardRequirements, TagRequirementsShareTheWildTagPool)
{
    FakeLiveState state;
    // Both requirements want 2 tags and seat 1 has 1 of each, so a single wild tag can complete
    // either of them but not both.
    state.Tags[{1, ETagType::Science}] = 1;
    state.Tags[{1, ETagType::Jovian}] = 1;
    state.WildTags[1] = 1;
    QV_ProjectCardData card;
    auto science = std::make_shared<TagRequirement>();
    science->TagType = ETagType::Science;
    science->Value = 2;
    auto jovian = std::make_shared<TagRequirement>();
    jovian->TagType = ETagType::Jovian;
    jovian->Value = 2;
    card.Requirements = {science, jovian};
    EXPECT_FALSE(card.ValidateAllRequirements(state, 1));  // the wild tag went to the first requirement
    EXPECT_EQ(state.WildPool[1], 0);
    EXPECT_TRUE(card.CanFulfillRequirements(state, 1));

    // Jovian alone comes to 1 real tag + 1 wild tag = 2. Had the pool stayed at the 0 left by the
    // validation above, this would fail.
    card.Requirements = {jovian};
    EXPECT_TRUE(card.ValidateAllRequirements(state, 1));  // the pool was reset before validation
    // Without wild tags, 1 real tag is too few for 2; a second real tag then meets the requirement
    // with no help from the pool.
    state.WildTags[1] = 0;
    EXPECT_FALSE(card.ValidateAllRequirements(state, 1));
    state.Tags[{1, ETagType::Jovian}] = 2;
    EXPECT_TRUE(card.ValidateAllRequirements(state, 1));
    // Missing tags beyond the pool leave the pool unchanged.
    state.WildTags[1] = 1;
    // Science has 1 of 4 tags and lacks 3, more than the single wild tag can cover. A failing
    // requirement must not use that tag up, or a later one would miss it.
    science->Value = 4;
    EXPECT_FALSE(science->IsValid(state, 1));
    EXPECT_EQ(state.WildPool[1], 1);
    // The accessor that matches the requirement's kind returns its Value; the others asked here
    // return -50, not 0.
    EXPECT_EQ(science->nbScienceTagRequirement(), 4);
    EXPECT_EQ(science->nbJovianTagRequirement(), -50);
    EXPECT_EQ(jovian->nbJovianTagRequirement(), 2);
    EXPECT_EQ(jovian->nbTemperatureRequirement(), -50);
}

TEST(CardRequirements, PerKindCases)
{
    // make and setup are functions so that one table can hold different requirement classes, and
    // so that requirement and state are built only when their row runs.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<QV_CardRequirement>()> make;
        std::function<void(FakeLiveState&)> setup;
        bool valid, fulfillable;
    };
    auto tiles = [](EGridTileType type, int value, bool owner, bool onPlanet, bool minimum) {
        // The capture is by copy because the inner function runs in the loop at the end of the
        // test, when the parameters of the outer one are gone. The other builders rely on the
        // same.
        return [=] {
            auto r = std::make_shared<AmountTilePlacedRequirement>();
            r->TileType = type;
            r->Value = value;
            r->OnlyFromOwner = owner;
            r->OnKethra = onPlanet;
            r->MustBeHigher = minimum;
            return std::shared_ptr<QV_CardRequirement>(r);
        };
    };
    auto cities = [](FakeLiveState& s) {
        // A tile is owner, type and whether it lies on the planet. Any owner on the planet gives
        // 2, seat 1 on the planet gives 1, and seat 1 with OnKethra false gives 2, one on and one
        // off it. A false flag therefore lifts the place filter and does not ask for off-planet
        // tiles alone. Those 2 tiles fail a Value of 3 with MustBeHigher false, where a maximum
        // would pass.
        s.Tiles = {{1, EGridTileType::City, true}, {2, EGridTileType::Capital, true}, {1, EGridTileType::City, false}};
    };
    // A cardId of -1 names no single card: the amount is then the seat's stock, its production if
    // prod is set, or, for a card resource such as microbes, the total over its cards.
    auto resource = [](EResourceType type, bool prod, int cardId, int value, bool minimum) {
        return [=] {
            auto r = std::make_shared<ResourceRequirement>();
            r->ResourceType = type;
            r->IsProd = prod;
            r->CardID = cardId;
            r->Value = value;
            r->MustBeHigher = minimum;
            return std::shared_ptr<QV_CardRequirement>(r);
        };
    };
    // The minimum includes its value but the maximum does not: a rating of 20 meets rating(20,
    // true) and fails rating(20, false), which 19 passes.
    auto rating = [](int value, bool minimum) {
        return [=] {
            auto r = std::make_shared<VovavedavuroRequirement>();
            r->Value = value;
            r->MustBeHigher = minimum;
            return std::shared_ptr<QV_CardRequirement>(r);
        };
    };
    // Unlike the rating, this maximum includes its value: 1 passes against 1, and 2 fails. Once
    // exceeded it also counts as no longer fulfillable, which the rating maximum does not.
    auto hestrels = [](int value, bool minimum) {
        return [=] {
            auto r = std::make_shared<HestrelRequirement>();
            r->Value = value;
            r->MustBeHigher = minimum;
            return std::shared_ptr<QV_CardRequirement>(r);
        };
    };
    // anyPlayer lets another seat's removal count, and fromEnemy accepts only removals taken from
    // an opponent.
    auto removed = [](EResourceType type, bool prod, bool anyPlayer, bool fromEnemy) {
        return [=] {
            auto r = std::make_shared<ResourceRemovedRequirement>();
            r->m_ResourceToCheck = type;
            r->m_IsProdResource = prod;
            r->m_AnyPlayerMustHaveRemove = anyPlayer;
            r->m_MustHaveRemovedFromEnemy = fromEnemy;
            return std::shared_ptr<QV_CardRequirement>(r);
        };
    };
    auto count = [](int value, bool minimum) {
        return [=] {
            auto r = std::make_shared<ResourceCountRequirement>();
            r->Value = value;
            r->MustBeHigher = minimum;
            return std::shared_ptr<QV_CardRequirement>(r);
        };
    };
    // One id from the list is enough: having played 9 satisfies {4, 9}. An empty list has nothing
    // to match and so fails, where a test for all ids would pass.
    auto haveCard = [](std::vector<int> ids) {
        return [=] {
            auto r = std::make_shared<HaveCardRequirement>();
            r->CardIdList = ids;
            return std::shared_ptr<QV_CardRequirement>(r);
        };
    };
    auto near = [](EGridTileType type, int value, bool fromPlayer) {
        return [=] {
            auto r = std::make_shared<NearTileTypeRequirement>();
            r->TileType = type;
            r->Value = value;
            r->OnlyFromPlayer = fromPlayer;
            return std::shared_ptr<QV_CardRequirement>(r);
        };
    };
    // Serves the row that needs an empty state: nothing is stored for card 13, so its amount of 0
    // meets a maximum of 0.
    auto none = [](FakeLiveState&) {};
    const Case cases[] = {
        {"cities count capitals, on the planet", tiles(EGridTileType::City, 2, false, true, true), cities, true, true},
        {"cities of the owner only", tiles(EGridTileType::City, 2, true, true, true), cities, false, true},
        {"off-planet tiles count without OnKethra", tiles(EGridTileType::City, 2, true, false, true), cities, true,
         true},
        {"MustBeHigher false is still a minimum", tiles(EGridTileType::City, 3, false, true, false), cities, false,
         true},
        {"oceans count floodings", tiles(EGridTileType::Ocean, 2, false, true, true),
         [](FakeLiveState& s) {
             // The owners 0 and 2 do not matter, as the row does not ask for the seat's own tiles;
             // one ocean and one flooding make the 2 required.
             s.Tiles = {{0, EGridTileType::Ocean, true}, {2, EGridTileType::Flooding, true}};
         },
         true, true},
        {"land counts reservations", tiles(EGridTileType::Normal, 1, true, true, true),
         [](FakeLiveState& s) {
             s.Tiles = {{1, EGridTileType::ReservedForPlayer, true}};
         },
         true, true},
        {"stock minimum", resource(EResourceType::Plant, false, -1, 3, true),
         [](FakeLiveState& s) {
             s.Resources[{1, EResourceType::Plant, false}] = 3;
         },
         true, true},
        {"production maximum", resource(EResourceType::Heat, true, -1, 1, false),
         [](FakeLiveState& s) {
             // Production of 2 breaks the maximum of 1, yet the requirement stays fulfillable,
             // unlike a global parameter that has passed its maximum.
             s.Resources[{1, EResourceType::Heat, true}] = 2;
         },
         false, true},
        {"card resources over all cards", resource(EResourceType::Microbe, false, -1, 2, true),
         [](FakeLiveState& s) {
             s.CardResources[{1, EResourceType::Microbe}] = 2;
         },
         true, true},
        {"resources on one card", resource(EResourceType::Floater, false, 12, 1, true),
         [](FakeLiveState& s) {
             s.ResourcesOnCard[{1, 12, EResourceType::Floater}] = 1;
         },
         true, true},
        {"a card without the resource reads 0", resource(EResourceType::Floater, false, 13, 0, false), none, true,
         true},
        {"rating minimum", rating(20, true), [](FakeLiveState& s) { s.Ratings[1] = 20; }, true, true},
        {"rating maximum is strict", rating(20, false), [](FakeLiveState& s) { s.Ratings[1] = 20; }, false, true},
        {"rating below the maximum", rating(20, false), [](FakeLiveState& s) { s.Ratings[1] = 19; }, true, true},
        {"Hestrel maximum exceeded", hestrels(1, false), [](FakeLiveState& s) { s.Hestrels[1] = 2; }, false, false},
        {"Hestrel maximum met", hestrels(1, false), [](FakeLiveState& s) { s.Hestrels[1] = 1; }, true, true},
        {"Hestrel minimum", hestrels(2, true), [](FakeLiveState& s) { s.Hestrels[1] = 1; }, false, true},
        {"own removal", removed(EResourceType::Plant, false, false, false),
         [](FakeLiveState& s) {
             // An entry holds the resource, whether production was removed, and whether it was
             // taken from an enemy.
             s.Removed[1] = {{EResourceType::Plant, false, false}};
         },
         true, true},
        {"removal from an enemy needed", removed(EResourceType::Plant, false, false, true),
         [](FakeLiveState& s) {
             s.Removed[1] = {{EResourceType::Plant, false, false}};
         },
         false, true},
        {"another player's removal", removed(EResourceType::Plant, false, false, false),
         [](FakeLiveState& s) {
             s.Removed[2] = {{EResourceType::Plant, false, true}};
         },
         false, true},
        {"any player's removal", removed(EResourceType::Plant, false, true, true),
         [](FakeLiveState& s) {
             s.Removed[2] = {{EResourceType::Plant, false, true}};
         },
         true, true},
        {"production flag must match", removed(EResourceType::Plant, true, false, false),
         [](FakeLiveState& s) {
             s.Removed[1] = {{EResourceType::Plant, false, false}};
         },
         false, true},
        {"resource kinds counted", count(3, true),
         [](FakeLiveState& s) {
             // Animals on cards, steel in stock and heat in stock already make the three kinds;
             // the heat production is not needed to reach them.
             s.CardResources[{1, EResourceType::Animal}] = 1;
             s.Resources[{1, EResourceType::Steel, false}] = 2;
             s.Resources[{1, EResourceType::Heat, false}] = 1;
             s.Resources[{1, EResourceType::Heat, true}] = 5;
         },
         true, true},
        {"resource kinds maximum", count(1, false),
         [](FakeLiveState& s) {
             s.Resources[{1, EResourceType::Steel, false}] = 2;
             s.Resources[{1, EResourceType::Plant, false}] = 1;
         },
         false, true},
        {"a played card", haveCard({4, 9}), [](FakeLiveState& s) { s.UsedCards[1] = {9}; }, true, true},
        {"an empty card list is never met", haveCard({}), [](FakeLiveState& s) { s.UsedCards[1] = {9}; }, false, true},
        {"near tiles for anyone", near(EGridTileType::City, 2, false),
         [](FakeLiveState& s) {
             // The key is the requested count, the tile type and whose tiles count, with 0 for
             // anyone. The same entry therefore does not answer the next row, which asks for the
             // player's own tiles.
             s.SlotsNear[{2, EGridTileType::City, 0}] = true;
         },
         true, true},
        {"near tiles for the player", near(EGridTileType::City, 2, true),
         [](FakeLiveState& s) {
             s.SlotsNear[{2, EGridTileType::City, 0}] = true;
         },
         false, true},
    };
    for (const Case& c : cases) {
        FakeLiveState state;
        c.setup(state);
        auto requirement = c.make();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(requirement->IsValid(state, 1), c.valid);
        EXPECT_EQ(requirement->CanFulfillRequirement(state, 1), c.fulfillable);
    }
    // Without a live game even a rating of at least 0 is refused, so a missing game is not read as
    // a rating of 0.
    FakeLiveState noGame;
    noGame.HasLiveState = false;
    EXPECT_FALSE(rating(0, true)()->IsValid(noGame, 1));
}

TEST(CardRequirements, KindsComeFromTheClass)
{
    // The objects are default-constructed, so the type has to come from the class itself. The last
    // two defaults decide what a requirement does if nobody sets the fields: tiles count on the
    // planet only, and resources are not tied to one card.
    EXPECT_EQ(TagRequirement().RequirementType, ECardRequirement::Tags);
    EXPECT_EQ(GlobalParameterRequirement().RequirementType, ECardRequirement::GlobalParameterValue);
    EXPECT_EQ(ResourceRemovedRequirement().RequirementType, ECardRequirement::HaveRemovedResource);
    EXPECT_EQ(HestrelRequirement().RequirementType, ECardRequirement::HestrelCount);
    EXPECT_EQ(AmountTilePlacedRequirement().OnKethra, true);
    EXPECT_EQ(ResourceRequirement().CardID, -1);
}
