/*
 * Connects the concrete action classes to the factories that create them, so that creating code
 * needn't include each class. Many classes register themselves through a static RegisterFactories,
 * a few groups through free functions, and the Hestrel built-ins through creators handed to
 * PlayerActionFactory here. Registration must come before the first action is requested, because
 * PlayerActionFactory logs an error and returns null for a built-in or conversion whose creator
 * isn't set. EnsurePlayerActionFactoriesRegistered is the entry that can be called repeatedly; it
 * runs the full list once.
 */
#include "actions/PlayerActionFactories.h"

#include "actions/FundAwardPlayerAction.h"
#include "actions/BuildHestrelPlayerAction.h"
#include "actions/HestrelsUtils.h"
#include "actions/PlayerActionFactory.h"
#include "actions/SelfReplicatingRobotPlayerActions.h"
#include "actions/SpendToGainPlayerAction.h"
#include "actions/VezezidevoruzPlayerAction.h"
#include "actions/HandleHestrelBonusPlayerAction.h"
#include "actions/HestrelTilePlayerActions.h"
#include "actions/TradeWithHestrelPlayerAction.h"
#include "actions/ActionChoicePlayerAction.h"
#include "actions/AddTemporaryDiscountPlayerAction.h"
#include "actions/ConvertAnyResourcePlayerAction.h"
#include "actions/CopyProductionPlayerAction.h"
#include "actions/DiscardCardFromHandPlayerAction.h"
#include "actions/DrawAndSelectCardsPlayerAction.h"
#include "actions/DovidoruZadirTurnCardFaceDownPlayerAction.h"
#include "actions/DrawCardPlayerAction.h"
#include "actions/PeekAndGainOnTagPlayerAction.h"
#include "actions/GainOnTagPlayerAction.h"
#include "actions/GainForTilesInPlayPlayerAction.h"
#include "actions/EffectsListPlayerAction.h"
#include "actions/DrawCardByTagConditionPlayerAction.h"
#include "actions/PlaceTilePlayerAction.h"
#include "actions/IncreaseGlobalParameterPlayerAction.h"
#include "actions/ReUseActionPlayerAction.h"
#include "actions/SelectAndPlayCardFromHandPlayerAction.h"
#include "actions/SelectAndPlayOndrelCardPlayerAction.h"
#include "actions/IncreaseResourcePlayerActions.h"
#include "actions/IncreaseVictoryPointPlayerAction.h"
#include "actions/IncreaseVovavedavuroRatingPlayerAction.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/PassiveEffectFactories.h"
#include "actions/SpendConvertedResourcesPlayerAction.h"
#include "actions/StealResourcePlayerAction.h"

namespace {

// The built-ins every player has in a game with Hestrel tiles, and the tiles' actions filed in each bank.
void RegisterHestrelBuiltIns()
{
    // Only the creator is stored here. No action is acquired until
    // PlayerActionFactory::CreateBuiltInPlayerAction is asked for this built-in, and each request
    // then acquires and initialises its own object.
    PlayerActionFactory::SetBuiltInCreator(PlayerActionFactory::EBuiltInAction::TradeWithHestrel,
                                           [](const PlayerActionCreationArgs& args) -> PlayerAction* {
                                               auto* trade = Orvo::PoolManager::Acquire<TradeWithHestrelPlayerAction>();
                                               // Init runs before the pointer leaves the creator,
                                               // so callers receive an action already bound to
                                               // their arguments.
                                               trade->Init(args);
                                               return trade;
                                           });
    // Same pattern as the trade creator, under its own key; storing both under one key would keep
    // only the later one.
    PlayerActionFactory::SetBuiltInCreator(PlayerActionFactory::EBuiltInAction::HandleHestrelBonus,
                                           [](const PlayerActionCreationArgs& args) -> PlayerAction* {
                                               auto* bonus =
                                                   Orvo::PoolManager::Acquire<HandleHestrelBonusPlayerAction>();
                                               bonus->Init(args);
                                               return bonus;
                                           });
    // Supplies the hook that PlayerActionFactory returns from HestrelsRegistrationHook, which
    // keeps that class free of any dependency on HestrelsUtils.
    PlayerActionFactory::SetHestrelsRegistration(
        [](const std::vector<int>& types, IActionContext& service, int playerId) {
            std::vector<EHestrelType> tiles;
            // The hook's signature carries tile types as plain integers; they are cast back one by
            // one with order and duplicates kept, so {2, 0} becomes the tiles with values 2 and 0
            // in that order. The cast doesn't check the range.
            for (int type : types) tiles.push_back(static_cast<EHestrelType>(type));
            HestrelsUtils::RegisterHestrelsAndActions(tiles, service, playerId);
        });
}

}  // namespace

