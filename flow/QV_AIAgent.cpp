/*
 * Makes the decisions of a seat that the computer plays: corporation, starting cards, drafts, turn
 * actions, plant conversions and the solar phase parameter. Most choices are answered through a
 * callback, while a draft writes its picks into the event. Easy picks cards at random, whereas
 * Medium and Hard wrap them in pooled actions and rank these by their AI points. Turn actions come
 * from the board's action bank and are ranked in the same way at every level. The corporation
 * chosen first is remembered, because the later choice of starting cards depends on it.
 */
#include "flow/QV_AIAgent.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "actions/AwardPlayerAction.h"
#include "actions/EndTurnPlayerAction.h"
#include "actions/HandleHestrelBonusPlayerAction.h"
#include "actions/HestrelsUtils.h"
#include "actions/LiveEvaluationScope.h"
#include "actions/MilestonePlayerAction.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "flow/GameFlow.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "flow/TutorialLimits.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/EventHistory.h"
#include "model/GameEvents.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_CustomSetupData.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_Localization.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/RandomGeneratorService.h"

#if __has_include("actions/CardPlayerAction.h")
#include "actions/CardPlayerAction.h"
// Without this define BuildCardCandidates returns an empty list, so Medium and Hard keep no cards,
// and IsCardPlayAction accepts any action that is not null.
#define FLOW_HAS_CARD_PLAY 1
#endif
#include "actions/PlaceTilePlayerActions.h"

using Fennick::CorvaneModule::AiAgent;
using Fennick::CorvaneModule::Player;

namespace {
constexpr int BUILDING_COST_CARD_ID = 7;
constexpr int STEEL_BONUS_CARD_ID = 13;

bool HasPlayed(const QV_PlayerBoardData& board, int cardId)
{
    return std::find(board.UsedCards.begin(), board.UsedCards.end(), cardId) != board.UsedCards.end();
}

bool IsCardPlayAction(PlayerAction* action)
{
#ifdef FLOW_HAS_CARD_PLAY
    return dynamic_cast<CardPlayerAction*>(action) != nullptr;
#else
    return action != nullptr;
#endif
}

}  // namespace

QV_AIAgent::QV_AIAgent(Player* owner) : AiAgent(owner) {}

// Null when the owner is not a QV_Player. The accessors below carry that on: no game, a local id
// of -1 and no board.
QV_Player* QV_AIAgent::Seat() const { return dynamic_cast<QV_Player*>(Owner); }

QV_Game* QV_AIAgent::CurrentGame() const
{
    QV_Player* seat = Seat();
    return seat ? seat->Game() : nullptr;
}

int QV_AIAgent::LocalId() const
{
    QV_Player* seat = Seat();
    return seat ? seat->LocalID() : -1;
}

QV_PlayerBoardData* QV_AIAgent::Board() const
{
    QV_Game* game = CurrentGame();
    return game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(LocalId()) : nullptr;
}

void QV_AIAgent::RaiseEndTurn() { QV_Player::RaiseEndTurn(this, EndTurnArgs{Seat()}); }

// Ranking -----------------------------------------------------------------------------------------------------

std::vector<PlayerAction*> QV_AIAgent::GetActionsAllowedToPlay() const
{
    // The cheap exclusions come first and CanPlayAction is asked last. An empty result makes
    // GetMostOptimalPlayerAction return null, which SelectAction turns into the end of the turn.
    std::vector<PlayerAction*> allowed;
    QV_PlayerBoardData* board = Board();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    if (!bank) return allowed;
    QV_Game* game = CurrentGame();
    QV_GameData* data = game ? game->GetGameData() : nullptr;
    const int generation = data ? data->GenerationLevel : 0;
    const bool limited = KeepsToTutorialLimits();
    // A person in a solo game has no milestone or award buttons, so the seat it stands for claims none (and the
    // rules let no award be funded there at all).
    const bool soloPerson = game && game->IsSoloModeGame() && StandsForPerson();
    for (PlayerAction* action : bank->AvailableActions) {
        // An action refused in this generation is left out until the generation number changes, so
        // the agent does not keep choosing it.
        if (!action || action->RefusedInGeneration() == generation) continue;
        if (soloPerson && (dynamic_cast<MilestonePlayerAction*>(action) || dynamic_cast<AwardPlayerAction*>(action)))
            continue;
        if (limited) {
            if (auto* milestone = dynamic_cast<MilestonePlayerAction*>(action);
                milestone && !TutorialLimits::AllowsMilestone(milestone->MilestoneType()))
                continue;
            if (auto* award = dynamic_cast<AwardPlayerAction*>(action);
                award && !TutorialLimits::AllowsAward(award->AwardType()))
                continue;
        }
        if (action->CanPlayAction(true)) allowed.push_back(action);
    }
    return allowed;
}

