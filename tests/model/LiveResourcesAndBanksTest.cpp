// Resource bank, tag bank, card actions used, passive values and global parameters.
#include <gtest/gtest.h>

#include "model/CopyOf.h"
#include "model/ModelEvents.h"
#include "model/QV_BlueActionsTracker.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"
#include "tests/model/LiveStateTestUtil.h"

namespace {

// Checks the smaller state objects behind a player board and the game: resource and tag banks, the
// tracker of used card actions, passive values and global parameters. Most tests build one object
// on its own, subscribe a counter or recorder, change values and compare both the stored state and
// the events raised. Tests that use CopyOf then change the copy, to separate what it owns from the
// listeners or objects it shares with its source. The last test needs a whole game, because the
// end-of-game callout depends on several parameters, the game variant and the presenter in the
// context.
TEST(LiveResourceBank, GuardedIncrementRefusesGoingBelowZeroAndChangesNothing)
{
    QV_PlayerResourceDataBank bank;
    QV_PlayerProductionResourceData* steel = bank.Steel();
    int events = 0;
    steel->OnResourceChanged.Subscribe([&](QV_PlayerResourceData*) { ++events; });
    steel->SetQuantityValue(2, true);
    steel->SetQuantityValue(5, true);
    ASSERT_EQ(events, 2);
    // LastQuantity holds the value before the latest change: 0, then 2, then 5 leaves 2 there.
    ASSERT_EQ(steel->LastQuantity, 2);

    // 5 - 6 would be -1, so the call returns false and leaves stock, last value and listeners
    // alone.
    EXPECT_FALSE(steel->IncrementQuantityValue(-6));
    EXPECT_EQ(steel->Quantity(), 5);
    EXPECT_EQ(steel->LastQuantity, 2);
    EXPECT_EQ(events, 2);

    // The same value again: no event, the last value kept.
    steel->SetQuantityValue(5, true);
    EXPECT_EQ(events, 2);
    // Treating the repeated 5 as a change would have put 5 here.
    EXPECT_EQ(steel->LastQuantity, 2);

    // skipCheck stores the negative stock.
    EXPECT_TRUE(steel->IncrementQuantityValue(-6, true));
    EXPECT_EQ(steel->Quantity(), -1);
    EXPECT_EQ(events, 3);
}

TEST(LiveResourceBank, ProductionFloorIsOnlyAQuestion)
{
    // Gives MegaCredits a floor of -5; a type that is not listed, such as Heat, gets 0.
    std::vector<QV_PlayerResourceLimit> limits{{EResourceType::MegaCredit, -5}};
    QV_PlayerResourceDataBank bank(&limits);
    QV_PlayerProductionResourceData* money = bank.MegaCredits();
    EXPECT_EQ(money->MinimumProduction, -5);
    EXPECT_EQ(bank.Heat()->MinimumProduction, 0);
    // From a production of 0, a change of -5 lands exactly on the floor and is allowed; -6 passes
    // it.
    EXPECT_TRUE(money->CanChangeProductionQuantityByAmount(-5));
    EXPECT_FALSE(money->CanChangeProductionQuantityByAmount(-6));
    // The increment does not consult the floor and stores -7, so a caller that must respect it has
    // to ask CanChangeProductionQuantityByAmount first.
    money->IncrementProductionQuantityValue(-7);
    EXPECT_EQ(money->ProductionQuantity, -7);
    // Microbes are kept on cards and have no entry in the bank, so a lookup by type can return
    // null and must be checked.
    EXPECT_EQ(bank.GetResourceByType(EResourceType::Microbe), nullptr);
    EXPECT_EQ(bank[EResourceType::Heat], bank.Heat());
}

TEST(LiveResourceBank, LowestAndHighestProductionsInBankOrder)
{
    QV_PlayerResourceDataBank bank;
    // One value for each bank entry, in the order in which the loop visits them. The array must be
    // as long as the bank, since the index is not checked.
    const int productions[] = {1, 0, 0, 2, 0, 3};
    int i = 0;
    for (const auto& entry : bank.Resources()) entry.second->SetProductionQuantityValue(productions[i++], false);
    // The three zeros tie for the lowest, and all of them are returned, in bank order.
    EXPECT_EQ(bank.GetLowestProductions(),
              (std::vector<EResourceType>{EResourceType::Steel, EResourceType::Titanium, EResourceType::Energy}));
    EXPECT_EQ(bank.GetHighestProductionValue(), 3);
    QV_PlayerResourceDataBank flat;
    // In a new bank all six productions are equal, so the lowest ones are the whole bank.
    EXPECT_EQ(flat.GetLowestProductions().size(), 6u);
}

TEST(LiveResourceBank, UpdateResourcesSkipsOnlyTheRefusedEntry)
{
    QV_PlayerResourceDataBank bank;
    bank.Plant()->SetQuantityValue(3, false);
    // Plant would fall to 3 - 5 = -2 and is refused; the two entries after it must still be
    // applied.
    const std::vector<ResourceInformation> entries{{static_cast<int>(EResourceType::Plant), false, -5},
                                                   {static_cast<int>(EResourceType::Heat), false, 2},
                                                   {static_cast<int>(EResourceType::Energy), true, -1}};
    // False means that at least one entry was refused, not that nothing changed. A caller cannot
    // treat the update as all or nothing.
    EXPECT_FALSE(bank.UpdateResources(entries));
    EXPECT_EQ(bank.Plant()->Quantity(), 3);
    EXPECT_EQ(bank.Heat()->Quantity(), 2);
    // Production has no check against zero on this path, so -1 is stored.
    EXPECT_EQ(bank.Energy()->ProductionQuantity, -1);
}

TEST(LiveResourceBank, StartingProductionIsLowerForMoneyOnlyInASoloGameWithHestrelTiles)
{
    struct Case {
        EGameVariant variant;
        bool hestrels;
        int money;
    };
    // The first case meets both conditions; the other two each drop one, to show that neither is
    // enough alone.
    for (const Case c : {Case{EGameVariant::SoloMode, true, -1}, Case{EGameVariant::SoloMode, false, 1},
                         Case{EGameVariant::BaseGame, true, 1}}) {
        TestSettings settings;
        settings.Variant = c.variant;
        settings.Hestrels = c.hestrels;
        QV_PlayerResourceDataBank bank;
        bank.SetAllStartingProductionResourceValue(1, &settings);
        // The same starting value of 1 goes in each time; money alone turns to -1, and heat keeps
        // 1 in all three cases.
        EXPECT_EQ(bank.MegaCredits()->ProductionQuantity, c.money);
        EXPECT_EQ(bank.Heat()->ProductionQuantity, 1);
    }
}

TEST(LiveResourceBank, CopyKeepsValuesAndProductionListenersOnly)
{
    std::vector<QV_PlayerResourceLimit> limits{{EResourceType::Energy, 0}, {EResourceType::MegaCredit, -5}};
    QV_PlayerResourceDataBank bank(&limits);
    bank.Energy()->SetQuantityValue(4, false);
    // Set twice so that the source has a last value of 4; the 0 found in the copy then shows that
    // the history is not carried over.
    bank.Energy()->SetQuantityValue(6, false);
    bank.Energy()->SetProductionQuantityValue(2, false);
    int stockEvents = 0, productionEvents = 0;
    QV_PlayerResourceData* reported = nullptr;
    bank.Energy()->OnResourceChanged.Subscribe([&](QV_PlayerResourceData*) { ++stockEvents; });
    bank.Energy()->OnProductionResourceChanged.Subscribe([&](QV_PlayerResourceData* r) {
        ++productionEvents;
        reported = r;
    });

    std::unique_ptr<QV_PlayerResourceDataBank> copy = CopyOf(&bank);
    QV_PlayerProductionResourceData* energy = copy->Energy();
    EXPECT_EQ(energy->Quantity(), 6);
    EXPECT_EQ(energy->ProductionQuantity, 2);
    EXPECT_EQ(energy->LastQuantity, 0);
    EXPECT_EQ(energy->LastProductionQuantity, 0);
    // The floors are taken over along with the values.
    EXPECT_EQ(copy->MegaCredits()->MinimumProduction, -5);

    energy->SetQuantityValue(1, true);
    energy->SetProductionQuantityValue(5, true);
    // The stock listener stays with the source, while the production listener is called for the
    // copy as well.
    EXPECT_EQ(stockEvents, 0);
    EXPECT_EQ(productionEvents, 1);
    // The shared listener receives the copy's own resource, so code that subscribes cannot assume
    // that the pointer belongs to the bank it subscribed to.
    EXPECT_EQ(reported, energy);
    EXPECT_EQ(bank.Energy()->Quantity(), 6);
    EXPECT_EQ(bank.Energy()->ProductionQuantity, 2);
}

TEST(LiveResourceHelpers, KeysMappingsAndUpdate)
{
    // None gives 0 even for stock, without the low bit that stock sets for Steel.
    EXPECT_EQ(GetResourceDataHashCode({EResourceType::None, false}), 0);
    // The type sits above the low eight bits and the lowest bit marks stock: steel stock is 2 *
    // 256 + 1 = 513, steel production 512. The two keys of one type therefore differ.
    EXPECT_EQ(GetResourceDataHashCode({EResourceType::Steel, false}), (2 << 8) | 1);
    EXPECT_EQ(GetResourceDataHashCode({EResourceType::Steel, true}), 2 << 8);
    EXPECT_EQ(ResourceDataToString({EResourceType::Heat, true}), "Heat Production");
    // The two enumerations do not cover the same values, so a type without a counterpart maps to
    // None and callers must expect it.
    EXPECT_EQ(AllResourceTypeHelper::GetCorrespondingAllResourceType(EResourceType::Asteroid), EAllResourceType::None);
    EXPECT_EQ(AllResourceTypeHelper::GetCorrespondingAllResourceType(EResourceType::Floater),
              EAllResourceType::Floater);
    EXPECT_EQ(AllResourceTypeHelper::GetCorrespondingResourceType(EAllResourceType::Wild), EResourceType::Wild);
    EXPECT_EQ(AllResourceTypeHelper::GetCorrespondingBonusType(EAllResourceType::TerraformRating), EBonusType::None);
    EXPECT_EQ(AllResourceTypeHelper::GetCorrespondingAllResourceType(EBonusType::Cost), EAllResourceType::MegaCredit);
    std::vector<ResourceInformation> list{{static_cast<int>(EResourceType::Plant), true, 2}};
    // An entry matches on type and production flag together. The first call replaces 2 with 5
    // instead of adding up to 7; the second finds no plant stock entry and appends one.
    ResourcesHelperMethods::AddOrUpdate(list, EResourceType::Plant, true, 5);
    ResourcesHelperMethods::AddOrUpdate(list, EResourceType::Plant, false, 1);
    // Stops the test here if the size is wrong, before the list is indexed.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Quantity, 5);
    EXPECT_TRUE(ResourcesHelperMethods::IsCardResource(EResourceType::Camp));
    EXPECT_FALSE(ResourcesHelperMethods::IsProductionResource(EResourceType::Microbe));
}

TEST(LiveTagBank, EventCardsHideTheirOtherTagsButStillReportThem)
{
    auto data = MakeLiveDataSet();
    QV_TagDataBank bank;
    std::vector<std::pair<ETagType, int>> events;
    bank.OnTagQuantityChanged.Subscribe([&](ETagType t, int q) { events.push_back({t, q}); });
    bank.AddTagsBasedOnCard(3, *data);  // event card: Event, Science
    EXPECT_EQ(bank.GetTagQuantity(ETagType::Event, false), 1);
    // The science tag of an event card goes to the hidden count, so the normal count stays 0.
    EXPECT_EQ(bank.GetTagQuantity(ETagType::Science, false), 0);
    EXPECT_EQ(bank.GetHiddenTagQuantity(ETagType::Science), 1);
    // The science event carries 1, the hidden amount, although GetTagQuantity answers 0 for the
    // same tag.
    EXPECT_EQ(events, (std::vector<std::pair<ETagType, int>>{{ETagType::Event, 1}, {ETagType::Science, 1}}));

    bank.AddTagsBasedOnCard(2, *data);  // Building, Building
    bank.AddTagsBasedOnCard(4, *data);  // no tag
    bank.AddTagsBasedOnCard(6, *data);  // Wild
    EXPECT_EQ(bank.GetTagQuantity(ETagType::Building, false), 2);
    // A card without tags is counted under None, which lets such cards be asked for like a tag.
    EXPECT_EQ(bank.GetTagQuantity(ETagType::None, false), 1);
    // The true adds wild tags: 2 building and 1 wild make 3.
    EXPECT_EQ(bank.GetTagQuantity(ETagType::Building, true), 3);
    // Asking for Wild itself must not add the wild tags a second time.
    EXPECT_EQ(bank.GetTagQuantity(ETagType::Wild, true), 1);
    // Any sums the visible counts and leaves out both the hidden science tag and, without the
    // flag, the wild one. With the flag it becomes 4 + 1 = 5.
    EXPECT_EQ(bank.GetTagQuantity(ETagType::Any, false), 4);  // building 2, event 1, none 1
    EXPECT_EQ(bank.GetTagQuantity(ETagType::Any, true), 5);
    // Counts the tags that have at least 1, minus the listed exceptions. Event, None and Wild are
    // excepted and science is hidden, which leaves Building.
    EXPECT_EQ(bank.GetDifferentTagsAmoutWithQuantity(1, {ETagType::Event, ETagType::Wild, ETagType::None}), 1);
}

TEST(LiveTagBank, IncreaseNeverGoesBelowZeroAndCopiesShareSubscribers)
{
    QV_TagDataBank bank;
    bank.SetTagQuantity(ETagType::Science, 3);
    std::vector<std::pair<ETagType, int>> events;
    bank.OnTagQuantityChanged.Subscribe([&](ETagType t, int q) { events.push_back({t, q}); });
    // 3 - 5 is cut to 0, and the change still raises one event.
    bank.IncreaseTagQuantity(ETagType::Science, -5);
    EXPECT_EQ(bank.GetTagQuantity(ETagType::Science, false), 0);
    // Tag types can be combined as flags; each contained tag is raised by 2 and reported on its
    // own. Together with the science change that makes three events.
    bank.IncreaseTagQuantity(ETagType::Building | ETagType::Space, 2);
    EXPECT_EQ(bank.GetTagQuantity(ETagType::Space, false), 2);
    EXPECT_EQ(events.size(), 3u);

    std::unique_ptr<QV_TagDataBank> copy = CopyOf(&bank);
    EXPECT_EQ(copy->GetTagQuantity(ETagType::Building, false), 2);
    copy->SetTagQuantity(ETagType::Earth, 4);
    // The copy's change reaches the subscriber of the source, whose own Earth count stays 0.
    EXPECT_EQ(events.back(), std::make_pair(ETagType::Earth, 4));
    EXPECT_EQ(bank.GetTagQuantity(ETagType::Earth, false), 0);

    // The wild pool of a copy is computed from the copy.
    copy->SetTagQuantity(ETagType::Wild, 2);
    EXPECT_EQ(copy->TemporaryNumberOfWildTagsRemaining.GetSetValue(), 2);
    // If the copy still used the source's calculation, the two answers would be equal.
    EXPECT_EQ(bank.TemporaryNumberOfWildTagsRemaining.GetSetValue(), 0);
}

TEST(LiveBlueActions, OncePerGenerationWithOneReplay)
{
    QV_BlueActionsTracker tracker(1);
    // The tracker belongs to player 1 and moves to generation 4, which later calls have to exceed.
    tracker.OnGenerationIncrease(4);
    tracker.PlayedBlueAction(1, 12, false);
    EXPECT_FALSE(tracker.CanPlayBlueCardAction(12));
    tracker.PlayedBlueAction(1, 12, false);  // refused: already used
    EXPECT_EQ(tracker.BlueCardActionsPlayedThisGen().size(), 1u);
    // The true asks for a replay, which a used card may have once; the tracker remembers the
    // card's id.
    tracker.PlayedBlueAction(1, 12, true);
    EXPECT_EQ(tracker.BlueCardActionReplayedByRuzoz(), 12);
    // Card 12 already fills the one replay place, so card 13 is refused.
    EXPECT_FALSE(tracker.SetCardPlayedByRuzoz(13));
    tracker.PlayedBlueAction(2, 14, false);  // another player's id
    // The action was reported for player 2, so this tracker ignores it and card 14 stays playable.
    EXPECT_TRUE(tracker.CanPlayBlueCardAction(14));

    tracker.OnGenerationIncrease(4);  // not higher: refused
    EXPECT_FALSE(tracker.CanPlayBlueCardAction(12));
    std::unique_ptr<QV_BlueActionsTracker> copy = CopyOf(&tracker);
    EXPECT_EQ(copy->BlueCardActionReplayedByRuzoz(), 12);
    // Any generation above 0 counts as a rise for the copy, so 1 clears its used actions, while
    // the source at generation 4 keeps its own.
    copy->OnGenerationIncrease(1);  // a copy starts at generation 0
    EXPECT_TRUE(copy->CanPlayBlueCardAction(12));
    EXPECT_FALSE(tracker.CanPlayBlueCardAction(12));

    tracker.OnGenerationIncrease(5);
    EXPECT_TRUE(tracker.CanPlayBlueCardAction(12));
    // The new generation clears the replay as well as the used actions; 0 means that no card was
    // replayed.
    EXPECT_EQ(tracker.BlueCardActionReplayedByRuzoz(), 0);
}

TEST(LivePassiveValues, DiscountsCombineByKind)
{
    auto data = MakeLiveDataSet();
    QV_PassiveValues values;
    EXPECT_EQ(values.NewProjectBuyoutPrice, -1);
    // The entry exists from the start with 0; a map without it would make at throw.
    EXPECT_EQ(values.StandardProjectDiscounts.at(EStandardProject::City), 0);
    // With true the discount counts once per matching tag: card 5 has two science tags, so 2 * 2 =
    // 4. Card 2 has building tags and gets nothing.
    values.CardCostDiscountValues.push_back(std::make_shared<QV_CardTagDiscountValue>(2, ETagType::Science, true));
    EXPECT_EQ(values.GetCardCostDiscount(5, data.get()), 4);  // two science tags
    EXPECT_EQ(values.GetCardCostDiscount(2, data.get()), 0);
    // The tag None sets no condition, so this discount of 1 applies to cards whatever their tags.
    values.CardCostDiscountValues.push_back(std::make_shared<QV_CardTagDiscountValue>(1, ETagType::None, false));
    EXPECT_EQ(values.GetCardCostDiscount(2, data.get()), 1);
    values.CardCostDiscountValues.push_back(std::make_shared<QV_CardRequirementDiscountValue>(3, true));
    // Discounts of different kinds add up for card 1: 2 for one science tag, 1 without condition
    // and 3 for its requirement.
    EXPECT_EQ(values.GetCardCostDiscount(1, data.get()), 2 + 1 + 3);
    // Card 4 has no tag and gets no requirement discount, so the unconditional 1 is all that is
    // left.
    EXPECT_EQ(values.GetCardCostDiscount(4, data.get()), 1);
    QV_CardTagDiscountValue flat(2, ETagType::Science, false);
    // With false a match counts once, however many tags the card has.
    EXPECT_EQ(flat.GetMultiplier(QV_DiscountArgs{5, data.get()}), 1);

    values.GenericDiscountValues.push_back(std::make_shared<QV_TradeDiscountValue>(1));
    values.GenericDiscountValues.push_back(std::make_shared<QV_TradeDiscountValue>(1));
    // Objects of the requested type are added up, not replaced by the latest: 1 + 1 = 2.
    EXPECT_EQ(values.GetTotalDiscountOfType<QV_TradeDiscountValue>(), 2);
    EXPECT_EQ(values.GetResourceBonusValue(EResourceType::Plant), 0);
    EXPECT_EQ(values.GetConversionDiscount(EResourceType::Energy), 0);
}

TEST(LivePassiveValues, CopyOwnsContainersAndSharesDiscountObjects)
{
    QV_PassiveValues values;
    values.CardCostDiscountValues.push_back(std::make_shared<QV_CardDiscountValue>(2));
    values.ProtectedFromEveryoneCards[5] = {{EResourceType::Animal, false}};
    std::unique_ptr<QV_PassiveValues> copy = CopyOf(&values);
    // The list is copied but the pointers in it lead to the same objects, so changing a discount
    // object through one side would show on the other.
    EXPECT_EQ(copy->CardCostDiscountValues[0].get(), values.CardCostDiscountValues[0].get());
    // Changes to the copy's containers, unlike changes to the shared objects in them, must leave
    // the source as it was.
    copy->CardCostDiscountValues.clear();
    copy->ProtectedFromEveryoneCards[5].push_back({EResourceType::Microbe, false});
    copy->IncrementStandardProjectDiscount(EStandardProject::City, 3);
    copy->IncreaseConversionDiscount(EResourceType::Energy, 1);
    EXPECT_EQ(values.CardCostDiscountValues.size(), 1u);
    EXPECT_EQ(values.ProtectedFromEveryoneCards[5].size(), 1u);
    EXPECT_EQ(values.StandardProjectDiscounts.at(EStandardProject::City), 0);
    EXPECT_EQ(copy->GetConversionDiscount(EResourceType::Energy), 1);
}

TEST(LiveGlobalParameter, StepsAreClampedAndTheEventCarriesTheChange)
{
    // Minimum -30, maximum 8, start -24 and a step of 2. That gives (8 + 30) / 2 = 19 possible
    // steps, of which (-24 + 30) / 2 = 3 are already taken.
    QV_GlobalParameterGameData temperature(EGlobalParameter::TemperatureLevel,
                                           QV_GlobalParameterData{-30, 8, -24, 2, {}});
    EXPECT_EQ(temperature.GetMaxNumberOfIncreases(), 19);
    EXPECT_EQ(temperature.GetNumberOfIncreases(), 3);
    std::vector<int> changes;
    ModelEvents events;
    temperature.SetEvents(&events);
    events.OnGlobalParameterChanged.Subscribe([&](int change, QV_GlobalParameterGameData* p) {
        // The event is shared by all parameters of a game, so the listener checks which one is
        // reporting.
        if (p == &temperature) changes.push_back(change);
    });
    temperature.SetValue(6, true);
    // 6 + 3 * 2 = 12 is cut to the maximum of 8.
    temperature.IncreaseValue(3, true);
    EXPECT_EQ(temperature.Value, 8);
    temperature.IncreaseValue(-1, true);  // at the maximum: nothing, not even a decrease
    EXPECT_EQ(temperature.Value, 8);
    temperature.SetValue(8, true);  // unchanged: no event
    // SetValue can leave the maximum, which IncreaseValue refuses to do, and it accepts a value
    // that is not a whole number of steps from the minimum.
    temperature.SetValue(-29, true);
    // One step down would be -31, so the value stops at -30 and the change is just -1.
    temperature.IncreaseValue(-1, true);
    EXPECT_EQ(temperature.Value, -30);
    // The event carries the real change after clamping, in units of the value and not in steps:
    // -24 to 6 is 30, 6 to 8 is 2, 8 to -29 is -37 and -29 to -30 is -1.
    EXPECT_EQ(changes, (std::vector<int>{30, 2, -37, -1}));
    temperature.SetValue(0, false);
    EXPECT_EQ(changes.size(), 4u);

    temperature.PlayerIDWhoHasIncreasedLastPoint = 2;
    std::unique_ptr<QV_GlobalParameterGameData> copy = CopyOf(&temperature);
    // Who made the last increase is not carried over and starts at -1, while limits and step are.
    EXPECT_EQ(copy->PlayerIDWhoHasIncreasedLastPoint, -1);
    EXPECT_EQ(copy->MinValue, -30);
    EXPECT_EQ(copy->IncreaseMultiplier, 2);
}

TEST(LiveGlobalParameter, EndOfGameCalloutOnlyForTheLiveMultiplayerGame)
{
    ScopedFakeBanks banks;
    auto data = MakeLiveDataSet();
    // The last field is the expected answer. The first case meets all the conditions, and each of
    // the others changes one of them.
    struct Case {
        EGameVariant variant;
        bool onCopy;
        EGlobalParameter last;
        bool callout;
    };
    for (const Case c : {Case{EGameVariant::BaseGame, false, EGlobalParameter::OxygenLevel, true},
                         Case{EGameVariant::SoloMode, false, EGlobalParameter::OxygenLevel, false},
                         Case{EGameVariant::BaseGame, true, EGlobalParameter::OxygenLevel, false},
                         Case{EGameVariant::BaseGame, false, EGlobalParameter::DroviaScale, false}}) {
        TestSettings settings;
        settings.Variant = c.variant;
        QV_GameData live(*data, settings);
        std::unique_ptr<QV_GameData> copy = CopyOf(&live);
        // Both games exist in each case; the choice decides which one the context and the changes
        // below work on.
        QV_GameData& game = c.onCopy ? *copy : live;
        RecordingPresenter presenter;
        TestContext context;
        context.DataSet = data.get();
        context.Data = &game;
        context.Settings = &settings;
        // The presenter is attached in all the cases, so silence comes from the rule being tested
        // and not from a lack of anyone to call.
        context.Presenter = &presenter;
        game.OceanLevel->SetValue(9, true, &context);
        game.TemperatureLevel->SetValue(8, true, &context);
        // For the DroviaScale case oxygen is brought to its end first, without a context, so this
        // step cannot reach the presenter. The scale is then the last to move.
        if (c.last == EGlobalParameter::DroviaScale) game.OxygenLevel->SetValue(14, true);
        // Two finished parameters must not be enough; without this check an early callout could
        // pass for the expected one.
        ASSERT_TRUE(presenter.Calls.empty());
        game.GetGlobalParameterData(c.last)->SetValue(c.last == EGlobalParameter::DroviaScale ? 12 : 14, true,
                                                      &context);
        // Oxygen as the last of the three brings the callout in the live multiplayer game.
        // Finishing the scale afterwards brings none, though the other three are already at their
        // ends.
        EXPECT_EQ(presenter.Calls, c.callout ? std::vector<std::string>{"callout EndGame/CalloutImmediate"}
                                             : std::vector<std::string>{});
    }
}

}  // namespace
