// Standard projects (prices, discounts, heat), selling cards and the end of turn, played and replayed.
#include <gtest/gtest.h>

#include "actions/ActionModelContext.h"
#include "actions/EndTurnPlayerAction.h"
#include "actions/SellCardsPlayerAction.h"
#include "actions/StandardProjectPlayerAction.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardRequirement.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GridSlotTileData.h"
#include "tests/actions/CardActionsTestUtil.h"

namespace {

// Writes the price into every board's data set, so it holds whichever board a game uses. A project
// already listed gets its price replaced and a missing one is added, so repeated calls leave no
// duplicates.
void SetPrice(QV_GameDataSet& data, EStandardProject project, int price)
{
    for (auto& board : data.BoardDataSets) {
        auto& list = board->StandardProjectDataSet.StandardProjects;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.StandardProject == project; });
        if (it == list.end()) {
            board->StandardProjectDataSet.AddNewStandardProject(project, price);
        } else {
            it->Price = price;
        }
    }
}

struct StandardProjects : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    std::unique_ptr<CardGame> world;

    void SetUp() override
    {
        // The factories are reset before the tile action is replaced, since the reverse order
        // would undo the replacement. With the recording child, a tile placement is only noted
        // down and needs no real tile.
        RestoreLayerFactories();
        RegisterRecordingChild(AddTileAction::StaticClassName, "tile");
        // The expected amounts in the tests rest on these prices. For selling, the 1 is what the
        // player receives for a card, not a cost.
        SetPrice(*data, EStandardProject::SellPatents, 1);
        SetPrice(*data, EStandardProject::PowerPlant, 14);
        SetPrice(*data, EStandardProject::Aquifer, 18);
        // A card whose maximum-temperature requirement can never be met again once the temperature has risen.
        auto late = MakeCard(9, ECardColor::Instant, {}, 10);
        auto requirement = std::make_shared<GlobalParameterRequirement>();
        requirement->GlobalParameter = EGlobalParameter::TemperatureLevel;
        // With this set to false the value is an upper limit: the card is playable at -20 or
        // below, and no longer at the -10 set in the AI selling test.
        requirement->MustBeHigher = false;
        requirement->Value = -20;
        late->Requirements.push_back(requirement);
        auto cards = std::make_shared<QV_ProjectCardDataSet>();
        cards->Cards = {late, MakeCard(10, ECardColor::Instant, {}, 4)};
        data->Cards.Add(cards);
        // Built only now, after the prices and cards are in the data set.
        world = std::make_unique<CardGame>(*data);
        // The record of plays is reached through a static call and shared between tests, so
        // entries from an earlier test are cleared.
        RecordingChildAction::Plays().clear();
    }
    void TearDown() override
    {
        // The game goes first, so that no action made with the replaced factory is left when the
        // factories are restored.
        world.reset();
        RestoreLayerFactories();
    }

    // Takes an action from the pool, sets it up for the player and files it in that game, which
    // makes it available to events played there. Each call files another action, even for the same
    // project.
    StandardProjectPlayerAction* Project(CardGame& in, EStandardProject type, int player)
    {
        auto* action = Orvo::PoolManager::Acquire<StandardProjectPlayerAction>();
        action->Init({player, 0, in.context.get()}, type);
        return in.File(action, player);
    }
    // Uses the fixture's game as it is at the time of the call, so tests that replace the game get
    // their action in the new one.
    StandardProjectPlayerAction* Project(EStandardProject type, int player = 1)
    {
        return Project(*world, type, player);
    }
};

