// The unattended developer runs the command line asks for: the AI-versus-AI batch (AI-only games played one after
// another, each written up in a results report) and the save checker (every saved local game of a folder reloaded
// to the end of its initialisation). Both drive the ordinary game and end the process with an exit code.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"
#include "extras/debug/DebugRunOptions.h"

class QV_Game;
class QV_Phase;

namespace Fennick::SaveModule {
class LocalGameSave;
}

namespace Fennick::DebugModule {

class DebugRuns : public engine::MonoBehaviour {
public:
    static constexpr float TIME_SCALE = 8.f;
    static constexpr float RESTART_DELAY_SECONDS = 20.f;

    DebugRunOptions Options;
    // Where the reports go, relative to the working directory.
    std::filesystem::path ResultsFolder = "..";
    // How long one save may take to reload before it counts as damaged, in real seconds.
    double SaveCheckTimeOutSeconds = 120.0;
    // The local save of the batch game started last; none before.
    std::shared_ptr<Fennick::SaveModule::LocalGameSave> save;
    int CurrentNumberOfGames = 0;
    // Receives each line of the run's outcome (one per game, one per save, the summary); the standard output
    // unless replaced.
    std::function<void(const std::string&)> Report;

    // Reads the switches and starts the run they ask for, once the main menu is there.
    void OnInitiationCompleted(const std::vector<std::string>& arguments);

    void AIvsAI();
    void OnPhaseStart(QV_Phase* aStartingPhase);
    // Writes the current game's report; false (logged) when the file cannot be written.
    bool PrintResults(const std::filesystem::path& path);
    void AfterGameQuit();
    bool TryRestartAIvsAI();
    engine::Task RestartAIvsAI_Async();
    void ExitGame(int exitCode = 0);
    engine::Task CheckAllSavesAsync();

    // The report of the game with that number.
    std::filesystem::path ResultsPath(int gameNumber) const;

protected:
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Task StartWhenReady();
    // Once the game started by the run is there (another than the one given), listens to its phases.
    engine::Task ListenToNextGame(std::weak_ptr<QV_Game*> previous);
    void StopListeningToPhases();
    void ApplyBatchSettings();
    void FinishBatchGame(QV_Game& game, bool stoppedEarly);
    void Say(const std::string& line);

    std::function<void()> m_StopPhases;
    int m_Good = 0, m_Damaged = 0, m_Skipped = 0;
};

}  // namespace Fennick::DebugModule
