/*
 * Checks the states that ask a seat for input and the conditions that recognise a finished answer.
 * A request puts a default event into the event provider with status ToInput, asks the seat, and
 * on leaving registers the completed event in the history and announces it. The provider's current
 * event and status are shared by request, condition and answering seat, so the tests play the seat
 * by editing that event. Other tests call the rule functions directly on a history they build:
 * remaining actions, next seat, sub-action hand-overs, needed oceans.
 */
#include <gtest/gtest.h>

#include "flow/RequestStates.h"
#include "flow/StateTransitions.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_TagDataBank.h"
#include "tests/flow/FlowStatesTestGame.h"

namespace {

// A player-request machine around one request, left by a transition on the request's input-done condition.
template <typename TRequest, typename TDone>
struct RequestGraph {
    std::shared_ptr<CurrentPlayerRequestState> Machine = std::make_shared<CurrentPlayerRequestState>();
    std::shared_ptr<TRequest> Request = std::make_shared<TRequest>();
    std::shared_ptr<SimpleState> After = std::make_shared<SimpleState>();
    RequestGraph()
    {
        // Request comes first and is therefore the state entered at Begin; After merely marks that
        // the request has been left.
        Machine->States = {Request, After};
        auto leave = std::make_shared<SimpleStateTransition>();
        leave->AllowedPreviousStates = {Request};
        leave->Conditions = {std::make_shared<TDone>()};
        leave->m_NextState = After;
        Machine->Transitions = {leave};
    }
};

// The seat acts for itself, so it is given as both player and proxy. Type 1 ends a turn: with
// turnEnd 0 the next-seat test counts it as a pass, with 1 as an ordinary end of turn.
std::shared_ptr<GameActionEvent> Action(int player, int type, int turnEnd = 0)
{
    auto event = std::make_shared<GameActionEvent>(player, player, type);
    event->TurnEndType = turnEnd;
    return event;
}

// Builds a hand-over from seat last to seat next. Sub-action hand-overs are marked, because the
// counting of turns skips them.
std::shared_ptr<PlayerChange> Change(int next, int last, bool sub = false)
{
    auto change = std::make_shared<PlayerChange>(next, 1);
    change->LastPlayingPlayerLocalID = last;
    change->SubAction = sub;
    return change;
}

TEST(RequestInputStateTest, TheRequestCycleAsksTheSeatWaitsForTheAnswerAndRegistersTheCompletedEvent)
{
    FlowStatesTestGame game;
    game.CurrentPlayer = 2;
    game.MyPlayer = 2;
    game.DataSet->MaxNbActionPerTurn = 2;
    RequestGraph<RequestGameActionEventState, GameActionEventInputDoneCondition> graph;
    std::vector<int> requested, sent;
    // The handlers refer to local vectors that are destroyed before the game, which is why the
    // tokens are kept and unsubscribed at the end.
    auto requestedToken = game.GameFlowEvents().InputRequested<GameActionEvent>().Subscribe(
        [&](const InputRequestedArgs& args) { requested.push_back(args.PlayerID); });
    auto sentToken = game.GameFlowEvents().PlayerInputSent<GameActionEvent>().Subscribe(
        [&](const std::shared_ptr<GameActionEvent>& event) { sent.push_back(event->PlayerLocalID); });

    // Starts as true, so that the reset done by the request can be seen.
    game.GetOnlineSynchronization()->IsActionSynchronized = true;
    graph.Machine->Begin(&game);
    EventProvider& provider = *game.GetEventProvider();
    auto event = std::dynamic_pointer_cast<GameActionEvent>(provider.CurrentEvent);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->PlayerLocalID, 2);
    EXPECT_EQ(event->ProxyPlayerLocalID, 2);
    // The default event is incomplete, with -1 as the unset value, so the request stays open until
    // the seat has filled it in.
    EXPECT_EQ(event->ActionType, -1);
    EXPECT_EQ(event->TargetChildActionID, -1);
    EXPECT_EQ(provider.CurrentStatus, EventProvider::EStatus::ToInput);
    EXPECT_FALSE(game.GetOnlineSynchronization()->IsActionSynchronized);
    EXPECT_EQ(game.GetRequestedPlayerToPlay()->PlayerID, 2);
    EXPECT_EQ(game.Seat(2).Calls, std::vector<std::string>{"SelectAction 2"});
    // Nothing has been played yet, so the seat is offered the full 2 actions of
    // MaxNbActionPerTurn.
    EXPECT_EQ(game.Seat(2).NbActions, 2);
    EXPECT_EQ(requested, std::vector<int>{2});

