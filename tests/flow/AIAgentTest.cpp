// The AI's decisions on small fixture states, and the seat's routing of decisions to its agents.
#include <gtest/gtest.h>

#include "flow/GameFlow.h"
#include "actions/HandleHestrelBonusPlayerAction.h"
#include "actions/HestrelsUtils.h"
#include "actions/EndTurnPlayerAction.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_HumanAgent.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/EventHistory.h"
#include "model/EventProvider.h"
#include "model/GameEvents.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "tests/flow/RunningGameFixture.h"

using namespace Fennick::CorvaneModule;

namespace {

// Seats are addressed by their local ID, which starts at 1.
QV_AIAgent* AI(FlowRunningGame& game, int id) { return game.Seat(id)->AIAgent(); }

}  // namespace

// Candidates are compared in the order given, and a later one replaces the best only with more
// points. Among 1, 4 and 4 the second wins; with the two fours swapped, the other one does.
TEST(AIAgent, TheBestCandidateWinsAndTiesGoToTheEarlierOne)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Start();
    QV_AIAgent* ai = AI(game, 1);
    TestResourceAction* low = game.AddAction(1, 1);
    TestResourceAction* high = game.AddAction(1, 4);
    TestResourceAction* tie = game.AddAction(1, 4);
    EXPECT_EQ(ai->GetMostOptimalPlayerAction({low, high, tie}, 1), high);
    EXPECT_EQ(ai->GetMostOptimalPlayerAction({tie, high}, 1), tie);
    TestResourceAction* zero = game.AddAction(1, 0);
    TestResourceAction* zeroToo = game.AddAction(1, 0);
    EXPECT_EQ(ai->GetMostOptimalPlayerAction({zero, zeroToo}, 1), zero) << "0 points beat the -1000 start";
    // With no candidates the answer is null, so a caller has to be ready for that.
    EXPECT_EQ(ai->GetMostOptimalPlayerAction({}, 1), nullptr);
    // Evaluating puts the game flow into a special state, which must be over once the choice has
    // been made.
    EXPECT_FALSE(game.Game.GetGameFlow()->IsEvaluating());
}

TEST(AIAgent, EvaluationLeavesTheSynchronizedGeneratorAsItWas)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Start();
    TestResourceAction* action = game.AddAction(1, 3);
    // A copy taken before the evaluation. Comparing the next number drawn from the copy with the
    // next one from the game shows whether the evaluation used up any numbers of the shared
    // sequence.
    const RandomGeneratorService before(*game.Game.GetRandomGeneratorService());
    AI(game, 1)->GetMostOptimalPlayerAction({action}, 1);
    // Copied once more because drawing a number changes the generator, and the first copy is
    // const.
    QVD::SeededRandom expected = before.SynchronizedRandom;
    EXPECT_EQ(game.Game.GetRandomGeneratorService()->SynchronizedRandom.Next(), expected.Next());
}

TEST(AIAgent, SelectActionAnswersTheBestPlayableActionUnplayed)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Start();
    game.AddAction(1, 2);
    TestResourceAction* best = game.AddAction(1, 5);
    // Worth more than the other two but added as not playable, so the 5 has to win.
    game.AddAction(1, 9, false);
    QV_Player* seat = game.Seat(1);
    seat->SetNbActionsLeft(2);
    game.Info.SetCurrentPlayerLocalId(1);
    // An end of turn stands in the provider as the event to be filled in. The seat's answer
    // replaces it with the chosen action's event.
    auto event = std::make_shared<GameActionEvent>(1, 1, static_cast<int>(EActionType::EndTurn));
    game.Game.GetEventProvider()->SetCurrentProvidedEvent(event, EventProvider::EStatus::ToInput);

    std::vector<QV_Player*> started;
    auto token = game.Game.GameFlowEvents().PlayerStartActionPhase.Subscribe(
        [&](QV_Player* s, const PlayerStartActionPhaseArgs&) {
            // The AI has already answered when listeners hear of the request.
            EXPECT_EQ(game.Game.GetEventProvider()->CurrentEvent, best->GetActionEvent());
            started.push_back(s);
        });
    // Read before the choice, so the last check can tell choosing an action from playing it.
    const int money = game.Board(1)->ResourceBank->MegaCredits()->Quantity();
    seat->SelectAction(1);
    game.Game.GameFlowEvents().PlayerStartActionPhase.Unsubscribe(token);
    EXPECT_EQ(started, std::vector<QV_Player*>{seat});
    EXPECT_EQ(game.Game.GetEventProvider()->CurrentEvent, best->GetActionEvent());
    EXPECT_EQ(game.Game.GetEventProvider()->CurrentStatus, EventProvider::EStatus::ToInput);
    EXPECT_EQ(game.Board(1)->ResourceBank->MegaCredits()->Quantity(), money) << "the AI's choice is played later";
}

