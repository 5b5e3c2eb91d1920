// Enumerations of card definitions and their components.
#pragma once

#include <cstdint>

#include "model/QV_RulesTypes.h"

// None is -1, so the zero value is a real colour: a value-initialised ECardColor is Action, and a
// field with no card colour has to be set to None explicitly.
enum class ECardColor : std::int32_t {
    None = -1,
    Action = 0,
    Instant = 1,
    Events = 2,
    Ondrel = 3,
    Corporation = 4,
    Hestrels = 5
};

// The numbers do not line up with ECardColor. Ondrel is 3 in both, but Hestrels is 5 there and 6
// here, so convert between the two by name and not by casting.
enum class ECardEra : std::int32_t {
    None = -1,
    Basic = 0,
    Corporate = 1,
    Drovia = 2,
    Ondrel = 3,
    Brennic = 4,
    TrevanPromoPack = 5,
    Hestrels = 6,
};

// Each member other than None is a single bit, so a value can hold several exceptions at once:
// ViralEnhancers | Zivizoza is 3. A further member would have to take the next free bit, 4.
enum class ERulesException : std::int32_t { None = 0, ViralEnhancers = 1, Zivizoza = 2 };
// A scoped enumeration has no bitwise operators of its own. The macro supplies them together with
// HasAnyFlag, which returns false when the flags argument is None because nothing survives the
// mask.
SOLWEND_FLAG_OPERATORS(ERulesException)

enum class ECorporationType : std::int32_t {
    // Two values fall outside the real corporations, -1 and 0, and they are not interchangeable.
    // Everything is an ordinary member here, not an all-bits mask, since the enumeration is
    // registered without flags.
    Everything = -1,
    None = 0,
    Beginner = 1,
    Deduzazud = 2,
    Ferazil = 3,
    Ziduzu = 4,
    Diriroru = 5,
    ZuvavaVazizad = 6,
    VOTRA = 7,
    Zavedrin = 8,
    Dovedodo = 9,
    Ridaroru = 10,
    Dorivane = 11,
    Verdalis = 12,
    OskarelRepublic = 13,
    Tesovarin = 14,
    Calvedor = 15,
    Merovane = 16,
    Salvaroth = 17,
    Vudiv = 18,
    Duvizariv = 19,
    Zivizoza = 20,
    Ruzoz = 21,
    VivurovUzerEri = 22,
    Devevude = 23,
    Redere = 24,
    Vozivodu = 25,
    Ordalune = 26,
    // The numbering jumps from 26 to 29, and later from 31 to 40. The values therefore cannot
    // serve as a dense index, and a loop that counts through them would meet numbers that have no
    // member.
    DovidoruZadir_Event = 29,
    DovidoruZadir = 30,
    Vorastil = 31,
    Pellurin = 40,
    Zozuzu = 41,
    Razurirove = 42,
    Quarvenel = 43,
    VivovIdidaInc = 44,
};

enum class ECardTarget : std::int32_t { Self = 0, Opponents = 1, Everyone = 2 };

// Values 6 to 9 narrow four of the earlier choices to Drovia cards, but at no fixed distance:
// AnyOfYourCard 1 pairs with 6, AnyOpponentCard 2 with 7, AnotherOfYourCard 4 with 8 and AnyCard 3
// with 9. Map them by name, not by adding an offset.
enum class ECardResourceTarget : std::int32_t {
    ThisCard = 0,
    AnyOfYourCard = 1,
    AnyOpponentCard = 2,
    AnyCard = 3,
    AnotherOfYourCard = 4,
    AnyCardExceptThisCard = 5,
    AnyOfYourDroviaCard = 6,
    AnyOpponentDroviaCard = 7,
    AnotherOfYourDroviaCard = 8,
    AnyDroviaCard = 9,
};

// Values are single bits and combine, for example Temperature | Ocean is 5. In a flag-indexed
// QV_EnumArray a bit's slot is its bit width, so Ocean (4) lands in slot 3 and DrawHestrelTile
// (256) in slot 9.
enum class EGlobalEffect : std::int32_t {
    None = 0,
    Temperature = 1,
    Oxygen = 2,
    Ocean = 4,
    City = 8,
    Greenary = 16,
    Drovia = 32,
    BuildHestrel = 64,
    TradeEffects = 128,
    DrawHestrelTile = 256,
};
SOLWEND_FLAG_OPERATORS(EGlobalEffect)

// DrawCardWithPropretiesAction.ECardDataToCheck
enum class ECardDataToCheck : std::int32_t { tag = 0, icon = 1 };

