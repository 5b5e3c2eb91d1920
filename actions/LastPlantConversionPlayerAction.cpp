/*
 * Builds one plant conversion per chosen tile and strips the global-parameter steps from each
 * before attaching it as a child. The parent's own handler changes nothing, so the effect lies in
 * the children.
 */
#include "actions/LastPlantConversionPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/PlayerActionFactory.h"
#include "foundation/PoolManager.h"

void LastPlantConversionPlayerAction::Init(const PlayerActionCreationArgs& args, const std::vector<int>& tileIds)
{
    PlayerAction::Init(args);
    for (int tileId : tileIds) {
        PlayerAction* conversion =
            PlayerActionFactory::CreateConversionPlayerAction(args, EResourceType::Plant, tileId);
        if (!conversion) continue;
        // The greeneries of the final conversion raise no oxygen.
        while (PlayerAction* raise = conversion->FindPlayerActionRecursive([](PlayerAction& node) {
            // The parent test keeps the conversion's root out of the match, as a node can only be
            // detached from a parent.
            return node.ParentAction() && node.ClassName() == "IncreaseGlobalParameterPlayerAction";
        })) {
            // Detach before release, so that no parent keeps a pointer to a pooled object; the
            // search then starts afresh on the changed tree.
            raise->ParentAction()->RemoveChildAction(raise);
            Orvo::PoolManager::ReleaseAbstract(raise);
        }
        AddChildAction(conversion);
    }
}

bool LastPlantConversionPlayerAction::EvaluateCanPlayActionSpecific()
{
    return m_Service && m_Service->IsInFinalPlantConversionPhase();
}