TEST(AIAgent, SelectActionEndsTheTurnWithoutActionsLeftOrWhenPlayingForAnotherSeat)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Start();
    game.AddAction(1, 2);
    QV_AIAgent* ai = AI(game, 1);
    // Counts the ends of turn of this seat, while the answers are counted apart, so each call
    // below shows which of the two ways it took.
    EndTurnCounter ends(game.Seat(1));
    int answers = 0;
    auto answer = [&](PlayerAction*) { ++answers; };

    game.Info.SetCurrentPlayerLocalId(1);
    game.Seat(1)->SetNbActionsLeft(0);
    ai->SelectAction(answer);
    EXPECT_EQ(ends.Count, 1);

    // Playing for a replaced seat: one action a turn.
    game.Info.UserAllowedToPlayLocalID = 2;
    // The allowed seat is now 2 while the agent belongs to seat 1. With 1 action left it ends the
    // turn, though that would be enough for its own seat; with 2 left it still plays one. Ends go
    // from 1 to 2, and answers from 0 to 1.
    game.Seat(1)->SetNbActionsLeft(1);
    ai->SelectAction(answer);
    EXPECT_EQ(ends.Count, 2);
    game.Seat(1)->SetNbActionsLeft(2);
    ai->SelectAction(answer);
    EXPECT_EQ(answers, 1);

    // No playable action: the turn ends and the callback is not called.
    game.Info.UserAllowedToPlayLocalID = 1;
    // The seat plays for itself again and still has 2 actions left, so the empty bank is the only
    // reason for the turn to end.
    game.Bank(1)->AvailableActions.clear();
    ai->SelectAction(answer);
    EXPECT_EQ(ends.Count, 3);
    EXPECT_EQ(answers, 1);
}

TEST(AIAgent, AForcedCorporationActionIsTakenFirstAndDroppedWhenUnplayable)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Start();
    game.AddAction(1, 9);
    // The two forced actions are not put into the seat's bank, so the test releases them to the
    // pool itself at the end.
    TestResourceAction* blocked = MakeResourceAction(game.Game.ActionContext(), 1, EResourceType::MegaCredit, 1);
    blocked->Blocked = true;
    TestResourceAction* forced = MakeResourceAction(game.Game.ActionContext(), 1, EResourceType::MegaCredit, 1);
    // The blocked action stands first. The first call takes it off the list without choosing it,
    // and the second call finds the playable one at the front.
    game.Board(1)->ForcedCorporationActions = {blocked, forced};
    game.Seat(1)->SetNbActionsLeft(2);
    game.Info.SetCurrentPlayerLocalId(1);
    PlayerAction* chosen = nullptr;
    AI(game, 1)->SelectAction([&](PlayerAction* a) { chosen = a; });
    EXPECT_NE(chosen, blocked);
    EXPECT_EQ(game.Board(1)->ForcedCorporationActions, std::vector<PlayerAction*>{forced}) << "removed even unplayable";
    AI(game, 1)->SelectAction([&](PlayerAction* a) { chosen = a; });
    // Chosen although it gives 1 and the bank holds an action that gives 9: a forced action is not
    // weighed against the others.
    EXPECT_EQ(chosen, forced);
    EXPECT_TRUE(forced->IsAIValueSet()) << "its inner choices are settled";
    Orvo::PoolManager::Release(blocked);
    Orvo::PoolManager::Release(forced);
}

