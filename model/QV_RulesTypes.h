// Enumerations of the rules shared across the model: resources, tags, parameters, boards, tiles, decks, variants.
#pragma once

#include <cstdint>

#include "model/QV_EnumNames.h"

// Each member is a single bit, so a set of resources fits in one value: Steel | Plant is 2 | 8 =
// 10. Such a set equals no enumerator, so test it with a mask and not with ==. EAllResourceType
// numbers the same names differently (Steel is 1 there, None is -1), so convert through
// AllResourceTypeHelper and never by a cast. The resource hash shifts this value left by 8;
// TradeFleet, bit 20, lands on bit 28 and still fits an int.
enum class EResourceType : std::int32_t {
    None = 0,
    MegaCredit = 1,
    Steel = 2,
    Titanium = 4,
    Plant = 8,
    Energy = 16,
    Heat = 32,
    Microbe = 64,
    Animal = 128,
    Fighter = 256,
    Science = 512,
    VovavedavuroRate = 1024,
    CardDraw = 2048,
    VictoryPoint = 4096,
    Asteroid = 8192,
    Floater = 16384,
    Wild = 32768,
    SRR = 65536,
    Disease = 131072,
    Camp = 262144,
    // Not the same as Wild: WildCard is listed in CardResourceTypes, while Wild is in neither of
    // the two tables below.
    WildCard = 524288,
    TradeFleet = 1048576,
};
SOLWEND_FLAG_OPERATORS(EResourceType)

// The six board resources with production, in their fixed order.
inline constexpr EResourceType ProductionResourceTypes[] = {EResourceType::MegaCredit, EResourceType::Steel,
                                                            EResourceType::Titanium,   EResourceType::Plant,
                                                            EResourceType::Energy,     EResourceType::Heat};
// The resources kept on cards, in value order.
inline constexpr EResourceType CardResourceTypes[] = {
    EResourceType::Microbe, EResourceType::Animal,   EResourceType::Fighter,
    EResourceType::Science, EResourceType::Asteroid, EResourceType::Floater,
    EResourceType::Disease, EResourceType::Camp,     EResourceType::WildCard};
// Shares its name with a static member of ResourcesHelperMethods. Inside that class the plain name
// finds the member, so this one needs a leading :: there.
bool IsProductionResource(EResourceType type);
bool IsCardResource(EResourceType type);

// Single bits again, but not those of EResourceType: Plant is 64 here and 8 there, so a number
// taken from one enumeration means something else in the other. A new tag also needs a place in
// TagsHelperMethods::AllTags, because QV_TagDataBank finds the slot of a count through that list.
enum class ETagType : std::int32_t {
    None = 0,
    Building = 1,
    Space = 2,
    Power = 4,
    Science = 8,
    Jovian = 16,
    Earth = 32,
    Plant = 64,
    Microbe = 128,
    Animal = 256,
    City = 512,
    Event = 1024,
    Wild = 2048,
    Drovia = 4096,
    // As -1 this has all 32 bits set, so a mask test for any single tag succeeds on it. Code that
    // treats Any as a case of its own has to compare for equality first, as
    // QV_TagDataBank::GetTagQuantity does.
    Any = -1,
};
SOLWEND_FLAG_OPERATORS(ETagType)

enum class EGlobalParameter : std::int32_t {
    // The invalid value is -1 because 0 is a real parameter; a zeroed field therefore reads as
    // TemperatureLevel and not as unset.
    INVALID = -1,
    TemperatureLevel = 0,
    OxygenLevel = 1,
    OceanLevel = 2,
    DroviaScale = 3
};

enum class EBoardType : std::int32_t { Oskarel = 0, Tolvane = 1, Vantis = 2 };

// Zero is Normal, so an unset tile must be given Invalid explicitly. Capital is a kind of its own,
// and a comparison with City alone does not match it.
enum class EGridTileType : std::int32_t {
    Invalid = -1,
    Normal = 0,
    Ocean = 1,
    City = 2,
    Greenery = 3,
    Capital = 4,
    NaturalPreserve = 5,
    MiningArea = 6,
    CommercialDistrict = 7,
    NuclearZone = 8,
    IndustrialCenter = 9,
    EcologicalZone = 10,
    LavaFlows = 11,
    BoreholeArea = 12,
    RestrictedArea = 13,
    Flooding = 14,
    ReservedForPlayer = 15,
    Tavoren = 16,
    OrvathDown = 17,
    GreatDam = 18,
    MagneticFieldGenerators = 19,
    ReservedForOrdalune = 20,
};

