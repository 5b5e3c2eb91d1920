// The effects that change a player's standing rules: they write into the owner's passive values once, when
// they enter the bank, listen to nothing and create no action. Nothing takes the values back.
#pragma once

#include "actions/PlayerPassiveEffect.h"
#include "model/QV_PlayerBoardData.h"

class ChangeCardRequirementEffect;
class ChangeConversionRateEffect;
class DiscountEffect;
class IncreaseLevelBeforeTradeEffect;
class ProtectFromStealingEffect;
class VivovIdidaEffect;

// A definition-holding value effect: Init keeps the definition when it is a T, else none.
template <typename T>
class PassiveValueEffect : public PlayerPassiveEffect {
public:
    using PlayerPassiveEffect::Init;
    virtual void Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition)
    {
        PlayerPassiveEffect::Init(args);
        m_EffectData = dynamic_cast<T*>(definition);
    }
    void Reset() override
    {
        m_EffectData = nullptr;
        PlayerPassiveEffect::Reset();
    }
    const T* EffectData() const { return m_EffectData; }

protected:
    QV_PassiveValues* OwnerPassiveValues() const
    {
        QV_PlayerBoardData* board = PlayerBoardData();
        return board ? board->PassiveValues.get() : nullptr;
    }
    T* m_EffectData = nullptr;
};

class ChangeCardRequirementPassiveEffect : public PassiveValueEffect<ChangeCardRequirementEffect> {
public:
    std::string ClassName() const override { return "ChangeCardRequirementPassiveEffect"; }
    void ActivatePassiveEffect() override;
    float GetPassiveEffectCustomValue() override;
};

class ChangeConversionRatePassiveEffect : public PassiveValueEffect<ChangeConversionRateEffect> {
public:
    std::string ClassName() const override { return "ChangeConversionRatePassiveEffect"; }
    void ActivatePassiveEffect() override;
    float GetPassiveEffectCustomValue() override;
};

class DiscountPassiveEffect : public PassiveValueEffect<DiscountEffect> {
public:
    std::string ClassName() const override { return "DiscountPassiveEffect"; }
    void ActivatePassiveEffect() override;
    float GetPassiveEffectCustomValue() override;
};

class ProtectFromStealingPassiveEffect : public PassiveValueEffect<ProtectFromStealingEffect> {
public:
    std::string ClassName() const override { return "ProtectFromStealingPassiveEffect"; }
    void Reset() override;
    void ActivatePassiveEffect() override;
    float GetPassiveEffectCustomValue() override { return 0.0f; }

private:
    QV_PassiveValues* m_PassiveValues = nullptr;
};

class VivovIdidaPassiveEffect : public PassiveValueEffect<VivovIdidaEffect> {
public:
    std::string ClassName() const override { return "VivovIdidaPassiveEffect"; }
    // A definition of another class is kept as none and logged.
    void Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition) override;
    void ActivatePassiveEffect() override;
    // Not supported: only project cards' effects are valued. Logs the error and gives 0.
    float GetPassiveEffectCustomValue() override;
};

class PayWithHeatPassiveEffect : public PlayerPassiveEffect {
public:
    std::string ClassName() const override { return "PayWithHeatPassiveEffect"; }
    void ActivatePassiveEffect() override;
    float GetPassiveEffectCustomValue() override { return 0.0f; }
};

class IncreaseLevelBeforeTradePassiveEffect : public PassiveValueEffect<IncreaseLevelBeforeTradeEffect> {
public:
    std::string ClassName() const override { return "IncreaseLevelBeforeTradePassiveEffect"; }
    void ActivatePassiveEffect() override;
    float GetPassiveEffectCustomValue() override { return 0.0f; }
};

// Only marks the rule as owned: the card payment and the Vezezidevoruz action read the card itself.
class VezezidevoruzPassiveEffect : public PlayerPassiveEffect {
public:
    std::string ClassName() const override { return "VezezidevoruzPassiveEffect"; }
    float GetPassiveEffectCustomValue() override { return 0.0f; }
};
