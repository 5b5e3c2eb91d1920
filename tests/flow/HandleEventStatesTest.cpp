/*
 * Drives single flow states by hand against a FlowStatesTestGame. For the handler states a test
 * builds an event, makes it the provider's current event with the status ToHandle, begins the
 * state and reads the result back from the boards, the provider's status, the event history or the
 * game's journal. The bookkeeping states work on the event log and its cursor, so those tests fill
 * the log and place the cursor before Begin. One test puts states and a transition into a small
 * state machine to check which handler gets entered.
 */
#include <gtest/gtest.h>

#include "flow/EventBookkeepingStates.h"
#include "flow/HandleEventStates.h"
#include "flow/StartingCardHandling.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"
#include "tests/flow/FlowStatesTestGame.h"

namespace {

// The event has to be provided before Begin, because the state picks up its event from the
// provider there. End is left to the caller, so that a test can look at the result first and then
// reuse the state for another event.
template <typename TState, typename TEvent>
void Handle(FlowStatesTestGame& game, TState& state, std::shared_ptr<TEvent> event)
{
    game.GetEventProvider()->SetCurrentProvidedEvent(std::move(event), EventProvider::EStatus::ToHandle);
    state.Begin(&game);
}

int Money(FlowStatesTestGame& game, int player) { return game.Board(player).ResourceBank->MegaCredits()->Quantity(); }

// Adds to what the seat already has. The purchase cases count on a fresh board holding 0, so that
// 20 given here is also the balance they start from.
void GiveMoney(FlowStatesTestGame& game, int player, int amount)
{
    game.Board(player).ResourceBank->MegaCredits()->IncrementQuantityValue(amount, true);
}

TEST(HandleEventStateTest, UpdateEventStatusMarksOnlyItsOwnKindOfEvent)
{
    FlowStatesTestGame game;
    int handled = 0;
    // The callback holds a reference to the local counter, so the token is kept and the
    // subscription is removed at the end of the test.
    auto token =
        game.GameFlowEvents().GameStateEventHandled<DraftCardEvent>().Subscribe([&](const auto&) { ++handled; });
    HandleDraftCardEventState state;
    auto draft = std::make_shared<DraftCardEvent>(1, 1);
    draft->SelectedCards = OrderedIntSet{2};
    // The picked card 2 must be among the available ones: handling the event moves it from this
    // list, which becomes {1, 3}, into the seat's selected draft cards.
    game.Board(1).SetAvailableCards(std::make_unique<std::vector<int>>(std::vector<int>{1, 2, 3}));
    Handle(game, state, draft);
    EXPECT_EQ(*game.Board(1).AvailableCards, (std::vector<int>{1, 3}));
    EXPECT_EQ(*game.Board(1).SelectedDraftCards(), (std::set<int>{2}));
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::None);
    EXPECT_TRUE(game.GetEventHistory()->HasEventWithStatus(*draft, EventHistory::EStatus::Handled));
    EXPECT_EQ(handled, 1);
    state.End();
    // A handler entered with an event of another kind leaves it alone.
    game.GetEventProvider()->SetCurrentProvidedEvent(std::make_shared<PlayerChange>(2, 1),
                                                     EventProvider::EStatus::ToHandle);
    state.Begin(&game);
    // Begin has already run with the foreign PlayerChange; the direct call shows that the status
    // update checks the kind of event by itself. Were ToHandle cleared here, the handler meant for
    // the PlayerChange would not see it any more.
    state.UpdateEventStatus();
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::ToHandle);
    EXPECT_EQ(handled, 1);
    state.End();
    game.GameFlowEvents().GameStateEventHandled<DraftCardEvent>().Unsubscribe(token);
}