    graph.Machine->Update();  // no answer yet
    EXPECT_EQ(graph.Machine->GetCurrentState(), graph.Request.get());
    event->ActionType = 5;
    // Adds ToSave with | and thereby keeps ToInput. The request needs ToInput when it ends, or it
    // treats the event as abandoned.
    provider.CurrentStatus = provider.CurrentStatus | EventProvider::EStatus::ToSave;
    graph.Machine->Update();
    EXPECT_EQ(graph.Machine->GetCurrentState(), graph.After.get());
    // Completion takes ToInput away and leaves ToSave standing.
    EXPECT_EQ(provider.CurrentStatus, EventProvider::EStatus::ToSave);
    EXPECT_EQ(sent, std::vector<int>{2});
    ASSERT_EQ(game.GetEventHistory()->History().size(), 1u);
    EXPECT_TRUE(game.GetEventHistory()->History()[0].HasStatus(EventHistory::EStatus::Requested));
    graph.Machine->End();
    // Ending the machine gives up the requested seat.
    EXPECT_EQ(game.GetRequestedPlayerToPlay()->PlayerID, -1);

    game.GameFlowEvents().InputRequested<GameActionEvent>().Unsubscribe(requestedToken);
    game.GameFlowEvents().PlayerInputSent<GameActionEvent>().Unsubscribe(sentToken);
}

TEST(RequestInputStateTest, AnAbandonedRequestRegistersNothing)
{
    FlowStatesTestGame game;
    RequestGraph<RequestGameActionEventState, GameActionEventInputDoneCondition> graph;
    int sent = 0;
    auto token = game.GameFlowEvents().PlayerInputSent<GameActionEvent>().Subscribe([&](const auto&) { ++sent; });
    graph.Machine->Begin(&game);
    // Another kind of event replaced the request's.
    game.GetEventProvider()->SetCurrentProvidedEvent(Change(2, 1), EventProvider::EStatus::ToInput);
    // The request finds a PlayerChange where it left its GameActionEvent, so it must not complete
    // an event that is not its own.
    graph.Machine->End();
    // The request's event lost ToInput.
    graph.Machine->Begin(&game);
    // Here the event is still the request's own, but without ToInput it no longer counts as an
    // answer to it.
    game.GetEventProvider()->CurrentStatus = EventProvider::EStatus::ToHandle;
    graph.Machine->End();
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(game.GetEventHistory()->History().empty());
    game.GameFlowEvents().PlayerInputSent<GameActionEvent>().Unsubscribe(token);
}

TEST(RequestInputStateTest, ACompleteDefaultEventLeavesInTheStepThatEnteredTheRequest)
{
    FlowStatesTestGame game;
    auto root = std::make_shared<QV_StateMachine>();
    // A plain state in front, so the request is entered by a transition during Update and not by
    // Begin.
    auto wait = std::make_shared<SimpleState>();
    RequestGraph<RequestPlayerChangeState, PlayerChangeInputDoneCondition> graph;
    root->States = {wait, graph.Machine};
    // Has no conditions and is taken in the first step.
    auto enter = std::make_shared<SimpleStateTransition>();
    enter->AllowedPreviousStates = {wait};
    enter->m_NextState = graph.Machine;
    root->Transitions = {enter};
    root->Begin(&game);
    root->Update();
    // A single update went from wait through the request to After: the default change from seat 1
    // to seat 2 is complete by itself, and the inner machine is stepped right after it is entered.
    EXPECT_EQ(graph.Machine->GetCurrentState(), graph.After.get());
    auto change = std::dynamic_pointer_cast<PlayerChange>(game.GetEventProvider()->CurrentEvent);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->PlayerLocalID, 2);
    EXPECT_EQ(change->LastPlayingPlayerLocalID, 1);
    root->End();
}