TEST_F(StandardProjects, PriceDiscountAndHeatPaymentAreCappedAndReplay)
{
    // Each row gives the payment and what is left of 20 money. Discount and heat combine: 14 - 3 -
    // 4 = 7 is paid, leaving 13. When 20 heat is offered for a price of 14, only 14 is taken, so
    // 16 of 30 heat and all the money remain. When 4 is offered but 2 are in stock, 14 - 2 = 12 is
    // paid, leaving 8.
    struct Case {
        const char* Name;
        int Discount;
        int HeatStock;
        int HeatAsked;
        int MoneyLeft;
        int HeatLeft;
    };
    // Price 14, 20 money, heat at 1 money each.
    const Case cases[] = {
        {"full price", 0, 0, 0, 6, 0},
        {"discount 3", 3, 0, 0, 9, 0},
        {"discount above the price costs nothing and pays nothing", 20, 0, 0, 20, 0},
        {"4 heat pays 4", 0, 10, 4, 10, 6},
        {"discount and heat", 3, 10, 4, 13, 6},
        {"heat capped at the price", 0, 30, 20, 20, 16},
        {"heat capped at the stock", 0, 2, 4, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Shared by the played game and the replay game, since equal digests need equal starting
        // states.
        auto setUp = [&](CardGame& in) {
            in.Resource(1, EResourceType::MegaCredit).SetQuantity(20);
            in.Resource(1, EResourceType::Heat).SetQuantity(c.HeatStock);
            in.Board(1).PassiveValues->CanPayWithHeat = true;
            in.Board(1).PassiveValues->IncrementStandardProjectDiscount(EStandardProject::PowerPlant, c.Discount);
        };
        // A new game for each row, because discounts add up and production and the list of used
        // projects would carry over from the row before.
        world = std::make_unique<CardGame>(*data);
        setUp(*world);
        auto* plant = Project(EStandardProject::PowerPlant);
        ASSERT_TRUE(plant->CanPlayAction(true));
        GameActionEventPtr event = plant->GetActionEvent();
        EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::StandardProject));
        EXPECT_EQ(event->StandardProjectType, static_cast<int>(EStandardProject::PowerPlant));
        // The amount is a request and may exceed both price and stock; the capping happens when
        // the event is played. Rows without heat leave the field unset.
        if (c.HeatAsked > 0)
            event->ResourcesToSpend =
                std::vector<ResourceInformation>{{static_cast<int>(EResourceType::Heat), false, c.HeatAsked}};

        // Holds the player's money at the moment of the purchase event. The single expected entry
        // of 20 shows that the event is raised once and before anything is paid.
        std::vector<int> moneyAtPurchase;
        auto token =
            world->context->Events().OnStandardProjectPurchased.Subscribe([&](EStandardProject project, int player) {
                EXPECT_EQ(project, EStandardProject::PowerPlant);
                EXPECT_EQ(player, 1);
                moneyAtPurchase.push_back(world->Resource(1, EResourceType::MegaCredit).Quantity());
            });
        // Recorded before playing, so the log holds the heat as it was asked for, and the replay
        // must arrive at the same capped payment itself.
        GameActionEventPtr logged = ThroughTheLog(*event);
        world->Play(event);
        world->context->Events().OnStandardProjectPurchased.Unsubscribe(token);

        EXPECT_EQ(moneyAtPurchase, std::vector<int>{20});
        EXPECT_EQ(world->Resource(1, EResourceType::MegaCredit).Quantity(), c.MoneyLeft);
        EXPECT_EQ(world->Resource(1, EResourceType::Heat).Quantity(), c.HeatLeft);
        // The project's effect is the same however it was paid, even when the discount makes it
        // free.
        EXPECT_EQ(world->Resource(1, EResourceType::Energy).ProductionQuantity, 1);
        EXPECT_EQ(world->Board(1).UsedStandardProjects, std::vector<EStandardProject>{EStandardProject::PowerPlant});

        CardGame fresh(*data);
        fresh.context->Reloading = true;
        setUp(fresh);
        Project(fresh, EStandardProject::PowerPlant, 1);
        fresh.Play(logged);
        EXPECT_EQ(fresh.Digest(), world->Digest());
    }
}

TEST_F(StandardProjects, PlayabilityCountsMoneyHeatDiscountsAndChildren)
{
    // One short of the price of 14. The steps below close that gap of 1 in different ways, first
    // with heat and then with a discount.
    world->Resource(1, EResourceType::MegaCredit).SetQuantity(13);
    auto* plant = Project(EStandardProject::PowerPlant);
    EXPECT_FALSE(plant->CanPlayAction(true));
    world->Resource(1, EResourceType::Heat).SetQuantity(1);
    EXPECT_FALSE(plant->CanPlayAction(true)) << "heat counts only for a heat payer";
    world->Board(1).PassiveValues->CanPayWithHeat = true;
    EXPECT_TRUE(plant->CanPlayAction(true));
    // Heat payment is switched off again so that the discount alone has to make the project
    // playable, at 14 - 1 = 13.
    world->Board(1).PassiveValues->CanPayWithHeat = false;
    world->Board(1).PassiveValues->IncrementStandardProjectDiscount(EStandardProject::PowerPlant, 1);
    EXPECT_TRUE(plant->CanPlayAction(true));
    EXPECT_EQ(plant->GetStandardProjectCost(), 13);

    // Selling costs nothing and ignores discounts.
    world->Board(1).PassiveValues->IncrementStandardProjectDiscount(EStandardProject::SellPatents, 5);
    // The discount of 5 must not turn the cost into -5 either; it stays at 0.
    EXPECT_EQ(Project(EStandardProject::SellPatents)->GetStandardProjectCost(), 0);

    // Without a factory for its class the project's effect is missing, and the project is never offered.
    CardComponentFactories::Clear();
    // 100 money rules out the price as the reason for the refusal. The project is created after
    // the factories were cleared, and TearDown restores them for the next test.
    world->Resource(1, EResourceType::MegaCredit).SetQuantity(100);
    EXPECT_FALSE(Project(EStandardProject::Asteroid)->CanPlayAction(true));
}

