// Prints a saved event log: every event's text form, one per line; with --summary the state summary; with --state
// the final state per seat, from a replay of the log on the game's settings.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/FileRead.h"
#include "foundation/ArgumentParser.h"
#include "foundation/Log.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameEvents.h"
#include "model/GameState.h"
#include "saves/EventLogRecord.h"
#include "tools/solwend-sim/SimRunner.h"
#include "tools/solwend-sim/SimStateReport.h"

namespace {

bool ReadFile(const std::string& path, std::string& bytes, std::string& error)
{
    return engine::ReadRegularFile(path, bytes, error);
}

// One line per event: the multi-line text with its line ends shown as " | ".
std::string OneLine(const std::string& text)
{
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            line += " | ";
        } else if (c == '\t') {
            if (!line.empty() && line.back() != ' ') {
                line += ' ';
            }
        } else {
            line += c;
        }
    }
    while (line.size() >= 3 && line.compare(line.size() - 3, 3, " | ") == 0) {
        line.erase(line.size() - 3);
    }
    return line;
}

// The summary a log alone gives: each seat's starting corporation type; the generation needs a replay.
SolwendProto::StateSummary SummaryFromLog(const GameStateBase& log)
{
    SolwendProto::StateSummary summary = SolwendProtoExtensions::GenerateDefaultStateSummary();
    if (!log.Events) {
        return summary;
    }
    for (const auto& event : *log.Events) {
        std::int32_t corporation = 0;
        if (const auto* starting = dynamic_cast<const StartingCorporationEvent*>(event.get())) {
            corporation = starting->Corporation;
        } else if (const auto* card = dynamic_cast<const StartingCardEvent*>(event.get())) {
            corporation = card->Corporation;
        } else {
            continue;
        }
        // A corporation's card id is its negated type.
        const int index = event->GetPlayerLocalID() - 1;
        if (corporation < 0 && index >= 0 && index < summary.players_size()) {
            summary.mutable_players(index)->set_coporation(-corporation);
        }
    }
    return summary;
}

// The settings the simulator wrote beside the log: game-5.log -> game-5.settings.
std::string SettingsPathFor(const std::string& logPath)
{
    std::filesystem::path path(logPath);
    path.replace_extension(".settings");
    return path.string();
}

int PrintState(const std::string& logPath, const std::string& bytes, std::string settingsPath,
               const std::string& finalDigest)
{
    if (settingsPath.empty()) settingsPath = SettingsPathFor(logPath);
    std::string settingsText;
    std::string readError;
    if (!ReadFile(settingsPath, settingsText, readError)) {
        std::cerr << "solwend-log: cannot read the game settings: " << readError << "\n";
        return 1;
    }
    SimOptions options;
    options.Assets = SOLWEND_DEFAULT_ASSETS;
    int seed = 0;
    std::string error;
    if (!SimSettingsFromJson(settingsText, options, seed, error)) {
        std::cerr << "solwend-log: " << settingsPath << ": " << error << "\n";
        return 1;
    }
    std::string report;
    options.OnFinalState = [&report](QV_Game& game) { report = SimStateReport(game); };
    Orvo::Log::SetDisabled(Orvo::Log::Verbosity::DEBUG, true);
    Orvo::Log::SetDisabled(Orvo::Log::Verbosity::INFO, true);
    SimRunner runner(options);
    if (!runner.Load(error)) {
        std::cerr << "solwend-log: " << error << "\n";
        return 1;
    }
    const SimGameResult result = runner.ReplayLog(seed, bytes);
    if (!result.RefusedPayments.empty()) {
        // A log whose events pay with what their seat does not hold was forged or damaged: its state is no game's.
        std::cerr << "solwend-log: the replay of " << logPath << " refused " << result.RefusedPayments.size()
                  << " events:\n";
        for (const std::string& line : result.RefusedPayments) std::cerr << "  " << line << "\n";
        if (!result.Failure.empty()) std::cerr << "solwend-log: the replay then failed: " << result.Failure << "\n";
        return 1;
    }
    if (!result.Failure.empty() || report.empty()) {
        std::cerr << "solwend-log: the replay of " << logPath << " failed: " << result.Failure << "\n";
        return 1;
    }
    if (!finalDigest.empty() && result.Digest != finalDigest) {
        std::cerr << "solwend-log: the replay of " << logPath
                  << " ends in another state than its record's: " << result.Digest << ", the record's " << finalDigest
                  << "\n";
        return 1;
    }
    std::cout << report;
    return 0;
}

