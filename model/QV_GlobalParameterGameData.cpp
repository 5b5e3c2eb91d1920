/*
 * Moves one global parameter along its track and reports the change. IncreaseValue turns a number
 * of steps into a target within the bounds and passes it to SetValue, which stores it, logs it,
 * may show the end-of-game callout and raises the change event.
 */
#include "model/QV_GlobalParameterGameData.h"

#include <cstdlib>

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/IGameModelContext.h"
#include "model/ModelEvents.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameData.h"

QV_GlobalParameterGameData::QV_GlobalParameterGameData(EGlobalParameter type, const QV_GlobalParameterData& data)
    : Value(data.InitialAmount),
      MinValue(data.MinValue),
      MaxValue(data.MaxValue),
      IncreaseMultiplier(data.IncreaseMultiplier),
      GlobalParameterType(type)
{}

int QV_GlobalParameterGameData::GetMaxNumberOfIncreases() const
{
    // A zero multiplier gives 0 instead of dividing by zero. A partial step is dropped: a range of
    // 0 to 15 with a multiplier of 2 gives 7.
    return IncreaseMultiplier == 0 ? 0 : std::abs(MaxValue - MinValue) / IncreaseMultiplier;
}

int QV_GlobalParameterGameData::GetNumberOfIncreases() const
{
    return IncreaseMultiplier == 0 ? 0 : std::abs(Value - MinValue) / IncreaseMultiplier;
}

void QV_GlobalParameterGameData::IncreaseValue(int steps, bool triggerPassiveEffects, IGameModelContext* context)
{
    // At the maximum even negative steps do nothing, and no event is raised.
    if (Value >= MaxValue) {
        return;
    }
    int target = Value + steps * IncreaseMultiplier;
    if (target > MaxValue) target = MaxValue;
    if (target < MinValue) target = MinValue;
    SetValue(target, triggerPassiveEffects, context);
}

void QV_GlobalParameterGameData::SetValue(int value, bool triggerPassiveEffects, IGameModelContext* context)
{
    // Kept before the overwrite, because the log, the callout check and the event all need the
    // previous value.
    const int old = Value;
    Value = value;
    Orvo::Log::InfoLazy(
        [&] { return Orvo::Format("Set {0} from {1} to {2}", EnumName(GlobalParameterType), old, value); },
        Orvo::GameLogTags::BoardDatas);
    if (context && old != value && GlobalParameterType != EGlobalParameter::DroviaScale) {
        QV_GameData* gameData = context->GetGameData();
        IGameModelPresenter* presenter = context->GetPresenter();
        const IQV_GameSettings* settings = context->GetGameSettings();
        const bool solo = settings && settings->IsSoloModeGame();
        if (gameData && presenter && gameData->CopyCount == 0 && !solo && gameData->IsFullyTerraformed()) {
            presenter->ShowCallout("EndGame/CalloutImmediate", 2.0f);
        }
    }
    // Listeners get the signed difference, so going from 4 to 6 raises 2, and they already see the
    // new Value through the pointer.
    if (m_Events && old != value && triggerPassiveEffects) m_Events->OnGlobalParameterChanged.Raise(value - old, this);
}

std::unique_ptr<BaseData> QV_GlobalParameterGameData::Copy() const
{
    auto copy = std::make_unique<QV_GlobalParameterGameData>(GlobalParameterType);
    copy->Value = Value;
    copy->MinValue = MinValue;
    copy->MaxValue = MaxValue;
    copy->IncreaseMultiplier = IncreaseMultiplier;
    return copy;
}