// Runs the whole list on each call and keeps no record of having run. Start-up code that may be
// reached more than once should go through EnsurePlayerActionFactoriesRegistered. A new action
// class with its own factories needs a line here, or nothing in this function registers it.
void RegisterPlayerActionFactories()
{
    FundAwardPlayerAction::RegisterFactories();
    TradeWithHestrelPlayerAction::RegisterFactories();
    GainAllHestrelsBonusesPlayerAction::RegisterFactories();
    DrawHestrelTilePlayerAction::RegisterFactories();
    ModifyHestrelTradeLevelPlayerAction::RegisterFactories();
    GainTradeFleetPlayerAction::RegisterFactories();
    ModifyResourceQuantityPlayerAction::RegisterFactories();
    // A free function, because it covers a group of resource classes and not a single one.
    RegisterIncreaseResourceFactories();
    StealResourcePlayerAction::RegisterFactories();
    ConvertAnyResourcePlayerAction::RegisterFactories();
    SpendConvertedResourcesPlayerAction::RegisterFactories();
    DrawAndSelectCardsPlayerAction::RegisterFactories();
    DiscardCardFromHandPlayerAction::RegisterFactories();
    DrawCardPlayerAction::RegisterFactories();
    PlaceTilePlayerAction::RegisterFactories();
    IncreaseGlobalParameterPlayerAction::RegisterFactories();
    IncreaseVovavedavuroRatingPlayerAction::RegisterFactories();
    IncreaseVictoryPointPlayerAction::RegisterFactories();
    RegisterPassiveEffectFactories();
    // Registers the factory for the players' banks, not for an action; it belongs to the same
    // start-up step.
    RegisterPlayerBanksFactory();
    DrawCardByTagConditionPlayerAction::RegisterFactories();
    GainOnTagPlayerAction::RegisterFactories();
    PeekAndGainOnTagPlayerAction::RegisterFactories();
    GainForTilesInPlayPlayerAction::RegisterFactories();
    EffectsListPlayerAction::RegisterFactories();
    DovidoruZadirTurnCardFaceDownPlayerAction::RegisterFactories();
    SelectAndPlayCardFromHandPlayerAction::RegisterFactories();
    SelectAndPlayOndrelCardPlayerAction::RegisterFactories();
    ReUseActionPlayerAction::RegisterFactories();
    ActionChoicePlayerAction::RegisterFactories();
    AddTemporaryDiscountPlayerAction::RegisterFactories();
    CopyProductionPlayerAction::RegisterFactories();
    SpendToGainPlayerAction::RegisterFactories();
    VezezidevoruzPlayerAction::RegisterFactories();
    ChooseSRRCardPlayerAction::RegisterFactories();
    BuildHestrelPlayerAction::RegisterFactories();
    // Built-ins are stored by key in PlayerActionFactory, so a creator set later for the same key
    // replaces the one set here.
    RegisterHestrelBuiltIns();
}

// The first call registers and later calls return at once. The flag knows nothing of direct calls
// to RegisterPlayerActionFactories, so a direct call followed by this one registers twice.
void EnsurePlayerActionFactoriesRegistered()
{
    // A function-local static is initialised exactly once, even when threads arrive together: the
    // others wait until the lambda has finished. If the lambda throws, the static stays
    // uninitialised and the next call tries again. Nothing inside the registration may call this
    // function, as re-entering the initialisation is undefined behaviour.
    static const bool s_Registered = [] {
        RegisterPlayerActionFactories();
        return true;
    }();
    (void)s_Registered;
}