TEST(AIAgent, AnotherPlayersTradeGivesItsBonusEvenWithoutActionsLeft)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Info.UseHestrels = true;
    game.Start();
    ASSERT_TRUE(game.Game.GetGameData()->HestrelsTiles);
    QV_HestrelsTile* tile = (*game.Game.GetGameData()->HestrelsTiles)[std::size_t{0}];
    const EHestrelType traded = tile->HestrelTileType();
    game.Game.InitializeActionBank(2);  // the built-ins and the tiles' actions of a Hestrel game

    // Records the trade in the event history as a sub-action, with the tile's type in IntData. The
    // agent has to work out from such a record which tile's bonus is due.
    auto change = std::make_shared<PlayerChange>(2, 1);
    change->SubAction = true;
    change->ActionType = static_cast<int>(EActionType::TradeWithHestrel);
    change->IntData = static_cast<int>(traded);
    game.Game.GetEventHistory()->RegisterRequestedEvent(change, 1);
    game.Info.SetCurrentPlayerLocalId(2);
    // Below zero, so without the open bonus this seat would have no action to spend.
    game.Seat(2)->SetNbActionsLeft(-1);
    PlayerAction* chosen = nullptr;
    AI(game, 2)->SelectAction([&](PlayerAction* a) { chosen = a; });
    auto* bonus = dynamic_cast<HandleHestrelBonusPlayerAction*>(chosen);
    ASSERT_NE(bonus, nullptr) << "the seat's trade bonus of the traded tile";
    EXPECT_EQ(bonus->OwnerPlayerID(), 2);
    // Compares pointers: the agent must hand out the seat's existing bonus action and not one made
    // for the occasion.
    EXPECT_EQ(bonus, HestrelsUtils::GetTradeHestrelBonusForPlayer(game.Game.ActionContext(), traded, 2));
}

TEST(AIAgent, CorporationChoiceDropsTheBeginnerAndFallsBackToIt)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Start();
    // Passed by reference and changed by the agent: the beginner is gone from the list afterwards,
    // so a caller that still needs the full offer must keep a copy.
    std::vector<ECorporationType> offered{ECorporationType::Beginner, ECorporationType::Ferazil};
    ECorporationType chosen = ECorporationType::None;
    AI(game, 1)->SelectCorporation(offered, [&](ECorporationType c) { chosen = c; });
    EXPECT_EQ(chosen, ECorporationType::Ferazil);
    EXPECT_EQ(offered, std::vector<ECorporationType>{ECorporationType::Ferazil});
    EXPECT_EQ(game.Board(1)->Corporation, ECorporationType::None) << "the seat writes the event, not the agent";

    // With the beginner as the only offer, dropping it would leave nothing to choose, so it
    // becomes the answer after all.
    std::vector<ECorporationType> none{ECorporationType::Beginner};
    AI(game, 1)->SelectCorporation(none, [&](ECorporationType c) { chosen = c; });
    EXPECT_EQ(chosen, ECorporationType::Beginner);
}

TEST(AIAgent, EasyResearchAndOndrelCounts)
{
    FlowRunningGame game(std::vector<SeatSpec>{{SeatSpec{EAgentType::AI, EAILevel::Easy}}, {}});
    game.Start();
    QV_AIAgent* ai = AI(game, 1);
    auto keep = [&](std::vector<int> offered) {
        std::vector<int> kept;
        ai->SelectCardsToKeep(offered, [&](const std::vector<int>& cards) { kept = cards; });
        return kept;
    };
    // The easy agent draws at random, so one pass proves little. The counts and limits have to
    // hold in all twenty rounds.
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(keep({1, 2, 3, 4}).size(), 1u);
        EXPECT_EQ(keep({1, 2, 3}).size(), 1u);
        EXPECT_EQ(keep({1, 2}).size(), 1u);
        // A single offered card is not kept, while two, three or four offered cards give exactly
        // one.
        EXPECT_TRUE(keep({1}).empty());
        const std::size_t ten = keep({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).size();
        EXPECT_GE(ten, 1u);
        EXPECT_LE(ten, 4u);
        std::vector<int> ondrel;
        ai->SelectOndrelCardsToKeep({11, 12, 13}, [&](const std::vector<int>& cards) { ondrel = cards; });
        // Two of the three offered cards are kept each time. This is fatal because the next check
        // makes sense only for a full choice.
        ASSERT_EQ(ondrel.size(), 2u);
        EXPECT_EQ(std::count(ondrel.begin(), ondrel.end(), 13), 0) << "the last offered card is never drawn";
    }
}

