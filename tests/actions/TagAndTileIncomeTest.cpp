// Draws by tag condition and by card property, gains per tag group and per tile in play, and effect lists.
#include <gtest/gtest.h>

#include "actions/DrawCardByTagConditionPlayerAction.h"
#include "actions/DrawCardPlayerAction.h"
#include "actions/DrawCardWithPropertiesPlayerAction.h"
#include "actions/EffectsListPlayerAction.h"
#include "actions/GainForTilesInPlayPlayerAction.h"
#include "actions/GainOnTagPlayerAction.h"
#include "actions/IncreaseVovavedavuroRatingPlayerAction.h"
#include "actions/PeekAndGainOnTagPlayerAction.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GridSlotTileData.h"
#include "tests/actions/CardActionsTestUtil.h"

namespace {

// Holds what the tests share but no game: each test builds its own CardGame, often a second one
// for the replay. Those games are locals of the test body, so they are gone before the definitions
// and the data set are destroyed.
struct Income : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    std::vector<std::shared_ptr<CardComponent>> definitions;

    void SetUp() override { RestoreLayerFactories(); }

    // Makes the player action from its definition, checks that it has the expected type and files
    // it for the player. The definition is kept in the fixture, and tests may still change it
    // afterwards through their own pointer. A wrong type is reported and gives null.
    template <typename T>
    T* Create(CardGame& in, const std::shared_ptr<QV_CardAction>& definition, int player = 1, int cardId = 0)
    {
        definitions.push_back(definition);
        auto* action = dynamic_cast<T*>(definition->CreatePlayerAction({player, cardId, in.context.get()}));
        EXPECT_NE(action, nullptr);
        return action ? in.File(action, player) : nullptr;
    }
    static std::shared_ptr<DrawCardAction> Draw(int value)
    {
        auto draw = std::make_shared<DrawCardAction>();
        draw->Value = value;
        return draw;
    }
    // A negative value makes this a payment, as the effect list test uses it.
    static std::shared_ptr<ModifyResourceQuantityAction> Gain(EResourceType type, int value, bool production = false)
    {
        auto gain = std::make_shared<ModifyResourceQuantityAction>();
        gain->Parameters = ResourceActionParameters(type, value, production);
        return gain;
    }
};

TEST_F(Income, TagConditionDrawsOneOrThreeAndTheLoggedCopyDrawsTheSame)
{
    // Each tuple holds Drovia tags, wild tags and the cards drawn. Two Drovia tags alone draw 1
    // card; one wild tag beside them counts towards the condition and raises the draw to 3, the
    // same as four Drovia tags.
    for (auto [drovia, wild, drawn] : {std::tuple{2, 0, 1}, std::tuple{2, 1, 3}, std::tuple{4, 0, 3}}) {
        // The init captures copy the loop's structured bindings, which a C++17 lambda cannot
        // capture by name alone.
        auto setUp = [&, drovia = drovia, wild = wild](CardGame& in) {
            in.Board(1).TagBank->SetTagQuantity(ETagType::Drovia, drovia);
            in.Board(1).TagBank->SetTagQuantity(ETagType::Wild, wild);
        };
        CardGame world(*data, {1, 2, 3, 4, 5, 6});
        setUp(world);
        auto* draw = Create<DrawCardByTagConditionPlayerAction>(world, std::make_shared<UvraSulphurResearchAction>());
        ASSERT_TRUE(draw->CanPlayAction(true));
        GameActionEventPtr event = draw->GetActionEvent();
        EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::UvraSulphurResearch));
        // Logged before it is handled, as a saved turn is.
        GameActionEventPtr logged = ThroughTheLog(*event);
        world.Play(event);
        EXPECT_EQ(static_cast<int>(world.Board(1).HandCards.size()), drawn);

        CardGame fresh(*data, {1, 2, 3, 4, 5, 6});
        // The replay starts from the same deck and tags but in reloading mode, and the logged
        // event must lead to the same digest.
        fresh.context->Reloading = true;
        setUp(fresh);
        Create<DrawCardByTagConditionPlayerAction>(fresh, std::make_shared<UvraSulphurResearchAction>());
        fresh.Play(logged);
        EXPECT_EQ(fresh.Digest(), world.Digest());
    }
}