// True for a human seat and also for any agent with PlaysAsPerson set, so the person's limits hold
// whichever way the seat is being played.
bool QV_AIAgent::StandsForPerson() const
{
    QV_Player* seat = Seat();
    return PlaysAsPerson || (seat && seat->IsHuman());
}

bool QV_AIAgent::KeepsToTutorialLimits() const
{
    QV_Game* game = CurrentGame();
    return game && game->ActionContext().IsTutorialActive() && StandsForPerson();
}

// Scores each candidate once, then uses the same numbers for the log and the choice. Null entries
// are skipped, and the result is null when nothing scores above the floor.
PlayerAction* QV_AIAgent::GetMostOptimalPlayerAction(const std::vector<PlayerAction*>& candidates, int /*playerId*/)
{
    QV_Game* game = CurrentGame();
    ::GameFlow* flow = game ? game->GetGameFlow() : nullptr;
    if (flow) flow->SetIsEvaluating(true);
    // The scope stays open until the method returns, so all the scoring happens inside it.
    const LiveEvaluationScope evaluation(ActionContextOf(game), LiveEvaluationScope::OnClose::Drop);

    std::vector<std::pair<PlayerAction*, float>> points;
    points.reserve(candidates.size());
    for (PlayerAction* candidate : candidates) {
        if (candidate) points.emplace_back(candidate, candidate->GetAIPoints());
    }
    Orvo::Log::InfoLazy(
        [&] {
            std::string text = "Total of " + std::to_string(points.size()) + " actions can be played (out of " +
                               std::to_string(candidates.size()) + " available actions)";
            for (const auto& [action, value] : points)
                text += Orvo::Format("\n     - {0} has {1} points)", action->PlayerActionName(), value);
            return text;
        },
        Orvo::LogTags::AI);

    PlayerAction* best = nullptr;
    // A candidate has to score above -1000 to be chosen at all. The comparison is strict, so the
    // earlier one wins a tie: scores of 4, 7 and 7 give the second.
    float bestPoints = -1000.0f;
    for (const auto& [action, value] : points) {
        if (value > bestPoints) {
            best = action;
            bestPoints = value;
        }
    }
    if (flow) flow->SetIsEvaluating(false);
    return best;
}

// The actions are borrowed from the pool, in the order of the card ids. The caller must hand the
// full list to ReleaseCandidates when it has finished with them.
std::vector<PlayerAction*> QV_AIAgent::BuildCardCandidates(const std::vector<int>& cardIds, bool ondrel) const
{
    std::vector<PlayerAction*> candidates;
    candidates.reserve(cardIds.size());
#ifdef FLOW_HAS_CARD_PLAY
    QV_Game* game = CurrentGame();
    for (int cardId : cardIds) {
        auto* action = Orvo::PoolManager::Acquire<CardPlayerAction>();
        action->Init(PlayerActionCreationArgs{LocalId(), cardId, ActionContextOf(game)}, ondrel);
        candidates.push_back(action);
    }
#else
    (void)cardIds;
    (void)ondrel;
#endif
    return candidates;
}