TEST_F(StandardProjects, CityPaysFirstThenPlacesItsTileThenRaisesProduction)
{
    // The game already exists at this point, yet the new price still counts: 30 - 25 leaves 5.
    SetPrice(*data, EStandardProject::City, 25);
    world->Resource(1, EResourceType::MegaCredit).SetQuantity(30);
    auto* city = Project(EStandardProject::City);
    ASSERT_EQ(city->ChildActions().size(), 2u);
    ASSERT_TRUE(city->CanPlayAction(true));
    world->Play(city->GetActionEvent());
    // The recording child notes money and money production at the moment it is played. 5/0 means
    // the 25 had already been paid while production was not yet raised, and the production of 1
    // checked next comes afterwards.
    EXPECT_EQ(RecordingChildAction::Plays(), std::vector<std::string>{"tile@5/0"});
    EXPECT_EQ(world->Resource(1, EResourceType::MegaCredit).ProductionQuantity, 1);
    EXPECT_EQ(world->Resource(1, EResourceType::MegaCredit).Quantity(), 5);

    // An unplayable tile child blocks the project.
    auto* second = Project(EStandardProject::City);
    // Money is filled up again so that only the tile child can block this second project.
    world->Resource(1, EResourceType::MegaCredit).SetQuantity(30);
    // Child 0 is the tile, and the cast holds because SetUp registered the recording child in
    // place of the tile action.
    static_cast<RecordingChildAction*>(second->ChildActions()[0])->Playable = false;
    EXPECT_FALSE(second->CanPlayAction(true));
}

TEST_F(StandardProjects, AquiferPlacesARealOceanChosenByTheAIAndReplays)
{
    // Brings back the real tile action in place of the recording one. This must happen before the
    // project is made, because its child comes from these factories.
    RestoreLayerFactories();
    auto setUp = [](CardGame& in) { in.Resource(2, EResourceType::MegaCredit).SetQuantity(20); };
    world = std::make_unique<CardGame>(*data);
    setUp(*world);
    auto* aquifer = Project(EStandardProject::Aquifer, 2);
    ASSERT_EQ(aquifer->ChildActions().size(), 1u);
    ASSERT_TRUE(aquifer->CanPlayAction(true));
    GameActionEventPtr event = aquifer->GetActionEvent();
    // Called for its effect and not its result: it lets the AI settle on a tile for the ocean
    // before the event is played.
    aquifer->GetAIValue();
    world->Play(event);
    // The placement is read after playing, and the log for the replay is also taken after it, so
    // the record names the chosen tile and the second game puts its ocean in the same place.
    const GameActionEventPtr& placement = (*event->SubActionEvents)[0];
    ASSERT_TRUE(placement->TilePlacement.has_value());
    QV_GridSlotTileData* slot = world->game->BoardData->GetGridElementByID(placement->TilePlacement->TileID);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->IsPlacementOfType(EGridTileType::Ocean));
    // 20 money less the price of 18.
    EXPECT_EQ(world->Resource(2, EResourceType::MegaCredit).Quantity(), 2);

    CardGame fresh(*data);
    fresh.context->Reloading = true;
    setUp(fresh);
    Project(fresh, EStandardProject::Aquifer, 2);
    fresh.Play(ThroughTheLog(*event));
    EXPECT_TRUE(fresh.game->BoardData->GetGridElementByID(placement->TilePlacement->TileID)
                    ->IsPlacementOfType(EGridTileType::Ocean));
    EXPECT_EQ(fresh.Digest(), world->Digest());
}

