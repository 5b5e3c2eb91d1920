/*
 * Drives two kinds of unattended run once the main menu is up: a batch of AI-only games, or a
 * check that saved games still load. In the batch, AIvsAI starts a game, a phase listener notices
 * its end, FinishBatchGame reports and quits it, and AfterGameQuit starts the next one or ends the
 * process. The check takes the saves of a folder one at a time, loads each as a real game, watches
 * the reload and counts it as good, damaged or skipped. The save check wins when both are asked
 * for, and its counts decide the exit code.
 */
#include "extras/debug/DebugRuns.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <utility>

#include "app/ApplicationManager.h"
#include "app/VersionConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/FileRead.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "extras/debug/DebugExperimentalCheats.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "extras/debug/OfflineGameTable.h"
#include "extras/debug/ResultsReport.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_StateMachine.h"
#include "flow/ScoreManager.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/EventProvider.h"
#include "model/GameState.h"
#include "model/GameStateBase.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "saves/LocalGameSave.h"
#include "saves/SaveManager.h"
#include "ui/common/EPage.h"
#include "ui/common/UIManager.h"

namespace Fennick::DebugModule {

namespace fs = std::filesystem;

namespace {

QV_Game* CurrentGame()
{
    GameManager* games = GameManager::Instance();
    return games ? games->Game() : nullptr;
}

std::string ShortVersion()
{
    const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber();
    return version ? version->GetVersionShortStr() : std::string();
}

// The seats with the best final score, "Red (55 points)" each, joined by " and ".
std::string Winners(QV_Game& game)
{
    if (!game.GetScoreManager() || !game.GetGameData()) return "none";
    const auto& scores = game.GetScoreManager()->GetPlayerScores();
    // Starts below zero so that a game in which every seat scored 0 still names its winners. Ties
    // are all listed: scores of 55, 48 and 55 give two entries.
    int best = -1;
    for (const auto& score : scores) best = std::max(best, score.FinalScore);
    std::string text;
    for (const auto& score : scores) {
        if (score.FinalScore != best) continue;
        const QV_PlayerBoardData* board = game.GetGameData()->GetPlayerBoardData(score.PlayerLocalId());
        const std::string colour = board ? Orvo::EnumInfo<EPlayerColor>::GetName(board->PlayerColor) : "?";
        text += (text.empty() ? "" : " and ") + colour + " (" + std::to_string(score.FinalScore) + " points)";
    }
    return text.empty() ? "none" : text;
}

}  // namespace

void DebugRuns::Say(const std::string& line)
{
    // A receiver set in Report takes the line in place of the standard output. Otherwise the line
    // is flushed at once, so whoever follows the output sees it while the run goes on.
    if (Report) {
        Report(line);
        return;
    }
    std::cout << line << std::endl;
}

void DebugRuns::OnInitiationCompleted(const std::vector<std::string>& arguments)
{
    // Read on every start, but without one of the two run switches nothing further happens and the
    // program behaves as usual.
    Options = DebugRunOptions::Read(arguments);
    CurrentNumberOfGames = 0;
    if (Options.WantsUnattendedRun()) StartCoroutine(StartWhenReady());
}

// The runs start from the main menu: the configuration they change is loaded and no scene load is pending.
engine::Task DebugRuns::StartWhenReady()
{
    co_await engine::WaitUntil([] {
        UI::UIManager* pages = UI::UIManager::Instance();
        auto* app = ApplicationManager::Instance();
        return pages && pages->IsPageInStack(EPage::MainMenuPage) && app && app->Configuration() &&
               GameManager::Instance() && GameManager::Instance()->DataSet;
    });
    if (Options.CheckSaves) {
        ApplyBatchSettings();
        // Runs after the settings are applied, so the first save already loads with them.
        if (GameManager* games = GameManager::Instance()) games->StartCoroutine(CheckAllSavesAsync());
    } else if (Options.AIvsAIOn) {
        ApplyBatchSettings();
        AIvsAI();
    }
}

void DebugRuns::ApplyBatchSettings()
{
    auto* app = ApplicationManager::Instance();
    if (!app || !app->Configuration()) return;
    auto& configuration = *app->Configuration();
    // The run's settings are this process's only: the file keeps the user's.
    if (!configuration.StoredSettings) configuration.StoredSettings = configuration.Settings;
    // Nobody sits at the screen, so turns end by themselves and no confirmation waits for a click.
    configuration.Settings.DoAutomaticallyEndTurn = true;
    configuration.Settings.DoDisableConfirmDialogs = true;
    auto skipAll = app->AnimationSpeedList().Find([](const Fennick::Variables::AnimationSpeedVariable& entry) {
        return entry.Value.skip == Fennick::Variables::EAnimationSkipType::All;
    });
    // Without an entry that skips everything the speed stays as it was, and the run is only
    // slower.
    if (skipAll) configuration.Settings.AnimationSpeedFactor = skipAll;
}

void DebugRuns::AIvsAI()
{
    DebugExperimentalCheats::ToggleIsHumanReplacedByAI(true);
    QV_CustomSetupData& setup = DebugInitGameCheats::NewGameDataSet();
    // The seats are built from the options alone, so any the fresh record brings are dropped
    // first.
    setup.CustomPlayers.clear();
    for (int i = 0; i < Options.NumberOfPlayers; ++i) {
        QV_CustomPlayer player;
        player.AgentType = EAgentType::AI;
        player.AILevel = Options.AILevel_Enum;
        setup.CustomPlayers.push_back(player);
    }
    setup.BoardType = Options.Map_Enum;
    // Each game of a run deals differently.
    setup.GameSeed = 1 + CurrentNumberOfGames;
    // StartGame returns nothing while the switch is off, so this has to come before it.
    DebugInitGameCheats::ToggleUseCustomGame(true);
    QV_Game* running = CurrentGame();
    // Taken before StartGame, which may replace the running game. The weak handle does not keep
    // the old game alive and lets the listener tell the two apart.
    const std::weak_ptr<QV_Game*> previous = running ? running->Handle() : std::weak_ptr<QV_Game*>();
    save = DebugInitGameCheats::StartGame();
    // The listener of the game before must be gone before the new one is attached, since there is
    // room for only one.
    StopListeningToPhases();
    StartCoroutine(ListenToNextGame(previous));
    engine::Time::SetTimeScale(TIME_SCALE);
    Orvo::Log::Info(Orvo::Format("Starting AI vs AI game with {0} AI's ({1}) on {2}", Options.NumberOfPlayers,
                                 Orvo::EnumInfo<EAILevel>::GetName(Options.AILevel_Enum),
                                 Orvo::EnumInfo<EBoardType>::GetName(Options.Map_Enum)));
}

void DebugRuns::OnPhaseStart(QV_Phase* aStartingPhase)
{
    QV_Game* game = CurrentGame();
    if (!aStartingPhase || !game || !game->GetGameData()) return;
    const bool end = aStartingPhase->PhaseID() == EPhase::EndGame;
    // The limit is noticed at the first phase of the generation after it: with a limit of 3 the
    // game stops when a phase starts in generation 4. A limit of 0 never stops a game.
    const bool pastLastGeneration =
        Options.MaxGeneration > 0 && game->GetGameData()->GenerationLevel > Options.MaxGeneration;
    if (!end && !pastLastGeneration) return;
    // Unsubscribed before the game is finished: the quit is delayed, and another phase starting
    // meanwhile would otherwise report the same game twice.
    StopListeningToPhases();
    FinishBatchGame(*game, !end);
}

engine::Task DebugRuns::ListenToNextGame(std::weak_ptr<QV_Game*> previous)
{
    // The started game, not the one it replaces: that one's handle is expired or another.
    auto isNext = [previous] {
        QV_Game* game = CurrentGame();
        if (!game) return false;
        const std::shared_ptr<QV_Game*> before = previous.lock();
        return !before || *before != game;
    };
    // StartGame may first have to end the old game, so the new one can appear much later. With no
    // earlier game, the first one seen is accepted.
    co_await engine::WaitUntil(isNext);
    if (QV_Game* game = CurrentGame())
        m_StopPhases = SubscribeToGameEvent(game->FlowEventsHandle(), &FlowEvents::PhaseStart,
                                            [this](QV_Phase* phase) { OnPhaseStart(phase); });
}

void DebugRuns::StopListeningToPhases()
{
    // The member is emptied before the call, so a second stop, or one made from within the first,
    // does nothing.
    if (m_StopPhases) std::exchange(m_StopPhases, nullptr)();
}

void DebugRuns::FinishBatchGame(QV_Game& game, bool stoppedEarly)
{
    const fs::path path = ResultsPath(CurrentNumberOfGames);
    // Written while the game is still the current one, because PrintResults reads it from the game
    // manager and the quit below takes it away.
    const bool written = PrintResults(path);
    // A game stopped early has already entered the generation after its last full one, so one is
    // taken off: level 4 is reported as "stopped after generation 3".
    const int generation = game.GetGameData() ? game.GetGameData()->GenerationLevel - (stoppedEarly ? 1 : 0) : 0;
    Say("game " + std::to_string(CurrentNumberOfGames + 1) + " of " + std::to_string(Options.NumberOfGames + 1) + ": " +
        std::to_string(Options.NumberOfPlayers) + " AI seats (" +
        Orvo::EnumInfo<EAILevel>::GetName(Options.AILevel_Enum) + ") on " +
        Orvo::EnumInfo<EBoardType>::GetName(Options.Map_Enum) + ", " +
        (stoppedEarly ? "stopped after generation " : "ended in generation ") + std::to_string(generation) +
        ", winner " + Winners(game) +
        (written ? ", report " + path.string() : ", report not written to " + path.string()));
    // StartGame can return no save; the game's own handle is then used, so that OnApplicationQuit
    // still has something to remove.
    if (!save && game.GameInfo) save = game.GameInfo->LocalGameSave;
    // The next game or the exit hangs on this callback, so the counter moves on only after the
    // game has been left.
    game.QuitGameAfterDelay(0.5f, false, static_cast<int>(EPage::BackgroundPage), [this] { AfterGameQuit(); });
}

fs::path DebugRuns::ResultsPath(int gameNumber) const
{
    // Files count from 0 while the spoken line counts from 1: "game 1 of 2" is reported in
    // Results0.txt. A file left by an earlier run under the same name is overwritten.
    return ResultsFolder / ("Results" + std::to_string(gameNumber) + ".txt");
}

bool DebugRuns::PrintResults(const fs::path& path)
{
    QV_Game* game = CurrentGame();
    if (!game) return false;
    // The report is composed in memory first, so the file is opened only when the whole text is
    // ready.
    std::ostringstream text;
    WriteResultsReport(*game, Options.Map_Enum, text, true);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text.str();
    // Closed before the test, because buffered text reaches the disk only now and a full disk
    // would show up here. A file that could not be opened fails the same test.
    file.close();
    if (!file) {
        Orvo::Log::Error("The results report could not be written to " + path.string());
        return false;
    }
    return true;
}

void DebugRuns::AfterGameQuit()
{
    if (!TryRestartAIvsAI()) ExitGame(0);
}

bool DebugRuns::TryRestartAIvsAI()
{
    // With NumberOfGames at 1 the counter becomes 1 after the first game and another starts; it
    // becomes 2 after the second and the run ends. That makes the NumberOfGames + 1 games of the
    // options.
    ++CurrentNumberOfGames;
    if (CurrentNumberOfGames > Options.NumberOfGames) return false;
    if (UI::UIManager* pages = UI::UIManager::Instance()) {
        pages->StartCoroutine(RestartAIvsAI_Async());
    } else {
        StartCoroutine(RestartAIvsAI_Async());
    }
    return true;
}

engine::Task DebugRuns::RestartAIvsAI_Async()
{
    co_await engine::WaitForSeconds(RESTART_DELAY_SECONDS);
    AIvsAI();
}

void DebugRuns::ExitGame(int exitCode) { engine::Application::Quit(exitCode); }

void DebugRuns::OnApplicationQuit()
{
    // The batch game started last leaves no save behind; earlier ones were removed as they ended.
    if (!save) return;
    if (auto* saves = Fennick::SaveModule::SaveGameManager::Instance()) saves->RemoveLocalGame(save);
    save.reset();
}

// The phase listener captures this object, so it must not outlive it.
void DebugRuns::OnDestroy() { StopListeningToPhases(); }

engine::Task DebugRuns::CheckAllSavesAsync()
{
    // Set before the first save is loaded, because the switch applies to the games that come next.
    DebugExperimentalCheats::ToggleIsHumanReplacedByAI(true);
    engine::Time::SetTimeScale(TIME_SCALE);
    const fs::path folder =
        Options.savesToCheckPath.empty()
            ? Fennick::SaveModule::SaveManager::TypeFolder(Fennick::SaveModule::LocalGameSave::TYPE_NAME)
            : fs::path(Options.savesToCheckPath);
    Orvo::Log::Info("Given path : " + folder.string());
    // With an error code, a path that cannot be examined counts as no folder and ends the run with
    // exit code 2, where the other overload would throw.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Orvo::Log::Error("There is no directory at path \"" + folder.string() + "\"");
        Say("no folder " + folder.string() + " to check");
        ExitGame(2);
        co_return;
    }
    const std::vector<std::string> names = Fennick::SaveModule::SaveManager::ListVisibleFiles(folder);
    // Saves of this folder that the start of this run could not read were moved aside before the folder was listed:
    // each is damaged, named with its reason and where it is kept.
    std::vector<Fennick::SaveModule::SaveManager::MovedAside> movedAside;
    for (auto& moved : Fennick::SaveModule::SaveManager::MovedAsideThisRun()) {
        // Compares the folders themselves and not their spelling, so a relative and an absolute
        // path to one folder match. A folder that cannot be compared is left out.
        std::error_code same;
        if (fs::equivalent(moved.From.parent_path(), folder, same) && !same) movedAside.push_back(std::move(moved));
    }
    // A folder whose only saves were moved aside still has something to report, so the run stops
    // here only when both lists are empty.
    if (names.empty() && movedAside.empty()) {
        Orvo::Log::Error("No saved files in directory at given path " + folder.string());
        Say("no saved games in " + folder.string());
        ExitGame(1);
        co_return;
    }
    for (const auto& moved : movedAside) {
        // These saves are no longer among the listed names, so they are counted here and added to
        // the total at the end.
        ++m_Damaged;
        std::string reason = moved.Reason;
        if (reason.size() > 120) reason = reason.substr(0, 120) + "...";
        Say("damaged " + moved.From.filename().string() + ": it does not load (" +
            (reason.empty() ? "unreadable" : reason) + "); kept as " + moved.KeptAs.string());
    }
    const std::string current = ShortVersion();
    for (const std::string& name : names) {
        // Read in place: the checked folder is not the save layer's, so nothing is moved aside or renamed.
        auto record = std::make_shared<Fennick::SaveModule::LocalGameSave>();
        std::string bytes, error;
        // The parser runs only if the file could be read, and both steps report through the same
        // error text. One bad file is counted and the loop goes on to the next.
        if (!engine::ReadRegularFile(folder / name, bytes, error) ||
            !Fennick::SaveModule::SaveManager::LoadFromJson(bytes, *record, error)) {
            ++m_Damaged;
            // The parser's message quotes what it read last; the start says enough.
            if (error.size() > 120) error = error.substr(0, 120) + "...";
            Say("damaged " + name + ": it does not load (" + (error.empty() ? "unreadable" : error) + ")");
            continue;
        }
        // A save that names no version (made before saves recorded it) is checked like one of this version.
        if (!record->GameVersionCreated.empty() && record->GameVersionCreated != current) {
            // The version texts must be equal to the letter. A save of another version says
            // nothing about damage, so it is counted apart.
            Orvo::Log::Info("--- LOADING FAIL " + name + " ==> Save Version " + record->GameVersionCreated +
                            " can't be loaded at current version " + current);
            ++m_Skipped;
            Say("skipped " + name + ": made by version " + record->GameVersionCreated + ", this is " + current);
            continue;
        }
        Orvo::Log::Info("--- LAUNCH GAME " + name + " ==> save version " + record->GameVersionCreated + " ---");
        GameManager* games = GameManager::Instance();
        auto info = std::make_unique<QV_GameInfo>(games->DataSet.get(), record);
        info->LaunchMethod = ELaunchMethod::resume;
        // Taken before info is moved into the table. The shared pointer keeps the state reachable
        // for the event count further down.
        const std::shared_ptr<GameStateBase> base = info->GameState ? info->GameState->Base() : nullptr;
        // A save that holds no turn order gets the seats in the order of their ids, and this has
        // to happen before the info is handed over.
        if (!base || !base->NextPlayers || base->NextPlayers->empty()) info->SetNextPlayers(info->GetPlayersLocalIDs());
        OfflineGameTable::Shared().Install(std::move(info));
        games->SetCurrentGame(nullptr);
        int fatalLines = 0;
        std::string firstFatal;
        // Subscribed before the scene load, so that failures logged while loading count as well.
        // The handler refers to locals of this loop pass, which makes the later unsubscribe
        // necessary.
        const auto token = engine::Debug::LogMessageReceived().Subscribe(
            [&fatalLines, &firstFatal](const std::string& text, const std::string&, engine::LogType type) {
                // A line counts when it is an exception or carries the "[FATAL" mark. Only the
                // first is kept for the report, as later ones may be mere consequences.
                if (type != engine::LogType::Exception && text.find("[FATAL") == std::string::npos) return;
                if (fatalLines++ == 0) firstFatal = text;
            });
        games->LoadGamescene(nullptr);
        QV_Game* game = games->Game();
        // Measured on the steady clock, because the raised time scale would distort a limit
        // counted in game time.
        const auto started = std::chrono::steady_clock::now();
        const auto timedOut = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >
                   SaveCheckTimeOutSeconds;
        };
        // The flow appears some time after the load call. The wait also ends if no game came up,
        // if it was replaced or if the time ran out, and the next line tells these cases apart.
        co_await engine::WaitUntil([&] { return !game || games->Game() != game || game->GetGameFlow() || timedOut(); });
        const bool launched = game && games->Game() == game && game->GetGameFlow();
        Orvo::Log::Info(Orvo::Format("--- GAME {0} LAUNCHED --- {1}", name, launched ? "True" : "False"));
        const auto endOfReloading = [&] {
            return launched && games->Game() == game && game->GetGameFlow()->CurrentPhase() > EPhase::Initialization &&
                   !game->GetGameFlow()->IsReloadingGame();
        };
        // A save made while the game waited on a decision (a choice of the set-up among them) stays in its reload
        // until the decision is made: it has loaded when every event of its log was handled and none waits.
        const int savedEvents = base && base->Events ? static_cast<int>(base->Events->size()) : 0;
        // The moment from which the replay has been idle without a break; empty while events are
        // still being handled.
        std::optional<std::chrono::steady_clock::time_point> waitingSince;
        const auto replayedToADecision = [&] {
            if (!launched || games->Game() != game || !game->GameInfo || !game->GameInfo->GameState) return false;
            const EventProvider* provider = game->GetEventProvider();
            // Both parts are needed: with 40 saved events an index of 39 is still replaying, and
            // an index of 40 with an event left to handle is not idle yet.
            return game->GameInfo->GameState->CurrentEventIndex >= savedEvents && provider &&
                   (provider->CurrentStatus & EventProvider::EStatus::ToHandle) == EventProvider::EStatus::None;
        };
        const auto loaded = [&] {
            if (endOfReloading()) return true;
            if (!replayedToADecision()) return false;
            // Held for a moment: between two events the provider is empty too.
            if (!waitingSince) waitingSince = std::chrono::steady_clock::now();
            // Real seconds again, whatever the time scale.
            return std::chrono::steady_clock::now() - *waitingSince > std::chrono::seconds(2);
        };
        co_await engine::WaitUntil([&] {
            // Any new event clears the mark, so the two seconds must be unbroken: idle for 1.5
            // seconds, one event, and the count starts again from zero.
            if (!replayedToADecision()) waitingSince.reset();
            return !launched || games->Game() != game || loaded() || fatalLines > 0 || timedOut();
        });
        // Judged afresh after the wait, which may have ended for any of its reasons. One fatal
        // line is enough to fail a save that otherwise reached its end.
        const bool reloaded = (endOfReloading() || (replayedToADecision() && waitingSince)) && fatalLines == 0;
        const bool waitsOnADecision = reloaded && !endOfReloading();
        // Before the quit, so that messages logged while leaving the game do not count against the
        // save.
        engine::Debug::LogMessageReceived().Unsubscribe(token);
        if (reloaded) {
            Orvo::Log::Info(Orvo::Format("--- END LOADING {0} with SUCESS --- {1} {2}", name, "True",
                                         game->GetGameFlow()->IsReloadingGame() ? "True" : "False"));
        }
        // A game that has already been left or replaced must not be quit again.
        if (games->Game() == game && game) {
            bool left = false;
            game->QuitGameAfterDelay(2.0f, false, static_cast<int>(EPage::BackgroundPage), [&left] { left = true; });
            // The next save is not loaded until this game has reported its quit or is no longer
            // the current one.
            co_await engine::WaitUntil([&] { return left || games->Game() != game; });
        }
        if (reloaded) {
            Orvo::Log::Info("--- GAME " + name + " QUIT with SUCESS ---");
            ++m_Good;
            Say("good " + name + ": reloaded " + std::to_string(savedEvents) + " events" +
                (waitsOnADecision ? ", waiting on a decision" : ""));
        } else {
            ++m_Damaged;
            // A fatal line is named first, since it says more than the time-out that may follow
            // from it.
            const std::string why = fatalLines > 0 ? "the reload failed: " + firstFatal
                                    : timedOut()   ? "the reload did not end within " +
                                                       std::to_string(static_cast<int>(SaveCheckTimeOutSeconds)) + " s"
                                                 : "the game was left during its reload";
            Orvo::Log::Error("--- GAME " + name + " DAMAGED --- " + why);
            Say("damaged " + name + ": " + why);
        }
        // Only saves that were actually launched get this pause; unreadable and skipped ones go
        // straight to the next name.
        co_await engine::WaitForSeconds(5.f);
    }
    Orvo::Log::Info("--- CHECK ALL SAVES IS OVER ---");
    // Every save ends in exactly one of the three counts, so they add up to the total: 10 listed
    // and 2 moved aside give 12 checked.
    Say("checked " + std::to_string(names.size() + movedAside.size()) + " saves in " + folder.string() + ": " +
        std::to_string(m_Good) + " good, " + std::to_string(m_Damaged) + " damaged, " + std::to_string(m_Skipped) +
        " skipped");
    // 0: every save checked and good; 1: a save is damaged; 3: none damaged, but saves of other versions skipped.
    ExitGame(m_Damaged > 0 ? 1 : m_Skipped > 0 ? 3 : 0);
}

}  // namespace Fennick::DebugModule
