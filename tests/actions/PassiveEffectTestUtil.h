// A running game whose boards carry passive-effect banks, and helpers to give players effects.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "actions/PassiveEffectFactories.h"
#include "actions/PlayerActionFactories.h"
#include "actions/PlayerPassiveEffect.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardEffect.h"
#include "tests/actions/ActionTestUtil.h"

// The seats' playing order, the current player, the AI levels and the phase of a running game.
class PassiveTestContext : public TestGameContext {
public:
    using TestGameContext::TestGameContext;
    std::vector<int> Order{1, 2};
    int CurrentPlayer = 1;
    bool Solar = false;
    std::map<int, EAILevel> AILevels;

    std::vector<int> GetGenerationPlayerOrder() override { return Order; }
    int GetCurrentPlayerLocalID() const override { return CurrentPlayer; }
    bool IsSolarPhase() const override { return Solar; }
    EAILevel GetSeatAIAgentLevel(int player) const override
    {
        auto it = AILevels.find(player);
        return it == AILevels.end() ? EAILevel::None : it->second;
    }
};

inline PlayerPassiveEffectBank& PassiveBank(QV_GameData& game, int player)
{
    return static_cast<PlayerPassiveEffectBank&>(*game.GetPlayerBoardData(player)->PassiveEffectBank);
}

inline PlayerActionBank& ActionBank(QV_GameData& game, int player)
{
    return static_cast<PlayerActionBank&>(*game.GetPlayerBoardData(player)->PlayerActionBank);
}

// The effect of a definition, made by the registered factory, added to the owner's bank and started.
inline PlayerPassiveEffect* GiveEffect(IActionContext& context, QV_GameData& game, QV_CardEffect& definition,
                                       int player, int card = 0)
{
    PlayerPassiveEffect* effect = definition.CreatePassiveEffect({player, card, &context});
    if (!effect) return nullptr;
    PassiveBank(game, player).AddPassiveEffect(effect);
    effect->Initialize();
    return effect;
}

inline std::shared_ptr<ModifyResourceQuantityAction> GainDefinition(EResourceType type, int value,
                                                                    bool production = false)
{
    auto gain = std::make_shared<ModifyResourceQuantityAction>();
    gain->Parameters = ResourceActionParameters(type, value, production);
    return gain;
}

// Hands back every effect and every action of both players.
inline void ReleaseBanks(QV_GameData& game)
{
    for (const auto& entry : game.PlayerBoardData) {
        if (auto* passive = dynamic_cast<PlayerPassiveEffectBank*>(entry.second->PassiveEffectBank.get()))
            passive->ReleaseAllPassive();
        if (auto* actions = dynamic_cast<PlayerActionBank*>(entry.second->PlayerActionBank.get()))
            actions->ReleaseAllActions();
    }
}

// A two-player live game with real banks and the registered factories; definitions live as long as the test.
struct PassiveEffectWorld : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    QV_GameData game{*data, settings};
    PassiveTestContext context{&game, data.get(), true};
    std::vector<std::shared_ptr<QV_CardEffect>> definitions;

    void SetUp() override { RegisterPlayerActionFactories(); }
    void TearDown() override { ReleaseBanks(game); }

    template <typename T>
    T& Define(std::function<void(T&)> set)
    {
        auto definition = std::make_shared<T>();
        set(*definition);
        definitions.push_back(definition);
        return *definition;
    }
    template <typename T>
    PlayerPassiveEffect* Give(int player, std::function<void(T&)> set, int card = 0)
    {
        return GiveEffect(context, game, Define<T>(set), player, card);
    }
};
