// A live game with real action banks, a running-game context and a small resource action for the tests.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "actions/ActionContext.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/VictoryPointBank.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataLiveState.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/RandomGeneratorService.h"
#include "tests/model/LiveStateTestUtil.h"

// Swaps in the real action, victory point and passive effect banks; whatever else FakeBanksFactory
// makes is inherited as it is.
struct ActionBanksFactory : FakeBanksFactory {
    std::unique_ptr<IPlayerActionBank> CreateActionBank(int playerLocalId) const override
    {
        return std::make_unique<PlayerActionBank>(playerLocalId);
    }
    std::unique_ptr<IVictoryPointBank> CreateVictoryPointBank(int playerLocalId) const override
    {
        return std::make_unique<VictoryPointBank>(playerLocalId);
    }
    std::unique_ptr<IPlayerPassiveEffectBank> CreatePassiveEffectBank(int playerLocalId) const override
    {
        return std::make_unique<PlayerPassiveEffectBank>(playerLocalId);
    }
};

// Installs the factory for its own lifetime. It has to be declared before the game data whose
// boards should get these banks, and so outlives that data as well.
struct ScopedActionBanks {
    ActionBanksFactory Factory;
    // Member initialisers run before the constructor body, so this reads the factory in force
    // before Set replaces it; the destructor puts that one back.
    const IPlayerBanksFactory* Previous = IPlayerBanksFactory::Get();
    ScopedActionBanks() { IPlayerBanksFactory::Set(&Factory); }
    ~ScopedActionBanks() { IPlayerBanksFactory::Set(Previous); }
};

// A running game: its generators, its data and a seat layout (player 1 human on this device, 2 an AI).
class TestGameContext : public ServicePlayerActionUT {
public:
    // The data pointer is dereferenced to build Live, so it must not be null. The context owns
    // Live but neither the data nor the data set, which have to outlive it.
    TestGameContext(QV_GameData* data, const QV_GameDataSet* dataSet, bool running)
        : Data(data), DataSet(dataSet), Running(running), Live(std::make_unique<QV_GameDataLiveState>(*data, nullptr))
    {}
    QV_GameData* Data;
    const QV_GameDataSet* DataSet;
    bool Running;
    bool Reloading = false;
    int LocalPlayer = 1;
    // While this is true even the local player counts as an AI; a test that needs a human at the
    // device sets it to false.
    bool HumanIsAI = true;
    int LoadingErrors = 0;
    RandomGeneratorService Random{1234};
    std::unique_ptr<QV_GameDataLiveState> Live;

    const QV_GameDataSet* GetGameDataSet() const override { return DataSet; }
    IPlayerLiveState* GetLiveState() override { return Live.get(); }
    QV_GameData* GetGameData() override { return Data; }
    // Only the pointer changes: Live remains the state built earlier, and a test that wants
    // another one assigns it.
    void SetGameData(QV_GameData* data) override { Data = data; }
    void SetGameDataSet(const QV_GameDataSet* dataSet) override { DataSet = dataSet; }
    bool HasRunningGame() const override { return Running; }
    RandomGeneratorService* GetRandomService() override { return &Random; }
    bool IsReloadingGame() const override { return Reloading; }
    int GetUserAllowedToPlayLocalID() const override { return LocalPlayer; }
    // With LocalPlayer 1 and HumanIsAI false, seat 1 is human and seat 2 an AI; setting
    // LocalPlayer to 2 swaps them.
    bool IsPlayerAI(int id) const override { return id != LocalPlayer || HumanIsAI; }
    // Counts the call instead of leaving the game, so a test can check for a loading error.
    void QuitGameOnLoadingError() override { ++LoadingErrors; }
};

// Gains or pays one resource (stock or production); its AI value draws from the shared generator.
class TestResourceAction : public PlayerAction {
public:
    EResourceType Type = EResourceType::MegaCredit;
    bool Production = false;
    // Signed: above zero is a gain, below zero a payment.
    int Amount = 0;
    bool Blocked = false;
    // The amount is chosen on input (the event's Quantity stays 0 until then).
    bool AsksAmount = false;
    int ChosenAmount = 0;
    // Set: the play waits until the test runs the stored callback.
    std::function<void()>* Deferred = nullptr;