TEST_F(Income, SearchByTagKeepsFindsAndDiscardsTheRestInRevealOrder)
{
    // Card 7 is the only plant card; the deck's top is its back.
    CardGame world(*data, {1, 7, 2, 3});
    auto search = std::make_shared<DrawCardWithPropretiesAction>();
    search->Value = 2;
    search->m_TagToSearch = ETagType::Plant;
    auto* draw = Create<DrawCardWithPropertiesPlayerAction>(world, search);
    ASSERT_TRUE(draw->CanPlayAction(true));
    GameActionEventPtr event = draw->GetActionEvent();
    EXPECT_EQ(event->Quantity, 2);
    EXPECT_EQ(event->TagType, static_cast<int>(ETagType::Plant));
    // Logged while the quantity is still the 2 that was asked for. Playing the event changes it to
    // the number found, so a later copy would replay a different request.
    GameActionEventPtr logged = ThroughTheLog(*event);
    world.Play(event);
    EXPECT_EQ(world.Board(1).HandCards, std::vector<int>{7});
    // Two cards were asked for and only one was found; the event now holds that result.
    EXPECT_EQ(event->Quantity, 1);
    // The count of deck and discard is re-read before each card: once the find has left the piles, the last
    // card stays unrevealed.
    EXPECT_EQ(event->Cards, (std::vector<int>{3, 2}));
    EXPECT_EQ(world.game->DiscardedCards, (std::vector<int>{3, 2}));
    EXPECT_EQ(world.game->ActionCardsDeck, std::vector<int>{1});

    CardGame fresh(*data, {1, 7, 2, 3});
    fresh.context->Reloading = true;
    Create<DrawCardWithPropertiesPlayerAction>(fresh, search);
    fresh.Play(logged);
    EXPECT_EQ(fresh.Digest(), world.Digest());

    // No plant card left: unplayable; a quantity of 0 with nothing revealed does nothing.
    auto* again = Create<DrawCardWithPropertiesPlayerAction>(world, search);
    // Card 7 is in the hand, so neither the deck, with 1, nor the discard pile, with 3 and 2, has
    // a plant card to find.
    EXPECT_FALSE(again->CanPlayAction(true));
    // Card 7 moves from the hand to the discard pile, so a plant card can be found again. If the
    // play does nothing now, that is due to the quantity of 0.
    world.game->DiscardedCards.push_back(7);
    world.Board(1).HandCards.clear();
    auto* zero = Create<DrawCardWithPropertiesPlayerAction>(world, search);
    GameActionEventPtr nothing = zero->GetActionEvent();
    nothing->Quantity = 0;
    const std::string before = world.Digest();
    bool done = false;
    // The event player is used directly here to watch the completion callback: it must be called
    // even when there is nothing to do, or whatever waits for it would stall.
    GameActionEventPlayer player(world.context.get(), world.game.get());
    player.PlayAll(nothing, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(world.Digest(), before);
}

TEST_F(Income, PropertyTestsOfTagsAndIcons)
{
    // Card 1 has a tag and card 4 has none. None matches only the card without tags, and Any only
    // the one with a tag, so the two act as opposites.
    const QV_CardData& science = *data->GetCardById(1);
    const QV_CardData& none = *data->GetCardById(4);
    EXPECT_TRUE(DrawCardWithPropertiesPlayerAction::CardContainsTag(none, ETagType::None));
    EXPECT_FALSE(DrawCardWithPropertiesPlayerAction::CardContainsTag(science, ETagType::None));
    EXPECT_TRUE(DrawCardWithPropertiesPlayerAction::CardContainsTag(science, ETagType::Any));
    EXPECT_FALSE(DrawCardWithPropertiesPlayerAction::CardContainsTag(none, ETagType::Any));

    QV_ProjectCardData card;
    // A draw counts as the resource CardDraw, though its definition names no resource type.
    card.Actions.push_back(Draw(1));
    card.Actions.push_back(Gain(EResourceType::Plant, 2));
    EXPECT_TRUE(DrawCardWithPropertiesPlayerAction::CardContainsResource(card, EResourceType::CardDraw));
    EXPECT_TRUE(DrawCardWithPropertiesPlayerAction::CardContainsResource(card, EResourceType::Plant));
    // Combined flags must all be present on the card. Plant is there but Heat is not, so the test
    // fails as a whole.
    EXPECT_FALSE(
        DrawCardWithPropertiesPlayerAction::CardContainsResource(card, EResourceType::Plant | EResourceType::Heat));
    EXPECT_FALSE(DrawCardWithPropertiesPlayerAction::CardContainsResource(card, EResourceType::VictoryPoint));
    // Victory points are found through this separate field and not through the list of actions,
    // which has not changed since the check above.
    card.VictoryPointEffect = std::make_shared<IncreaseVictoryPointEffect>();
    EXPECT_TRUE(DrawCardWithPropertiesPlayerAction::CardContainsResource(card, EResourceType::VictoryPoint));
}

TEST_F(Income, GainsPerTagGroupCountThePlayedCardAndWildTagsAsTheRecordSays)
{
    struct Case {
        ECardTarget Target;
        bool IncludeThisCard;
        int OwnWild;
        int Cards;
        int Money;
    };
    // Owner: 5 science tags; opponent: 4. One card and 2 money per 2 tags; card 1 (being played) has one more.
    for (Case c : {Case{ECardTarget::Self, false, 0, 2, 4}, Case{ECardTarget::Self, true, 0, 3, 6},
                   Case{ECardTarget::Self, false, 1, 3, 6}, Case{ECardTarget::Opponents, false, 2, 2, 4}}) {
        CardGame world(*data, {1, 2, 3, 4, 5, 6, 7, 8});
        world.Board(1).TagBank->SetTagQuantity(ETagType::Science, 5);
        world.Board(1).TagBank->SetTagQuantity(ETagType::Wild, c.OwnWild);
        world.Board(2).TagBank->SetTagQuantity(ETagType::Science, 4);
        auto gain = std::make_shared<GainOnTagAction>();
        gain->RequiredTags = ETagType::Science;
        gain->RequiredTagCountForAction = 2;
        gain->Target = c.Target;
        gain->IncludeThisCard = c.IncludeThisCard;
        gain->CalculateWildTags = false;  // rewritten at creation from the target
        gain->GainedActions = {Draw(1), Gain(EResourceType::MegaCredit, 2)};
        // The last argument is the card being played, card 1, whose science tag counts only when
        // IncludeThisCard is set.
        auto* action = Create<GainOnTagPlayerAction>(world, gain, 1, 1);
        // The correction is written back into the shared definition: wild tags count unless the
        // target is the opponents.
        EXPECT_EQ(gain->CalculateWildTags, c.Target != ECardTarget::Opponents);
        ASSERT_EQ(action->ChildActions().size(), 2u);
        ASSERT_TRUE(action->CanPlayAction(true));
        GameActionEventPtr event = action->GetActionEvent();
        EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::GainOnTag));
        world.Play(event);
        // With opponents as the target, the cards go to player 2 while the money still goes to
        // player 1, so the two gains are checked on different boards.
        const int drawer = c.Target == ECardTarget::Opponents ? 2 : 1;
        EXPECT_EQ(static_cast<int>(world.Board(drawer).HandCards.size()), c.Cards);
        EXPECT_EQ(world.Resource(1, EResourceType::MegaCredit).Quantity(), c.Money);
    }
}