TEST(RequestInputStateTest, InputDoneConditionsTestTheirOwnFieldsAndTheSeats)
{
    FlowStatesTestGame game;
    EventProvider& provider = *game.GetEventProvider();
    // Status None keeps the provider's flags out of the result, so the event's fields alone
    // decide. Each call runs a full Begin and End, which allows one condition to be reused.
    auto check = [&](USerializableCondition& condition, std::shared_ptr<IEvent> event) {
        provider.SetCurrentProvidedEvent(std::move(event), EventProvider::EStatus::None);
        condition.Begin(&game);
        const bool result = condition.IsSatisfied();
        condition.End();
        return result;
    };
    GameActionEventInputDoneCondition action;
    // -1 means no action chosen, while 0 is a valid type.
    EXPECT_FALSE(check(action, Action(1, -1)));
    EXPECT_TRUE(check(action, Action(1, 0)));
    EXPECT_FALSE(check(action, Action(-1, 0)));  // the base test fails for seat -1
    EXPECT_FALSE(check(action, Change(2, 1)));   // another kind
    GiveRedereEffectInputDoneCondition redere;
    // The same event is completed in place: its type alone is not enough, the child action has to
    // be chosen as well.
    auto pick = Action(1, 0);
    EXPECT_FALSE(check(redere, pick));
    pick->TargetChildActionID = 1;
    EXPECT_TRUE(check(redere, pick));
    PlayerChangeInputDoneCondition change;
    EXPECT_TRUE(check(change, Change(2, 1)));
    // A bare change lacks the last playing seat, which the Change helper fills in.
    EXPECT_FALSE(check(change, std::make_shared<PlayerChange>(2, 1)));
    SelectResearchCardsEventInputDoneCondition research;
    auto selection = std::make_shared<SelectResearchCardsEvent>(1, 1);
    EXPECT_FALSE(check(research, selection));
    selection->SelectedCards.emplace();  // an empty selection completes the request
    EXPECT_TRUE(check(research, selection));
    StartingCardEventInputDoneCondition starting;
    auto card = std::make_shared<StartingCardEvent>(1, 1);
    // The cards alone do not finish a starting card; the corporation is required too.
    card->SelectedCards.emplace();
    EXPECT_FALSE(check(starting, card));
    card->Corporation = 3;
    EXPECT_TRUE(check(starting, card));
    FinalPlantConversionEventInputDoneCondition plants;
    auto conversion = std::make_shared<FinalPlantConversionEvent>(1, 1);
    EXPECT_FALSE(check(plants, conversion));
    // As with the cards, an empty list is an answer and a missing one is not.
    conversion->GreeneryTilePositions.emplace();
    EXPECT_TRUE(check(plants, conversion));
    DroviaSolarPhaseInputDoneCondition solar;
    auto phase = std::make_shared<SolarPhaseEvent>(1, 1);
    EXPECT_FALSE(check(solar, phase));
    phase->SelectedGlobalParameter = 2;
    // The chosen parameter would be enough without an ocean; with one, the tile has to be named
    // too.
    phase->OceanInputNeeded = true;
    EXPECT_FALSE(check(solar, phase));
    phase->TileID = 4;
    EXPECT_TRUE(check(solar, phase));
}

TEST(RequestGameActionEventStateTest, RemainingActionsCountFromTheGenerationsHistory)
{
    FlowStatesTestGame game;
    game.DataSet->MaxNbActionPerTurn = 2;
    RequestGameActionEventState request;
    request.Begin(&game);
    EventHistory& history = *game.GetEventHistory();
    // Emptied after Begin, so the counts below depend on nothing but the events registered here.
    history.Reset();
    EXPECT_EQ(request.GetRemainingActionsCount(1), 2);  // no history for the generation
    history.RegisterRequestedEvent(Change(1, 2), 1);
    EXPECT_EQ(request.GetRemainingActionsCount(1), 2);  // nothing since the turn began
    history.RegisterRequestedEvent(Action(1, 5), 1);
    history.RegisterRequestedEvent(Change(2, 1, true), 1);  // sub-action hand-overs are skipped
    history.RegisterRequestedEvent(Action(2, 5), 1);        // other seats too
    // 2 allowed minus the one action of seat 1 leaves 1; the hand-over and the action of seat 2 in
    // between change nothing.
    EXPECT_EQ(request.GetRemainingActionsCount(1), 1);
    history.RegisterRequestedEvent(Action(1, 1), 1);
    // An end of turn gives 0 directly, although counting alone would also have used up both
    // actions.
    EXPECT_EQ(request.GetRemainingActionsCount(1), 0);  // its turn ended
    RequestOndrelActionEventState ondrel;
    ondrel.Begin(&game);
    // The newest event belongs to seat 1, so the walk for seat 2 stops there without counting
    // anything: 2 - 0 = 2.
    EXPECT_EQ(ondrel.GetRemainingActionsCount(2), 2);  // the walk stops at another seat's event
    // In the solo game the turn-ending event still in the history no longer matters, and both
    // request kinds offer the full 2.
    game.VariantType = EGameVariant::SoloMode;
    EXPECT_EQ(ondrel.GetRemainingActionsCount(1), 2);
    EXPECT_EQ(request.GetRemainingActionsCount(1), 2);
    ondrel.End();
    request.End();
}