// The log's bytes and its record; nothing once the reason is said.
std::shared_ptr<GameStateBase> ReadLog(const std::string& logPath, std::string& bytes)
{
    std::string error;
    if (!ReadFile(logPath, bytes, error)) {
        std::cerr << "solwend-log: " << error << "\n";
        return nullptr;
    }
    // An empty file holds no log at all, not a log without events.
    if (bytes.empty()) {
        std::cerr << "solwend-log: " << logPath << " is empty, not an event log\n";
        return nullptr;
    }
    auto base = CorvaneNetSerializer::DeserializeGameStateBase(bytes, &error);
    if (!base) std::cerr << "solwend-log: " << logPath << " is not a valid event log: " << error << "\n";
    return base;
}

void PrintEvents(const GameStateBase& base)
{
    if (!base.Events) return;
    for (const auto& event : *base.Events) std::cout << OneLine(event->ToString()) << "\n";
}

// The summary file's state summary when one is given, else the one the log gives.
int PrintSummary(const GameStateBase& base, const std::string& summaryPath)
{
    SolwendProto::StateSummary stateSummary;
    if (!summaryPath.empty()) {
        std::string summaryBytes, error;
        if (!ReadFile(summaryPath, summaryBytes, error)) {
            std::cerr << "solwend-log: " << error << "\n";
            return 1;
        }
        if (!stateSummary.ParseFromString(summaryBytes)) {
            std::cerr << "solwend-log: " << summaryPath << " is not a valid state summary\n";
            return 1;
        }
    } else {
        stateSummary = SummaryFromLog(base);
    }
    std::cout << "generation : " << stateSummary.generation() << "\n";
    for (int i = 0; i < stateSummary.players_size(); ++i) {
        std::cout << "player " << (i + 1) << " : corporation " << stateSummary.players(i).coporation() << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    bool summary = false;
    bool state = false;
    std::string logPath;
    std::string summaryPath;
    Orvo::ArgumentParser args("solwend-log", "[--summary | --state] EVENT_LOG [SUMMARY_OR_SETTINGS_FILE]");
    args.Flag("--summary", summary,
              "print the state summary instead of the events: the summary file's when given, else the one the "
              "log's events give (the seats' starting corporations and the generation 0)")
        .Flag("--state", state,
              "replay the log on its game's settings (the settings file when given, else the simulator's "
              "NAME.settings beside NAME.log) and print each seat's corporation, passive effects, bank "
              "actions, resources and production")
        .Positional("EVENT_LOG", logPath, true, "saved event log; its events are printed one per line")
        .Positional("SUMMARY_OR_SETTINGS_FILE", summaryPath, false,
                    "state summary file, read with --summary; game settings file, read with --state");
    if (auto exitCode = args.Parse(argc, argv)) {
        return *exitCode;
    }
    if (summary && state) {
        std::cerr << "solwend-log: --summary and --state exclude each other\n";
        return 2;
    }
    if (!summaryPath.empty() && !summary && !state) {
        std::cerr << "solwend-log: SUMMARY_OR_SETTINGS_FILE " << summaryPath
                  << " is read only with --summary or --state\n";
        return 2;
    }
    std::string bytes;
    auto base = ReadLog(logPath, bytes);
    if (!base) return 1;
    // A log with the simulator's record beside it is checked against it: a damaged log can still decode.
    const auto check = Fennick::SaveModule::CheckEventLogAgainstRecord(logPath, bytes);
    if (!check.Text.empty()) std::cerr << "solwend-log: " << check.Text << "\n";
    if (!check.Usable()) return 1;
    if (state) return PrintState(logPath, bytes, summaryPath, check.FinalDigest);
    if (summary) return PrintSummary(*base, summaryPath);
    PrintEvents(*base);
    return 0;
}
