// A running game over a small live model (the live-state fixture data, two seats, real action banks) for the
// phases' and conditions' tests.
#pragma once

#include <functional>
#include <vector>

#include "tests/actions/ActionTestUtil.h"
#include "tests/flow/FlowTestGame.h"

// Builds a live model from a data set, a list of seats and a variant, then points the fields of a
// FlowTestGame at it, so phases and conditions run on real boards and resources. The members
// borrow from one another through raw pointers and are declared in order of dependence: C++
// destroys them in reverse, so the game and the contexts go before the data, settings and data set
// they point to. A copy would still point into the source object.
struct FlowLiveGame {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> dataSet = MakeLiveDataSet();
    TestSettings settings;
    std::unique_ptr<QV_GameData> data;
    std::unique_ptr<TestGameContext> actions;
    TestContext model;
    FlowTestGame game;

    explicit FlowLiveGame(std::vector<int> players = {1, 2}, EGameVariant variant = EGameVariant::BaseGame,
                          int seed = 7)
    {
        // The settings are filled first because the QV_GameData constructor receives them.
        settings.Players = players;
        settings.Variant = variant;
        data = std::make_unique<QV_GameData>(*dataSet, settings);
        actions = std::make_unique<TestGameContext>(data.get(), dataSet.get(), true);
        // Has to come before the model takes the address of SynchronizedRandom below. Replacing
        // the service later would leave model.Random pointing into a destroyed object.
        game.m_RandomService = std::make_unique<RandomGeneratorService>(seed);
        model.DataSet = dataSet.get();
        model.Data = data.get();
        model.Settings = &settings;
        model.Random = &game.m_RandomService->SynchronizedRandom;
        game.Order = players;
        game.Players = players;
        game.Variant = variant;
        game.Data = data.get();
        game.DataSet = dataSet.get();
        game.ActionContext = actions.get();
        game.ModelContext = &model;
    }
    ~FlowLiveGame()
    {
        // Runs in the destructor body, while the members still exist, so the boards and their
        // banks can be reached. The cast passes over a board whose bank is of another type.
        for (const auto& [player, board] : data->PlayerBoardData)
            if (auto* bank = dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get())) bank->ReleaseAllActions();
    }
    QV_PlayerBoardData& Board(int player) { return *data->GetPlayerBoardData(player); }
    QV_PlayerProductionResourceData& Resource(int player, EResourceType type)
    {
        return *Board(player).ResourceBank->GetResourceByType(type);
    }
};

// Keeps every timed step and callout until the test runs them.
struct DeferringPresenter : IFlowPresenter {
    std::vector<std::function<void()>> Pending;
    std::vector<std::string> Calls;
    bool Camera = false;
    void Delay(float seconds, std::function<void()> routine) override
    {
        // std::to_string writes six decimals and three characters are kept, so 1.5 is logged as
        // "delay 1.5" but 12.5 as "delay 12.".
        Calls.push_back("delay " + std::to_string(seconds).substr(0, 3));
        Pending.push_back(std::move(routine));
    }
    void ShowCallout(const std::string& key, const std::string&, float, int, const std::string&,
                     std::function<void()> done) override
    {
        Calls.push_back("callout " + key);
        // A callout without a follow-up is still logged but queues nothing, so RunPending never
        // calls an empty function.
        if (done) Pending.push_back(std::move(done));
    }
    bool ZoomOutCamera(float, std::function<void()> done) override
    {
        // With Camera off nothing is logged and the follow-up is dropped, so the caller has to
        // carry on by itself when it gets false.
        if (!Camera) return false;
        Calls.push_back("zoom");
        Pending.push_back(std::move(done));
        return true;
    }
    void PushResultPage() override { Calls.push_back("results"); }
    void AnimateProduction(int player, std::function<void()> done) override
    {
        Calls.push_back("produce " + std::to_string(player));
        Pending.push_back(std::move(done));
    }
    void AnimateHestrelsSolarPhase(int player, std::function<void()> done) override
    {
        Calls.push_back("hestrels " + std::to_string(player));
        Pending.push_back(std::move(done));
    }
    // Runs what is pending now (not what those steps queue).
    bool RunPending()
    {
        // The queue is moved out before the loop because a step may push new ones, which would
        // invalidate the iteration if it ran over Pending itself.
        auto pending = std::move(Pending);
        Pending.clear();
        for (auto& step : pending) step();
        return !pending.empty();
    }
    void RunAll()
    {
        // Goes on until a batch is empty, so a step that keeps queuing another one would never let
        // this return.
        while (RunPending()) {}
    }
};