TEST(HandleSelectResearchCardsEventStateTest, ResearchCostsThePurchasePriceExceptTheBeginnersStartingHand)
{
    // One purchase: the seat starts with 20 and ExpectedMoney is what remains after paying for
    // Selected.
    struct Case {
        EPhase Phase;
        ECorporationType Corporation;
        std::vector<int> Selected;
        int ExpectedMoney;
    };
    // Each card costs 3. Two cards leave 20 - 2 * 3 = 14 and one card leaves 17. Beginner pays
    // nothing during PlayerSetup but the normal price in Research, so phase and corporation must
    // both match for the free hand. An empty selection costs nothing and is still a valid answer.
    const std::vector<Case> cases = {
        {EPhase::Research, ECorporationType::Ferazil, {1, 2}, 14},
        {EPhase::PlayerSetup, ECorporationType::Beginner, {1, 2}, 20},
        {EPhase::Research, ECorporationType::Beginner, {1}, 17},
        {EPhase::PlayerSetup, ECorporationType::Ferazil, {}, 20},
    };
    for (const Case& c : cases) {
        FlowStatesTestGame game;
        // The price depends on the phase, so the phase is dictated here instead of being reached
        // by play.
        game.PhaseOverride = true;
        game.Phase = c.Phase;
        game.Board(1).SetCorporationType(c.Corporation);
        GiveMoney(game, 1, 20);
        game.Board(1).SetAvailableCards(std::make_unique<std::vector<int>>(std::vector<int>{1, 2, 3, 4}));
        auto event = std::make_shared<SelectResearchCardsEvent>(1, 1);
        event->SelectedCards = c.Selected;
        HandleSelectResearchCardsEventState state;
        Handle(game, state, event);
        EXPECT_EQ(Money(game, 1), c.ExpectedMoney);
        EXPECT_EQ(game.Board(1).HandCards, c.Selected);
        EXPECT_TRUE(game.Board(1).AvailableCards->empty());
        // Cards that were offered but not bought go to the discard pile: 4 offered and 2 kept
        // leave 2, and with nothing kept all 4 end up there.
        EXPECT_EQ(game.Data->DiscardedCards.size(), 4 - c.Selected.size());
        EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::None);
        state.End();
    }
}

TEST(HandleFinalPlantConversionEventStateTest, AConversionAlreadyOnTheBoardIsNotPlayedAgain)
{
    FlowStatesTestGame game;
    HandleFinalPlantConversionEventState state;
    auto empty = std::make_shared<FinalPlantConversionEvent>(1, 1);
    // The list is present but empty, which differs from an event without a list. Nothing reaches
    // the seat, yet the event still counts as handled, so the flow can go on.
    empty->GreeneryTilePositions.emplace();
    Handle(game, state, empty);
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::None);
    EXPECT_TRUE(game.Seat(1).LastConversionTiles.empty());
    state.End();
    auto taken = std::make_shared<FinalPlantConversionEvent>(1, 1);
    // Slot 5 gets a greenery below while slot 6 stays free. One taken slot is enough here to keep
    // the whole conversion from the seat, and the event is cleared all the same.
    taken->GreeneryTilePositions = std::vector<int>{5, 6};
    game.Data->BoardData->GetGridElementByID(5)->PlaceTile(
        std::make_unique<QV_GridTileData>(EGridTileType::Greenery, 1));
    Handle(game, state, taken);
    EXPECT_TRUE(game.Seat(1).LastConversionTiles.empty());
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::None);
    state.End();
    auto free = std::make_shared<FinalPlantConversionEvent>(1, 1);
    // The counterpart to the two cases above: with a free slot the tiles do reach the seat, so the
    // empty lists before come from the handler's checks and not from a seat that records nothing.
    free->GreeneryTilePositions = std::vector<int>{7};
    Handle(game, state, free);
    EXPECT_EQ(game.Seat(1).LastConversionTiles, std::vector<int>{7});
    state.End();
}

