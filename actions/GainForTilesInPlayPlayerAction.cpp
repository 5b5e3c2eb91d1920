/*
 * Scales a resource gain by the tiles on the board: Init gives the resource part of the definition
 * to the base class and keeps the tile filter, and Quantity() counts afresh at each call, so tiles
 * placed later are included. The same tile type also steers the AI, whose bonus for placing such
 * tiles is raised and lowered by a matching pair of methods.
 */
#include "actions/GainForTilesInPlayPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/PlayerActionQuantityCalculator.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"

void GainForTilesInPlayPlayerAction::Init(const PlayerActionCreationArgs& args,
                                          const GainForTilesInPlayAction& definition)
{
    // The definition supplies only the resource, the production flag and the target; the other
    // arguments are fixed, and the amount comes from the Quantity() override.
    BaseModifyResourceQuantityPlayerAction::Init(
        args, ResourceActionParameters(definition.ResourceTypeToGain, definition.IsProductionResource,
                                       definition.Target, 0, EResourceType::None, ECardResourceTarget::ThisCard,
                                       ETagType::None, ERulesException::None, std::nullopt, false));
    m_GridTileType = definition.GridTileType;
    m_OnKethraOnly = definition.IsKethraOnly;
    m_AITilePlacedBonusModifier = definition.TilePlacedBonusModifier;
}

void GainForTilesInPlayPlayerAction::Reset()
{
    m_GridTileType = EGridTileType::Normal;
    m_OnKethraOnly = false;
    // The AI modifier has to be removed before this runs: once the field is 0,
    // RemoveDyamicValuesModifiers() subtracts nothing and the bonus stays in the player's values.
    m_AITilePlacedBonusModifier = 0.f;
    BaseModifyResourceQuantityPlayerAction::Reset();
}

int GainForTilesInPlayPlayerAction::Quantity()
{
    if (!m_Service) return 0;
    return PlayerActionQuantityCalculator::CalculateQuantityByTilesOnBoard(*m_Service, Target(), m_GridTileType,
                                                                           OwnerPlayerID(), m_OnKethraOnly);
}

// Each call adds again, so it needs exactly one removal: a modifier of 0.5 added twice and removed
// once leaves 0.5 behind.
void GainForTilesInPlayPlayerAction::AddDyamicValuesModifiers()
{
    if (AIPlayerDynamicValues* values = PlayerDynamicValues())
        values->IncrementTilePlacementBonusByTileType(m_GridTileType, m_AITilePlacedBonusModifier);
}

void GainForTilesInPlayPlayerAction::RemoveDyamicValuesModifiers()
{
    if (AIPlayerDynamicValues* values = PlayerDynamicValues())
        values->IncrementTilePlacementBonusByTileType(m_GridTileType, -m_AITilePlacedBonusModifier);
}

void GainForTilesInPlayPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        GainForTilesInPlayAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<GainForTilesInPlayPlayerAction>();
            action->Init(args, static_cast<GainForTilesInPlayAction&>(definition));
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