TEST_F(Income, RatingPerTagGroupCountsTheTargetsTagsAndReplaysTheRecordedCount)
{
    struct Case {
        ECardTarget Target;
        ETagType Tags;
        int Rating;
    };
    // Owner: 5 Jovian, 2 Space and 1 wild tag; opponent: 4 Jovian. 2 rating per 2 tags.
    const Case cases[] = {
        {ECardTarget::Self, ETagType::Jovian, 6},
        {ECardTarget::Opponents, ETagType::Jovian, 4},
        {ECardTarget::Everyone, ETagType::Jovian, 10},
        {ECardTarget::Self,
         static_cast<ETagType>(static_cast<int>(ETagType::Jovian) | static_cast<int>(ETagType::Space)), 8},
    };
    auto setUp = [](CardGame& in) {
        in.Board(1).TagBank->SetTagQuantity(ETagType::Jovian, 5);
        in.Board(1).TagBank->SetTagQuantity(ETagType::Space, 2);
        in.Board(1).TagBank->SetTagQuantity(ETagType::Wild, 1);
        in.Board(2).TagBank->SetTagQuantity(ETagType::Jovian, 4);
    };
    for (const Case& c : cases) {
        auto rating = std::make_shared<IncreaseVovavedavuroRatingAction>();
        rating->Value = 2;
        auto gain = std::make_shared<GainOnTagAction>();
        gain->RequiredTags = c.Tags;
        gain->RequiredTagCountForAction = 2;
        gain->Target = c.Target;
        gain->GainedActions = {rating};
        CardGame world(*data);
        setUp(world);
        const int before = world.Board(1).VovavedavuroRating;
        auto* action = Create<GainOnTagPlayerAction>(world, gain);
        ASSERT_EQ(action->ChildActions().size(), 1u);
        auto* child = dynamic_cast<IncreaseVovavedavuroRatingPlayerAction*>(action->ChildActions()[0]);
        ASSERT_NE(child, nullptr);
        // The child must know that it is paid per group, as its own value of 2 is only the rate
        // for one group.
        EXPECT_TRUE(child->CountsByTag());
        ASSERT_TRUE(action->CanPlayAction(true));
        EXPECT_GT(action->GetAIValue(), 0.f);
        GameActionEventPtr event = action->GetActionEvent();
        ASSERT_TRUE(event->SubActionEvents && event->SubActionEvents->size() == 1u);
        // The sub-event already holds the finished total, not the rate, so playing it needs no
        // further count.
        EXPECT_EQ((*event->SubActionEvents)[0]->Quantity, c.Rating);
        GameActionEventPtr logged = ThroughTheLog(*event);
        world.Play(event);
        EXPECT_EQ(world.Board(1).VovavedavuroRating, before + c.Rating) << static_cast<int>(c.Target);

        // The replay pays what the log recorded, whatever the tags say by then.
        CardGame fresh(*data);
        fresh.context->Reloading = true;
        Create<GainOnTagPlayerAction>(fresh, gain);
        fresh.Play(logged);
        EXPECT_EQ(fresh.Digest(), world.Digest());
    }
}