TEST_F(StandardProjects, EvaluationRaisesNoEventsAndChangesNothing)
{
    world->Resource(2, EResourceType::MegaCredit).SetQuantity(30);
    // This real discount would lower the price to 14 - 5 = 9. The cost the AI uses is checked
    // below against 14 less its own weight, so this discount must not show up in it.
    world->Board(2).PassiveValues->IncrementStandardProjectDiscount(EStandardProject::PowerPlant, 5);
    auto* plant = Project(EStandardProject::PowerPlant, 2);
    WeighResourcesByMoneyRate(*world->Board(2).PlayerDynamicValues);
    // One counter serves three subscriptions on two separate event sources, the context's and the
    // game's. It must stay at 0, so a trial run that changes resources and puts them back would
    // still be noticed if it raised events.
    int raised = 0;
    auto purchase =
        world->context->Events().OnStandardProjectPurchased.Subscribe([&](EStandardProject, int) { ++raised; });
    auto resource = world->game->Events()->OnResourceChanged.Subscribe(
        [&](QV_PlayerBoardData*, QV_PlayerResourceData*) { ++raised; });
    auto production = world->game->Events()->OnResourceProductionChanged.Subscribe(
        [&](QV_PlayerBoardData*, QV_PlayerResourceData*) { ++raised; });
    // Taken before the first question to the action, so it covers both the playability check and
    // the AI value.
    const std::string before = world->Digest();
    EXPECT_TRUE(plant->CanPlayAction(true));
    EXPECT_GT(plant->GetAIValue(), 0.f);
    // The AI prices by its own weight, not by the player's real discounts.
    EXPECT_FLOAT_EQ(plant->GetAICost(), 14.f - world->Board(2).PlayerDynamicValues->StandardProjectDiscount);
    // Each token goes back to the source it came from, and before the counter the handlers refer
    // to goes out of scope.
    world->context->Events().OnStandardProjectPurchased.Unsubscribe(purchase);
    world->game->Events()->OnResourceChanged.Unsubscribe(resource);
    world->game->Events()->OnResourceProductionChanged.Unsubscribe(production);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(world->Digest(), before);
}

TEST_F(StandardProjects, AHumanSellsTheMarkedCardsForTheBoardsPrice)
{
    // Applied to both games. Switching HumanIsAI off makes player 1 a real human, whose choice of
    // cards is asked from the views.
    auto setUp = [](CardGame& in) {
        ActionModelContext context(in.context.get(), in.game.get());
        in.Board(1).AddCardsToHand({5, 2, 10, 4}, context);
        in.context->HumanIsAI = false;
    };
    setUp(*world);
    InstalledViews views(*world->context);
    // Deliberately in a different order from the hand of 5, 2, 10, 4: the recorded sale and the
    // discard pile must both follow the marked order.
    views.Views.CardsToSell = {10, 2, 5};
    auto* sell = Project(EStandardProject::SellPatents);
    ASSERT_TRUE(sell->CanPlayAction(true));
    GameActionEventPtr event = sell->GetActionEvent();
    world->Play(event);
    EXPECT_EQ(views.Views.Calls, std::vector<std::string>{"sell 1 project"});
    // Read after playing, because the player's choice is asked for during the play and then stored
    // in this sub-event. The log used for the replay is taken after it for the same reason.
    const GameActionEventPtr& sold = (*event->SubActionEvents)[0];
    EXPECT_EQ(sold->ActionType, static_cast<int>(EActionType::SellCards));
    EXPECT_EQ(sold->Cards, (std::vector<int>{10, 2, 5}));
    EXPECT_EQ(world->Board(1).HandCards, std::vector<int>{4});
    EXPECT_EQ(world->game->DiscardedCards, (std::vector<int>{10, 2, 5}));
    // Three cards at 1 money each.
    EXPECT_EQ(world->Resource(1, EResourceType::MegaCredit).Quantity(), 3);

    CardGame fresh(*data);
    fresh.context->Reloading = true;
    setUp(fresh);
    Project(fresh, EStandardProject::SellPatents, 1);
    fresh.Play(ThroughTheLog(*event));
    EXPECT_EQ(fresh.Digest(), world->Digest());
    EXPECT_EQ(views.Views.Calls.size(), 1u) << "a recorded sell asks nobody";
}

TEST_F(StandardProjects, AnAISellsOnlyCardsItCanNeverPlay)
{
    ActionModelContext context(world->context.get(), world->game.get());
    // Card 9 carries the maximum temperature of -20; card 10 has no requirement added by the
    // fixture.
    world->Board(2).AddCardsToHand({9, 10, 1}, context);
    auto* sell = Project(EStandardProject::SellPatents, 2);
    // Every card can still be played: nothing to sell.
    EXPECT_FALSE(sell->CanPlayAction(true));
    // -10 is above card 9's limit, and as the temperature does not fall again, that card is lost.
    // The same action now turns playable.
    world->game->TemperatureLevel->SetValue(-10, false);
    EXPECT_TRUE(sell->CanPlayAction(true));
    // The value is counted per card that can be sold, and the final factor of 1 is card 9 alone.
    EXPECT_FLOAT_EQ(sell->GetAIValue(), world->Board(2).PlayerDynamicValues->GetStandardProjectValue(
                                            EStandardProject::SellPatents, *world->context) *
                                            1);
    GameActionEventPtr event = sell->GetActionEvent();
    world->Play(event);
    EXPECT_EQ((*event->SubActionEvents)[0]->Cards, std::vector<int>{9});
    EXPECT_EQ(world->Board(2).HandCards, (std::vector<int>{10, 1}));
    EXPECT_EQ(world->Resource(2, EResourceType::MegaCredit).Quantity(), 1);
}