// Zero is not a member, so a value-initialised ECardAction is neither None nor a valid action;
// start from None. The numbers 9, 10 and 21 are also unassigned, which a switch or table must
// allow for.
enum class ECardAction : std::int32_t {
    None = -1,
    IncreaseGlobalParameter = 2,
    ModifyResourceQuantity = 3,
    DrawCard = 4,
    AddTile = 5,
    LookAtCard = 6,
    IncreaseVovavedavuroRating = 7,
    GainForTilesInPlay = 8,
    ActionChoice = 11,
    SpendToGain = 12,
    ConvertAnyResource = 13,
    PeekAndGainOnTagCard = 14,
    IncreaseLowestProduction = 15,
    FundAward = 16,
    Vezezidevoruz = 17,
    SelectAndPlayOndrelCard = 18,
    ReUseActionCardAction = 19,
    DrawCardWithPropreties = 20,
    ChooseSelfReplicatingRobotCardAction = 22,
    AddResourceSelfReplicatingRobotCardAction = 23,
    IncreaseAnyResource = 24,
    DiscardCardFromHand = 25,
    AddHestrel = 26,
    TradeWithHestrel = 27,
    DrawHestrelTile = 28,
    StealResource = 29,
    GainOnTag = 30,
    AddTemporaryDiscount = 31,
    CopyProduction = 32,
    ModifyHestrelTradeLevel = 33,
    GainTradeFleet = 34,
    GainAllHestrelsBonuses = 35,
    SelectAndPlayCardFromHand = 36,
    ActionList = 37,
    DovidoruZadirTurnCardFaceDown = 38,
    UvraSulphurResearch = 39,
};

// Some names also occur in ECardAction under other numbers: GainOnTag is 11 here and 30 there,
// Vezezidevoruz 33 here and 17 there. Stored numbers only make sense together with the enumeration
// they belong to. Zero is again no member.
enum class ECardEffect : std::int32_t {
    None = -1,
    ChangeCardRequirement = 6,
    OnTilePlaced = 8,
    Discount = 9,
    IncreaseVictoryPoint = 10,
    GainOnTag = 11,
    GainOnStandardProject = 12,
    ChangeConversionRate = 13,
    ProtectFromStealing = 20,
    TilePlacementBonusEffect = 22,
    GainOnSpendEffect = 23,
    PayWithHeatEffect = 24,
    ZarkunConference = 26,
    ViralEnhancers = 27,
    ImmigrantCity = 29,
    GainOnVictoryPointIcon = 30,
    Vezezidevoruz = 33,
    OnGlobalParameterIncrease = 34,
    OnIncreaseResource = 35,
    SpecialCityEffect = 37,
    RederePublicEffect = 38,
    SRRPublicActivateEffect = 39,
    OnCardPlayed = 40,
    EffectsList = 41,
    OnHestrelPlaced = 46,
    GainOnFirstTagOfType = 48,
    VivovIdidaPassiveEffect = 49,
    IncreaseLevelBeforeTrade = 50,
};

// There is no None here: a value left at zero reads as Static.
enum class ECardVPEffect : std::int32_t {
    Static = 0,
    ByTag = 1,
    ByTileType = 2,
    ByCardResource = 3,
    ByCapital = 4,
    ByCommercialDistrict = 5,
    MustHaveAtLeastXResourcesOnCard = 6,
    ByHestrel = 7,
};

// Any equals 3, which is also NonNegative | Negative, but this is not a flag enumeration. Compare
// whole values; masking bits would make All, being 0, match nothing.
enum class ECardTypeOfVictoryPointIcon : std::int32_t { All = 0, NonNegative = 1, Negative = 2, Any = 3 };

// None (-1) and Any (0) are separate members, so testing for zero does not detect a missing
// requirement.
enum class ECardRequirement : std::int32_t {
    None = -1,
    Any = 0,
    Tags = 1,
    GlobalParameterValue = 2,
    HaveCard = 3,
    TilePlacedQuantity = 4,
    NearTileType = 5,
    ResourceRequirement = 6,
    VovavedavuroRequirement = 7,
    HaveRemovedResource = 8,
    ResourceCountRequirement = 9,
    HestrelCount = 10,
};

// These bits are ordered differently from EGlobalEffect. There Temperature is 1 and Ocean is 4,
// while here OceanLevel is 1 and TemperatureLevel is 4. A direct cast would swap the two, so
// translate member by member.
enum class ECardRequirementIgnoring : std::int32_t {
    None = 0,
    OceanLevel = 1,
    OxygenLevel = 2,
    TemperatureLevel = 4,
    DroviaLevel = 8
};
SOLWEND_FLAG_OPERATORS(ECardRequirementIgnoring)

enum class ERequirement : std::int32_t {
    // With no None member, a zeroed value means Temperature. The order is also unrelated to the
    // bits of EGlobalEffect: Oxygen is 1 here and 2 there.
    Temperature = 0,
    Oxygen = 1,
    Ocean = 2,
    Science = 3,
    Jovian = 4,
    Earth = 5,
    Drovia = 6,
    PlantsRemoved = 7,
    ResourcesCount = 8,
    Hestrels = 9,
    Cities = 10,
    Floaters = 11,
};

enum class ESortingMethod : std::int32_t {
    None = 0,
    Cost = 1,
    Playability = 2,
    CardColor = 3,
    Tags = 4,
    Chronological = 5,
    Name = 6,
    ID = 7,
};

