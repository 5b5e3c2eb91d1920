/*
 * Plays the reward of one global-parameter mark through a single child action. Init stores the
 * mark and the size of the raise, then builds the child: heat directly, the other supported types
 * through creators registered beforehand. Whether it can be played is decided later from the
 * parameter's value, and the event handler itself only passes control on. A water tile is the one
 * bonus that may ask a human player for input.
 */
#include "actions/BonusPlayerAction.h"

#include <map>

#include "actions/ActionContext.h"
#include "actions/LiveEvaluationScope.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameData.h"
#include "model/QV_GlobalParameterGameData.h"

using Orvo::Format;
using Orvo::Log;

namespace {

std::map<EBonusType, BonusPlayerAction::ChildCreator>& ChildCreators()
{
    // A local static is built on first use, so creators can be registered during start-up in any
    // order between source files.
    static std::map<EBonusType, BonusPlayerAction::ChildCreator> creators;
    return creators;
}

// Only the raise that just happened gives the bonus: it started below the mark and reached it.
bool Triggers(QV_GameData* data, EGlobalParameter type, int mark, int increaseTimes)
{
    // The start of the raise is worked out backwards. With a value of 4 after 2 raises of 2, the
    // start was 0, so a mark at 2 triggers. After a later single raise to 6 the start is 4 and the
    // same mark does not. The value must still be the one this raise left, or the result shifts.
    QV_GlobalParameterGameData* parameter = data ? data->GetGlobalParameterData(type) : nullptr;
    return parameter && parameter->Value >= mark &&
           parameter->Value - increaseTimes * parameter->IncreaseMultiplier < mark;
}

}  // namespace

void BonusPlayerAction::SetChildCreator(EBonusType type, ChildCreator creator)
{
    // Registering a type again replaces its creator. Children are made in Init, so actions that
    // already exist keep the child they have.
    ChildCreators()[type] = std::move(creator);
}

BonusPlayerAction::ChildCreator BonusPlayerAction::ChildCreatorOf(EBonusType type)
{
    auto found = ChildCreators().find(type);
    return found == ChildCreators().end() ? ChildCreator{} : found->second;
}

void BonusPlayerAction::Init(const PlayerActionCreationArgs& args, const QV_GlobalParameterResourceBonus& bonus,
                             EGlobalParameter parameter, int increaseTimes)
{
    PlayerAction::Init(args);
    // The fields are set before the child is made, because CreateChild chooses by m_BonusType.
    m_BonusType = bonus.BonusType;
    m_GlobalParameter = parameter;
    m_GlobalParameterTriggerValue = bonus.ResourceValue;
    m_GlobalParameterIncreaseTime = increaseTimes;
    IsMandatory = false;
    // If no child can be made the error is logged and the action stays without one.
    if (PlayerAction* child = CreateChild({args.PlayerId, 0, args.Service})) AddChildAction(child);
}

PlayerAction* BonusPlayerAction::CreateChild(const PlayerActionCreationArgs& args)
{
    switch (m_BonusType) {
    case EBonusType::Heat: {
        auto* change = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
        change->Init(args, ResourceActionParameters(EResourceType::Heat, true, ECardTarget::Self, 1,
                                                    EResourceType::None, ECardResourceTarget::ThisCard, ETagType::None,
                                                    ERulesException::None, std::nullopt, false));
        return change;
    }
    case EBonusType::Card:
    case EBonusType::Temperature:
    case EBonusType::WaterTile:
    case EBonusType::VovavedavuroRate: {
        auto found = ChildCreators().find(m_BonusType);
        // An empty function counts as not registered; calling it would throw.
        PlayerAction* child = found != ChildCreators().end() && found->second ? found->second(args) : nullptr;
        if (!child) {
            Log::Error(Format("No child action registered for bonus type {0} in {1}.{2}",
                              Orvo::EnumInfo<EBonusType>::GetName(m_BonusType), "BonusPlayerAction", "Init"));
            return nullptr;
        }
        // Drawing the card and placing the tile are made optional here. The temperature and rating
        // children keep whatever their creator set.
        if (m_BonusType == EBonusType::Card || m_BonusType == EBonusType::WaterTile) child->IsMandatory = false;
        // Remembered so that the input check can find the tile's event later. Reset clears the
        // pointer, so it does not linger into the next use.
        if (m_BonusType == EBonusType::WaterTile) m_PlaceOceanTileAction = child;
        return child;
    }
    default:
        Log::Error(Format("Bonus type {0} not handle in {1}.{2}", Orvo::EnumInfo<EBonusType>::GetName(m_BonusType),
                          "BonusPlayerAction", "Init"));
        return nullptr;
    }
}

void BonusPlayerAction::Reset()
{
    PlayerAction::Reset();
    m_PlaceOceanTileAction = nullptr;
    m_BonusType = EBonusType::None;
    m_GlobalParameter = EGlobalParameter::INVALID;
    m_GlobalParameterTriggerValue = 0;
    m_GlobalParameterIncreaseTime = 0;
}

bool BonusPlayerAction::EvaluateCanPlayActionSpecific()
{
    const auto triggers = [this](QV_GameData* data) {
        return Triggers(data, m_GlobalParameter, m_GlobalParameterTriggerValue, m_GlobalParameterIncreaseTime);
    };
    // While a live evaluation scope is open the data it works on is tested as it stands, without
    // the reset below.
    if (LiveEvaluationScope::IsOpen(m_Service)) return triggers(GetEvaluableGameData(true).get());
    // The evaluation data starts again from the live data; a fresh copy reads as the live data itself, so the copy
    // is taken only for a bonus that plays, whose steps read it. A bonus that does not play is skipped with the
    // live data unchanged, and the next reader copies the same state.
    ResetEvaluableGameData();
    if (!triggers(LiveGameData())) return false;
    // The mark is tested again on the evaluation data, which also makes the copy for the steps
    // that follow.
    return triggers(GetEvaluableGameData().get());
}

GameActionEventPtr BonusPlayerAction::CreateActionEventSpecific() { return NewEvent(EActionType::Bonus); }

// Asks the tile child whether its part of the event still needs input. Other bonuses, AI players
// and events without sub-events need none.
bool BonusPlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    if (m_BonusType != EBonusType::WaterTile || !m_PlaceOceanTileAction) return false;
    if (!m_Service || m_Service->IsPlayerAI(event.PlayerLocalID)) return false;
    if (!event.SubActionEvents) return false;
    const std::optional<std::string> oceanId = m_PlaceOceanTileAction->GetActionEvent()->GameActionID;
    // The child's sub-event is found by its action id, not by position. If none matches, no input
    // is asked for.
    for (const GameActionEventPtr& sub : *event.SubActionEvents)
        if (sub && sub->GameActionID == oceanId) return m_PlaceOceanTileAction->RequireInputToCompleteAction(*sub);
    return false;
}

bool BonusPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    const bool running = m_Service && m_Service->HasRunningGame() && !m_Service->IsReloadingGame();
    const ActionViews& views = ViewsOf(m_Service);
    // The callback is used exactly once: handed to the confirmation view, which then has to call
    // it, or called at once when no game is running, a game is being reloaded or no view is set.
    // Dropping it would stall the action.
    if (running && views.WaterTileConfirmation) {
        views.WaterTileConfirmation(std::move(callback));
    } else {
        callback();
    }
    return true;
}

void BonusPlayerAction::HandleGameActionEvent(const GameActionEventPtr& /*event*/, PlayerActionCallback callback)
{
    // The bonus comes from the child, so there is nothing to apply here. The callback still has to
    // be called for play to go on.
    callback();
}
