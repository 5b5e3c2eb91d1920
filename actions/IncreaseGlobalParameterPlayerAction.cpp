/*
 * Raises a global parameter in the game data, then shows the new value on the HUD. Init builds the
 * action with one bonus child per entry the data set lists for the parameter.
 * CreateActionEventSpecific writes parameter and step count into an event, and
 * HandleGameActionEvent takes both from that event rather than from the members. A bonus child may
 * in turn create another raise through the creator registered here for temperature, so raises can
 * nest.
 */
#include "actions/IncreaseGlobalParameterPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/BonusPlayerAction.h"
#include "actions/IScoreActionView.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"

void IncreaseGlobalParameterPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        IncreaseGlobalParameterAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& raise = static_cast<IncreaseGlobalParameterAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<IncreaseGlobalParameterPlayerAction>();
            action->Init(args, raise.GlobalResourceType, raise.Value);
            // Copied on this path only: the temperature bonus below has no card definition to take
            // a priority from.
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
    // A temperature bonus is itself a raise, fixed at one step, so it is handled like a card's
    // raise and gets bonus children of its own.
    BonusPlayerAction::SetChildCreator(
        EBonusType::Temperature, [](const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<IncreaseGlobalParameterPlayerAction>();
            action->Init(args, EGlobalParameter::TemperatureLevel, 1);
            return action;
        });
}

void IncreaseGlobalParameterPlayerAction::Init(const PlayerActionCreationArgs& args, EGlobalParameter parameter,
                                               int increaseTimes)
{
    PlayerAction::Init(args);
    m_GlobalParameterType = parameter;
    m_IncreaseTimes = increaseTimes;
    IsMandatory = false;
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    // Ends with a childless action: the bonus table is looked up by parameter, so neither case may
    // reach the loop.
    if (!dataSet || parameter == EGlobalParameter::INVALID) return;
    // No test is made here of whether the raise reaches a bonus; the child gets the parameter and
    // the step count along with it.
    for (const QV_GlobalParameterResourceBonus& bonus : dataSet->GlobalParameterResourceDatas[parameter].Bonuses) {
        auto* child = Orvo::PoolManager::Acquire<BonusPlayerAction>();
        child->Init({args.PlayerId, args.CardId, args.Service}, bonus, parameter, increaseTimes);
        AddChildAction(child);
    }
}

void IncreaseGlobalParameterPlayerAction::Reset()
{
    m_GlobalParameterType = EGlobalParameter::INVALID;
    m_IncreaseTimes = 1;
    PlayerAction::Reset();
}

float IncreaseGlobalParameterPlayerAction::EvaluateAIValueSpecific()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_GlobalParameterGameData* parameter = data ? data->GetGlobalParameterData(m_GlobalParameterType) : nullptr;
    // A parameter at its maximum is worth nothing to the AI. Otherwise a weight of 3 and a
    // multiplier of 0.5, for example, give 1.5.
    if (!weights || !parameter || parameter->HasReachedMaxValue()) return 0.f;
    return weights->GetGlobalParameterBonus(m_GlobalParameterType, *m_Service) *
           weights->GetGenLeftMultiplier(*m_Service);
}

GameActionEventPtr IncreaseGlobalParameterPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::IncreaseGlobalParameter);
    event->Quantity = m_IncreaseTimes;
    event->GlobalParameterType = static_cast<std::int32_t>(m_GlobalParameterType);
    return event;
}

void IncreaseGlobalParameterPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                                PlayerActionCallback callback)
{
    const auto type = static_cast<EGlobalParameter>(event->GlobalParameterType);
    const bool logged = IsActionLogOn();
    const std::string name = logged ? EnumName(type) : std::string();
    const std::string player = logged ? std::to_string(event->PlayerLocalID) : std::string();
    if (logged) LogInfoAction("Increasing global parameter " + name + " in favor of player " + player);
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_GlobalParameterGameData* parameter = data ? data->GetGlobalParameterData(type) : nullptr;
    if (parameter) {
        ActionModelContext model(m_Service, data);
        // An evaluation copy shares the class-wide change event with the live data: only live raises notify.
        parameter->IncreaseValue(event->Quantity, data->CopyCount == 0, &model);
    }
    if (m_Service && m_Service->HasRunningGame()) {
        // While reloading or with animations skipped, the bar still gets its value, but without
        // animation or sound.
        const bool animate = !m_Service->IsReloadingGame() && !m_Service->SettingsSkipAnimation(event->PlayerLocalID);
        IScoreActionView* view = ViewsOf(m_Service).ScoreView;
        // The value is read back after IncreaseValue, so the bar shows what the model holds and
        // not a sum made here.
        if (view && parameter) view->SetGlobalParameterValue(type, parameter->Value, animate);
        if (logged) LogInfoAction("Increased global parameter " + name + " in favor of player " + player);
        if (view && animate) view->PlaySound(RaiseSound);
    }
    // Reached on every path, and without waiting for the bar or the sound to finish.
    callback();
}