TEST(HandleGiveRedereEffectEventStateTest, TheChosenRewardFollowsTheCorporationsMicrobeTags)
{
    FlowStatesTestGame game;
    game.Board(1).SetCorporationType(ECorporationType::Ferazil);
    auto* corporation = game.DataSet->CorporationDataSet->GetCardByType(ECorporationType::Ferazil);
    // Two Microbe tags and one Plant tag: the reward must count 2, not 3. The card must also be
    // able to hold microbes, or the resource reward would have no place to go.
    corporation->Tags = {ETagType::Microbe, ETagType::Microbe, ETagType::Plant};
    corporation->CanHoldResource = true;
    corporation->HeldResource = EResourceType::Microbe;
    HandleGiveRedereEffectEventState state;
    // The same game serves all three choices, so the rewards add up and are checked once after the
    // loop, while the cleared status is checked for every choice.
    for (int choice : {0, 1, 7}) {
        auto event = std::make_shared<GameActionEvent>();
        event->PlayerLocalID = 1;
        event->TargetChildActionID = choice;
        Handle(game, state, event);
        EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::None);
        state.End();
    }
    // A corporation card is addressed by its negated enum value. Over the whole loop the two
    // Microbe tags bring 2 microbes on the card and 4 MegaCredits, which is 1 microbe and 2
    // MegaCredits per tag.
    EXPECT_EQ(game.Board(1).CountResourceOnCard(-static_cast<int>(ECorporationType::Ferazil), EResourceType::Microbe),
              2);
    EXPECT_EQ(Money(game, 1), 4);
}

TEST(PlayerOrderHandlePlayerChangeStateTest, ThePlayerOrderChangeIsMarkedHandledBeforeAndAfterTheOrderChanges)
{
    FlowStatesTestGame game;
    std::vector<std::string> seen;
    // Each time the handled event is raised, the journal's latest line is noted, which shows how
    // far the handler had got by then. This needs at least one journal line before the first
    // raise.
    auto token = game.GameFlowEvents().GameStateEventHandled<PlayerChange>().Subscribe(
        [&](const auto&) { seen.push_back(game.Journal.back()); });
    PlayerOrderHandlePlayerChangeState state;
    auto change = std::make_shared<PlayerChange>(2, 1);
    change->LastPlayingPlayerLocalID = 1;
    Handle(game, state, change);
    // Two entries mean two raises from a single Begin: the first after the current player was set
    // to 2, the second after the generation order was dealt with. Listeners may depend on either
    // moment, so both the number and the order are checked.
    EXPECT_EQ(seen, (std::vector<std::string>{"current 2", "generation order"}));
    EXPECT_EQ(game.CurrentPlayer, 2);
    state.End();
    game.GameFlowEvents().GameStateEventHandled<PlayerChange>().Unsubscribe(token);
}

TEST(HandleDroviaSolarPhaseEventStateTest, RaisesFollowTheBonusChainOfTheChosenParameter)
{
    // Start values of the three parameters, then the values expected after one raise. Ocean_ tells
    // whether the journal must end with an ocean for player 1 on tile 2.
    struct Case {
        EGlobalParameter Parameter;
        int Oxygen, Temperature, Ocean;
        int ExpectedOxygen, ExpectedTemperature, ExpectedOcean;
        bool Ocean_;
    };
    // Temperature moves in steps of 2, the other parameters by 1. In the first row oxygen goes 7
    // to 8, temperature -2 to 0 and ocean 3 to 4. In the second the temperature already stands at
    // 8 and stays there, so the chain stops before the ocean. In the last row -4 becomes -2, which
    // does not reach 0, so no ocean follows.
    const std::vector<Case> cases = {
        // Oxygen reaching 8 raises the temperature, which at 0 brings an ocean.
        {EGlobalParameter::OxygenLevel, 7, -2, 3, 8, 0, 4, true},
        {EGlobalParameter::OxygenLevel, 7, 8, 3, 8, 8, 3, false},
        {EGlobalParameter::OxygenLevel, 3, -2, 3, 4, -2, 3, false},
        // The ocean parameter places its ocean without a second raise.
        {EGlobalParameter::OceanLevel, 0, -30, 3, 0, -30, 4, true},
        {EGlobalParameter::TemperatureLevel, 0, -4, 3, 0, -2, 3, false},
    };
    for (const Case& c : cases) {
        FlowStatesTestGame game;
        game.Data->GetGlobalParameterData(EGlobalParameter::OxygenLevel)->Value = c.Oxygen;
        game.Data->GetGlobalParameterData(EGlobalParameter::TemperatureLevel)->Value = c.Temperature;
        game.Data->GetGlobalParameterData(EGlobalParameter::OceanLevel)->Value = c.Ocean;
        auto event = std::make_shared<SolarPhaseEvent>(1, 1);
        event->SelectedGlobalParameter = static_cast<int>(c.Parameter);
        event->TileID = 2;
        HandleDroviaSolarPhaseEventState state;
        Handle(game, state, event);
        EXPECT_EQ(game.Data->GetGlobalParameterData(EGlobalParameter::OxygenLevel)->Value, c.ExpectedOxygen);
        EXPECT_EQ(game.Data->GetGlobalParameterData(EGlobalParameter::TemperatureLevel)->Value, c.ExpectedTemperature);
        EXPECT_EQ(game.Data->GetGlobalParameterData(EGlobalParameter::OceanLevel)->Value, c.ExpectedOcean);
        // The journal can be empty when no ocean was placed, so that is tested before back() is
        // used.
        EXPECT_EQ(!game.Journal.empty() && game.Journal.back() == "ocean 1 2", c.Ocean_);
        EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::None);
        EXPECT_TRUE(game.SolarSteps[EGameExtension::Drovia]);
        state.End();
    }
}

