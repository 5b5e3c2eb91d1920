/*
 * Turns a game's end state into a plain-text report, printing zeros or a card's number where a
 * piece of data is not there. WriteResultsReport walks the player boards once, taking a seat's
 * points from GetScorePerType and their labels from ScoreTypeName, then adds the discard pile, the
 * deck and the action log. The text goes to the caller's stream, while the optional build
 * statistics go to the engine's log.
 */
#include "extras/debug/ResultsReport.h"

#include <ostream>

#include "actions/PlayerAction.h"
#include "engine/core/Debug.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/ScoreManager.h"
#include "foundation/EnumInfo.h"
#include "model/GameActionEvent.h"
#include "model/GameState.h"
#include "model/GameStateBase.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

namespace Fennick::DebugModule {

namespace {

// Without a data set, or for an id the set does not know, the number itself is printed: id 42
// becomes #42.
std::string CardName(const QV_GameDataSet* dataSet, int id)
{
    const QV_CardData* card = dataSet ? dataSet->Cards.GetCardById(id) : nullptr;
    return card ? card->GetLocalizedName(false) : "#" + std::to_string(id);
}

}  // namespace

// Awards and milestones are stored as separate entries and added up here, so awards of 5 and 2
// give 7; the other kinds are held as a single number. A value outside the enumeration gives 0.
int GetScorePerType(const Fennick::SaveModule::PlayerScoreData& score, EScoreType type)
{
    int sum = 0;
    switch (type) {
    case EScoreType::AwardsScore:
        for (const auto& [award, points] : score.AwardsScore) sum += points;
        return sum;
    case EScoreType::MilestonesScore:
        for (const auto& [milestone, points] : score.MilestonesScore) sum += points;
        return sum;
    case EScoreType::VovavEdavuroScore: return score.VovavedavuroScore;
    case EScoreType::CitiesScore: return score.CitiesScore;
    case EScoreType::GreeneriesScore: return score.GreeneriesScore;
    case EScoreType::VictoryPoints: return score.VictoryPoints;
    case EScoreType::FinalScore: return score.FinalScore;
    }
    return 0;
}

// The enum value is the index into the table, so the names have to stay in the order of
// EScoreType, and a new kind needs its name at the matching place.
const char* ScoreTypeName(EScoreType type)
{
    static const char* const names[] = {"AwardsScore",     "MilestonesScore", "VovavEdavuroScore", "CitiesScore",
                                        "GreeneriesScore", "VictoryPoints",   "FinalScore"};
    return names[static_cast<int>(type)];
}

void WriteResultsReport(QV_Game& game, EBoardType map, std::ostream& out, bool statisticsToConsole)
{
    QV_GameData* data = game.GetGameData();
    if (!data) return;
    const QV_GameDataSet* dataSet = game.DataSet();
    const int current = game.GameInfo ? game.GameInfo->CurrentPlayerLocalId() : -1;
    // Stands in when there is no score manager; the seats then show 0 points.
    const std::vector<Fennick::SaveModule::PlayerScoreData> none;
    const auto& scores = game.GetScoreManager() ? game.GetScoreManager()->GetPlayerScores() : none;

    out << "Total:" << data->PlayerBoardData.size() << "\n";
    out << "Map : " << Orvo::EnumInfo<EBoardType>::GetName(map) << "\n";
    // Counts the boards in the order of the walk; a board takes the score entry at the same
    // position, not one looked up by player id.
    std::size_t index = 0;
    for (const auto& [id, board] : data->PlayerBoardData) {
        out << "\nPlayer " << Orvo::EnumInfo<EPlayerColor>::GetName(board->PlayerColor) << ":"
            << (board->PlayerLocalID == current ? "(Current)\n" : "\n");
        out << "Corporation:" << Orvo::EnumInfo<ECorporationType>::GetName(board->Corporation) << "\n";
        out << "Resources:\n";
        for (EResourceType type : ResourcesHelperMethods::ProductionResources()) {
            const QV_PlayerProductionResourceData* entry = board->ResourceBank ? (*board->ResourceBank)[type] : nullptr;
            out << "    " << Orvo::EnumInfo<EResourceType>::GetName(type) << " : " << (entry ? entry->Quantity() : 0)
                << " / prod:" << (entry ? entry->ProductionQuantity : 0) << "\n";
        }
        out << "Scores:\n";
        // FinalScore has to remain the last kind, as it ends the loop.
        for (int t = 0; t <= static_cast<int>(EScoreType::FinalScore); ++t) {
            const auto type = static_cast<EScoreType>(t);
            const int points = index < scores.size() ? GetScorePerType(scores[index], type) : 0;
            out << "    " << ScoreTypeName(type) << " : " << points << "\n";
            if (statisticsToConsole) {
                engine::Debug::Log("##teamcity[buildStatisticValue key='RESULTS-ScorePlayer" + std::to_string(index) +
                                   "-" + ScoreTypeName(type) + "' value='" + std::to_string(points) + "']");
            }
        }
        out << "CardsUsed:\n";
        // A card played several times gets one line per play, led by its order number.
        for (const auto& [card, plays] : board->m_UsedCardOrders)
            for (const auto& [order, generation] : plays)
                out << "    " << order << ":" << CardName(dataSet, card) << "\n";
        out << "CardsDrawn:\n";
        for (const auto& [card, order] : board->m_DrawnCardOrders)
            out << "    " << order << ":" << CardName(dataSet, card) << "\n";
        ++index;
    }
    out << "\nStats:\n";
    out << "Final Generation:" << data->GenerationLevel << "\n";
    out << "Number of discarded cards:" << data->DiscardedCards.size() << "\n";
    for (int card : data->DiscardedCards) out << "    " << CardName(dataSet, card) << "\n";
    out << "Number of cards in deck:" << data->ActionCardsDeck.size() << "\n";
    for (auto it = data->ActionCardsDeck.rbegin(); it != data->ActionCardsDeck.rend(); ++it)
        out << "    " << CardName(dataSet, *it) << "\n";
    out << "Logged actions:\n";
    const auto& base = game.GameInfo && game.GameInfo->GameState ? game.GameInfo->GameState->Base() : nullptr;
    // Without an event log the report ends at the heading above.
    if (!base || !base->Events) return;
    for (const auto& recorded : *base->Events) {
        const auto event = std::dynamic_pointer_cast<GameActionEvent>(recorded);
        // Events of another kind or without an action id are passed over, as are those whose
        // action cannot be found.
        if (!event || !event->GameActionID) continue;
        PlayerAction* action = PlayerAction::GetPlayerActionByPathID(*event->GameActionID, event->PlayerLocalID, data);
        if (!action) continue;
        out << "Player " << event->PlayerLocalID << ":" << action->GetPlayerLogString(*event) << "\n";
    }
}

}  // namespace Fennick::DebugModule