TEST_F(Income, TagGainsNeedTheirTagsOnlyWhenAskedAndLogABadCount)
{
    CardGame world(*data, {1, 2});
    auto gain = std::make_shared<GainOnTagAction>();
    gain->RequiredTags = ETagType::Jovian;
    gain->RequiredTagCountForAction = 2;
    gain->GainedActions = {Gain(EResourceType::MegaCredit, 1)};
    // This bonus is added to the player's value for the tag when the action is created and taken
    // back when the action is removed from the bank, so creation and removal have to balance.
    gain->TagBonuses = {{ETagType::Jovian, 1.5f}};
    const float before = world.Board(1).PlayerDynamicValues->GetBonusByTagType(ETagType::Jovian);
    auto* free = Create<GainOnTagPlayerAction>(world, gain);
    EXPECT_FLOAT_EQ(world.Board(1).PlayerDynamicValues->GetBonusByTagType(ETagType::Jovian), before + 1.5f);
    EXPECT_TRUE(free->CanPlayAction(true)) << "playable with no tag, gaining nothing";
    // The action already exists, yet its answer changes with the definition, so the flag is read
    // at the time of asking. With no Jovian tag the required 2 are missing until the tag bank is
    // filled below.
    gain->NeedTagAmountToPlay = true;
    EXPECT_FALSE(free->CanPlayAction(true));
    world.Board(1).TagBank->SetTagQuantity(ETagType::Jovian, 2);
    EXPECT_TRUE(free->CanPlayAction(true));
    // Removal takes the bonus back but must leave the action itself alive, because it is asked
    // once more below.
    world.Bank(1).RemoveAction(free);
    EXPECT_FLOAT_EQ(world.Board(1).PlayerDynamicValues->GetBonusByTagType(ETagType::Jovian), before);
    // Tags cannot be split into groups of 0, so the action refuses to be played, whatever the tag
    // count is.
    gain->RequiredTagCountForAction = 0;
    EXPECT_FALSE(free->CanPlayAction(true));
}