TEST(RequestGameActionEventStateTest, ASubActionAskedOfAnotherSeatIsPlayedByThatSeat)
{
    FlowStatesTestGame game;
    game.DataSet->MaxNbActionPerTurn = 2;
    // The seat comes from the enclosing choice, which the hand-over below confirms.
    game.GetRequestedPlayerToPlay()->PlayerID = 2;
    auto ask = Change(2, 1, true);
    ask->ActionType = 45;
    game.GetEventHistory()->RegisterRequestedEvent(ask, 1);
    RequestGameActionEventState request;
    request.Begin(&game);
    // A sub-action is not taken from the seat's own turn, so it gets -1 instead of a count up to
    // 2.
    EXPECT_EQ(game.Seat(2).NbActions, -1);
    EXPECT_EQ(game.Seat(2).Calls, std::vector<std::string>{"SelectAction 2"});
    request.End();
}

TEST(RequestActionPlayerChangeStateTest, NextSeatSkipsThePassedAndTheLastPassNamesTheOpener)
{
    FlowStatesTestGame game({1, 2, 3});
    // Lets the test set the phase by hand, as no phase machine is running.
    game.PhaseOverride = true;
    game.Phase = EPhase::Action;
    game.Order = {2, 3, 1};
    RequestActionPlayerChangeState request;
    request.Begin(&game);
    EventHistory& history = *game.GetEventHistory();
    // Nobody has passed yet, so the search starting after seat 1 returns seat 2.
    EXPECT_EQ(request.GetNextPlayerLocalID({1, 2, 3}, 1), 2);
    history.RegisterRequestedEvent(Action(2, 1, 0), 1);
    history.RegisterRequestedEvent(Action(3, 1, 1), 1);  // an end of turn is no pass
    // Seat 2 has passed and is skipped. Seat 3 ended its turn with turnEnd 1 and stays in play.
    EXPECT_EQ(request.GetNextPlayerLocalID({1, 2, 3}, 1), 3);
    history.RegisterRequestedEvent(Action(3, 1, 0), 1);
    // With 2 and 3 out, the search comes round to seat 1 itself.
    EXPECT_EQ(request.GetNextPlayerLocalID({1, 2, 3}, 1), 1);
    EXPECT_EQ(request.GetNextPlayerLocalID({1, 2, 3}, 4), 1);  // absent previous player: from the first entry
    history.RegisterRequestedEvent(Action(1, 1, 0), 1);
    // The current order is {2, 3, 1}. It moves on by one for the next generation, which makes seat
    // 3 the opener.
    EXPECT_EQ(request.GetNextPlayerLocalID({1, 2, 3}, 1), 3);  // all passed: the next generation's opener
    game.DroviaSolar = true;
    // With the solar step enabled the current first seat, 2, still has a choice to make before the
    // generation changes.
    EXPECT_EQ(request.GetNextPlayerLocalID({1, 2, 3}, 1), 2);  // the solar phase's chooser
    game.Phase = EPhase::Solar;
    // Once the solar phase is running, the next change leads to the new opener again.
    EXPECT_EQ(request.GetNextPlayerLocalID({1, 2, 3}, 1), 3);
    request.End();
}

