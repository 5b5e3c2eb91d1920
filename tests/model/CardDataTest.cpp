/*
 * Checks the static game content: a fixture loaded through StaticFixture, and small card sets
 * built by hand for cases such as duplicate ids. Tests reach the loaded data through Root() and
 * rely on the ids in it, where positive numbers are project cards and negative ones are
 * corporations or Hestrel tiles. From a card the checks move on to its printed number,
 * localization keys, translated text and summary, then to set lists, conversion rates and code
 * defaults. Several lookups answer an unknown id with a fallback or null plus a log line, so
 * LogLines is used to tell a real hit from a fallback.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/LogLines.h"
#include "model/QV_Localization.h"
#include "tests/model/StaticDataTestUtil.h"
#include "tests/support/ScopedHook.h"

namespace {

// Uses EXPECT because the ASSERT macros only work in functions returning void. Callers need a
// fixture whose root has loaded.
const QV_GameDataSet& Root()
{
    const auto& fixture = StaticFixture::Get();
    EXPECT_TRUE(fixture.Root);
    return *fixture.Root;
}

// Makes a bare card with no summary; summaries appear once the set holding the card runs
// RebuildCardsInfo.
std::shared_ptr<QV_ProjectCardData> MakeCard(int id, ECardColor color, ECardDeckId deck = ECardDeckId::Base,
                                             int cost = 0)
{
    auto card = std::make_shared<QV_ProjectCardData>();
    card->CardId = id;
    card->Color = color;
    card->DeckId = deck;
    card->Cost = cost;
    return card;
}

}  // namespace

TEST(StaticContent, FixtureLoadsWithoutProblems)
{
    const auto& fixture = StaticFixture::Get();
    ASSERT_TRUE(fixture.Database);
    // ADD_FAILURE does not stop the test, so one run lists every loading problem.
    for (const auto& d : fixture.Database->Diagnostics()) ADD_FAILURE() << d.ToString();
    ASSERT_TRUE(fixture.Root);
    // Count gives the number of sets, while Cards joins the cards of those sets.
    EXPECT_EQ(Root().Cards.Count(), 1u);
    EXPECT_EQ(Root().Cards.Cards().size(), 5u);
    EXPECT_EQ(Root().CorporationDataSet->Cards.size(), 3u);
    EXPECT_EQ(Root().MaxNbActionPerTurn, 2);
    EXPECT_EQ(Root().ConversionDataSet.PlantConversionQuantity, 8);
    EXPECT_EQ(Root().ConversionDataSet.SteelToMegaCredit, 2);  // code default kept
    EXPECT_EQ(Root().GlobalParameterResourceDatas[EGlobalParameter::TemperatureLevel].MinValue, -30);
    EXPECT_EQ(Root().GlobalParameterResourceDatas[EGlobalParameter::OxygenLevel].IncreaseMultiplier, 1);
    EXPECT_EQ(Root().m_IconCardEra[ECardEra::Basic], "icons/era_basic");
    EXPECT_EQ(Root().MilestoneDataSet().m_Achievements.back().RequiredExtension, EGameExtension::Drovia);
    const QV_BoardDataSet* board = Root().GetBoardDataSet(EBoardType::Oskarel);
    // Both pointers are checked first because the tile checks below go through them.
    ASSERT_TRUE(board && board->GridDataSet);
    EXPECT_EQ(board->GridDataSet->GridTiles.size(), 7u);
    // A bonus printed twice stays twice in the list, so order and repeats matter here, unlike in
    // the flag sets of the summaries.
    EXPECT_EQ(board->GridDataSet->GridTiles[2].Bonuses,
              (std::vector<EBonusType>{EBonusType::Steel, EBonusType::Steel}));
    EXPECT_EQ(board->GridDataSet->GridTiles[3].LocationName, EGridTileLocationName::TalmorMons);
    ASSERT_TRUE(Root().GetAchievementsDataInfoUI(EBoardType::Oskarel));
    EXPECT_EQ(Root().GetAchievementsDataInfo(EBoardType::Oskarel)->AwardCosts, (std::vector<int>{8, 14, 20}));
    EXPECT_EQ(Root()
                  .GetStandardProjectDataSet(EBoardType::Oskarel)
                  ->GetStandardProjectDataInfoByType(EStandardProject::PowerPlant)
                  ->Price,
              11);
    // A standard project absent from the board's set gives null, with no fallback entry. The
    // variant lookup below treats SoloMode the same way.
    EXPECT_EQ(
        Root().GetStandardProjectDataSet(EBoardType::Oskarel)->GetStandardProjectDataInfoByType(EStandardProject::City),
        nullptr);
    const GameVariantDataInfo* era = Root().GameVariantDataSet->GetGameVariantDataInfoByID(EGameVariant::CorporateEra);
    ASSERT_TRUE(era);
    EXPECT_EQ(era->CardDecksUsed, (std::vector<ECardDeckId>{ECardDeckId::Base, ECardDeckId::Corporate}));
    EXPECT_EQ(Root().GameVariantDataSet->GetGameVariantDataInfoByID(EGameVariant::SoloMode), nullptr);
    EXPECT_EQ(Root().GameVariantDataSet->GetGameVariantDataInfoByID(EGameVariant::BaseGame)->AmountOfStartingCards, 10);
}

// One lookup serves three kinds of card, chosen by the id: 7 is a project card, -9 a corporation
// and -3001 a Hestrel tile.
TEST(StaticContent, LookupByIdRoutesNegativeIdsToCorporationsAndHestrelTiles)
{
    LogLines log;
    ASSERT_TRUE(Root().GetCardById(7));
    // The static_cast relies on positive ids giving project cards; the negative ids below are
    // checked with dynamic_cast instead.
    EXPECT_EQ(static_cast<QV_ProjectCardData*>(Root().GetCardById(7))->Cost, 12);
    EXPECT_EQ(Root().GetCardById(1005)->Color, ECardColor::Ondrel);  // from the Ondrel set
    EXPECT_EQ(Root().GetCardById(0), nullptr);                       // 0 is a project id, not a corporation
    // Shows that id 0 never reached the corporation set, which would have logged an error and
    // returned its first entry.
    EXPECT_EQ(log.Count("corporation"), 0);
    auto* corporation = dynamic_cast<QV_CorporationData*>(Root().GetCardById(-9));
    ASSERT_TRUE(corporation);
    EXPECT_EQ(corporation->CorporationType(), ECorporationType::Dovedodo);
    auto* tile = dynamic_cast<QV_HestrelsTileData*>(Root().GetCardById(-3001));
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->HestrelType(), EHestrelType::Velmorin);
    EXPECT_EQ(tile->m_TradeIncomesActions.size(), 7u);
    // Unknown Hestrel tiles fall back to the set's first tile, with an error.
    EXPECT_EQ(Root().HestrelsTiles->GetCardById(-3005), tile);
    EXPECT_EQ(log.Count("GetCardById : requested hestrel id -3005 not found"), 1);
    // The lookup by type has the same fallback, but its message carries the type's name instead of
    // an id.
    EXPECT_EQ(Root().HestrelsTiles->GetCardByType(EHestrelType::Tavoren), tile);
    EXPECT_EQ(log.Count("GetCardById : requested hestrel id Tavoren not found"), 1);
    EXPECT_EQ(Root().HestrelsTiles->GetCardByType(EHestrelType::Velmorin), tile);
    // An unknown corporation id falls back to the set's first corporation, with an error.
    EXPECT_EQ(Root().GetCardById(-5), Root().CorporationDataSet->Cards.front().get());
    EXPECT_EQ(log.Count("GetCardById : requested corporation id -5 not found"), 1);
}

// The printed number is the tail of each localization key, so a change in its format changes which
// texts are found. Project numbers are padded to three digits and corporation numbers to two, and
// negative ids lose their sign.
TEST(StaticContent, PrintedNumbersAndLocalizationIds)
{
    auto* card7 = Root().GetCardById(7);
    EXPECT_EQ(card7->GetCardNumber(), "007");
    EXPECT_EQ(card7->GetNameLocalizationID(), "Card/cardname_007");
    EXPECT_EQ(card7->GetFlavourLocalizationID(), "Card/cardflavour_007");
    EXPECT_EQ(card7->GetVictoryPointDescriptionLocalizationID(), "Card/cardvpdescription_007");
    auto* promo = Root().GetCardById(1012);
    // 1012 - 1000 = 12, and numbers with a letter prefix are not padded with zeros.
    EXPECT_EQ(promo->GetCardNumber(), "P12");
    EXPECT_EQ(promo->GetRequirementLocalizationID(), "Card/cardrequirement_P12");

    // The key's folder follows the card's colour, not its class: this is a project card, yet it
    // reads from Corporation. The number keeps three digits, and the flavour key is spelled
    // "cardflavor" there but "cardflavour" under Card.
    auto corporationColoured = MakeCard(31, ECardColor::Corporation);
    EXPECT_EQ(corporationColoured->GetNameLocalizationID(), "Corporation/cardname_031");
    EXPECT_EQ(corporationColoured->GetFlavourLocalizationID(), "Corporation/cardflavor_031");

    auto* dovedodo = static_cast<QV_CorporationData*>(Root().GetCardById(-9));
    EXPECT_EQ(dovedodo->CardId, -9);
    EXPECT_EQ(dovedodo->GetCardNumber(), "09");
    EXPECT_EQ(dovedodo->GetNameLocalizationID(), "Corporation/cardname_09");
    EXPECT_EQ(dovedodo->GetFlavourLocalizationID(), "Corporation/cardflavor_09");
    EXPECT_EQ(dovedodo->DeckId(), ECorporationDeckId::Bases);
    EXPECT_EQ(dovedodo->Color, ECardColor::Corporation);
    EXPECT_EQ(dovedodo->GetStartingMegaCredits(), 42);
    EXPECT_EQ(dovedodo->CountEffects(), 1);  // the heat-payment effect is left out of the count
    EXPECT_EQ(static_cast<QV_CorporationData*>(Root().GetCardById(-1))->DeckId(),
              ECorporationDeckId::BeginnerCorporation);
    EXPECT_EQ(static_cast<QV_CorporationData*>(Root().GetCardById(-2))->DeckId(), ECorporationDeckId::CorporateEra);

    auto* tile = Root().GetCardById(-3001);
    EXPECT_EQ(tile->GetCardNumber(), "3001");
    EXPECT_EQ(tile->GetNameLocalizationID(), "Hestrels/cardname_3001");
    EXPECT_EQ(tile->GetFlavourLocalizationID(), "Hestrels/cardflavor_3001");
    EXPECT_EQ(tile->Color, ECardColor::Hestrels);

    struct Case {
        int id;
        const char* text;
    };
    // The last id of a block belongs to that block: 2000 is P1000 and 2001 is X1. Ids up to 1000
    // print as they are, while 3500 and 5001 have no printed form and give an empty text.
    for (Case c : {Case{7, "7"}, Case{1000, "1000"}, Case{1001, "P1"}, Case{2000, "P1000"}, Case{2001, "X1"},
                   Case{3000, "X1000"}, Case{3500, ""}, Case{4001, "C1"}, Case{4012, "C12"}, Case{5001, ""}})
        EXPECT_EQ(QV_ProjectCardDataSet::GetDisplayedCardIdFromId(c.id), c.text) << c.id;
}

TEST(StaticContent, TextsComeFromTheLocalizationLayer)
{
    // The first argument supplies an empty translator as the value to return to, so later tests
    // see untranslated keys again.
    ScopedSetter<QV_Localization::Translator> language([] { return QV_Localization::Translator{}; },
                                                       &QV_Localization::SetTranslator,
                                                       [](const std::string& key) -> std::optional<std::string> {
                                                           if (key == "Card/cardname_007") return "Steel Works";
                                                           if (key == "Card/carddescription_007")
                                                               return "Raise your steel production";
                                                           if (key == "Board/tray_vp") return "VP";
                                                           return std::nullopt;
                                                       });
    auto* card = Root().GetCardById(7);
    // Passing true puts the printed number in front of the name.
    EXPECT_EQ(card->GetLocalizedName(true), "007: Steel Works");
    EXPECT_EQ(card->GetLocalizedAction(), "Card/cardaction_007");  // untranslated: the key itself
    // The Unsafe variant gives an empty text where the plain one falls back to the key, so callers
    // can detect a missing translation.
    EXPECT_EQ(card->GetLocalizedActionUnsafe(), "");
    EXPECT_EQ(card->GetLocalizedVictoryPointDescription(), "1 VP");  // static rule: value and the tray text
    // Built from s_CardListAddress, so the check holds whatever address is set there.
    EXPECT_EQ(card->ToString(), "<a href=\"" + QV_CardData::s_CardListAddress + "007\">007: Steel Works</a> (" +
                                    QV_CardData::s_CardListAddress + "007)");
    auto* blue = Root().GetCardById(12);  // a rule by tag reads the card's own text key
    EXPECT_EQ(blue->GetLocalizedVictoryPointDescription(), "Card/cardvpdescription_012");
    EXPECT_EQ(Root().GetCardById(1012)->GetLocalizedVictoryPointDescription(), "Card/cardvpdescription_P12");
    EXPECT_EQ(Root().GetCardById(1012)->GetLocalizedVictoryPointDescriptionUnsafe(), "");

    // The search text is computed on first use and dropped when the language changes.
    QV_CardDataInfo* info = Root().Cards.GetCardInfoById(7);
    ASSERT_TRUE(info);
    // The pieces are lower-cased and each is followed by a space. A text without a translation
    // adds an empty piece instead of its key, hence the double space before "1 vp".
    EXPECT_EQ(info->Text(), "007 steel works raise your steel production  1 vp ");
    // Swapping the translator alone leaves the cached text as it was. Only the language event
    // drops it, and the next Text() call builds it again.
    QV_Localization::SetTranslator([](const std::string& key) -> std::optional<std::string> {
        if (key == "Card/cardname_007") return "Aciérie";
        return std::nullopt;
    });
    EXPECT_EQ(info->Text(), "007 steel works raise your steel production  1 vp ");
    QV_Localization::OnLanguageChanged().Raise("French");
    EXPECT_FALSE(info->IsTextComputed());
    // With position 0, rfind can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(info->Text().rfind("007 aci", 0), 0u);
}

// Summaries hold flag sets compared for exact equality, so an extra flag fails a check just as a
// missing one does.
TEST(StaticContent, SummariesGatherTagsResourcesAndGlobalEffects)
{
    auto info = [](int id) { return Root().GetCardInfoById(id); };
    auto card7 = info(7);
    ASSERT_TRUE(card7);
    EXPECT_EQ(card7->Tags, ETagType::Building | ETagType::Space);
    // VictoryPoint is set for a fixed rule, as here, and also for one counted by tags, as on card
    // 12.
    EXPECT_EQ(card7->Resources, EResourceType::Steel | EResourceType::VictoryPoint);
    EXPECT_EQ(card7->Requirements.size(), 1u);
    EXPECT_EQ(card7->Color, ECardColor::Instant);

    auto card12 = info(12);  // victory points by Jovian tags
    EXPECT_EQ(card12->Tags, ETagType::Science | ETagType::Jovian);
    EXPECT_EQ(card12->Resources, EResourceType::CardDraw | EResourceType::VictoryPoint);

    auto card200 = info(200);
    EXPECT_EQ(card200->GlobalEffects, EGlobalEffect::Temperature);
    EXPECT_EQ(card200->Resources, EResourceType::VovavedavuroRate | EResourceType::Plant);
    EXPECT_EQ(card200->Era, ECardEra::Corporate);

    EXPECT_EQ(info(1012)->GlobalEffects, EGlobalEffect::Greenary);
    EXPECT_EQ(info(1012)->Resources, EResourceType::MegaCredit);
    // A choice holding a spend-to-gain with a draw; a city effect.
    EXPECT_EQ(info(45)->Resources, EResourceType::Energy | EResourceType::CardDraw | EResourceType::MegaCredit);
    EXPECT_EQ(info(45)->GlobalEffects, EGlobalEffect::City);
    EXPECT_EQ(info(1005)->Color, ECardColor::Ondrel);

    // A corporation's summary comes from a project-card view, made anew on each call.
    auto first = info(-2);
    auto second = info(-2);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->CardID, -2);
    EXPECT_EQ(first->Color, ECardColor::Corporation);
    EXPECT_EQ(first->Tags, ETagType::Science);
    EXPECT_EQ(first->Resources, EResourceType::MegaCredit | EResourceType::CardDraw | EResourceType::Science |
                                    EResourceType::VictoryPoint);

    LogLines log;
    // An unknown project id gives null plus an error, with no fallback card.
    EXPECT_EQ(info(999), nullptr);
    EXPECT_EQ(log.Count("Card Data Info was not found for card ID: 999"), 1);
}

// The view presents a corporation as a project card: the starting MegaCredit action comes first,
// then the forced action.
TEST(StaticContent, CorporationViewCarriesStartForcedAndOwnActions)
{
    std::shared_ptr<QV_CardDataInfo> info;
    auto view = QV_CorporationData::ToCardData(*Root().CorporationDataSet, -2, &info);
    auto* deduzazud = static_cast<QV_CorporationData*>(Root().GetCardById(-2));
    ASSERT_EQ(view->Actions.size(), 2u);
    // Comparing raw pointers shows that the view shares the corporation's action objects rather
    // than copying them, so a change made through one is visible in the other.
    EXPECT_EQ(view->Actions[0].get(), deduzazud->StartMCAction.get());
    EXPECT_EQ(view->Actions[1].get(), deduzazud->ForcedAction.get());
    EXPECT_EQ(view->PassiveEffects.size(), 1u);
    EXPECT_EQ(view->CardDisplayedId, "02");
    EXPECT_EQ(view->VictoryPointEffect.get(), deduzazud->VictoryPointEffect.get());
    EXPECT_TRUE(info);

    QV_CorporationDataSet withNone;
    withNone.Cards.push_back(std::make_shared<QV_CorporationData>(ECorporationType::None));
    // info still holds the summary from the call above, so finding it empty afterwards proves that
    // the call resets it for a None corporation.
    auto empty = QV_CorporationData::ToCardData(withNone, 0, &info);
    EXPECT_TRUE(empty->Actions.empty());
    EXPECT_FALSE(info);
}

// Card id 5 is in both sets on purpose, with different colours, to show which one each query uses.
TEST(StaticContent, SetListsAndConditions)
{
    QV_ProjectCardDataSetList list;
    auto first = std::make_shared<QV_ProjectCardDataSet>();
    auto second = std::make_shared<QV_ProjectCardDataSet>();
    first->Cards = {MakeCard(5, ECardColor::Action, ECardDeckId::Base, 4), MakeCard(6, ECardColor::Instant)};
    second->Cards = {MakeCard(5, ECardColor::Events), MakeCard(8, ECardColor::Action, ECardDeckId::Base, 20)};
    // Summaries are built from Cards, so this has to run after the cards are filled in and before
    // any summary is requested.
    first->RebuildCardsInfo();
    second->RebuildCardsInfo();
    list.Add(first);
    list.Add(second);

    EXPECT_EQ(list.GetCardById(5), first->Cards[0].get());  // the first set wins
    EXPECT_EQ(list.GetCardInfoById(8)->CardID, 8);
    EXPECT_EQ(list.GetCardById(77), nullptr);
    // Joining the sets keeps both cards with id 5; only lookups by id settle on the first.
    EXPECT_EQ(list.Cards().size(), 4u);
    EXPECT_EQ(list.CardsInfo().size(), 4u);
    // Unknown ids are skipped and repeated ids are kept, so three ids give two pointers to the
    // same card.
    auto byIds = list.GetCardByIds({5, 999, 5});
    ASSERT_EQ(byIds.size(), 2u);
    EXPECT_EQ(byIds[0], byIds[1]);
    std::vector<int> ids{5, 6, 8};
    // Each listed colour adds its own matches: cards 5 and 8 are Action, and naming the colour
    // twice gives 2 + 2 = 4.
    auto twiceBlue = list.GetCardsByColors(ids, {ECardColor::Action, ECardColor::Action});
    EXPECT_EQ(twiceBlue.size(), 4u);
    // Action matches ids 5 and 8, Instant matches id 6, which makes 3.
    EXPECT_EQ(list.GetCardsCountByColors(ids, {ECardColor::Action, ECardColor::Instant}), 3);
    EXPECT_EQ(list.GetCardsCountByColor(ids, ECardColor::Events), 0);  // id 5 resolves to the first set's card
    // The costs are 4, 0 and 20, so two cards reach the limit.
    EXPECT_EQ(list.GetCardsCountByCondition(ids, [](const QV_ProjectCardData& c) { return c.Cost >= 4; }), 2);
    EXPECT_EQ(list.GetCardsCountByCondition({5, 999, 5}, [](const QV_ProjectCardData&) { return true; }), 2);
    EXPECT_EQ(first->GetCardsByColor({6, 5}, ECardColor::Instant).size(), 1u);
    // Id 7 is not in this set and is skipped before the condition is asked.
    EXPECT_EQ(first->GetCardsCountByCondition({5, 6, 7}, [](const QV_ProjectCardData&) { return true; }), 2);
}

// Failed lookups by id return the set's first corporation, and the message tells a positive id
// from a missing corporation.
TEST(StaticContent, CorporationSetLookups)
{
    LogLines log;
    const QV_CorporationDataSet& set = *Root().CorporationDataSet;
    EXPECT_EQ(set.GetCardById(5), set.Cards.front().get());
    EXPECT_EQ(log.Count("CardId 5 is not a corporation."), 1);
    EXPECT_EQ(set.GetCardById(0), set.Cards.front().get());
    EXPECT_EQ(log.Count("GetCardById : requested corporation id 0 not found"), 1);
    // A corporation's card id is its type's value negated, which is why None becomes 0.
    EXPECT_EQ(QV_CorporationDataSet::GetCardID(ECorporationType::Ziduzu), -4);
    EXPECT_EQ(QV_CorporationDataSet::GetCardID(ECorporationType::None), 0);

    QV_CorporationDataSet withNone;
    withNone.Cards.push_back(std::make_shared<QV_CorporationData>(ECorporationType::Ferazil));
    withNone.Cards.push_back(std::make_shared<QV_CorporationData>(ECorporationType::None));
    // None can be found by type but not by id: asking for 0 gives the first entry, Ferazil,
    // instead.
    EXPECT_EQ(withNone.GetCardByType(ECorporationType::None), withNone.Cards[1].get());
    EXPECT_EQ(withNone.GetCardById(0), withNone.Cards[0].get());  // never the None entry

    CorporationDeck deck;
    // Each deck is sorted and stripped of duplicates on its own, then the results are appended in
    // deck order. Ziduzu, listed twice in one deck, appears once, while Dovedodo, listed in both
    // decks, appears twice.
    deck.Corporations = {ECorporationType::Ziduzu, ECorporationType::Everything, ECorporationType::Dovedodo,
                         ECorporationType::Deduzazud, ECorporationType::Ziduzu};
    CorporationDeck other;
    other.Corporations = {ECorporationType::Dovedodo};
    EXPECT_EQ(set.GetCorporations({&deck, &other}),
              (std::vector<ECorporationType>{ECorporationType::Deduzazud, ECorporationType::Ziduzu,
                                             ECorporationType::Dovedodo, ECorporationType::Everything,
                                             ECorporationType::Dovedodo}));
}

TEST(StaticContent, RootPricesRatesAndDefaults)
{
    // The state is built up step by step, and the buyout price is still set when the corporation
    // is added: the cost goes from 3 to 2 to 5.
    FakeLiveState state;
    EXPECT_EQ(Root().GetCardPurchaseCostForPlayer(state, 1), 3);
    state.BuyoutPrices[1] = 2;
    EXPECT_EQ(Root().GetCardPurchaseCostForPlayer(state, 1), 2);
    state.Corporations[1] = ECorporationType::Razurirove;
    EXPECT_EQ(Root().GetCardPurchaseCostForPlayer(state, 1), 5);

    LogLines log;
    const QV_ConversionDataSet& rates = Root().ConversionDataSet;
    // The two conversion queries accept different resources. Plant has no MegaCredit rate, so it
    // gives 0 and an error, yet its own conversion quantity is 8. Microbe is refused by the
    // quantity query in the same way, with a different message.
    EXPECT_EQ(rates.GetMegaCreditConversionByResourceType(EResourceType::Plant), 0);
    EXPECT_EQ(log.Count("Requested MC conversion quantity for resource that is not allowed for conversion (Plant)"), 1);
    EXPECT_EQ(rates.GetConversionQuantityByResourceType(EResourceType::Plant), 8);
    EXPECT_EQ(rates.GetMegaCreditConversionByResourceType(EResourceType::Floater), 3);
    EXPECT_EQ(rates.GetConversionQuantityByResourceType(EResourceType::Titanium), 3);
    EXPECT_EQ(rates.GetConversionQuantityByResourceType(EResourceType::Microbe), 0);
    EXPECT_EQ(log.Count("Requested conversion quantity for resource that is not allowed for conversion (Microbe)"), 1);

    // Built without the fixture, so these values are the defaults set in code, including six
    // production entries from MegaCredit to Heat.
    QV_GameDataSet made;
    ASSERT_EQ(made.MinimalProduction.size(), 6u);
    EXPECT_EQ(made.MinimalProduction[0].Resource, EResourceType::MegaCredit);
    EXPECT_EQ(made.MinimalProduction[5].Resource, EResourceType::Heat);
    EXPECT_EQ(made.CardPurchaseCost, 3);
    EXPECT_EQ(made.SellPatentCost, 1);
    GameVariantDataInfo variant;
    EXPECT_EQ(variant.AmountOfStartingCards, 10);
    EXPECT_EQ(variant.AmountOfCardsPerGeneration, 4);
    QV_StandardProjectDataSet projects;
    // Adds an entry with a price only; its resource gains start empty.
    projects.AddNewStandardProject(EStandardProject::Greenery, 23);
    EXPECT_EQ(projects.GetStandardProjectDataInfoByType(EStandardProject::Greenery)->Price, 23);
    EXPECT_TRUE(projects.StandardProjects[0].StandardProjectResourceGains.empty());
}