TEST(ToHandleTransitionTest, TheFirstListedHandlerThatCanHandleTheEventIsEntered)
{
    FlowStatesTestGame game;
    auto machine = std::make_shared<QV_StateMachine>();
    auto wait = std::make_shared<SimpleState>();
    auto redere = std::make_shared<HandleGiveRedereEffectEventState>();
    auto action = std::make_shared<HandleGameActionEventState>();
    auto route = std::make_shared<ToHandleTransition>();
    route->AllowedPreviousStates = {wait};
    // The order of this list is what the test is about: redere stands before action and is the one
    // that must be entered.
    route->EventHandlerStates = {redere, action};
    machine->States = {wait, redere, action};
    machine->Transitions = {route};
    machine->Begin(&game);
    machine->Update();  // nothing provided: no handler
    EXPECT_EQ(machine->GetCurrentState(), wait.get());
    auto event = std::make_shared<GameActionEvent>(1, 1, 0);
    event->TargetChildActionID = 2;
    game.GetEventProvider()->SetCurrentProvidedEvent(event, EventProvider::EStatus::ToHandle);
    machine->Update();
    EXPECT_EQ(machine->GetCurrentState(), redere.get());
    // The transition keeps the handler it picked, so its next state agrees with the state the
    // machine is now in.
    EXPECT_EQ(route->GetNextState(), redere.get());
    machine->End();
}

// ---- bookkeeping ----

TEST(SaveEventStateTest, AnEventJoinsTheLogOnceWhileTheSummaryAndSaveAreWrittenEachTime)
{
    FlowStatesTestGame game({1, 2, 3, 4});
    game.Board(2).SetCorporationType(ECorporationType::Ziduzu);
    game.Data->GenerationLevel = 3;
    auto event = std::make_shared<GameActionEvent>(1, 1, 5);
    game.GetEventProvider()->SetCurrentProvidedEvent(event,
                                                     EventProvider::EStatus::ToSave | EventProvider::EStatus::ToHandle);
    SaveEventState save;
    save.Begin(&game);
    // The second Begin meets the same event object: the log stays at one entry, but the save is
    // written again, hence 2 saves.
    save.Begin(&game);
    EXPECT_EQ(game.State.EventsCount(), 1);
    EXPECT_EQ(game.Saves, 2);
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::ToHandle);
    EXPECT_EQ(game.State.StateSummary.generation(), 3);
    // Summary entries count from 0, so index 1 belongs to seat 2, whose corporation was set above.
    EXPECT_EQ(game.State.StateSummary.players(1).coporation(), static_cast<int>(ECorporationType::Ziduzu));
    EXPECT_EQ(game.State.StateSummary.players_size(), 5);
}