// Gives the card actions back to the pool and empties the list. Other copies of these pointers
// must not be used afterwards, so callers read the card id first.
void QV_AIAgent::ReleaseCandidates(std::vector<PlayerAction*>& candidates)
{
#ifdef FLOW_HAS_CARD_PLAY
    for (PlayerAction* candidate : candidates) {
        if (auto* card = dynamic_cast<CardPlayerAction*>(candidate)) Orvo::PoolManager::Release(card);
    }
#endif
    candidates.clear();
}

// Turns the seat's means into a number of cards it may buy; SelectCardsToKeep uses this as an
// upper limit. All divisions drop the remainder.
int QV_AIAgent::EvaluateCardBuyingLimit() const
{
    QV_PlayerBoardData* board = Board();
    QV_Game* game = CurrentGame();
    if (!board || !game) return 0;
    int money = board->ResourceBank->MegaCredits()->Quantity();
    // For this corporation heat counts in full as money.
    if (board->Corporation == ECorporationType::Ziduzu) money += board->ResourceBank->Heat()->Quantity();
    if (HasPlayed(*board, BUILDING_COST_CARD_ID) && game->GetGameData()->BoardData) {
        // Adds one for each city tile on the board, whoever owns it, as the lookup is given no
        // seat.
        money += static_cast<int>(
            game->GetGameData()->BoardData->GetPlacedTiles(GridTileTypeHelper::CityTileTypes()).size());
    }
    // A flat 5 is added however much steel there is; with no steel nothing is added.
    if (HasPlayed(*board, STEEL_BONUS_CARD_ID) && board->ResourceBank->Steel()->Quantity() >= 1) money += 5;

    const bool setUp = game->GetGameFlow() && game->GetGameFlow()->CurrentPhase() == EPhase::PlayerSetup;
    // Outside set-up one card is allowed for every 9 of money, so 40 allows 4.
    if (!setUp) return money / 9;
    // The starting cards are chosen with the corporation, before the board is set up with it: count the money
    // the chosen corporation brings.
    const bool chosenOnly = board->Corporation == ECorporationType::None;
    // While the board has no corporation yet, the one remembered by SelectCorporation is used, so
    // that choice has to come first.
    const ECorporationType corporationType = chosenOnly ? m_ChosenCorporation : board->Corporation;
    int startingMoney = 0;
    const QV_GameDataSet* dataSet = game->DataSet();
    if (dataSet && dataSet->CorporationDataSet) {
        if (const QV_CorporationData* corporation = dataSet->CorporationDataSet->GetCardByType(corporationType)) {
            startingMoney = corporation->GetStartingMegaCredits();
        }
    }
    // Once the board has its corporation, only the bank's amount counts as money and the starting
    // amount serves merely as a cap.
    if (chosenOnly) money += startingMoney;
    // With an empty bank and a chosen corporation that brings 42, money is 42, a third is 14, and
    // 14 / 3 allows 4 cards. If the corporation's data is not found, the cap is 0 and so is the
    // limit.
    return std::min(money / 3, startingMoney) / 3;
}

// Set-up choices ----------------------------------------------------------------------------------------------