// The numbers are unrelated to those of tiles and Hestrels: TavorenHestrel is 2 here, while
// Tavoren is 16 in EGridTileType and 3005 in EHestrelType. Map between them by name, not by value.
enum class EGridTileLocationName : std::int32_t {
    None = 0,
    VeyricCity = 1,
    TavorenHestrel = 2,
    FerrathSpaceHaven = 3,
    TalmorMons = 4,
    BriscanMons = 5,
    OndavarMons = 6,
    OskarelKetrum = 7,
    KelvarTolus = 8,
    ZarkunMons = 9,
    VantisMons = 10,
    VolcanicArea = 11,
    Didazedivav = 12,
    DuduzavIzur = 13,
    SentheMetropolis = 14,
    DawnCity = 15,
};

// One value names one rule. These are not bits: CityRules | GreeneryRules would give 3, which is
// OceanRules. Zero is AllAvailableRules, so a zeroed field already selects a rule.
enum class ETilePlacementRules : std::int32_t {
    AllAvailableRules = 0,
    CityRules = 1,
    GreeneryRules = 2,
    OceanRules = 3,
    AnywhereButVeyricRules = 4,
    NoAdjacentTilesRules = 5,
    MiningAreaRules = 6,
    MiningAreaAdjacentToYouRules = 7,
    AnywhereButWater = 8,
    AdjacentToCity = 9,
    AdjacentToTwoCities = 10,
    AdjacentToGreenery = 11,
    TavorenRule = 12,
    FerrathRule = 13,
    LavaFlowsRule = 14,
    VeyricCityRule = 15,
    DawnCityRule = 16,
    SentheMetropolisRule = 17,
    DuduzavIzurRule = 18,
    DidazedivavRule = 19,
    OrdaluneRule = 20,
    AdjacentToWater = 21,
    AdjacentToNoCity = 22,
};

// A third numbering of resources. Steel is 2 here as in EResourceType, but Titanium is 3 here and
// 4 there, so a cast that works for one member fails for the next. Energy has no member, which
// means the mapping in AllResourceTypeHelper cannot be one to one.
enum class EBonusType : std::int32_t {
    None = 0,
    Card = 1,
    Steel = 2,
    Titanium = 3,
    Plant = 4,
    Heat = 5,
    Temperature = 6,
    WaterTile = 7,
    Cost = 8,
    VovavedavuroRate = 9,
};

// The named members run without a gap from 3001 to 3011, so a table index needs 3001 subtracted:
// Draskel gives 1. Any is 0 here, unlike the -1 used by ETagType and EGameVariant, and lies
// outside that run.
enum class EHestrelType : std::int32_t {
    Any = 0,
    Velmorin = 3001,
    Draskel = 3002,
    Dovidudud = 3003,
    Quelith = 3004,
    Tavoren = 3005,
    Uvra = 3006,
    Senthe = 3007,
    Peltra = 3008,
    Nyssal = 3009,
    Harvek = 3010,
    Zevrin = 3011,
};

// Zero is Easy; the absence of a level has to be written as None.
enum class EAILevel : std::int32_t { None = -1, Easy = 0, Medium = 1, Hard = 2 };

// Single bits, so several milestones fit in one value: Mayor | Builder is 2 | 8 = 10. A new member
// must take the next free bit, 65536, and not the next number.
enum class EMilestoneType : std::int32_t {
    None = 0,
    Terraformer = 1,
    Mayor = 2,
    Gardener = 4,
    Builder = 8,
    Planner = 16,
    Diversifier = 32,
    Tactician = 64,
    PolarExplorer = 128,
    Energizer = 256,
    RimSettler = 512,
    Generalist = 1024,
    Specialist = 2048,
    Ecologist = 4096,
    Tycoon = 8192,
    Legend = 16384,
    Duvarudav = 32768,
};
SOLWEND_FLAG_OPERATORS(EMilestoneType)