// Two tables that played the same events (in another order) each make the hand-over at their own moment: both
// save it with one time, after every played event; the hand-over from another seat has another time.
TEST(SaveEventStateTest, EveryTableSavesTheSameHandOverWithOneTime)
{
    // Plays one table: logs the played events in the given order, saves a hand-over from the
    // leaving seat to seat 2 and returns the time that saving gave it.
    auto handOver = [](std::vector<std::int64_t> playedTimes, int leaving, int proxy) {
        FlowStatesTestGame game({1, 2});
        for (std::int64_t time : playedTimes) {
            auto played = std::make_shared<GameActionEvent>(1, 1, 5);
            played->Time = time;
            game.State.SaveEvent(played);
        }
        game.State.SaveEvent(std::make_shared<GameActionEvent>(2, 2, 5));  // received, not played yet
        // The cursor stands right after the played events, so the last logged event counts as not
        // yet played and must not influence the hand-over's time.
        game.State.CurrentEventIndex = static_cast<int>(playedTimes.size());
        auto change = std::make_shared<PlayerChange>(2, proxy);
        change->LastPlayingPlayerLocalID = leaving;
        game.GetEventProvider()->SetCurrentProvidedEvent(change, EventProvider::EStatus::ToSave);
        SaveEventState save;
        save.Begin(&game);
        return change->Time;
    };
    const std::int64_t here = handOver({100, 300, 200}, 1, 1);
    // Same played times in another order and another proxy, yet the same result: neither may enter
    // the time, or each table would record its own hand-over. Only the leaving seat changes it, as
    // the call with 3 shows.
    EXPECT_EQ(here, handOver({200, 100, 300}, 1, 2));
    EXPECT_GT(here, 300);
    EXPECT_NE(here, handOver({200, 100, 300}, 3, 2));
}

TEST(ReorderStateTest, TheHandOverGoesToTheEntryAfterTheCurrentPlayer)
{
    FlowStatesTestGame game({1, 2, 3});
    game.State.Base()->NextPlayers = std::vector<int>{3, 1, 2};
    game.UserAllowed = 1;
    ReorderState reorder;
    // With the order {3, 1, 2}, seat 3 is followed by 1, seat 2 is the last entry and wraps round
    // to 3, and seat 4, which is not in the list, also leads to the first entry.
    for (auto [current, expected] : std::vector<std::pair<int, int>>{{2, 3}, {4, 3}, {3, 1}}) {
        game.CurrentPlayer = current;
        reorder.Begin(&game);
        auto change = std::dynamic_pointer_cast<PlayerChange>(game.GetEventProvider()->CurrentEvent);
        ASSERT_TRUE(change);
        EXPECT_EQ(change->PlayerLocalID, expected);
        EXPECT_EQ(change->LastPlayingPlayerLocalID, current);
        EXPECT_EQ(change->ProxyPlayerLocalID, 1);
        EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::ToSave);
    }
}

TEST(SetPendingEventToHandleStateTest, TheUnhandledVariantSkipsEventsHandledSinceTheLoad)
{
    FlowStatesTestGame game;
    std::vector<std::shared_ptr<GameActionEvent>> events;
    // Three logged events with times of their own; the first two are then registered as handled,
    // so only the third is left to provide.
    for (int i = 0; i < 3; ++i) {
        events.push_back(std::make_shared<GameActionEvent>(1, 1, i));
        events.back()->Time = 100 + i;
        game.State.SaveEvent(events.back());
    }
    game.GetEventHistory()->RegisterHandledEvent(events[0], 1);
    game.GetEventHistory()->RegisterHandledEvent(events[1], 1);
    SetUnhandledPendingEventToHandleState pending;
    pending.Begin(&game);
    // The cursor moves past the two skipped events and the provided one, so it stands one behind
    // the event now being handled.
    EXPECT_EQ(game.State.CurrentEventIndex, 3);
    EXPECT_EQ(game.GetEventProvider()->CurrentEvent, events[2]);
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::ToHandle);
    // Now all three are handled. The cursor still runs to the end of the log, but no event is
    // provided and the provider stays as Reset left it.
    game.GetEventHistory()->RegisterHandledEvent(events[2], 1);
    game.State.CurrentEventIndex = 0;
    game.GetEventProvider()->Reset();
    pending.Begin(&game);
    EXPECT_EQ(game.State.CurrentEventIndex, 3);
    EXPECT_EQ(game.GetEventProvider()->CurrentEvent, nullptr);  // left as it was
}