TEST(RequestPlayerChangeSubActionStateTest, OnlyTheOwnersOfThreeTilesAreAskedAfterATrade)
{
    FlowStatesTestGame game({1, 2, 3});
    game.Data->HestrelsTiles =
        std::make_unique<QV_HestrelsTilesGameData>(std::vector<const QV_HestrelsTileData*>{}, game.DataSet.get());
    // Harvek gets hestrels of seats 1 and 3, Velmorin one of seat 2, so each tile has an owner who
    // could be asked.
    game.Data->HestrelsTiles->Add(std::make_unique<QV_HestrelsTile>(EHestrelType::Harvek, 1));
    game.Data->HestrelsTiles->Add(std::make_unique<QV_HestrelsTile>(EHestrelType::Velmorin, 1));
    (*game.Data->HestrelsTiles)[EHestrelType::Harvek]->BuildHestrel(1);
    (*game.Data->HestrelsTiles)[EHestrelType::Harvek]->BuildHestrel(3);
    (*game.Data->HestrelsTiles)[EHestrelType::Velmorin]->BuildHestrel(2);
    game.UserAllowed = 1;
    RequestPlayerChangeSubActionState request;
    request.InitializeData(&game);
    // Starts a new history holding just seat 1's action of type 45 with the chosen tile, then
    // returns the hand-over the state proposes, or null when there is nobody to ask.
    auto trade = [&](int tile) {
        game.GetEventHistory()->Reset();
        auto event = Action(1, 45);
        event->ChosenCards = std::vector<int>{tile};
        game.GetEventHistory()->RegisterRequestedEvent(event, 1);
        return request.GetDefaultInput(1, 1);
    };
    auto change = trade(static_cast<int>(EHestrelType::Harvek));
    ASSERT_TRUE(change);
    // Seats 1 and 3 own Harvek. Seat 1 made the trade and is left out, so seat 3 is next and the
    // sole entry of NextPlayers.
    EXPECT_EQ(change->PlayerLocalID, 3);
    EXPECT_TRUE(change->SubAction);
    EXPECT_EQ(change->IntData, static_cast<int>(EHestrelType::Harvek));
    EXPECT_EQ(*change->NextPlayers, std::vector<int>{3});
    // Seat 2 owns a hestrel there, but this tile does not lead to a question, so there is no
    // hand-over.
    EXPECT_FALSE(trade(static_cast<int>(EHestrelType::Velmorin)));
    // The series goes on from the newest sub-action hand-over, back to its proxy when nobody is left.
    game.GetEventHistory()->RegisterRequestedEvent(change, 1);
    game.CurrentPlayer = 3;
    auto back = request.GetDefaultInput(3, 1);
    ASSERT_TRUE(back);
    // NextPlayers held seat 3 alone, so after its turn the play returns to seat 1 and no list is
    // carried on.
    EXPECT_EQ(back->PlayerLocalID, 1);
    EXPECT_FALSE(back->NextPlayers.has_value());
}

TEST(RequestDroviaSolarPhaseInputStateTest, AnOceanIsNeededExactlyWhenTheRaiseReachesTheOceanBonus)
{
    using R = RequestDroviaSolarPhaseInputState;
    // Names for the parameter numbers. The calls below pass the parameter, the temperature, the
    // oxygen and whether an ocean can still be placed.
    const int temperature = 0, oxygen = 1, ocean = 2, drovia = 3;
    EXPECT_TRUE(R::IsOceanNeeded(ocean, -30, 0, true));
    // A raise from -2 reaches the bonus. The next line has the same values without an ocean to
    // place and needs none.
    EXPECT_TRUE(R::IsOceanNeeded(temperature, -2, 0, true));
    EXPECT_FALSE(R::IsOceanNeeded(temperature, -2, 0, false));
    // Raising oxygen from 7 also raises the temperature, here from -2 onto its bonus. From 8 that
    // side effect is gone, and from temperature 0 the bonus is already behind.
    EXPECT_TRUE(R::IsOceanNeeded(oxygen, -2, 7, true));
    EXPECT_FALSE(R::IsOceanNeeded(oxygen, -2, 8, true));
    EXPECT_FALSE(R::IsOceanNeeded(oxygen, 0, 7, true));
    // Neither temperature nor oxygen moves with this parameter, so being one step short of both
    // thresholds does not matter.
    EXPECT_FALSE(R::IsOceanNeeded(drovia, -2, 7, true));
}