void QV_AIAgent::SelectCorporation(std::vector<ECorporationType>& offered, CorporationSelectedCallback callback)
{
    // A custom set-up can fix the corporation, and only that path writes it to the board here.
    // Otherwise the choice is random, may be replaced by the debug list, and reaches the caller
    // through the callback alone.
    QV_Game* game = CurrentGame();
    QV_GameInfo* info = game ? game->GameInfo : nullptr;
    const int position = LocalId() - 1;
    const QV_CustomSetupData* setup = info ? info->CustomSetupData() : nullptr;
    // Seat ids are turned into list positions by taking off one, so seat 1 reads entry 0. A
    // missing seat gives -2, which the lower bound rejects.
    if (setup && setup->SkipCorpoSelection && position >= 0 &&
        position < static_cast<int>(setup->InitialTopDeckCorporations.size())) {
        QV_PlayerBoardData* board = Board();
        if (board) {
            board->SetCorporationType(setup->InitialTopDeckCorporations[static_cast<std::size_t>(position)]);
            m_ChosenCorporation = board->Corporation;
            if (callback) callback(board->Corporation);
            return;
        }
    }

    // The list belongs to the caller and is changed: Beginner is removed, so it can only result as
    // the fallback when nothing else is offered or there is no generator.
    offered.erase(std::remove(offered.begin(), offered.end(), ECorporationType::Beginner), offered.end());
    ECorporationType choice = ECorporationType::Beginner;
    RandomGeneratorService* random = game ? game->GetRandomGeneratorService() : nullptr;
    if (!offered.empty() && random) {
        choice = offered[static_cast<std::size_t>(random->LocalRandom.Next(0, static_cast<int>(offered.size())))];
    }
    if (choice == ECorporationType::Beginner) {
        Orvo::Log::Error(Orvo::Format("No corporation available for {0}. Selected Beginner corp.", LocalId()),
                         Orvo::LogTags::AI);
    }
    // Applied after the random pick so that it overrides it. An entry of None leaves the pick as
    // it is.
    if (game && game->DebugCheatCorporations && position >= 0) {
        const auto& cheats = *game->DebugCheatCorporations;
        if (position < static_cast<int>(cheats.size()) &&
            cheats[static_cast<std::size_t>(position)] != ECorporationType::None) {
            choice = cheats[static_cast<std::size_t>(position)];
        }
    }
    // Kept because EvaluateCardBuyingLimit and SelectCardsToKeep need it while the board still has
    // no corporation.
    m_ChosenCorporation = choice;
    if (callback) callback(choice);
}

void QV_AIAgent::SelectOndrelCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback)
{
    // Up to two cards are kept. The offer is passed by value, so erasing picked cards avoids
    // repeats without touching the caller's list.
    std::vector<int> kept;
    QV_Game* game = CurrentGame();
    RandomGeneratorService* random = game ? game->GetRandomGeneratorService() : nullptr;
    switch (AILevel) {
    case EAILevel::Easy:
        for (int pick = 0; pick < 2 && !offered.empty() && random; ++pick) {
            const int position = random->LocalRandom.Next(0, static_cast<int>(offered.size()) - 1);
            kept.push_back(offered[static_cast<std::size_t>(position)]);
            offered.erase(offered.begin() + position);
        }
        break;
    case EAILevel::Medium:
    case EAILevel::Hard: {
        std::vector<PlayerAction*> candidates = BuildCardCandidates(offered, true);
        // Picks are removed from this copy only; the original list keeps every borrowed action so
        // that all of them can be released.
        std::vector<PlayerAction*> remaining = candidates;
        for (int pick = 0; pick < 2; ++pick) {
            // The remaining cards are scored again for the second pick. Null means that none are
            // left or none scores above the floor.
            PlayerAction* best = GetMostOptimalPlayerAction(remaining, LocalId());
            if (!best) break;
            remaining.erase(std::find(remaining.begin(), remaining.end(), best));
            kept.push_back(best->CardID());
        }
        ReleaseCandidates(candidates);
        break;
    }
    default: break;
    }
    if (callback) callback(kept);
}