TEST(AIAgent, CardBuyingLimitOutsideTheSetUp)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Start();
    // 26 money allows 2 cards. The corporation set below lets 1 heat count as well, which makes 27
    // and is just enough for a third.
    game.Board(1)->ResourceBank->MegaCredits()->SetQuantityValue(26, false);
    EXPECT_EQ(AI(game, 1)->EvaluateCardBuyingLimit(), 2);
    game.Board(1)->Corporation = ECorporationType::Ziduzu;
    game.Board(1)->ResourceBank->Heat()->SetQuantityValue(1, false);
    EXPECT_EQ(AI(game, 1)->EvaluateCardBuyingLimit(), 3) << "Ziduzu's heat counts as money";
}

TEST(AIAgent, TheSolarChoiceIsAParameterBelowItsMaximumAndTemperatureWhenNoneIs)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Start();
    // Starts at a value that is none of the expected answers, so a callback that is not called
    // cannot pass unnoticed.
    int chosen = -2;
    // Raises every parameter but oxygen to its maximum, which leaves a single legal choice and
    // makes the result certain.
    for (EGlobalParameter parameter :
         {EGlobalParameter::TemperatureLevel, EGlobalParameter::OceanLevel, EGlobalParameter::DroviaScale}) {
        auto* data = game.Game.GetGameData()->GetGlobalParameterData(parameter);
        data->Value = data->MaxValue;
    }
    AI(game, 1)->SelectSolarPhaseGlobalParameter([&](int p) { chosen = p; });
    EXPECT_EQ(chosen, static_cast<int>(EGlobalParameter::OxygenLevel));
    auto* oxygen = game.Game.GetGameData()->GetGlobalParameterData(EGlobalParameter::OxygenLevel);
    oxygen->Value = oxygen->MaxValue;
    AI(game, 1)->SelectSolarPhaseGlobalParameter([&](int p) { chosen = p; });
    EXPECT_EQ(chosen, static_cast<int>(EGlobalParameter::TemperatureLevel));
}

TEST(AIAgent, EasyDraftPicksUntilTheTurnCountIsReached)
{
    FlowRunningGame game(std::vector<SeatSpec>{{SeatSpec{EAgentType::AI, EAILevel::Easy}}, {}});
    game.Start();
    DraftCardEvent event(1, 1);
    // Both lists are optional in the event and have to be created before cards can be added.
    event.AvailableCards.emplace();
    event.SelectedCards.emplace();
    for (int card : {5, 6, 7}) event.AvailableCards->Add(card);
    event.SelectedCards->Add(99);  // an earlier round's pick
    AI(game, 1)->SelectDraftCard(event, 2);
    // The turn count of 2 is reached with two picks out of 5, 6 and 7. The 99 does not count
    // towards it but stays in the full selection, which therefore holds 1 + 2 = 3 cards.
    EXPECT_EQ(event.TurnSelectedCards().size(), 2u);
    EXPECT_EQ(event.SelectedCards->size(), 3u);
}

TEST(AIAgent, OndrelTurnEndsWithoutOndrelCards)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Start();
    EndTurnCounter ends(game.Seat(1));
    int answers = 0;
    // The hand holds no Ondrel cards, so the turn ends and the callback is not called.
    AI(game, 1)->SelectOndrelAction([&](PlayerAction*) { ++answers; });
    EXPECT_EQ(ends.Count, 1);
    EXPECT_EQ(answers, 0);

    // Ondrel cards that cannot be played: the discard action, the replay pop-up skipped for more than one.
    game.Board(1)->HandOndrelCards = {3001, 3002};
    // The counter still stands at 0 from the first part, so the 1 below comes from this call
    // alone.
    AI(game, 1)->SelectOndrelAction([&](PlayerAction*) { ++answers; });
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(game.Seat(1)->ShouldSkipNextReplayPopup());
}