TEST(RequestDroviaSolarPhaseInputStateTest, TheGenerationsFirstSeatChoosesAndTheAIPicksAFreeOceanSlot)
{
    FlowStatesTestGame game({1, 2});
    // Puts seat 2 first, which makes it the chooser although seat 1 has the lower number.
    game.Order = {2, 1};
    game.Seat(2).Me = false;
    // Choice 2 is the ocean parameter, so a tile has to be picked as well.
    game.Seat(2).SolarChoice = 2;
    RequestGraph<RequestDroviaSolarPhaseInputState, DroviaSolarPhaseInputDoneCondition> graph;
    graph.Machine->Begin(&game);
    auto event = std::dynamic_pointer_cast<SolarPhaseEvent>(game.GetEventProvider()->CurrentEvent);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->PlayerLocalID, 2);
    EXPECT_EQ(event->SelectedGlobalParameter, 2);
    EXPECT_TRUE(event->OceanInputNeeded);
    EXPECT_TRUE(event->TileID == 1 || event->TileID == 2);  // the small board's free ocean slots
    // The event was completed during Begin, so the first update already leaves the request.
    graph.Machine->Update();
    EXPECT_EQ(graph.Machine->GetCurrentState(), graph.After.get());
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::ToSave);
    graph.Machine->End();

    // A local human picks the slot through the ocean placement.
    game.Order = {1, 2};
    // Switches seat 1 from the computer's choice to asking a person; the request is begun again
    // with the order changed to match.
    game.Seat(1).Kind = EFlowAgentKind::Human;
    game.Seat(1).SolarChoice = 2;
    graph.Machine->Begin(&game);
    event = std::dynamic_pointer_cast<SolarPhaseEvent>(game.GetEventProvider()->CurrentEvent);
    // Slot 5 is not among the free slots 1 and 2 the computer picks from, so it must come from the
    // placement answer.
    EXPECT_EQ(event->TileID, 5);
    EXPECT_EQ(game.Journal.back(), "ask ocean 1");
    graph.Machine->End();
}

TEST(RequestGiveRedereEffectInputStateTest, TheRewardIsDecidedWithoutAskingWhenThereIsNothingToChoose)
{
    FlowStatesTestGame game;
    game.CurrentPlayer = 2;
    game.GetRequestedPlayerToPlay()->PlayerID = 1;  // the enclosing states' choice is not used
    RequestGiveRedereEffectInputState request;
    int sent = 0;
    // Counts completions; the counter is expected to stay at 0 through both runs.
    auto token = game.GameFlowEvents().PlayerInputSent<GameActionEvent>().Subscribe([&](const auto&) { ++sent; });
    // The reward is settled inside Begin: no update and no answer from the seat is needed.
    request.Begin(&game);
    auto event = std::dynamic_pointer_cast<GameActionEvent>(game.GetEventProvider()->CurrentEvent);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->PlayerLocalID, 2);
    EXPECT_EQ(event->TargetChildActionID, 2);  // no Microbe tags
    EXPECT_EQ(game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::ToSave);
    request.End();
    // The two tags are added between the runs, so the second Begin decides anew and moves from
    // child action 2 to 1.
    game.Board(2).TagBank->IncreaseTagQuantity(ETagType::Microbe, 2);
    request.Begin(&game);
    event = std::dynamic_pointer_cast<GameActionEvent>(game.GetEventProvider()->CurrentEvent);
    EXPECT_EQ(event->TargetChildActionID, 1);  // the corporation holds no microbes: credits
    request.End();
    EXPECT_EQ(sent, 0);  // ToSave replaced ToInput: no completion
    game.GameFlowEvents().PlayerInputSent<GameActionEvent>().Unsubscribe(token);
}