void QV_AIAgent::SelectCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback)
{
    // Two set-up cases answer early without weighing anything: a tutorial seat that skips the
    // selection keeps nothing, and a person's beginner corporation keeps everything. Outside
    // set-up neither applies.
    std::vector<int> kept;
    QV_Game* game = CurrentGame();
    QV_GameInfo* info = game ? game->GameInfo : nullptr;
    const int position = LocalId() - 1;
    const bool inSetUp = game && game->GetGameFlow() && game->GetGameFlow()->CurrentPhase() == EPhase::PlayerSetup;
    const QV_CustomSetupData* tutorial =
        game && game->GameInfo && game->GameInfo->TutorialCustomSetup ? game->GameInfo->TutorialCustomSetup() : nullptr;
    if (inSetUp && tutorial && position >= 0 && position < static_cast<int>(tutorial->CustomPlayers.size()) &&
        tutorial->CustomPlayers[static_cast<std::size_t>(position)].SkipCardsSelection) {
        if (callback) callback(kept);
        return;
    }
    (void)info;
    // The beginner corporation's starting cards are all received on the page a person is shown.
    if (inSetUp && m_ChosenCorporation == ECorporationType::Beginner && StandsForPerson()) {
        if (callback) callback(offered);
        return;
    }

    RandomGeneratorService* random = game ? game->GetRandomGeneratorService() : nullptr;
    switch (AILevel) {
    case EAILevel::Easy: {
        // With a single card half the offer would be 0, below the lower bound of 1 used for the
        // count, so nothing is kept.
        if (offered.size() < 2 || !random) break;
        const int count = random->LocalRandom.Next(1, static_cast<int>(offered.size()) / 2);
        for (int i = 0; i < count && !offered.empty(); ++i) {
            const int pick = random->LocalRandom.Next(0, static_cast<int>(offered.size()) - 1);
            kept.push_back(offered[static_cast<std::size_t>(pick)]);
            offered.erase(offered.begin() + pick);
        }
        break;
    }
    case EAILevel::Medium:
    case EAILevel::Hard: {
        std::vector<PlayerAction*> candidates = BuildCardCandidates(offered, false);
        std::vector<PlayerAction*> remaining = candidates;
        const QV_GameDataSet* dataSet = game ? game->DataSet() : nullptr;
        // Cards whose requirements are not met now are dropped before ranking, as are ids with no
        // card data. A card can only be found through the data set, which comes from the game, so
        // the game is not null where it is dereferenced.
        for (auto it = remaining.rbegin(); it != remaining.rend();) {
            const QV_ProjectCardData* card = dataSet ? dataSet->Cards.GetCardById((*it)->CardID()) : nullptr;
            if (!card || !card->CanFulfillRequirements(game->ActionContext(), LocalId())) {
                // next(it).base() is the forward position of the current element. In A, B, C at B,
                // erase returns the position of C, and reversing that continues with A.
                it = std::make_reverse_iterator(remaining.erase(std::next(it).base()));
            } else {
                ++it;
            }
        }
        // Capping by the number of remaining cards keeps the loop from asking for more than there
        // are. A null best therefore means that all the remaining scores are at or below the
        // floor.
        const int limit = std::min(static_cast<int>(remaining.size()), EvaluateCardBuyingLimit());
        QV_PlayerBoardData* board = Board();
        float threshold = board && board->PlayerDynamicValues ? board->PlayerDynamicValues->CardMinimumValue : 0.0f;
        while (static_cast<int>(kept.size()) < limit) {
            PlayerAction* best = GetMostOptimalPlayerAction(remaining, LocalId());
            if (!best) {
                Orvo::Log::Error("Action is null when only " + std::to_string(kept.size()) + " with a maximum of " +
                                     std::to_string(limit) + " to purchase.",
                                 Orvo::LogTags::AI);
                break;
            }
            remaining.erase(std::find(remaining.begin(), remaining.end(), best));
            // The best remaining card misses the bar, so the lower ones are not worth trying.
            if (best->GetAIPoints() < threshold) break;
            kept.push_back(best->CardID());
            // Each further card must be worth more than the last bar. With a minimum value of 5
            // the first needs 5, the second 8 and the third 11.
            threshold += 3.0f;
        }
        ReleaseCandidates(candidates);
        break;
    }
    default: break;
    }
    if (callback) callback(kept);
}