// The seat's routing ----------------------------------------------------------------------------------------

TEST(SeatRouting, AHumanSeatPlayedForByAnotherSeatIsDecidedByItsOwnHardAI)
{
    FlowRunningGame game(
        std::vector<SeatSpec>{{SeatSpec{EAgentType::Human}}, {SeatSpec{EAgentType::AI, EAILevel::Easy}}});
    game.Start();
    QV_Player* human = game.Seat(1);
    QV_HumanAgent* agent = nullptr;
    ASSERT_TRUE(human->TryGetAgentAsHuman(agent));
    // The argument is the seat that is playing. When it is not the human seat itself, the AI kept
    // inside the human agent decides, and it is Hard even though the seat playing here is an Easy
    // one.
    EXPECT_EQ(human->GetPlayingAgent(2), agent->AIAgent());
    EXPECT_EQ(agent->AIAgent()->AILevel, EAILevel::Hard);
    EXPECT_EQ(human->GetPlayingAgent(1), agent);
    EXPECT_EQ(game.Seat(2)->GetPlayingAgent(1), game.Seat(2)->Agent()) << "an AI seat always decides itself";
    EXPECT_EQ(human->AILevel(), EAILevel::Hard);
    EXPECT_FALSE(human->IsOpponent());
    EXPECT_TRUE(game.Seat(2)->IsOpponent());

    int resets = 0;
    human->OnNbActionPerTurnReset = [&] { ++resets; };
    human->SetNbActionsLeft(2);
    human->SetNbActionsLeft(2);
    EXPECT_EQ(resets, 2) << "every assignment, also an unchanged one";
}

TEST(SeatRouting, AnswersLandInTheProvidedEventOfTheirKindOnly)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Start();
    EventProvider* provider = game.Game.GetEventProvider();
    auto corporation = std::make_shared<StartingCorporationEvent>(1, 1);
    provider->SetCurrentProvidedEvent(corporation, EventProvider::EStatus::ToInput);
    game.Seat(1)->SelectCorporation({ECorporationType::Ziduzu}, 1);
    // The event keeps the corporation as a plain number, hence the cast. With one corporation on
    // offer the answer does not depend on how the agent weighs them.
    EXPECT_EQ(corporation->Corporation, static_cast<int>(ECorporationType::Ziduzu));

    auto research = std::make_shared<SelectResearchCardsEvent>(1, 1);
    provider->SetCurrentProvidedEvent(research, EventProvider::EStatus::ToInput);
    game.Seat(1)->SelectOndrelCards({1, 2, 3}, 1);
    EXPECT_FALSE(research->SelectedCards.has_value()) << "an Ondrel answer leaves a research event alone";
}

TEST(SeatRouting, AnEndOfTurnAnswersWithTheSeatsEndTurnActionAndOtherSeatsIgnoreIt)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Start();
    std::vector<EndTurnPlayerAction*> ends;
    // Each seat gets its own end of turn action in its bank. The vector is filled in seat order,
    // so ends[0] belongs to seat 1 and ends[1] to seat 2.
    for (int id : {1, 2}) {
        auto* end = Orvo::PoolManager::Acquire<EndTurnPlayerAction>();
        end->Init({id, 0, &game.Game.ActionContext()});
        game.Bank(id)->AddAction(end, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        ends.push_back(end);
    }
    auto event = std::make_shared<GameActionEvent>(1, 1, static_cast<int>(EActionType::EndTurn));
    game.Game.GetEventProvider()->SetCurrentProvidedEvent(event, EventProvider::EStatus::ToInput);
    // Raised on the class and not on one seat, so both seats hear it. The seat named in the
    // arguments is what decides who answers.
    QV_Player::RaiseEndTurn(nullptr, EndTurnArgs{game.Seat(2)});
    EXPECT_EQ(game.Game.GetEventProvider()->CurrentEvent, ends[1]->GetActionEvent()) << "only seat 2 answers";
    // The first answer took the place of the provided event, so the original one is put back
    // before the second seat is tried.
    game.Game.GetEventProvider()->SetCurrentProvidedEvent(event, EventProvider::EStatus::ToInput);
    QV_Player::RaiseEndTurn(nullptr, EndTurnArgs{game.Seat(1)});
    EXPECT_EQ(game.Game.GetEventProvider()->CurrentEvent, ends[0]->GetActionEvent());
}