TEST(RequestDraftCardEventStateTest, ASeatThatChangesHandsIsAskedAgain)
{
    FlowStatesTestGame game;
    // The board takes over ownership of the list; the request reads the offered cards from it.
    game.Board(1).SetAvailableCards(std::make_unique<std::vector<int>>(std::vector<int>{1, 2, 3}));
    game.GetRequestedPlayerToPlay()->PlayerID = 1;
    RequestDraftCardEventState request;
    request.m_CardCountToSelect = 2;
    request.Begin(&game);
    auto event = std::dynamic_pointer_cast<DraftCardEvent>(game.GetEventProvider()->CurrentEvent);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->AvailableCards->Values(), (std::vector<int>{1, 2, 3}));
    // The seat is still of the same kind, so an update does not repeat the question.
    request.Update();
    EXPECT_EQ(game.Seat(1).Calls.size(), 1u);
    // From now on a different kind of agent answers for the seat and has not seen the question, so
    // the next update asks it again with the same count of 2.
    game.Seat(1).Kind = EFlowAgentKind::Human;
    request.Update();
    EXPECT_EQ(game.Seat(1).Calls, (std::vector<std::string>{"SelectDraftCard 2", "SelectDraftCard 2"}));
    request.End();
}

TEST(RequestStartingCardEventStateTest, TheInnerRequestsAnswersMergeIntoTheStartingCard)
{
    FlowStatesTestGame game;
    game.Board(1).SetAvailableCorporations(
        std::make_unique<std::vector<ECorporationType>>(std::vector<ECorporationType>{ECorporationType::Ferazil}));
    // The inner requests ask the parts; the last part's input-done condition leaves the starting card request.
    auto starting = std::make_shared<RequestStartingCardEventState>();
    auto corporation = std::make_shared<RequestStartingCorporationEventState>();
    auto research = std::make_shared<RequestSelectResearchCardsEventState>();
    // The starting card request is itself a machine: its two inner requests ask for the
    // corporation first and then for the cards.
    starting->States = {corporation, research};
    auto t1 = std::make_shared<SimpleStateTransition>();
    t1->AllowedPreviousStates = {corporation};
    t1->Conditions = {std::make_shared<StartingCorporationEventInputDoneCondition>()};
    t1->m_NextState = research;
    starting->Transitions = {t1};
    RequestGraph<RequestStartingCardEventState, SelectResearchCardsEventInputDoneCondition> outer;
    // RequestGraph made a plain request of its own. It is swapped here for the one with inner
    // states, and the transition has to be pointed at it too, or it would not leave that state.
    outer.Machine->States = {starting, outer.After};
    std::dynamic_pointer_cast<SimpleStateTransition>(outer.Machine->Transitions[0])->AllowedPreviousStates = {starting};
    int sent = 0;
    auto token = game.GameFlowEvents().PlayerInputSent<StartingCardEvent>().Subscribe([&](const auto&) { ++sent; });

    EventProvider& provider = *game.GetEventProvider();
    // The seat answers from within the request call by filling in the current event. The start of
    // the call text tells which part is being asked for.
    game.Seat(1).OnRequest = [&](const std::string& call) {
        if (call.rfind("SelectCorporation", 0) == 0)
            std::dynamic_pointer_cast<StartingCorporationEvent>(provider.CurrentEvent)->Corporation = 3;
        if (call.rfind("SelectCardsToPurchase", 0) == 0)
            std::dynamic_pointer_cast<SelectResearchCardsEvent>(provider.CurrentEvent)->SelectedCards =
                std::vector<int>{4, 5};
    };
    outer.Machine->Begin(&game);
    // The inner request began after the outer one, so its event is the current one.
    EXPECT_TRUE(std::dynamic_pointer_cast<StartingCorporationEvent>(provider.CurrentEvent));
    outer.Machine->Update();  // corporation -> research
    // A finished part is not a finished starting card, so nothing has been announced yet.
    EXPECT_EQ(sent, 0);
    outer.Machine->Update();  // the starting card completes as its state ends
    EXPECT_EQ(sent, 1);
    // On leaving, the outer event takes the place of the inner ones in the provider and carries
    // both answers.
    auto merged = std::dynamic_pointer_cast<StartingCardEvent>(provider.CurrentEvent);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->Corporation, 3);
    EXPECT_EQ(*merged->SelectedCards, (std::vector<int>{4, 5}));
    EXPECT_EQ(provider.CurrentStatus, EventProvider::EStatus::None);
    outer.Machine->End();
    game.GameFlowEvents().PlayerInputSent<StartingCardEvent>().Unsubscribe(token);
}

}  // namespace
