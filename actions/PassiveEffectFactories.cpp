/*
 * Connects the effect definitions found in card content with the classes that carry them out. Each
 * registration stores a factory under the definition's class name; when called, it takes an effect
 * from the pool and initialises it for the given arguments. The file also installs two hooks, one
 * for reading an effect's action choice and one for the base rating rule, and supplies the factory
 * that makes each player's banks. Registration has to run before cards or boards that depend on it
 * are created.
 */
#include "actions/PassiveEffectFactories.h"

#include "actions/BoardPassiveEffects.h"
#include "actions/CardPlayPassiveEffects.h"
#include "actions/PassiveValueEffects.h"
#include "actions/PlayerActionBank.h"
#include "actions/PlayerActionFactory.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "actions/VictoryPointBank.h"
#include "foundation/PoolManager.h"
#include "model/CardComponent.h"
#include "model/QV_CardEffect.h"

namespace {
// An effect initialised with its definition.
template <typename Effect, typename Definition>
void RegisterWithDefinition()
{
    // Definition supplies only the lookup name, while Effect decides which class is built, so
    // swapping the two pairs up wrongly would still register under a valid name.
    CardComponentFactories::RegisterPassiveEffect(
        Definition::StaticClassName,
        [](QV_CardEffect& definition, const PlayerActionCreationArgs& args) -> PlayerPassiveEffect* {
            auto* effect = Orvo::PoolManager::Acquire<Effect>();
            // The effect receives a pointer to the definition, not a copy, so the definition has
            // to live as long as the effect may read it.
            effect->Init(args, &definition);
            return effect;
        });
}

// An effect that reads no definition.
template <typename Effect, typename Definition>
void RegisterWithoutDefinition()
{
    // The definition still provides the name for the lookup, but its contents are dropped; an
    // effect that starts to need them must move to the other helper.
    CardComponentFactories::RegisterPassiveEffect(
        Definition::StaticClassName, [](QV_CardEffect&, const PlayerActionCreationArgs& args) -> PlayerPassiveEffect* {
            auto* effect = Orvo::PoolManager::Acquire<Effect>();
            effect->Init(args);
            return effect;
        });
}

// Holds no state, so one constant instance can serve all players and games. Each call makes a new
// bank for the given player and hands its ownership to the caller.
class PlayerBanksFactory : public IPlayerBanksFactory {
public:
    std::unique_ptr<IPlayerActionBank> CreateActionBank(int playerLocalId) const override
    {
        return std::make_unique<PlayerActionBank>(playerLocalId);
    }
    std::unique_ptr<IPlayerPassiveEffectBank> CreatePassiveEffectBank(int playerLocalId) const override
    {
        return std::make_unique<PlayerPassiveEffectBank>(playerLocalId);
    }
    std::unique_ptr<IVictoryPointBank> CreateVictoryPointBank(int playerLocalId) const override
    {
        return std::make_unique<VictoryPointBank>(playerLocalId);
    }
};
}  // namespace

// In each pair the first class is the running effect and the second its content definition. A new
// effect needs a line here, with the helper that matches its Init.
void RegisterPassiveEffectFactories()
{
    RegisterWithDefinition<ChangeCardRequirementPassiveEffect, ChangeCardRequirementEffect>();
    RegisterWithDefinition<ChangeConversionRatePassiveEffect, ChangeConversionRateEffect>();
    RegisterWithDefinition<DiscountPassiveEffect, DiscountEffect>();
    RegisterWithDefinition<ProtectFromStealingPassiveEffect, ProtectFromStealingEffect>();
    RegisterWithDefinition<VivovIdidaPassiveEffect, VivovIdidaEffect>();
    RegisterWithoutDefinition<PayWithHeatPassiveEffect, PayWithHeatEffect>();
    RegisterWithDefinition<IncreaseLevelBeforeTradePassiveEffect, IncreaseLevelBeforeTradeEffect>();
    RegisterWithoutDefinition<VezezidevoruzPassiveEffect, VezezidevoruzEffect>();

    RegisterWithDefinition<OnTilePlacedPassiveEffect, OnTilePlacedEffect>();
    RegisterWithDefinition<TilePlacementBonusPassiveEffect, TilePlacementBonusEffect>();
    RegisterWithDefinition<OnHestrelPlacedPassiveEffect, OnHestrelPlacedEffect>();
    RegisterWithDefinition<OnGlobalParameterIncreasePassiveEffect, OnGlobalParameterIncreaseEffect>();
    RegisterWithDefinition<OnIncreaseResourcePassiveEffect, OnIncreaseResourceEffect>();
    RegisterWithoutDefinition<GainOnStandardProjectPassiveEffect, GainOnStandardProjectEffect>();

    RegisterWithDefinition<GainOnTagPassiveEffect, GainOnTagEffect>();
    RegisterWithDefinition<GainOnFirstTagOfTypePassiveEffect, GainOnFirstTagOfTypeEffect>();
    RegisterWithDefinition<GainOnSpendPassiveEffect, GainOnSpendEffect>();
    RegisterWithDefinition<GainOnVictoryPointIconPassiveEffect, GainOnVictoryPointIconEffect>();
    RegisterWithDefinition<OnCardPlayedPassiveEffect, OnCardPlayedEffect>();
    RegisterWithoutDefinition<ZarkunConferencePassiveEffect, ZarkunConferenceEffect>();
    RegisterWithDefinition<RederePublicPassiveEffect, RederePublicEffect>();
    RegisterWithoutDefinition<ViralEnhancersPassiveEffect, ViralEnhancersEffect>();
    // Lets code that knows only the definition class ask a running effect for its choice ID. An
    // effect of another class fails the cast and gives 0.
    RederePublicEffect::s_GetActionChoiceID = [](const PlayerPassiveEffect& effect) {
        auto* redere = dynamic_cast<const RederePublicPassiveEffect*>(&effect);
        return redere ? redere->GetActionChoiceID() : 0;
    };

    // Each bank's Initialize gives its player the base terraform-rating rule, unless another rule is set.
    if (!PlayerActionFactory::RatingRule())
        PlayerActionFactory::SetRatingRule([](PlayerActionBank& bank, IActionContext& service) {
            // The rule gets its player from the bank it is called with, so this one function
            // serves all players.
            AddBaseVovavedavuroRatingRule(service, bank.PlayerID());
        });
}

void RegisterPlayerBanksFactory()
{
    // The registry is given a plain pointer, so the object must outlast this call; being static,
    // it lives until the program ends and is built only once.
    static const PlayerBanksFactory s_Banks;
    // A factory set earlier is kept, which also makes repeated calls harmless.
    if (!IPlayerBanksFactory::Get()) IPlayerBanksFactory::Set(&s_Banks);
}