TEST(SeatRouting, TheFinalConversionAsksForConfirmationOnlyWithPlantsLeftOverAndAFreeSlot)
{
    // Counts the questions and runs neither answer, so the end of turn stays open and the second
    // attempt below starts from the same event. A plain notice is closed at once, so it cannot
    // hold the flow up.
    struct Confirmations : IQV_PlayerPresenter {
        int Asked = 0;
        void ShowYesNo(const std::string&, const std::string& text, std::function<void()>,
                       std::function<void()>) override
        {
            EXPECT_EQ(text, "GameMessage/EndPlantConversionConfirm");
            ++Asked;
        }
        void ShowYesOnly(const std::string&, std::function<void()> closed) override { closed(); }
        void SetPlayerTray(int) override {}
        bool DoShowOpponentEndTurn() const override { return true; }
    } presenter;
    FlowRunningGame game(std::vector<SeatSpec>{{SeatSpec{EAgentType::Human}}, {}});
    // Set before the game starts, so that the presenter is in place from the first step on.
    game.Game.Views().Player = &presenter;
    game.Start();
    auto conversion = std::make_shared<FinalPlantConversionEvent>(1, 1);
    game.Game.GetEventProvider()->SetCurrentProvidedEvent(conversion, EventProvider::EStatus::ToInput);
    auto* plants = game.Board(1)->ResourceBank->Plant();
    plants->SetQuantityValue(8, false);  // exactly one conversion
    QV_Player::RaiseEndTurn(nullptr, EndTurnArgs{game.Seat(1)});
    EXPECT_EQ(presenter.Asked, 0);
    // 8 plants pay for one conversion and leave 0, while 9 leave 1 over. Only that remainder
    // brings up the question.
    plants->SetQuantityValue(9, false);
    QV_Player::RaiseEndTurn(nullptr, EndTurnArgs{game.Seat(1)});
    EXPECT_EQ(presenter.Asked, 1);
}

TEST(AIAgent, FinalGreeneriesAreChosenOnTheBoardAndTheBoardIsLeftUnchanged)
{
    FlowRunningGame game(std::vector<SeatSpec>{{}, {}});
    game.Start();
    // 20 / 8 gives 2 conversions with 4 plants left over, so at most two tiles may come back.
    game.Board(1)->ResourceBank->Plant()->SetQuantityValue(20, false);  // two conversions of 8
    auto placed = [&] {
        int count = 0;
        for (QV_GridSlotTileData* slot : game.Game.GetGameData()->BoardData->AllTileSlots())
            count += slot->HasPlacedTile() ? 1 : 0;
        return count;
    };
    // Starts with an ID that no answer should contain, so the list shows whether the callback has
    // replaced it. An empty answer is allowed.
    std::vector<int> tiles{-1};
    AI(game, 1)->SelectPlantConversion([&](const std::vector<int>& chosen) { tiles = chosen; });
    EXPECT_LE(tiles.size(), 2u);
    for (int tile : tiles) EXPECT_NE(game.Game.GetGameData()->BoardData->GetGridElementByID(tile), nullptr) << tile;
    if (tiles.size() == 2u) {
        // Two greeneries cannot share a slot, so the second choice has to take the first into
        // account.
        EXPECT_NE(tiles[0], tiles[1]);
    }
    // The choice only names tiles. Whatever the agent tried out on the board while choosing must
    // be gone again.
    EXPECT_EQ(placed(), 0);
}