void QV_AIAgent::SelectDraftCard(DraftCardEvent& event, int countToSelect)
{
    if (!event.AvailableCards || !event.SelectedCards) return;
    QV_Game* game = CurrentGame();
    RandomGeneratorService* random = game ? game->GetRandomGeneratorService() : nullptr;
    // Counts this turn's picks, so cards already selected in the turn reduce what is left to
    // choose. The loop moves forward only as Add makes that count grow.
    while (static_cast<int>(event.TurnSelectedCards().size()) < countToSelect) {
        // Copied again on each pass, so the next pick works from the event's present state rather
        // than from the offer at the start.
        const std::vector<int> available(event.AvailableCards->begin(), event.AvailableCards->end());
        if (available.empty()) return;
        if (AILevel == EAILevel::Medium || AILevel == EAILevel::Hard) {
            std::vector<PlayerAction*> candidates = BuildCardCandidates(available, false);
            PlayerAction* best = GetMostOptimalPlayerAction(candidates, LocalId());
            // The id has to be read before the release below, because best points into the
            // released list.
            const int card = best ? best->CardID() : 0;
            ReleaseCandidates(candidates);
            if (!best) {
                std::string set;
                for (int id : available) set += std::to_string(id) + " ";
                Orvo::Log::Error(Orvo::Format("AI need to select {0} but no optimal card had be found among {1} : {2}.",
                                              countToSelect, static_cast<int>(available.size()), set),
                                 Orvo::LogTags::AI);
                return;
            }
            event.SelectedCards->Add(card);
        } else {
            if (!random) return;
            const int position = random->LocalRandom.Next(0, static_cast<int>(available.size()));
            event.SelectedCards->Add(available[static_cast<std::size_t>(position)]);
        }
    }
}

// Turn choices ------------------------------------------------------------------------------------------------

void QV_AIAgent::SelectOndrelAction(ActionSelectedCallback callback)
{
    // Looks for the best playable card action among the Ondrel cards in hand. If none can be
    // played, an empty hand ends the turn, and otherwise the discard action is given as the
    // answer.
    QV_PlayerBoardData* board = Board();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    if (!board || !bank) return;
    PlayerAction* best = nullptr;
    // Starting from the lowest float lets any playable card with an ordinary score win, even far
    // below the -1000 floor of the general ranking.
    float bestPoints = -std::numeric_limits<float>::max();
    for (int cardId : board->HandOndrelCards) {
        PlayerAction* action = nullptr;
        // The first bank action with this card id is taken. The type check keeps out other actions
        // that carry the same id without playing the card.
        for (PlayerAction* candidate : bank->AvailableActions) {
            if (candidate && candidate->CardID() == cardId && IsCardPlayAction(candidate)) {
                action = candidate;
                break;
            }
        }
        if (!action || !action->CanPlayAction()) continue;
        const float points = action->GetAIPoints();
        if (points > bestPoints) {
            best = action;
            bestPoints = points;
        }
    }
    if (best) {
        if (callback) callback(best);
        return;
    }
    if (board->HandOndrelCards.empty()) {
        RaiseEndTurn();
        return;
    }
    // Decided by the hand as it is before the discard: two cards set the flag to true, a single
    // card sets it to false.
    if (QV_Player* seat = Seat()) seat->SetShouldSkipReplayPopup(board->HandOndrelCards.size() > 1);
    if (callback) callback(bank->GetDiscardOndrelAction());
}

PlayerAction* QV_AIAgent::GetForcedAction()
{
    QV_PlayerBoardData* board = Board();
    if (!board || board->ForcedCorporationActions.empty()) return nullptr;
    PlayerAction* first = board->ForcedCorporationActions.front();
    // The entry leaves the queue whether or not it can be played. An unplayable one gives null and
    // is not tried again, and SelectAction then goes on to its ordinary ranking.
    board->ForcedCorporationActions.erase(board->ForcedCorporationActions.begin());
    return first && first->CanPlayAction() ? first : nullptr;
}

// Looks only at the newest history entry. It gives an action just when that entry is a Hestrel
// trade's sub-action whose proxy differs from the player, and null in every other case.
PlayerAction* QV_AIAgent::GetTradeSubAction()
{
    QV_Game* game = CurrentGame();
    EventHistory* history = game ? game->GetEventHistory() : nullptr;
    if (!history || history->History().empty()) return nullptr;
    auto* change = dynamic_cast<PlayerChange*>(history->History().back().GameStateEvent.get());
    if (!change || !change->SubAction || change->ProxyPlayerLocalID == change->PlayerLocalID ||
        change->ActionType != static_cast<std::int32_t>(EActionType::TradeWithHestrel)) {
        return nullptr;
    }
    return HestrelsUtils::GetTradeHestrelBonusForPlayer(
        game->ActionContext(), static_cast<EHestrelType>(change->IntData), game->GameInfo->CurrentPlayerLocalId());
}