    // Actions come from a pool and MakeResourceAction sets only three fields, so the others rely
    // on the defaults restored here. A new field needs its line too, or a reused action could
    // carry an old value into the next test.
    void Reset() override
    {
        PlayerAction::Reset();
        Type = EResourceType::MegaCredit;
        Production = false;
        Amount = 0;
        Blocked = false;
        AsksAmount = false;
        ChosenAmount = 0;
        Deferred = nullptr;
    }
    std::string ClassName() const override { return "TestResourceAction"; }
    ResourceMap GetResourcesCost() override
    {
        ResourceMap cost;
        // The sign is kept: a payment of 2 is entered as -2. Zero leaves the map without an entry.
        if (Amount != 0) cost[{Type, Production}] = Amount;
        return cost;
    }
    ResourceMap GetResourcesIncome(bool onlyMandatory) override
    {
        ResourceMap income = PlayerAction::GetResourcesIncome(onlyMandatory);
        if (Amount > 0) income[{Type, Production}] += Amount;
        return income;
    }
    bool RequireInputToCompleteAction(const GameActionEvent& event) override
    {
        // A quantity other than 0 counts as the answer, so a ChosenAmount of 0 leaves the input
        // still required.
        return AsksAmount && event.Quantity == 0;
    }
    bool AskUserForInput(std::function<void()> callback) override
    {
        // Answers at once, without a user. The quantity must be in the event before the callback
        // is consumed, because the callback may go on with the play that reads it.
        SetEndOfPlayCallback(std::move(callback));
        GetActionEvent()->Quantity = ChosenAmount;
        ConsumeEndOfPlayCallback();
        return true;
    }
    // Works from the event's resource and quantity, not from the action's own fields, so an amount
    // chosen on input is the one applied. ResourceInfo must be set.
    void HandleGameActionEvent(const GameActionEventPtr& event, std::function<void()> callback) override
    {
        QV_PlayerBoardData* board = PlayerBoardData();
        auto* record =
            board->ResourceBank->GetResourceByType(static_cast<EResourceType>(event->ResourceInfo->ResourceType));
        const int amount = event->Quantity;
        if (event->ResourceInfo->IsProdResource) {
            record->IncrementProductionQuantityValue(amount);
        } else {
            record->IncrementQuantityValue(amount);
        }
        // The model has already changed at this point; only the end of the play is held back. The
        // function Deferred points to belongs to the test and must live until then.
        if (Deferred) {
            *Deferred = std::move(callback);
        } else {
            callback();
        }
    }

protected:
    float EvaluateAIValueSpecific() override
    {
        // A draw the evaluation must not leave behind in the shared sequence.
        RandomGeneratorService* random = ServicePlayerAction()->GetRandomService();
        if (random) random->SynchronizedRandom.Next();
        // A second trace for the caller to undo: if the 2 stayed in the event,
        // RequireInputToCompleteAction would no longer ask for the amount.
        if (AsksAmount) GetActionEvent()->Quantity = 2;
        return static_cast<float>(Amount);
    }
    // A payment of 3 costs 3, while a gain or a zero amount costs a flat 0.5.
    float EvaluateAICostSpecific() override { return Amount < 0 ? static_cast<float>(-Amount) : 0.5f; }
    bool EvaluateCanPlayActionSpecific() override { return !Blocked; }
    GameActionEventPtr CreateActionEventSpecific() override
    {
        // The event gets copies of the fields, so a later change to Type, Production or Amount
        // does not reach an event already made.
        GameActionEventPtr event = NewEvent(EActionType::IncreaseResource);
        event->ResourceInfo = ResourceInformation(static_cast<int>(Type), Production, Amount);
        event->Quantity = AsksAmount ? 0 : Amount;
        return event;
    }
};

// Returns a pooled action that is not yet in any bank: the caller files or releases it. The
// context is held by address and must outlive the action.
inline TestResourceAction* MakeResourceAction(IActionContext& context, int player, EResourceType type, int amount,
                                              bool production = false)
{
    auto* action = Orvo::PoolManager::Acquire<TestResourceAction>();
    action->Init({player, 0, &context});
    action->Type = type;
    action->Amount = amount;
    action->Production = production;
    return action;
}

// AI weights that value a unit of each standard resource, stock or production, at its money rate.
inline void WeighResourcesByMoneyRate(AIPlayerDynamicValues& weights)
{
    for (EResourceType type : ResourcesHelperMethods::ProductionResources()) {
        const float rate = type == EResourceType::Steel ? 2.f : type == EResourceType::Titanium ? 3.f : 1.f;
        weights.ResourcesValues[type] = rate;
        weights.ResourcesProdValues[type] = rate;
    }
}

// A text of the players' resources, production and rating: equal digests mean equal model states here.
inline std::string ModelDigest(const QV_GameData& data)
{
    // Each resource reads as type:stock/production, so " 4:12/3" is type 4 with 12 in stock and a
    // production of 3. Awards are not part of the text; a test about them compares them
    // separately.
    std::string digest;
    for (const auto& [id, board] : data.PlayerBoardData) {
        digest += "P" + std::to_string(id) + " tr" + std::to_string(board->VovavedavuroRating);
        for (EResourceType type : ResourcesHelperMethods::ProductionResources()) {
            auto* record = board->ResourceBank->GetResourceByType(type);
            digest += " " + std::to_string(static_cast<int>(type)) + ":" + std::to_string(record->Quantity()) + "/" +
                      std::to_string(record->ProductionQuantity);
        }
        digest += ";";
    }
    return digest;
}
