/*
 * Each test puts a fake game into a known state, runs one condition through Begin, IsSatisfied and
 * End, and compares the answer, often changing a single input and asking again to show which input
 * decides. The game comes either as FlowTestGame or as FlowLiveGame, which adds live data and
 * player boards. Some conditions read the game's settings and boards, others the event currently
 * offered by the event provider, and others the events registered in the history per generation.
 * Where a condition stores something at Begin, or is begun on null, the test calls the three steps
 * by hand instead of through Check.
 */
#include <gtest/gtest.h>

#include "flow/FlowConditions.h"
#include "flow/PhaseEndConditions.h"
#include "model/EventHistory.h"
#include "model/GameEvents.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "tests/flow/FlowTestGraph.h"
#include "tests/flow/FlowTestLiveGame.h"

namespace {

// Takes an instance so that a test can set the condition's fields first. End runs before the
// result is returned, so the same object can go through the cycle again, as the solar step test
// does.
template <typename C>
bool Check(FlowTestGame& game, C& condition)
{
    condition.Begin(&game);
    bool result = condition.IsSatisfied();
    condition.End();
    return result;
}
// For conditions that need no configuration: each call starts from a fresh instance, so nothing
// carries over between two checks in one test.
template <typename C>
bool Check(FlowTestGame& game)
{
    C condition;
    return Check(game, condition);
}

void SetToMax(QV_GlobalParameterGameData& parameter) { parameter.Value = parameter.MaxValue; }

TEST(FlowConditionsTest, CanIncreaseGlobalParameterCountsTheSecondPlanetOnlyWhenItIsUsed)
{
    FlowLiveGame live;
    EXPECT_TRUE(Check<CanIncreaseGlobalParameter>(live.game));
    SetToMax(*live.data->OceanLevel);
    SetToMax(*live.data->OxygenLevel);
    SetToMax(*live.data->TemperatureLevel);
    EXPECT_FALSE(Check<CanIncreaseGlobalParameter>(live.game));
    // With the three shared parameters at their maximum the answer was false; this flag alone
    // brings the Drovia scale into the count, and that scale still has room.
    live.game.Drovia = true;
    EXPECT_TRUE(Check<CanIncreaseGlobalParameter>(live.game));
    SetToMax(*live.data->DroviaScaleLevel);
    EXPECT_FALSE(Check<CanIncreaseGlobalParameter>(live.game));
}

TEST(FlowConditionsTest, LastTurnIsTheSoloLimitOrAFullyTerraformedPlanetWithoutTheSecondPlanet)
{
    struct Case {
        EGameVariant variant;
        bool ondrel;
        int generation;
        bool terraformed;
        bool expected;
    };
    // The solo limit is generation 14, or 12 with the Ondrel phase. A terraformed planet does not
    // end a solo game early (13 and 11 stay false), while in the base game it is the only thing
    // that counts: generation 40 is not last without it, generation 2 is last with it.
    for (const Case& c : std::vector<Case>{
             {EGameVariant::SoloMode, false, 13, true, false},
             {EGameVariant::SoloMode, false, 14, false, true},
             {EGameVariant::SoloMode, true, 12, false, true},
             {EGameVariant::SoloMode, true, 11, true, false},
             {EGameVariant::BaseGame, false, 40, false, false},
             {EGameVariant::BaseGame, false, 2, true, true},
         }) {
        // Built anew for each row, because parameters raised to their maximum by one row would
        // otherwise leak into the next.
        FlowLiveGame live;
        live.game.Variant = c.variant;
        live.game.OndrelPhase = c.ondrel;
        live.game.Drovia = true;  // the second planet's scale stays at its start either way
        live.data->GenerationLevel = c.generation;
        if (c.terraformed) {
            SetToMax(*live.data->OceanLevel);
            SetToMax(*live.data->OxygenLevel);
            SetToMax(*live.data->TemperatureLevel);
        }
        LastTurnCondition last;
        EXPECT_EQ(Check(live.game, last), c.expected) << int(c.variant) << " " << c.generation;
    }
}

TEST(FlowConditionsTest, PlayingAfterRedereFollowsTheGenerationOrder)
{
    FlowLiveGame live({1, 2, 3});
    // Seat numbers and turn order differ on purpose here. Seat 1 acts last, so a comparison by
    // seat number would give the wrong answer for it.
    live.game.Order = {2, 3, 1};
    live.Board(3).SetCorporationType(ECorporationType::Redere);
    // Redere sits at seat 3, the middle of the order 2, 3, 1. Seat 2 acts before it and gets
    // false; the Redere seat itself already counts as "after", and so does seat 1.
    for (auto [player, expected] : std::vector<std::pair<int, bool>>{{2, false}, {3, true}, {1, true}}) {
        live.game.CurrentPlayer = player;
        EXPECT_EQ(Check<IsPlayingAfterRedere>(live.game), expected) << player;
    }
    EXPECT_TRUE(Check<IsRedereUsedCondition>(live.game));
    // Once no seat holds Redere, both conditions turn false even though the current player is
    // still seat 1, which was true a moment ago.
    live.Board(3).SetCorporationType(ECorporationType::Ferazil);
    EXPECT_FALSE(Check<IsPlayingAfterRedere>(live.game));
    EXPECT_FALSE(Check<IsRedereUsedCondition>(live.game));
}

TEST(FlowConditionsTest, SettingsAndTableConditions)
{
    FlowLiveGame live({1, 2, 3});
    live.game.Order = {2, 3, 1};
    // Seat 1 closes the order 2, 3, 1, so it is the last player although its number is the lowest.
    live.game.CurrentPlayer = 1;
    EXPECT_TRUE(Check<IsLastPlayerCondition>(live.game));
    EXPECT_TRUE(Check<ReorderAfterSolarPhaseCondition>(live.game));
    live.game.CurrentPlayer = 2;
    EXPECT_FALSE(Check<IsLastPlayerCondition>(live.game));

    CheckGameVariant variant;
    variant.m_VariantToCheck = EGameVariant::Any;
    EXPECT_FALSE(Check(live.game, variant));  // Any matches no variant
    variant.m_VariantToCheck = EGameVariant::BaseGame;
    EXPECT_TRUE(Check(live.game, variant));

    // The world government is the first seat at the machine's start.
    IsWorldGovernement government;
    // Begun by hand and left open, since the checks below change the game between Begin and End.
    government.Begin(&live.game);
    EXPECT_EQ(government.WorldGovernmentPlayer(), 2);
    EXPECT_TRUE(government.IsSatisfied());
    // Unlike the seat, the permission to play is read again at each IsSatisfied call, so clearing
    // it takes effect without a new Begin.
    live.game.AllowedToPlay = false;
    EXPECT_FALSE(government.IsSatisfied());
    live.game.Order = {3, 1, 2};
    live.game.AllowedToPlay = true;
    EXPECT_TRUE(government.IsSatisfied());  // taken at Begin
    government.End();
    // End drops the stored seat, and -1 stands for no seat.
    EXPECT_EQ(government.WorldGovernmentPlayer(), -1);

    // Research needs four cards per seat in deck and discard pile.
    live.data->ActionCardsDeck.clear();
    live.data->DiscardedCards.clear();
    // Three seats need 3 x 4 = 12 cards. Eleven in the discard pile fall one short, and the
    // twelfth goes into the deck to prove that both piles are added together.
    for (int i = 0; i < 11; ++i) live.data->DiscardedCards.push_back(i + 1);
    EXPECT_FALSE(Check<HasEnoughCardsToResearch>(live.game));
    live.data->ActionCardsDeck.push_back(12);
    EXPECT_TRUE(Check<HasEnoughCardsToResearch>(live.game));

    // No game at all: false, except the pending-event test.
    FlowTestGame none;
    IsDraft draft;
    draft.Begin(nullptr);
    EXPECT_FALSE(draft.IsSatisfied());
    HasPendingEventCondition pending;
    pending.Begin(nullptr);
    EXPECT_TRUE(pending.IsSatisfied());
    EXPECT_FALSE(Check<HasPendingEventCondition>(none));  // an empty log has nothing pending
}

TEST(FlowConditionsTest, ProvidedEventConditions)
{
    FlowTestGame game;
    // The provider holds one event with one status. The save condition looks at the status, the
    // other two at the event's type and content.
    game.GetEventProvider()->SetCurrentProvidedEvent(std::make_shared<PlayerChange>(1, 1),
                                                     EventProvider::EStatus::ToSave);
    EXPECT_TRUE(Check<HasSaveEventCondition>(game));
    EXPECT_TRUE(Check<IsProvidedEventPlayerChange>(game));
    EXPECT_FALSE(Check<ActionEndTurnEventCondition>(game));
    auto end = std::make_shared<GameActionEvent>();
    end->ActionType = 1;
    end->TurnEndType = 1;  // an end of turn that does not pass still counts
    // Replaces the player change and its ToSave status in one call, so the two conditions that
    // held above must both flip to false.
    game.GetEventProvider()->SetCurrentProvidedEvent(end, EventProvider::EStatus::ToHandle);
    EXPECT_TRUE(Check<ActionEndTurnEventCondition>(game));
    EXPECT_FALSE(Check<HasSaveEventCondition>(game));
    EXPECT_FALSE(Check<IsProvidedEventPlayerChange>(game));
}

TEST(FlowConditionsTest, SolarStepConditionReportsAMisconfiguredExtension)
{
    FlowTestGame game;
    IsExtensionSolarPhaseCompletedCondition step;
    {
        // The capture lives in its own block so the message of this run cannot satisfy the check
        // on the next one. Only the log matters here, so the result of Check is dropped.
        LogCapture log;
        Check(game, step);
        EXPECT_TRUE(log.Contains("The given extension to check is not defined m_ExtensionToCheck"));
    }
    step.m_ExtensionToCheck = EGameExtension::Drovia;
    {
        LogCapture log;
        EXPECT_FALSE(Check(game, step));
        EXPECT_TRUE(
            log.Contains("The given extension isn't defined m_ExtensionToCheck : Drovia in SolarPhasesComplete !"));
    }
    // The misconfiguration above was a missing map entry for the extension; with an entry present
    // the condition returns its value.
    game.SolarSteps[EGameExtension::Drovia] = true;
    EXPECT_TRUE(Check(game, step));
}

// Builds a hand-over from seat `last` to the seats in `next`. The last playing player is set
// explicitly, and `proxy` stays 1 unless given, as it is for one of the hand-overs by seat 3.
std::shared_ptr<PlayerChange> Change(int last, bool sub, std::vector<int> next, int proxy = 1)
{
    auto change = std::make_shared<PlayerChange>(last, proxy);
    change->LastPlayingPlayerLocalID = last;
    change->SubAction = sub;
    change->NextPlayers = next;
    return change;
}

TEST(FlowConditionsTest, SubActionsFollowTheHandOverHistoryAndATradeTilesOwners)
{
    FlowLiveGame live({1, 2, 3});
    auto& history = *live.game.GetEventHistory();
    const int generation = live.data->GenerationLevel;
    live.game.CurrentPlayer = 1;
    // Filed under the previous generation with the same content as the next entry, so the
    // generation number is the only difference between the false and the true result.
    history.RegisterHandledEvent(Change(1, true, {1, 3}), generation - 1);
    EXPECT_FALSE(Check<NeedSubActionHandlingCondition>(live.game));  // no hand-over in this generation yet
    history.RegisterHandledEvent(Change(1, true, {1, 3}), generation);
    EXPECT_TRUE(Check<NeedSubActionHandlingCondition>(live.game));  // seat 3 still answers
    live.game.CurrentPlayer = 3;
    EXPECT_TRUE(Check<NeedSubActionHandlingCondition>(live.game));  // seat 1 is the other one listed
    // The newest hand-over of the generation decides: the older entry still lists seats 1 and 3,
    // but this one lists seat 3 alone, which is the current player.
    history.RegisterHandledEvent(Change(3, true, {3}, 3), generation);
    EXPECT_FALSE(Check<NeedSubActionHandlingCondition>(live.game));  // only seat 3 itself is left
    history.RegisterHandledEvent(Change(3, false, {1}), generation);
    live.game.CurrentPlayer = 1;
    EXPECT_FALSE(Check<NeedSubActionHandlingCondition>(live.game));
    // The provided event is itself a sub-action hand-over.
    live.game.GetEventProvider()->SetCurrentProvidedEvent(Change(1, true, {2}), EventProvider::EStatus::ToHandle);
    // The hand-over names seat 2, which is not the current player, yet no further sub-action is
    // requested while such an event is the one being provided.
    EXPECT_FALSE(Check<NeedSubActionHandlingCondition>(live.game));

    // A trade with a tile whose owners answer: other owners need a sub-action; no owner asks nobody.
    std::vector<const QV_HestrelsTileData*> definitions{live.dataSet->HestrelsTiles->Cards[0].get()};
    // The list below holds raw pointers, so the tile is kept alive by this local instead of a
    // temporary.
    auto harvek = std::make_shared<QV_HestrelsTileData>(EHestrelType::Harvek);
    definitions.push_back(harvek.get());
    live.data->HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(definitions, live.dataSet.get());
    auto trade = std::make_shared<GameActionEvent>();
    trade->ActionType = 45;
    trade->ChosenCards = std::vector<int>{static_cast<int>(EHestrelType::Harvek)};
    // From here the answer depends on who has built on the tile named in ChosenCards. The current
    // player is seat 1, so its own hestrel does not count and only the one of seat 2 makes the
    // result true.
    live.game.GetEventProvider()->SetCurrentProvidedEvent(trade, EventProvider::EStatus::ToHandle);
    EXPECT_FALSE(Check<NeedSubActionHandlingCondition>(live.game));  // nobody owns a hestrel there
    (*live.data->HestrelsTiles)[EHestrelType::Harvek]->BuildHestrel(1);
    EXPECT_FALSE(Check<NeedSubActionHandlingCondition>(live.game));  // only the trader
    (*live.data->HestrelsTiles)[EHestrelType::Harvek]->BuildHestrel(2);
    EXPECT_TRUE(Check<NeedSubActionHandlingCondition>(live.game));
}

TEST(FlowConditionsTest, LocalDraftPickCountsOnlyInTheCurrentRound)
{
    FlowLiveGame live({1, 2});
    live.game.MyPlayer = 1;
    auto& history = *live.game.GetEventHistory();
    const int generation = live.data->GenerationLevel;
    // These are the cards the local seat still holds in this round; an offer in the history is
    // matched against them.
    live.Board(1).SetAvailableCards(std::make_unique<std::vector<int>>(std::vector<int>{5, 6}));
    // Makes a draft event whose offer is filled and whose selection is present but empty, so the
    // matching can rest on the offer alone.
    auto pick = [](int player, std::vector<int> offered) {
        auto event = std::make_shared<DraftCardEvent>(player, player);
        event->AvailableCards.emplace();
        for (int card : offered) event->AvailableCards->Add(card);
        event->SelectedCards.emplace();
        return event;
    };
    history.RegisterHandledEvent(pick(1, {4, 5, 6, 7}), generation);  // an earlier round
    history.RegisterHandledEvent(pick(2, {5, 6, 8}), generation);     // another seat
    EXPECT_FALSE(Check<HasLocalPlayedDraftCardEvent>(live.game));
    // The offer {5, 6, 9} is the board's {5, 6} plus one card. The first entry, {4, 5, 6, 7},
    // exceeds it by two, and {5, 6, 8} would fit but belongs to seat 2.
    history.RegisterHandledEvent(pick(1, {5, 6, 9}), generation);
    EXPECT_TRUE(Check<HasLocalPlayedDraftCardEvent>(live.game));
    // The plain members accept any event of this user in the generation.
    history.RegisterHandledEvent(std::make_shared<SelectResearchCardsEvent>(1, 1), generation);
    EXPECT_TRUE(Check<HasLocalPlayerSelectedResearchCardsCondition>(live.game));
    // Events of the other types are in the history for this seat and generation, so this shows
    // that the event type is checked too.
    EXPECT_FALSE(Check<HasLocalPlayedStartingCardEvent>(live.game));
}

}  // namespace