void QV_AIAgent::SelectAction(ActionSelectedCallback callback)
{
    QV_Game* game = CurrentGame();
    QV_Player* seat = Seat();
    if (!game || !seat) return;

    // Asked before the actions left are counted, so a pending trade bonus is answered even by a
    // seat that has none left.
    PlayerAction* action = GetTradeSubAction();
    if (!action) {
        if (seat->NbActionsLeft() < 1) {
            RaiseEndTurn();
            return;
        }
        const QV_GameDataSet* dataSet = game->DataSet();
        // While another seat is the one allowed to play, this seat acts only with its full number
        // of actions. With a maximum of 2 it plays at 2 left and ends its turn at 1.
        if (game->GameInfo && game->GameInfo->UserAllowedToPlayLocalID != LocalId() && dataSet &&
            seat->NbActionsLeft() < dataSet->MaxNbActionPerTurn) {
            RaiseEndTurn();
            return;
        }
        // Must follow the checks that end the turn, because taking a forced action removes it from
        // the queue and an early return would then lose it.
        action = GetForcedAction();
    }
    {
        // Weighing the choices changes no live data.
        const LiveEvaluationScope evaluation(ActionContextOf(CurrentGame()), LiveEvaluationScope::OnClose::Drop);
        if (action) {
            // A bonus or forced action has no rivals to be ranked against. It is evaluated inside
            // the scope all the same, and the returned value is ignored.
            action->GetAIValue();
        } else {
            action = GetMostOptimalPlayerAction(GetActionsAllowedToPlay(), LocalId());
        }
    }
    // Stored after the scope has closed, so the callback below runs outside the evaluation and can
    // change live data.
    m_SelectedAction = action;
    if (callback) {
        m_OnActionSelected_callback = std::move(callback);
        CallForActionSelected();
    }
}

void QV_AIAgent::CallForActionSelected()
{
    if (!m_SelectedAction || dynamic_cast<EndTurnPlayerAction*>(m_SelectedAction) != nullptr) {
        RaiseEndTurn();
        return;
    }
    // Called through a copy, because the callback may lead back to SelectAction, which would
    // replace the member while it is still running.
    ActionSelectedCallback callback = m_OnActionSelected_callback;
    if (callback) callback(m_SelectedAction);
}

void QV_AIAgent::SelectPlantConversion(TilesSelectedCallback callback)
{
    // Finds good places for as many greeneries as the plants allow, by placing them on the board
    // for a moment and taking them off again. The answer is the list of tile ids in the order
    // chosen.
    std::vector<int> tiles;
    QV_Game* game = CurrentGame();
    QV_PlayerBoardData* board = Board();
    if (!game || !board || !game->GetGameData()->BoardData) {
        if (callback) callback(tiles);
        return;
    }
    const int cost = game->GetPlayerConversionCost(LocalId(), EResourceType::Plant);
    // Only whole conversions count: 20 plants at a cost of 8 give 2. A cost of 0 gives none and
    // avoids dividing by zero.
    const int conversions = cost == 0 ? 0 : board->ResourceBank->Plant()->Quantity() / cost;
    auto* greenery = Orvo::PoolManager::Acquire<PlaceGreeneryTilePlayerAction>();
    greenery->Init(PlayerActionCreationArgs{LocalId(), 0, ActionContextOf(game)});
    std::vector<QV_GridSlotTileData*> placed;
    for (int i = 0; i < conversions; ++i) {
        // One action object is used for every round, and the last placement changed the board, so
        // old scores and positions have to be dropped.
        greenery->ResetAllCachedValues(true);
        // Stops early when another greenery is not worth having, which leaves the remaining plants
        // unspent.
        if (greenery->GetAIPoints() <= 0.0f) break;
        const GameActionEventPtr event = greenery->GetActionEvent();
        const int tileId = event && event->TilePlacement ? event->TilePlacement->TileID : -1;
        QV_GridSlotTileData* slot = game->GetGameData()->BoardData->GetGridElementByID(tileId);
        if (!slot) break;
        // The trial tile lets the next round see the slot as taken and count the new neighbour.
        // The slot owns the tile until it is removed.
        slot->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::Greenery, LocalId()));
        placed.push_back(slot);
        tiles.push_back(tileId);
    }
    // Every way out of the loop passes here, so no trial tile stays on the board when the answer
    // is given.
    for (QV_GridSlotTileData* slot : placed) slot->RemoveTile();
    Orvo::PoolManager::Release(greenery);
    if (callback) callback(tiles);
}

