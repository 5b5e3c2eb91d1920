// The passive effects triggered by played cards, their tags, spending and victory-point icons.
#include <gtest/gtest.h>

#include "actions/CardPlayPassiveEffects.h"
#include "actions/CardPlayerAction.h"
#include "actions/PassiveEvaluationScope.h"
#include "actions/PlayerActionFactories.h"
#include "actions/StandardProjectPlayerAction.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_PassiveValues.h"
#include "tests/actions/PassiveEffectTestUtil.h"

namespace {

// Test fixture that adds made-up cards to the passive effect world. A test gives a player an
// effect, plays cards at the trigger functions and reads the effect's TriggerCount or offered
// actions.
struct CardPassives : PassiveEffectWorld {
    // Owns the test's cards. Effects receive a raw pointer to a played card, so the cards stay
    // here for the rest of the test.
    std::vector<std::shared_ptr<QV_ProjectCardData>> cards;

    // The id follows from how many cards exist already: 900 for the first, 901 for the next. The
    // reference is to the card itself, not to the vector's slot, so it stays valid when later
    // cards make the vector grow.
    const QV_ProjectCardData& Card(std::vector<ETagType> tags, int cost = 10, ECardColor color = ECardColor::Instant)
    {
        cards.push_back(MakeCard(900 + static_cast<int>(cards.size()), color, std::move(tags), cost));
        return *cards.back();
    }
    // Raises the card-played trigger directly, without building a card play action or sending an
    // event through the player.
    void Played(int player, const QV_ProjectCardData& card)
    {
        CardPlayerAction::TriggerOnCardPlayed({player, &card}, &context);
    }
    // Builds the setup function that Give applies to a new effect. The lambda captures by value
    // because it runs after this function has returned. Each trigger gains 1 money, so an
    // estimated amount equals a number of triggers.
    static std::function<void(GainOnTagEffect&)> OnTags(ETagType tags, ECardTarget target, bool onCardPlayed,
                                                        int count = 1)
    {
        return [=](GainOnTagEffect& d) {
            d.RequiredTags = tags;
            d.Target = target;
            d.TriggerOnCardPlayed = onCardPlayed;
            d.RequiredTagCountForEffect = count;
            d.GainedActions = {GainDefinition(EResourceType::MegaCredit, 1)};
        };
    }
};

TEST_F(CardPassives, TagsOfPlayedCardsAndTagCountsTrigger)
{
    const ETagType spaceEvent = ETagType::Space | ETagType::Event;
    // Both flags must be on the card: the Space and Event card triggers once, the card with Space
    // alone does not, and player 2's matching card is not the owner's.
    PlayerPassiveEffect* pair = Give<GainOnTagEffect>(1, OnTags(spaceEvent, ECardTarget::Self, true));
    // The 2 expected below comes from a single card: its two Science tags trigger once each.
    PlayerPassiveEffect* opponents = Give<GainOnTagEffect>(1, OnTags(ETagType::Science, ECardTarget::Opponents, true));
    Played(1, Card({ETagType::Space, ETagType::Event}));
    Played(1, Card({ETagType::Space}));
    Played(1, Card({ETagType::Science, ETagType::Science}));
    Played(2, Card({ETagType::Science, ETagType::Space, ETagType::Event}));
    EXPECT_EQ(pair->TriggerCount, 1);
    EXPECT_EQ(opponents->TriggerCount, 2);  // the owner's own cards count, the others' do not

    // Tag counts of the owner's bank, two per trigger, nothing carried over.
    PlayerPassiveEffect* counted = Give<GainOnTagEffect>(1, OnTags(ETagType::Jovian, ECardTarget::Self, false, 2));
    PlayerPassiveEffect* theirs = Give<GainOnTagEffect>(1, OnTags(ETagType::Jovian, ECardTarget::Opponents, false, 1));
    QV_TagDataBank& tags = *game.GetPlayerBoardData(1)->TagBank;
    // Each increase is divided by two on its own: 1 gives 0, 1 gives 0 and 4 gives 2, so 2 in
    // total. Carrying remainders over would make it 6 / 2 = 3. The Plant tags match neither
    // effect, and player 2's tag reaches only the effect that targets opponents.
    tags.IncreaseTagQuantity(ETagType::Jovian, 1);
    tags.IncreaseTagQuantity(ETagType::Jovian, 1);
    tags.IncreaseTagQuantity(ETagType::Jovian, 4);
    tags.IncreaseTagQuantity(ETagType::Plant, 4);
    game.GetPlayerBoardData(2)->TagBank->IncreaseTagQuantity(ETagType::Jovian, 1);
    EXPECT_EQ(counted->TriggerCount, 2);
    EXPECT_EQ(theirs->TriggerCount, 1);
    // A copy's tag bank keeps the live subscribers: its changes during an evaluation are not counted.
    std::unique_ptr<BaseData> copy = game.Copy();
    {
        PassiveEvaluationScope evaluation(&context);
        // Two Jovian tags would be enough for one more trigger, so a count of 3 afterwards would
        // mean that the evaluation had leaked into the live effect.
        static_cast<QV_GameData&>(*copy).GetPlayerBoardData(1)->TagBank->IncreaseTagQuantity(ETagType::Jovian, 2);
    }
    EXPECT_EQ(counted->TriggerCount, 2);
    // Another game's evaluation leaves this game's effects counting its live changes.
    ServicePlayerActionUT otherGame;
    {
        // The scope is tied to the other game's context, so the two tags added here are live for
        // this game and bring the count from 2 to 3.
        PassiveEvaluationScope elsewhere(&otherGame);
        tags.IncreaseTagQuantity(ETagType::Jovian, 2);
    }
    EXPECT_EQ(counted->TriggerCount, 3);
}

TEST_F(CardPassives, TagEstimatesNeedAMatchingFirstTag)
{
    Give<GainOnTagEffect>(1, OnTags(ETagType::Science, ECardTarget::Self, true));
    auto estimate = [&](int cardId) {
        auto* play = Orvo::PoolManager::Acquire<CardPlayerAction>();
        play->Init({1, cardId, &context}, false);
        // The result is held by value, so the pooled action can go back before the caller reads
        // it.
        ResourceMap result = PassiveBank(game, 1).GetResourcesForAction(play);
        Orvo::PoolManager::ReleaseAbstract(play);
        return result;
    };
    const QV_ResourceData money{EResourceType::MegaCredit, false};
    // Two matching tags at 1 money each.
    EXPECT_EQ(estimate(5), (ResourceMap{{money, 2}}));  // [Science, Science]
    EXPECT_TRUE(estimate(3).empty());                   // [Event, Science]: the first tag does not match
    EXPECT_TRUE(estimate(2).empty());
}

TEST_F(CardPassives, FirstTagsSpendingIconsAndEventCards)
{
    // Here either flag is enough, and each tag type counts once. The first Science card triggers
    // despite its double tag, the second does not, Building is not targeted, and the first Space
    // tag brings the count to 2.
    PlayerPassiveEffect* first =
        Give<GainOnFirstTagOfTypeEffect>(1, [](auto& d) { d.m_TargetedTags = ETagType::Science | ETagType::Space; });
    Played(1, Card({ETagType::Science, ETagType::Science}));
    Played(1, Card({ETagType::Science}));
    Played(1, Card({ETagType::Building}));
    EXPECT_EQ(first->TriggerCount, 1);
    Played(1, Card({ETagType::Space}));
    EXPECT_EQ(first->TriggerCount, 2);

    // Printed 25, bought at 21 after a discount: counted on its printed price only.
    game.GetPlayerBoardData(1)->PassiveValues->CardCostDiscountValues.push_back(
        std::make_shared<QV_CardDiscountValue>(4));
    // The threshold of 22 lies between the paid 21 and the printed 25, so the same purchase
    // triggers this effect and not the next one.
    PlayerPassiveEffect* printed = Give<GainOnSpendEffect>(1, [](auto& d) {
        d.SpendAmount = 22;
        d.WithoutDiscounts = true;
        d.SpendOnCard = true;
    });
    PlayerPassiveEffect* paid = Give<GainOnSpendEffect>(1, [](auto& d) {
        d.SpendAmount = 22;
        d.SpendOnCard = true;
        d.SpendOnStandardProject = true;
    });
    Played(1, *static_cast<const QV_ProjectCardData*>(data->GetCardById(5)));
    EXPECT_EQ(printed->TriggerCount, 1);
    EXPECT_EQ(paid->TriggerCount, 0);
    // 25 reaches the threshold of 22 and 11 does not, so the two projects add one trigger.
    StandardProjectPlayerAction::TriggerOnStandardProjectPurchased(&context, EStandardProject::City, 1);        // 25
    StandardProjectPlayerAction::TriggerOnStandardProjectPurchased(&context, EStandardProject::PowerPlant, 1);  // 11
    EXPECT_EQ(paid->TriggerCount, 1);

    PlayerPassiveEffect* noIcon =
        Give<GainOnVictoryPointIconEffect>(1, [](auto& d) { d.TypeOfIcon = ECardTypeOfVictoryPointIcon::Any; });
    const QV_ProjectCardData& plain = Card({});
    // This may reallocate the vector, but plain refers to the card object and stays valid.
    cards.push_back(MakeCard(990, ECardColor::Instant, {}));
    cards.back()->VictoryPointEffect = std::make_shared<IncreaseVictoryPointEffect>();
    Played(1, plain);
    Played(1, *cards.back());
    EXPECT_EQ(noIcon->TriggerCount, 1);
    // The three raises add just one trigger: setting the same corporation again does not count
    // twice.
    context.Events().OnCorporationSet.Raise(1, ECorporationType::Ferazil);
    context.Events().OnCorporationSet.Raise(1, ECorporationType::Ferazil);  // the same corporation again
    context.Events().OnCorporationSet.Raise(2, ECorporationType::Ziduzu);
    EXPECT_EQ(noIcon->TriggerCount, 2);

    PlayerPassiveEffect* events = Orvo::PoolManager::Acquire<OnCardEventPlayedPassiveEffect>();
    // Init supplies the owner and context before the bank files the effect; Initialize follows
    // once it is filed.
    events->Init({1, 0, &context});
    PassiveBank(game, 1).AddPassiveEffect(events);
    events->Initialize();
    CardPlayerAction::TriggerOnEventCardPlayed(&context, 1, 3);
    CardPlayerAction::TriggerOnEventCardPlayed(&context, 2, 3);
    EXPECT_EQ(events->TriggerCount, 1);
}

TEST_F(CardPassives, NamedRulesOfferByTheCardsState)
{
    auto* zarkun = static_cast<ZarkunConferencePassiveEffect*>(Give<ZarkunConferenceEffect>(
        1, [](auto&) {}, 185));
    QV_PlayerBoardData& board = *game.GetPlayerBoardData(1);
    // Card 185 holds no science yet, so the first of the three triggers gets an action other than
    // the choice, and the two after it get the choice.
    zarkun->TriggerEffect(3);
    const std::vector<PlayerAction*> fresh = zarkun->GetActivatedPlayerActionsForMultipleTriggers();
    // Asserted, not expected, so that a shorter list ends the test before it is indexed.
    ASSERT_EQ(fresh.size(), 3u);
    PlayerAction* choice = zarkun->CreatedPlayerActions()[0];
    EXPECT_NE(fresh[0], choice);
    EXPECT_EQ(fresh[1], choice);
    EXPECT_EQ(fresh[2], choice);
    // Clears the three earlier triggers; otherwise the two Science tags below would not yield
    // exactly two offers.
    zarkun->ResetTrigger();
    board.AddResourceToCard(185, EResourceType::Science, 1);
    Played(1, Card({ETagType::Science, ETagType::Science}));
    EXPECT_EQ(zarkun->GetActivatedPlayerActionsForMultipleTriggers(), (std::vector<PlayerAction*>{choice, choice}));

    auto* viral = static_cast<ViralEnhancersPassiveEffect*>(Give<ViralEnhancersEffect>(
        1, [](auto&) {}, 74));
    cards.push_back(MakeCard(991, ECardColor::Action, {ETagType::Plant, ETagType::Microbe}));
    cards.back()->CanHoldResource = true;
    cards.back()->HeldResource = EResourceType::Animal;
    // Plant and Microbe trigger once each, and both offers follow what the card holds: animals
    // select choice 1.
    Played(1, *cards.back());
    EXPECT_EQ(viral->TriggerCount, 2);
    const std::vector<PlayerAction*> offers = viral->GetActivatedPlayerActionsForMultipleTriggers();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0], viral->CreatedPlayerActions()[1]);  // the animal choice
    EXPECT_EQ(offers[1], offers[0]);
    EXPECT_EQ(viral->GetActionChoiceID(), 1);
    // Another player's effect keeps its own choice.
    auto* other = static_cast<ViralEnhancersPassiveEffect*>(Give<ViralEnhancersEffect>(
        2, [](auto&) {}, 74));
    Played(2, Card({ETagType::Plant}));
    EXPECT_EQ(other->GetActivatedPlayerActions(), (std::vector<PlayerAction*>{other->CreatedPlayerActions()[0]}));
    EXPECT_EQ(other->GetActionChoiceID(), 0);
    EXPECT_EQ(viral->GetActionChoiceID(), 1);
    // The card's views find each player's own effect of the card.
    EXPECT_EQ(ViralEnhancersPassiveEffect::GetActionChoiceID(game.GetPlayerBoardData(1), 74), 1);
    EXPECT_EQ(ViralEnhancersPassiveEffect::GetActionChoiceID(game.GetPlayerBoardData(2), 74), 0);
    // An unmatched card and a null board both answer 0, which is also the id of the first choice,
    // so 0 alone does not tell that an effect was found.
    EXPECT_EQ(ViralEnhancersPassiveEffect::GetActionChoiceID(game.GetPlayerBoardData(1), 75), 0);
    EXPECT_EQ(ViralEnhancersPassiveEffect::GetActionChoiceID(nullptr, 74), 0);
    // The choice follows the latest card: this one holds nothing, so the id drops from 1 back to
    // 0.
    Played(1, Card({ETagType::Plant}));
    EXPECT_EQ(viral->GetActivatedPlayerActions(), (std::vector<PlayerAction*>{viral->CreatedPlayerActions()[0]}));
    EXPECT_EQ(viral->GetActionChoiceID(), 0);

    auto* redere = static_cast<RederePublicPassiveEffect*>(Give<RederePublicEffect>(1, [](auto&) {}));
    cards.push_back(MakeCard(992, ECardColor::Action, {ETagType::Microbe}));
    Played(1, *cards.back());
    EXPECT_EQ(redere->TriggerCount, 1);
    EXPECT_EQ(redere->GetActionChoiceID(), 0);
    ASSERT_EQ(redere->GetActivatedPlayerActions().size(), 1u);
    EXPECT_NE(redere->GetActivatedPlayerActions()[0], redere->CreatedPlayerActions()[0]);  // money only
    // The card is changed after it was played, and the offer changes without a new trigger. The
    // effect reads the card when asked, so the card must still exist then.
    cards.back()->CanHoldResource = true;
    cards.back()->HeldResource = EResourceType::Microbe;
    EXPECT_EQ(redere->GetActivatedPlayerActions()[0], redere->CreatedPlayerActions()[0]);
    EXPECT_EQ(redere->GetActionChoiceID(), 1);
}

}  // namespace