enum class EAwardType : std::int32_t {
    // The bits overlap those of EMilestoneType (4 is Scientist here and Gardener there), so a
    // stored mask is meaningless without knowing which enumeration it came from.
    None = 0,
    Landlord = 1,
    Banker = 2,
    Scientist = 4,
    Thermalist = 8,
    Miner = 16,
    Cultivator = 32,
    Magnate = 64,
    SpaceBaron = 128,
    Excentric = 256,
    Contractor = 512,
    Celebrity = 1024,
    Industrialist = 2048,
    DesertSettler = 4096,
    EstateDealer = 8192,
    Benefactor = 16384,
    Droviaphile = 32768,
};
SOLWEND_FLAG_OPERATORS(EAwardType)

enum class EDiscountType : std::int32_t {
    // Plain numbers, not bits: CardPrice and StandardProject combined would read as
    // ProjectBuyoutPrice.
    None = 0,
    CardPrice = 1,
    StandardProject = 2,
    ProjectBuyoutPrice = 3,
    TradeCost = 4
};

// There is no None, and zero is already Card, so the lack of a discount must be expressed outside
// this type.
enum class ETemporaryDiscountType : std::int32_t { Card = 0, GlobalParameter = 1 };

// MultiplierParameter.EMultiplierSourceType
enum class EMultiplierSourceType : std::int32_t {
    // Zero is Tag, while None is 5. A zeroed field therefore names a tag source, and a record
    // without a source must set None itself.
    Tag = 0,
    PlayerResource = 1,
    ResourceOnCard = 2,
    OwnedHestrel = 3,
    HestrelInPlay = 4,
    None = 5,
    SimpleFixedMultiplier = 6,
};

// ModifyResourceQuantityPlayerAction.AdditionalCondition.EConditionType
enum class EConditionType : std::int32_t { None = 0, TagAmount = 1 };

// The values have gaps (nothing at 2, then 10 and 20), so they cannot serve as indices into a
// dense table.
enum class EGameVariant : std::int32_t {
    Any = -1,
    BaseGame = 0,
    CorporateEra = 1,
    SoloMode = 3,
    Tutorial = 10,
    Cheat1 = 20
};

// Extension numbers are not deck numbers: Ondrel is 1 here, 3 in ECardDeckId and 6 in
// ECorporationDeckId. Tolvane has no deck of its name in either.
enum class EGameExtension : std::int32_t {
    None = 0,
    Ondrel = 1,
    Tolvane = 2,
    Drovia = 3,
    Brennic = 4,
    TrevanPromoPack = 5,
    Hestrels = 6,
};

enum class EStandardProject : std::int32_t {
    NONE = 0,
    SellPatents = 1,
    PowerPlant = 2,
    Asteroid = 3,
    Aquifer = 4,
    Greenery = 5,
    City = 6,
    BufferGas = 7,
    AirScrapping = 8,
    PlaceHestrel = 9,
};

// Zero is the Tutorial deck and there is no None, so a zeroed id still points to a deck.
enum class ECardDeckId : std::int32_t {
    Tutorial = 0,
    Base = 1,
    Corporate = 2,
    Ondrel = 3,
    Drovia = 4,
    Brennic = 5,
    TrevanPromoPack = 6,
    TrevanPromoPack_ReplacementCards = 7,
    Hestrels = 8,
    OndrelPhaseBaseDeck = 30,
    OndrelPhasePromoPackDeck = 31,
    Cheats = 99,
};

// The first values look like bits but are not: Bases | CorporateEra would give 6, which is Ondrel.
enum class ECorporationDeckId : std::int32_t {
    None = 0,
    BeginnerCorporation = 1,
    Bases = 2,
    CorporateEra = 4,
    Ondrel = 6,
    Drovia = 7,
    Brennic = 8,
    TrevanPromoPack = 9,
    Hestrels = 10,
};

enum class EDeckType : std::int32_t { Cards = 0, Corporations = 1, Ondrel = 2 };

// The member lists below are typed again by hand, so a value added to an enumeration above does
// not reach its list by itself. The four enumerations with flag operators use the FLAGS form, the
// others the plain one.
ORVO_FLAGS_ENUM(EResourceType, None, MegaCredit, Steel, Titanium, Plant, Energy, Heat, Microbe, Animal, Fighter,
                Science, VovavedavuroRate, CardDraw, VictoryPoint, Asteroid, Floater, Wild, SRR, Disease, Camp,
                WildCard, TradeFleet)
ORVO_FLAGS_ENUM(ETagType, None, Building, Space, Power, Science, Jovian, Earth, Plant, Microbe, Animal, City, Event,
                Wild, Drovia, Any)