void QV_AIAgent::SelectSolarPhaseGlobalParameter(GlobalParameterSelectedCallback callback)
{
    QV_Game* game = CurrentGame();
    for (EGlobalParameter parameter : {EGlobalParameter::TemperatureLevel, EGlobalParameter::OxygenLevel,
                                       EGlobalParameter::OceanLevel, EGlobalParameter::DroviaScale}) {
        const QV_GlobalParameterGameData* data =
            game && game->GetGameData() ? game->GetGameData()->GetGlobalParameterData(parameter) : nullptr;
        // Parameters already at their maximum are left out, so a random pick falls on one that can
        // still be raised.
        if (data && !data->HasReachedMaxValue()) m_AvailableGlobalParameterDuringSolarPhase.push_back(parameter);
    }
    // Remains the answer when every parameter is at its maximum or there is no generator.
    EGlobalParameter choice = EGlobalParameter::TemperatureLevel;
    // The game's local generator: not kept in step between devices, yet the same for the same seed and choices.
    RandomGeneratorService* random = game ? game->GetRandomGeneratorService() : nullptr;
    if (!m_AvailableGlobalParameterDuringSolarPhase.empty() && random) {
        const int index =
            random->LocalRandom.Next(0, static_cast<int>(m_AvailableGlobalParameterDuringSolarPhase.size()));
        choice = m_AvailableGlobalParameterDuringSolarPhase[static_cast<std::size_t>(index)];
    }
    // The list is a member, so it must be emptied or the next solar phase would add to the old
    // entries.
    m_AvailableGlobalParameterDuringSolarPhase.clear();

    std::string title;
    switch (choice) {
    case EGlobalParameter::TemperatureLevel:
        title = QV_Localization::GetLocalizedText("Tooltip/Temperature_title");
        break;
    case EGlobalParameter::OxygenLevel: title = QV_Localization::GetLocalizedText("Tooltip/Oxygen_title"); break;
    case EGlobalParameter::OceanLevel: title = QV_Localization::GetLocalizedText("Tooltip/Oceans_title"); break;
    case EGlobalParameter::DroviaScale: title = QV_Localization::GetLocalizedText("Tooltip/Drovia_scale_title"); break;
    default: break;
    }
    const std::string text = QV_Localization::GetLocalizedText("Board/drovia_solar_phase") + " - " + title;
    // Holds copies of the callback and the choice, since the presenter may run it after this
    // method has returned.
    auto answer = [callback, choice] {
        if (callback) callback(static_cast<int>(choice));
    };
    IAIAgentPresenter* presenter = game ? game->Views().AIAgent : nullptr;
    const bool reloading = game && game->IsReloadingGame();
    // The callout is shown for 2 seconds with the answer attached; on a reload, or without a
    // presenter, the answer is given at once.
    if (presenter && !reloading) {
        presenter->ShowCallout(text, 2.0f, answer);
    } else {
        answer();
    }
}

void QV_AIAgent::HandleLastPlantConversion()
{
    // Only logs: no plants are converted and no end of turn is raised.
    Orvo::Log::Error(
        "HandleLastPlantConversion is not supported by the AI agent: its final conversion ends with "
        "its SelectPlantConversion answer.",
        Orvo::LogTags::Code);
}
