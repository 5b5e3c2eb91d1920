/*
 * Walks the board map once and writes one fact per line: for a board first the corporation, then
 * effects, actions and resources. The lines of a board begin with the same seat label, so two
 * reports can be compared line by line or split by seat.
 */
#include "tools/solwend-sim/SimStateReport.h"

#include <sstream>

#include "actions/PlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/PlayerPassiveEffect.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "flow/QV_Game.h"
#include "foundation/EnumInfo.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

std::string SimStateReport(QV_Game& game)
{
    std::ostringstream out;
    // Without game data the result is an empty string, not an error.
    if (!game.GetGameData()) return {};
    for (const auto& [id, board] : game.GetGameData()->PlayerBoardData) {
        if (!board) continue;
        const std::string seat = "seat " + std::to_string(id);
        out << seat << " corporation " << static_cast<int>(board->Corporation) << " "
            << Orvo::EnumInfo<ECorporationType>::GetName(board->Corporation) << "\n";
        // The lists belong to the concrete bank class, so the cast comes first; a missing bank or
        // one of another class gives no effect lines.
        if (auto* passives = dynamic_cast<PlayerPassiveEffectBank*>(board->PassiveEffectBank.get()))
            for (const auto& effect : passives->PassiveEffects())
                if (effect) out << seat << " effect " << effect->ClassName() << " from card " << effect->CardID << "\n";
        if (auto* actions = dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get())) {
            for (PlayerAction* action : actions->AvailableActions)
                if (action)
                    out << seat << " action " << action->ClassName() << " from card " << action->CardID() << "\n";
            // Forced actions sit on the board itself, and their own label keeps them apart from
            // the bank's actions.
            for (PlayerAction* action : board->ForcedCorporationActions)
                if (action)
                    out << seat << " forced action " << action->ClassName() << " from card " << action->CardID()
                        << "\n";
        }
        // Lines follow the order of the enum's values; a type without a record is left out.
        if (board->ResourceBank)
            for (EResourceType type : Orvo::EnumInfo<EResourceType>::Values())
                if (const auto* record = board->ResourceBank->GetResourceByType(type))
                    out << seat << " resource " << Orvo::EnumInfo<EResourceType>::GetName(type) << " "
                        << record->Quantity() << " production " << record->ProductionQuantity << "\n";
    }
    return out.str();
}
