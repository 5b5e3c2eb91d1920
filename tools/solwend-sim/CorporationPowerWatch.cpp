/*
 * Listens to the game's handled events and, after each one, reads the blue-action tracker of each
 * board whose corporation has a repeatable action. What it finds is kept per seat as sets of
 * generation numbers, so reading the same tracker many times within a generation adds nothing new.
 * The report joins those sets with the effect and action banks as they stand when it is asked for,
 * and compares both with the corporation's card definition. The watch holds the game, the data set
 * and the history without owning them, so it must be destroyed while the history still exists,
 * because its destructor unsubscribes there.
 */
#include "tools/solwend-sim/CorporationPowerWatch.h"

#include <algorithm>

#include "actions/BlueCardPlayerAction.h"
#include "actions/EndTurnPlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/PlayerPassiveEffect.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "flow/QV_Game.h"
#include "model/EventHistory.h"
#include "model/GameActionEvent.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"

namespace {

// Null when the data set has no corporation set; both callers treat a null definition as a seat
// with nothing to watch.
const QV_CorporationData* DefinitionOf(const QV_PlayerBoardData& board, const QV_GameDataSet& dataSet)
{
    return dataSet.CorporationDataSet ? dataSet.CorporationDataSet->GetCardByType(board.Corporation) : nullptr;
}

bool HasRepeatableAction(const QV_CorporationData& definition)
{
    // Null entries in the action list are skipped rather than followed.
    return std::any_of(definition.Actions.begin(), definition.Actions.end(),
                       [](const auto& action) { return action && action->IsBluePlayerAction; });
}

// The seat's repeatable corporation action as its bank holds it; none when it holds none.
BlueCardPlayerAction* CorporationActionOf(const QV_PlayerBoardData& board, int cardId)
{
    // A dynamic_cast of a null pointer gives null, so a board without a bank and one with another
    // kind of bank both end at the next line.
    auto* bank = dynamic_cast<const PlayerActionBank*>(board.PlayerActionBank.get());
    if (!bank) return nullptr;
    for (PlayerAction* action : bank->AvailableActions)
        if (auto* blue = dynamic_cast<BlueCardPlayerAction*>(action); blue && blue->CardID() == cardId) return blue;
    return nullptr;
}

// Puts ", " between items but not before the first: "a" and then "b" give "a, b".
void Append(std::string& list, const std::string& item) { list += (list.empty() ? "" : ", ") + item; }

}  // namespace

CorporationPowerWatch::CorporationPowerWatch(QV_Game& game, const QV_GameDataSet& dataSet)
    : m_Game(game), m_DataSet(dataSet), m_History(game.GetEventHistory())
{
    // Without a history nothing is subscribed and the sets grow only through direct calls to
    // OnEventHandled.
    if (m_History)
        m_Token = m_History->OnEventHandled.Subscribe([this](const IEvent& event) { OnEventHandled(event); });
}

CorporationPowerWatch::~CorporationPowerWatch()
{
    if (m_History) m_History->OnEventHandled.Unsubscribe(m_Token);
}

void CorporationPowerWatch::OnEventHandled(const IEvent& event)
{
    QV_GameData* data = m_Game.GetGameData();
    if (!data) return;
    const auto* action = dynamic_cast<const GameActionEvent*>(&event);
    // An EndTurn action that merely ends the turn is not a pass; only PassTurnEnd gives up the
    // rest of the generation's chances.
    const bool pass = action && action->ActionType == static_cast<int>(EActionType::EndTurn) &&
                      action->TurnEndType == EndTurnPlayerAction::PassTurnEnd;
    // Every seat is read, not just the one that acted, since the trackers hold the state and the
    // event matters only for spotting a pass.
    for (const auto& [seat, board] : data->PlayerBoardData) {
        if (!board) continue;
        const QV_CorporationData* definition = DefinitionOf(*board, m_DataSet);
        if (!definition || !HasRepeatableAction(*definition)) continue;
        const int cardId = definition->CardId;
        if (const QV_BlueActionsTracker* tracker = board->BlueActionsTracker()) {
            // The tracker keeps one generation's uses: a generation counts once however often it is read.
            const auto& played = tracker->BlueCardActionsPlayedThisGen();
            if (std::find(played.begin(), played.end(), cardId) != played.end())
                m_Used[seat].insert(data->GenerationLevel);
            // Kept apart from m_Used so that a use and a reuse in the same generation count as
            // two.
            if (tracker->BlueCardActionReplayedByRuzoz() == cardId) m_Reused[seat].insert(data->GenerationLevel);
        }
        // Only the passing seat is tested, and only if its action could still be played; an action
        // it could not play is no missed chance.
        if (pass && action->PlayerLocalID == seat)
            if (BlueCardPlayerAction* blue = CorporationActionOf(*board, cardId); blue && blue->EvaluateCanPlayAction())
                m_PassedUnused[seat].insert(data->GenerationLevel);
    }
}

int CorporationPowerWatch::ActionUses(int seat) const
{
    // Adds generations, not single plays: used in generations 2, 3 and 5 and reused in 5 gives 3 +
    // 1 = 4.
    const auto used = m_Used.find(seat);
    const auto reused = m_Reused.find(seat);
    return (used == m_Used.end() ? 0 : static_cast<int>(used->second.size())) +
           (reused == m_Reused.end() ? 0 : static_cast<int>(reused->second.size()));
}

CorporationPowerWatch::Seat CorporationPowerWatch::Report(int seat) const
{
    Seat report;
    const QV_GameData* data = m_Game.GetGameData();
    const QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(seat) : nullptr;
    const QV_CorporationData* definition = board ? DefinitionOf(*board, m_DataSet) : nullptr;
    // A seat without game data, board or corporation definition reports zeros and empty texts,
    // which the runner reads as no problem.
    if (!definition) return report;

    int installed = 0;
    if (auto* bank = dynamic_cast<const PlayerPassiveEffectBank*>(board->PassiveEffectBank.get()))
        for (const auto& effect : bank->PassiveEffects()) {
            // The bank can hold effects of other cards; the card id picks out the corporation's
            // own.
            if (!effect || effect->CardID != definition->CardId) continue;
            ++installed;
            // An effect adds to Powers only if it created player actions, while its FiredCount is
            // added to Firings either way.
            if (!effect->CreatedPlayerActions().empty()) ++report.Powers;
            report.Firings += effect->FiredCount;
            if (effect->TriggeredCount > 0 && effect->FiredCount == 0)
                Append(report.Idle, effect->ClassName() + " (triggered " + std::to_string(effect->TriggeredCount) +
                                        " times, never played)");
        }
    int authored = 0;
    // Null entries in the definition do not count as authored. With 3 authored and 2 installed,
    // Missing reads "1 of 3 effects".
    for (const auto& effect : definition->Effects) authored += effect != nullptr;
    if (installed < authored)
        Append(report.Missing, std::to_string(authored - installed) + " of " + std::to_string(authored) + " effects");

    if (HasRepeatableAction(*definition)) {
        ++report.Powers;
        if (!CorporationActionOf(*board, definition->CardId)) Append(report.Missing, "the repeatable action");
        const int uses = ActionUses(seat);
        report.Firings += uses;
        const auto passed = m_PassedUnused.find(seat);
        // One use in any generation clears the action for the whole game; it is idle only with no
        // uses at all and at least one pass while playable.
        if (uses == 0 && passed != m_PassedUnused.end() && !passed->second.empty())
            Append(report.Idle,
                   "repeatable action (playable at " + std::to_string(passed->second.size()) + " passes, never used)");
    }
    return report;
}
