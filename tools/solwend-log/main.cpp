// Prints a saved event log: every event's text form, one per line, or with --summary the state summary.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "foundation/ArgumentParser.h"

#include "model/CorvaneNetSerializer.h"
#include "model/GameEvents.h"
#include "model/GameState.h"

namespace {

bool ReadFile(const std::string& path, std::string& bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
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

} // namespace

int main(int argc, char** argv)
{
    bool summary = false;
    std::string logPath;
    std::string summaryPath;
    Orvo::ArgumentParser args("solwend-log", "[--summary] EVENT_LOG [SUMMARY_FILE]");
    args.Flag("--summary", summary,
              "print the state summary instead of the events: the summary file's when given, else the one the "
              "log's events give (the seats' starting corporations and the generation 0)")
        .Positional("EVENT_LOG", logPath, true, "saved event log; its events are printed one per line")
        .Positional("SUMMARY_FILE", summaryPath, false, "state summary file, read with --summary");
    if (auto exitCode = args.Parse(argc, argv)) {
        return *exitCode;
    }
    if (!summaryPath.empty() && !summary) {
        std::cerr << "solwend-log: SUMMARY_FILE " << summaryPath << " is read only with --summary\n";
        return 2;
    }
    std::string bytes;
    if (!ReadFile(logPath, bytes)) {
        std::cerr << "solwend-log: cannot read " << logPath << "\n";
        return 1;
    }
    std::string error;
    auto base = CorvaneNetSerializer::DeserializeGameStateBase(bytes, &error);
    if (!base) {
        std::cerr << "solwend-log: " << logPath << " is not a valid event log: " << error << "\n";
        return 1;
    }

    if (!summary) {
        if (base->Events) {
            for (const auto& event : *base->Events) {
                std::cout << OneLine(event->ToString()) << "\n";
            }
        }
        return 0;
    }

    SolwendProto::StateSummary stateSummary;
    if (!summaryPath.empty()) {
        std::string summaryBytes;
        if (!ReadFile(summaryPath, summaryBytes)) {
            std::cerr << "solwend-log: cannot read " << summaryPath << "\n";
            return 1;
        }
        if (!stateSummary.ParseFromString(summaryBytes)) {
            std::cerr << "solwend-log: " << summaryPath << " is not a valid state summary\n";
            return 1;
        }
    } else {
        stateSummary = SummaryFromLog(*base);
    }
    std::cout << "generation : " << stateSummary.generation() << "\n";
    for (int i = 0; i < stateSummary.players_size(); ++i) {
        std::cout << "player " << (i + 1) << " : corporation " << stateSummary.players(i).coporation() << "\n";
    }
    return 0;
}