TEST(BufferSimultaneousTurnEventStateTest, ThePlayersLaterEventReplacesTheEarlierAndIsSavedAsTheCurrentPlayers)
{
    FlowStatesTestGame game;
    BufferSimultaneousTurnEventState buffer;
    auto first = std::make_shared<DraftCardEvent>(2, 2);
    auto second = std::make_shared<DraftCardEvent>(2, 2);
    // Both events come from seat 2 with equal contents, so only the pointer comparison below can
    // tell that the later one replaced the earlier.
    for (const auto& event : {first, second}) {
        game.GetEventProvider()->SetCurrentProvidedEvent(event, EventProvider::EStatus::None);
        buffer.Begin(&game);
    }
    game.CurrentPlayer = 2;
    SetBufferedEventToSaveState toSave;
    toSave.Begin(&game);
    EXPECT_EQ(game.GetEventProvider()->CurrentEvent, second);
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::ToSave);
    SetProvidedEventStatusState status;
    status.m_StatusToSet = EventProvider::EStatus::ToHandle;
    status.Begin(&game);
    // The state adds its flag to the status and does not replace it, so the pending save is kept.
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus,
              EventProvider::EStatus::ToSave | EventProvider::EStatus::ToHandle);
}

TEST(ApplyStashedGameDataStateTest, TheTakeBackRestoresTheGameAndRewindsTheLog)
{
    FlowStatesTestGame game;
    auto played = std::make_shared<GameActionEvent>(1, 1, 5);
    played->ActionHasBeenHandled = true;
    game.State.SaveEvent(played);
    StashGameDataState stash;
    stash.Begin(&game);
    // Drawn after the stash was taken. The same number can be expected again later only because
    // applying the stash also puts the random generator back to its stashed state.
    const int draw = game.GetRandomGeneratorService()->SynchronizedRandom.Next(1000);
    GiveMoney(game, 1, 9);
    game.State.CurrentEventIndex = 1;
    int applied = 0;
    auto token = game.GameFlowEvents().StashedGameDataApplied.Subscribe([&](const auto&) { ++applied; });
    ApplyStashedGameDataState apply;
    apply.Begin(&game);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(game.State.CurrentEventIndex, 0);
    // The event object stays in the log, so its handled mark has to be cleared too, or the replay
    // would take it as already played.
    EXPECT_FALSE(played->ActionHasBeenHandled);
    ASSERT_TRUE(game.ForcedData);
    EXPECT_EQ(game.ForcedData->GetPlayerBoardData(1)->ResourceBank->MegaCredits()->Quantity(), 0);
    EXPECT_EQ(game.GetRandomGeneratorService()->SynchronizedRandom.Next(1000), draw);
    EXPECT_EQ(game.Seat(1).ReplayPopups, 0);  // only the next event is replayed
    apply.Begin(&game);                       // no stash: nothing
    EXPECT_EQ(applied, 1);
    game.GameFlowEvents().StashedGameDataApplied.Unsubscribe(token);
}

TEST(ApplyStashedGameDataStateTest, TheReplayPopupIsShownOnlyOfflineInMultiplayerAfterSeveralEvents)
{
    // Only the first row is offline, multiplayer and more than one event past the stash. Each
    // other row breaks exactly one of these conditions and must show no pop-up.
    for (auto [online, solo, cursor, expected] : std::vector<std::tuple<bool, bool, int, int>>{
             {false, false, 3, 1}, {false, false, 1, 0}, {true, false, 3, 0}, {false, true, 3, 0}}) {
        FlowStatesTestGame game;
        game.Online = online;
        if (solo) game.VariantType = EGameVariant::SoloMode;
        // Stash and apply are separate temporary objects, so the stashed data has to live outside
        // the states.
        StashGameDataState().Begin(&game);
        game.State.CurrentEventIndex = cursor;
        ApplyStashedGameDataState().Begin(&game);
        EXPECT_EQ(game.Seat(1).ReplayPopups, expected) << online << solo << cursor;
    }
}

}  // namespace