TEST_F(StandardProjects, ARecordNamingCardsNotInTheHandSellsOnlyThoseHeld)
{
    ActionModelContext context(world->context.get(), world->game.get());
    // Player 1 counts as human here but no views are installed, so the cards must come from the
    // event.
    world->context->HumanIsAI = false;
    world->Board(1).AddCardsToHand({4}, context);
    auto* sell = Project(EStandardProject::SellPatents, 1);
    // The sell sub-event exists before anything is played, which lets the test write its own card
    // list into it, with 7 not in the hand.
    GameActionEventPtr event = sell->GetActionEvent();
    (*event->SubActionEvents)[0]->Cards = std::vector<int>{4, 7};
    world->Play(event);
    EXPECT_EQ(world->game->DiscardedCards, std::vector<int>{4});
    // Card 7 is neither discarded nor paid for: the player gets 1 money, not 2.
    EXPECT_EQ(world->Resource(1, EResourceType::MegaCredit).Quantity(), 1);
}

TEST_F(StandardProjects, TurnEndKindAndItsFixedPath)
{
    // The number of actions left is measured against this maximum: 2 left means that nothing has
    // been done this turn.
    data->MaxNbActionPerTurn = 2;
    auto* end = Orvo::PoolManager::Acquire<EndTurnPlayerAction>();
    end->Init({1, 0, world->context.get()});
    world->File(end, 1);
    EXPECT_EQ(end->GetActionID(), EndTurnPlayerAction::END_TURN_ACTION_ID);
    // The action is found by its fixed ID written as text, so a recorded turn end needs no other
    // path. It has to be filed for player 1 before the lookup.
    EXPECT_EQ(PlayerAction::GetPlayerActionByPathID("2147483647", 1, world->game.get()), end);
    // With all 2 actions left the kind is 0, and with 1 left it is 1. A solo game gives 0 even
    // with 1 left, and the Ondrel phase gives 2 where the action count alone would give 0.
    struct Case {
        int ActionsLeft;
        bool Solo;
        bool Ondrel;
        int Kind;
    };
    for (Case c :
         {Case{2, false, false, 0}, Case{1, false, false, 1}, Case{1, true, false, 0}, Case{2, false, true, 2}}) {
        world->context->ActionsLeft = c.ActionsLeft;
        world->context->Solo = c.Solo;
        world->context->OndrelPhase = c.Ondrel;
        // One action object runs through all the cases, so what it cached under the previous
        // context is cleared first.
        end->ResetAllCachedValues(true);
        ASSERT_TRUE(end->CanPlayAction(true));
        GameActionEventPtr event = end->GetActionEvent();
        EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::EndTurn));
        EXPECT_EQ(event->TurnEndType, c.Kind) << c.ActionsLeft << c.Solo << c.Ondrel;
        EXPECT_EQ(event->GameActionID, "2147483647");
        bool done = false;
        GameActionEventPlayer player(world->context.get(), world->game.get());
        // The flag is checked right after this call, so the event must be finished by the time
        // PlayAll returns.
        player.PlayAll(event, [&] { done = true; });
        EXPECT_TRUE(done);
    }
    // Poor and low-rated: ending is worth one more.
    auto& weights = *world->Board(1).PlayerDynamicValues;
    end->ResetAllCachedValues(true);
    EXPECT_FLOAT_EQ(end->GetAIValue(), weights.EndTurnBaseValue + 1.f);
    // Money equal to the threshold is already enough to lose the extra 1, so the bonus applies
    // only strictly below it. The rating is left unchanged, which shows that both conditions are
    // needed together.
    world->Resource(1, EResourceType::MegaCredit).SetQuantity(static_cast<int>(weights.EndTurnEconomyThreshold));
    end->ResetAllCachedValues(true);
    EXPECT_FLOAT_EQ(end->GetAIValue(), weights.EndTurnBaseValue);
}

}  // namespace