ORVO_ENUM(EGlobalParameter, INVALID, TemperatureLevel, OxygenLevel, OceanLevel, DroviaScale)
ORVO_ENUM(EBoardType, Oskarel, Tolvane, Vantis)
ORVO_ENUM(EGridTileType, Invalid, Normal, Ocean, City, Greenery, Capital, NaturalPreserve, MiningArea,
          CommercialDistrict, NuclearZone, IndustrialCenter, EcologicalZone, LavaFlows, BoreholeArea, RestrictedArea,
          Flooding, ReservedForPlayer, Tavoren, OrvathDown, GreatDam, MagneticFieldGenerators, ReservedForOrdalune)
ORVO_ENUM(EGridTileLocationName, None, VeyricCity, TavorenHestrel, FerrathSpaceHaven, TalmorMons, BriscanMons,
          OndavarMons, OskarelKetrum, KelvarTolus, ZarkunMons, VantisMons, VolcanicArea, Didazedivav, DuduzavIzur,
          SentheMetropolis, DawnCity)
ORVO_ENUM(ETilePlacementRules, AllAvailableRules, CityRules, GreeneryRules, OceanRules, AnywhereButVeyricRules,
          NoAdjacentTilesRules, MiningAreaRules, MiningAreaAdjacentToYouRules, AnywhereButWater, AdjacentToCity,
          AdjacentToTwoCities, AdjacentToGreenery, TavorenRule, FerrathRule, LavaFlowsRule, VeyricCityRule,
          DawnCityRule, SentheMetropolisRule, DuduzavIzurRule, DidazedivavRule, OrdaluneRule, AdjacentToWater,
          AdjacentToNoCity)
ORVO_ENUM(EBonusType, None, Card, Steel, Titanium, Plant, Heat, Temperature, WaterTile, Cost, VovavedavuroRate)
ORVO_ENUM(EHestrelType, Any, Velmorin, Draskel, Dovidudud, Quelith, Tavoren, Uvra, Senthe, Peltra, Nyssal, Harvek,
          Zevrin)
ORVO_ENUM(EAILevel, None, Easy, Medium, Hard)
ORVO_FLAGS_ENUM(EMilestoneType, None, Terraformer, Mayor, Gardener, Builder, Planner, Diversifier, Tactician,
                PolarExplorer, Energizer, RimSettler, Generalist, Specialist, Ecologist, Tycoon, Legend, Duvarudav)
ORVO_FLAGS_ENUM(EAwardType, None, Landlord, Banker, Scientist, Thermalist, Miner, Cultivator, Magnate, SpaceBaron,
                Excentric, Contractor, Celebrity, Industrialist, DesertSettler, EstateDealer, Benefactor, Droviaphile)
ORVO_ENUM(EDiscountType, None, CardPrice, StandardProject, ProjectBuyoutPrice, TradeCost)
ORVO_ENUM(ETemporaryDiscountType, Card, GlobalParameter)
ORVO_ENUM(EMultiplierSourceType, Tag, PlayerResource, ResourceOnCard, OwnedHestrel, HestrelInPlay, None,
          SimpleFixedMultiplier)
ORVO_ENUM(EConditionType, None, TagAmount)
ORVO_ENUM(EGameVariant, Any, BaseGame, CorporateEra, SoloMode, Tutorial, Cheat1)
ORVO_ENUM(EGameExtension, None, Ondrel, Tolvane, Drovia, Brennic, TrevanPromoPack, Hestrels)
ORVO_ENUM(EStandardProject, NONE, SellPatents, PowerPlant, Asteroid, Aquifer, Greenery, City, BufferGas, AirScrapping,
          PlaceHestrel)
ORVO_ENUM(ECardDeckId, Tutorial, Base, Corporate, Ondrel, Drovia, Brennic, TrevanPromoPack,
          TrevanPromoPack_ReplacementCards, Hestrels, OndrelPhaseBaseDeck, OndrelPhasePromoPackDeck, Cheats)
ORVO_ENUM(ECorporationDeckId, None, BeginnerCorporation, Bases, CorporateEra, Ondrel, Drovia, Brennic, TrevanPromoPack,
          Hestrels)
ORVO_ENUM(EDeckType, Cards, Corporations, Ondrel)