// These tables feed the name lookup and parsing in QV_EnumNames.h. They repeat the enumerators by
// hand, so a new member must be added in both places. Bit-valued enumerations need the FLAGS form,
// because EnumName splits a combination into names only when the table says it is a flag set.
ORVO_ENUM(ECardColor, None, Action, Instant, Events, Ondrel, Corporation, Hestrels)
ORVO_ENUM(ECardEra, None, Basic, Corporate, Drovia, Ondrel, Brennic, TrevanPromoPack, Hestrels)
ORVO_FLAGS_ENUM(ERulesException, None, ViralEnhancers, Zivizoza)
ORVO_ENUM(ECorporationType, Everything, None, Beginner, Deduzazud, Ferazil, Ziduzu, Diriroru, ZuvavaVazizad, VOTRA,
          Zavedrin, Dovedodo, Ridaroru, Dorivane, Verdalis, OskarelRepublic, Tesovarin, Calvedor, Merovane, Salvaroth,
          Vudiv, Duvizariv, Zivizoza, Ruzoz, VivurovUzerEri, Devevude, Redere, Vozivodu, Ordalune, DovidoruZadir_Event,
          DovidoruZadir, Vorastil, Pellurin, Zozuzu, Razurirove, Quarvenel, VivovIdidaInc)
ORVO_ENUM(ECardTarget, Self, Opponents, Everyone)
ORVO_ENUM(ECardResourceTarget, ThisCard, AnyOfYourCard, AnyOpponentCard, AnyCard, AnotherOfYourCard,
          AnyCardExceptThisCard, AnyOfYourDroviaCard, AnyOpponentDroviaCard, AnotherOfYourDroviaCard, AnyDroviaCard)
ORVO_FLAGS_ENUM(EGlobalEffect, None, Temperature, Oxygen, Ocean, City, Greenary, Drovia, BuildHestrel, TradeEffects,
                DrawHestrelTile)
ORVO_ENUM(ECardDataToCheck, tag, icon)
ORVO_ENUM(ECardAction, None, IncreaseGlobalParameter, ModifyResourceQuantity, DrawCard, AddTile, LookAtCard,
          IncreaseVovavedavuroRating, GainForTilesInPlay, ActionChoice, SpendToGain, ConvertAnyResource,
          PeekAndGainOnTagCard, IncreaseLowestProduction, FundAward, Vezezidevoruz, SelectAndPlayOndrelCard,
          ReUseActionCardAction, DrawCardWithPropreties, ChooseSelfReplicatingRobotCardAction,
          AddResourceSelfReplicatingRobotCardAction, IncreaseAnyResource, DiscardCardFromHand, AddHestrel,
          TradeWithHestrel, DrawHestrelTile, StealResource, GainOnTag, AddTemporaryDiscount, CopyProduction,
          ModifyHestrelTradeLevel, GainTradeFleet, GainAllHestrelsBonuses, SelectAndPlayCardFromHand, ActionList,
          DovidoruZadirTurnCardFaceDown, UvraSulphurResearch)
ORVO_ENUM(ECardEffect, None, ChangeCardRequirement, OnTilePlaced, Discount, IncreaseVictoryPoint, GainOnTag,
          GainOnStandardProject, ChangeConversionRate, ProtectFromStealing, TilePlacementBonusEffect, GainOnSpendEffect,
          PayWithHeatEffect, ZarkunConference, ViralEnhancers, ImmigrantCity, GainOnVictoryPointIcon, Vezezidevoruz,
          OnGlobalParameterIncrease, OnIncreaseResource, SpecialCityEffect, RederePublicEffect, SRRPublicActivateEffect,
          OnCardPlayed, EffectsList, OnHestrelPlaced, GainOnFirstTagOfType, VivovIdidaPassiveEffect,
          IncreaseLevelBeforeTrade)
ORVO_ENUM(ECardVPEffect, Static, ByTag, ByTileType, ByCardResource, ByCapital, ByCommercialDistrict,
          MustHaveAtLeastXResourcesOnCard, ByHestrel)
ORVO_ENUM(ECardTypeOfVictoryPointIcon, All, NonNegative, Negative, Any)
ORVO_ENUM(ECardRequirement, None, Any, Tags, GlobalParameterValue, HaveCard, TilePlacedQuantity, NearTileType,
          ResourceRequirement, VovavedavuroRequirement, HaveRemovedResource, ResourceCountRequirement, HestrelCount)
ORVO_FLAGS_ENUM(ECardRequirementIgnoring, None, OceanLevel, OxygenLevel, TemperatureLevel, DroviaLevel)
ORVO_ENUM(ERequirement, Temperature, Oxygen, Ocean, Science, Jovian, Earth, Drovia, PlantsRemoved, ResourcesCount,
          Hestrels, Cities, Floaters)
ORVO_ENUM(ESortingMethod, None, Cost, Playability, CardColor, Tags, Chronological, Name, ID)
