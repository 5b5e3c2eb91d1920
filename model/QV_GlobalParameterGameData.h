// One live global parameter of a game, and the bonus record of its track.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "model/BaseData.h"
#include "model/QV_GlobalParameterData.h"

class IGameModelContext;
struct ModelEvents;

enum class EGlobalParameterNumberState : std::int32_t { Initial = 0, Incomplete = 1, Active = 2, Complete = 3 };
ORVO_ENUM(EGlobalParameterNumberState, Initial, Incomplete, Active, Complete)

class QV_GlobalParameterBonusData : public BaseData {
public:
    QV_GlobalParameterBonusData() = default;
    explicit QV_GlobalParameterBonusData(const QV_GlobalParameterResourceBonus& bonus)
        : BonusType(bonus.BonusType), BonusQuantity(bonus.ResourceValue)
    {}
    EBonusType BonusType = EBonusType::None;
    int BonusQuantity = 0;
    std::unique_ptr<BaseData> Copy() const override { return std::make_unique<QV_GlobalParameterBonusData>(*this); }
};

class QV_GlobalParameterGameData : public BaseData {
public:
    explicit QV_GlobalParameterGameData(EGlobalParameter type) : GlobalParameterType(type) {}
    QV_GlobalParameterGameData(EGlobalParameter type, const QV_GlobalParameterData& data);

    int Value = 0;
    int MinValue = 0;
    int MaxValue = 0;
    int IncreaseMultiplier = 0;
    const EGlobalParameter GlobalParameterType;
    int PlayerIDWhoHasIncreasedLastPoint = -1;

    bool HasReachedMaxValue() const { return Value >= MaxValue; }
    int GetMaxNumberOfIncreases() const;
    int GetNumberOfIncreases() const;
    // Nothing at or above the maximum; otherwise the target is clamped into [MinValue, MaxValue].
    // The context (its game data, settings and presenter) decides the end-of-game callout; none shows none.
    void IncreaseValue(int steps, bool triggerPassiveEffects, IGameModelContext* context = nullptr);
    void SetValue(int value, bool triggerPassiveEffects, IGameModelContext* context = nullptr);

    // Where a change of value is raised (its game data's events); none on a copy.
    void SetEvents(ModelEvents* events) { m_Events = events; }

    // The last-point player and the events are not carried.
    std::unique_ptr<BaseData> Copy() const override;

private:
    ModelEvents* m_Events = nullptr;
};