TEST_F(Income, PeekAndGainAddsToTheCardOnlyForTheTag)
{
    // Each pair holds the card on top of the deck and the animals gained. Card 1 has the science
    // tag and gives one; card 2 lacks it and gives none.
    for (auto [top, gained] : {std::pair{1, 1}, std::pair{2, 0}}) {
        CardGame world(*data, {3, top});
        auto peek = std::make_shared<PeekAndGainOnTagCardAction>();
        peek->DrawnCardTag = ETagType::Science;
        peek->CardResourceToGain = EResourceType::Animal;
        // Card 5 holds animals.
        world.Board(1).AddResourceToCard(5, EResourceType::Animal, 0);
        auto* action = Create<PeekAndGainOnTagPlayerAction>(world, peek, 1, 5);
        ASSERT_TRUE(action->CanPlayAction(true));
        GameActionEventPtr event = action->GetActionEvent();
        // The result is dropped on purpose. The checks after it show that asking for the value
        // leaves the peeked card and the sub-events in place.
        action->GetAIValue();
        EXPECT_EQ(event->Cards, std::vector<int>{top});
        // Whether there is a gain is settled when the event is made: without the tag there is no
        // sub-event to play.
        EXPECT_EQ(event->SubActionEvents->size(), static_cast<size_t>(gained));
        GameActionEventPtr logged = ThroughTheLog(*event);
        world.Play(event);
        EXPECT_EQ(world.Board(1).CountResourceOnCard(5, EResourceType::Animal), gained);
        // The peeked card is discarded in both cases and does not reach the hand.
        EXPECT_EQ(world.game->DiscardedCards, std::vector<int>{top});
        EXPECT_TRUE(world.Board(1).HandCards.empty());

        CardGame fresh(*data, {3, top});
        fresh.context->Reloading = true;
        fresh.Board(1).AddResourceToCard(5, EResourceType::Animal, 0);
        Create<PeekAndGainOnTagPlayerAction>(fresh, peek, 1, 5);
        fresh.Play(logged);
        EXPECT_EQ(fresh.Board(1).CountResourceOnCard(5, EResourceType::Animal), gained);
        EXPECT_EQ(fresh.Digest(), world.Digest());
    }
}

