// A game manager over the authored content, as the program has it, for games started through the custom set-up:
// one frame of the manager per step, headless.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "flow/FlowContent.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_StateMachine.h"
#include "model/ContentDatabase.h"
#include "model/QV_GameDataSet.h"

struct CustomGame {
    CustomGame()
    {
        // Loaded once and kept to the end of the process: the cards leave the localization's event when they are
        // destroyed, and that event may be gone first among the statics.
        static auto& database = *new std::shared_ptr<ContentDatabase>();
        static auto& dataSet = *new std::shared_ptr<QV_GameDataSet>();
        if (!dataSet) {
            RegisterModelContent();
            RegisterFlowContent();
            const char* root = std::getenv("SOLWEND_TEST_ROOT");
            dataSet = QV_GameDataSet::LoadFromDirectory(std::filesystem::path(root ? root : ".") / "assets", &database,
                                                        "GameDataSet.json");
        }
        Holder = engine::GameObject::Create("GameManager");
        Manager = Holder->AddComponent<GameManager>();
        Manager->DataSet = dataSet;
        Manager->StateMachine = database ? database->Find<QV_StateMachine>("flow/GameFlow.json") : nullptr;
    }
    ~CustomGame()
    {
        Manager->SetCurrentGame(nullptr);
        engine::Object::DestroyImmediate(Holder);
        DebugInitGameCheats::Clear();
    }

    // A fresh custom set-up of two seats, AIs of the level, with the seed; change it before Start().
    static QV_CustomSetupData& TwoSeats(int seed, EAILevel level = EAILevel::Easy)
    {
        QV_CustomSetupData& setup = DebugInitGameCheats::NewGameDataSet();
        setup.CustomPlayers.assign(2, QV_CustomPlayer{});
        for (auto& player : setup.CustomPlayers) {
            player.AgentType = EAgentType::AI;
            player.AILevel = level;
        }
        setup.GameSeed = seed;
        return setup;
    }
    // Starts the custom set-up as the developer page does; false when no game started.
    bool Start()
    {
        DebugInitGameCheats::ToggleUseCustomGame(true);
        DebugInitGameCheats::StartGame();
        return Game() != nullptr;
    }

    QV_Game* Game() const { return Manager->Game(); }
    EPhase Phase() const
    {
        return Game() && Game()->GetGameFlow() ? Game()->GetGameFlow()->CurrentPhase() : EPhase::None;
    }
    // Steps until the game reaches the phase (true) or the frames run out.
    bool StepUntil(EPhase phase, int frames = 20000)
    {
        for (int i = 0; i < frames && Game(); ++i) {
            if (Phase() == phase) return true;
            Manager->Update();
        }
        return Phase() == phase;
    }

    engine::GameObject* Holder = nullptr;
    GameManager* Manager = nullptr;
};