TEST_F(Income, TilesInPlayByOwnerAndPlanetOnly)
{
    CardGame world(*data);
    auto place = [&](int slot, EGridTileType type, int owner) {
        world.game->BoardData->GetGridElementByID(slot)->PlaceTile(std::make_unique<QV_GridTileData>(type, owner));
    };
    // Player 1 owns the cities on slots 3 and 20, and player 2 the capital on 5 and the city on 7.
    place(3, EGridTileType::City, 1);
    place(5, EGridTileType::Capital, 2);
    place(7, EGridTileType::City, 2);
    // The first off-map slot, after the 19 map slots.
    place(20, EGridTileType::City, 1);
    struct Case {
        ECardTarget Target;
        bool KethraOnly;
        int Gain;
    };
    // A capital counts as a city, so the opponent has 2. KethraOnly leaves out the off-map slot
    // 20: the owner drops from 2 to 1, and everyone together has 3, from slots 3, 5 and 7.
    for (Case c : {Case{ECardTarget::Self, false, 2}, Case{ECardTarget::Self, true, 1},
                   Case{ECardTarget::Opponents, false, 2}, Case{ECardTarget::Everyone, true, 3}}) {
        auto tiles = std::make_shared<GainForTilesInPlayAction>();
        tiles->GridTileType = EGridTileType::City;
        tiles->ResourceTypeToGain = EResourceType::MegaCredit;
        tiles->IsProductionResource = true;
        tiles->Target = c.Target;
        tiles->IsKethraOnly = c.KethraOnly;
        // The modifier of 2 must not affect the quantity, which stays at one per tile.
        tiles->TilePlacedBonusModifier = 2.f;
        auto* gain = Create<GainForTilesInPlayPlayerAction>(world, tiles);
        EXPECT_EQ(gain->Quantity(), c.Gain) << static_cast<int>(c.Target) << c.KethraOnly;
        world.Bank(1).RemoveAction(gain);
    }
    auto tiles = std::make_shared<GainForTilesInPlayAction>();
    tiles->GridTileType = EGridTileType::City;
    tiles->ResourceTypeToGain = EResourceType::MegaCredit;
    tiles->IsProductionResource = true;
    auto* gain = Create<GainForTilesInPlayPlayerAction>(world, tiles);
    // With target and planet left at their defaults, playing the event raises the production from
    // 0 to 2, one for each of player 1's cities.
    world.Play(gain->GetActionEvent());
    EXPECT_EQ(world.Resource(1, EResourceType::MegaCredit).ProductionQuantity, 2);
}

TEST_F(Income, EffectListsAllOrAnyAndTheAIAverage)
{
    CardGame world(*data, {1, 2, 3});
    // One money is too little for the payment of 5 below, so exactly one of the two children can
    // be played.
    world.Resource(1, EResourceType::MegaCredit).SetQuantity(1);
    auto list = std::make_shared<ActionsListAction>();
    list->AllChildsMustBeValid = true;
    // A payment of 5 the owner cannot make, and a gain.
    list->Actions = {Gain(EResourceType::MegaCredit, -5), Gain(EResourceType::Plant, 2)};
    list->IsMandatory = false;
    auto* all = Create<EffectsListPlayerAction>(world, list);
    EXPECT_FALSE(all->CanPlayAction(true));
    // Both actions share this definition, so the earlier one is no longer asked once the flag has
    // changed.
    list->AllChildsMustBeValid = false;
    auto* any = Create<EffectsListPlayerAction>(world, list);
    EXPECT_TRUE(any->CanPlayAction(true));
    GameActionEventPtr event = any->GetActionEvent();
    const float childValue = any->ChildActions()[1]->GetAIValue();
    // The payment that cannot be made adds nothing but still counts in the average over two
    // children. For a gain worth 4 the list is worth 4 / 2 + 4 = 6.
    EXPECT_FLOAT_EQ(any->GetAIValue(), childValue / 2.f + childValue);
    // Only the playable child gets a sub-event, so the plants arrive and the single money stays.
    ASSERT_EQ(event->SubActionEvents->size(), 1u);
    world.Play(event);
    EXPECT_EQ(world.Resource(1, EResourceType::Plant).Quantity(), 2);
    EXPECT_EQ(world.Resource(1, EResourceType::MegaCredit).Quantity(), 1);

    // An empty list follows the usual logic of any and all: no child can be played, so any fails,
    // while all holds because no child fails.
    auto empty = std::make_shared<ActionsListAction>();
    EXPECT_FALSE(Create<EffectsListPlayerAction>(world, empty)->CanPlayAction(true));
    empty->AllChildsMustBeValid = true;
    EXPECT_TRUE(Create<EffectsListPlayerAction>(world, empty)->CanPlayAction(true));
}

}  // namespace
