/*
 * Puts offline games on screen and writes the local saves they start from. Two paths lead to the
 * game scene: a save is turned into a table, or a finished table is taken over. Both keep the
 * table in one holder that lives for the whole process, point the holder's connection at it, make
 * that connection the flow's current one, and then load the scene. Two other paths write a save,
 * from a simulator's log or from a seat count, and load nothing; a later resume of the latest save
 * picks it up. Failures come back as false, with a log line or a reason text.
 */
#include "main/LocalGameLauncher.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/DocumentLimits.h"
#include "app/VersionConfig.h"
#include "engine/core/FileRead.h"
#include "saves/EventLogRecord.h"
#include "saves/LocalGameSave.h"
#include "flow/GameManager.h"
#include "flow/OfflineConnection.h"
#include "flow/QV_Game.h"
#include "flow/OnlineRecords.h"
#include "flow/QV_GameInfo.h"
#include "foundation/EnumInfo.h"
#include "foundation/Log.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameState.h"
#include "model/GameStateBase.h"
#include "model/QV_GameDataSet.h"

namespace AppStartup {
namespace {
using namespace Fennick::CorvaneModule;
using Fennick::SaveModule::LocalGameSave;

// The offline table's settings and the connection that hands them to the flow.
struct OfflineTable {
    // Declared before the connection, so it is destroyed after it: the connection is handed a
    // plain pointer to this table and does not own it.
    std::unique_ptr<::QV_GameInfo> Info;
    OfflineConnection Connection;
};

// Built at the first call and kept to the end of the process, because the flow holds a plain
// pointer to the connection long after the launching function has returned.
OfflineTable& Offline()
{
    static OfflineTable s_Table;
    return s_Table;
}

// The version a save made here records, as the menus' games do.
std::string CurrentShortVersion()
{
    // Without a version number the save records an empty string.
    const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber();
    return version ? version->GetVersionShortStr() : std::string();
}

// The seed and the AI seats of a simulator record, every value range-checked: a whole 32-bit seed; 1 to
// MaxGameSeats seats with distinct numbers from 1, each of a known level (Medium when none is given).
bool SeatsFromRecord(const nlohmann::json& record, Fennick::SaveModule::LocalGameSettings& settings, std::string& error)
{
    using Fennick::SaveModule::MaxGameSeats;
    // The caller must have checked that "seed" and "seats" are there: the record is const, and
    // reading a missing key of a const JSON object is undefined.
    const auto seed = engine::JsonToInt32(record["seed"]);
    if (!seed) {
        error = "the seed " + record["seed"].dump() + " is not a whole 32-bit number";
        return false;
    }
    settings.GameSeed = *seed;
    const auto& seats = record["seats"];
    if (seats.empty() || seats.size() > static_cast<std::size_t>(MaxGameSeats)) {
        error = "it has " + std::to_string(seats.size()) + " seats, not 1 to " + std::to_string(MaxGameSeats);
        return false;
    }
    for (const auto& seat : seats) {
        const auto number =
            seat.is_object() && seat.contains("seat") ? engine::JsonToInt32(seat["seat"]) : std::nullopt;
        if (!number || *number < 1 || *number > MaxGameSeats) {
            error = "the seat " + seat.dump() + " has no number from 1 to " + std::to_string(MaxGameSeats);
            return false;
        }
        // Compares with the seats accepted so far: for the numbers 1, 3, 1 the third seat is
        // refused. The settings then keep the first two, so the caller must drop them after a
        // failure.
        for (const auto& taken : settings.Seats)
            if (taken.PlayerLocalID == *number) {
                error = "it has two seats numbered " + std::to_string(*number);
                return false;
            }
        // Only a missing level means Medium; a level that is there but is not a string, such as 2,
        // becomes no level and is refused below.
        std::optional<EAILevel> level = EAILevel::Medium;
        if (seat.contains("level"))
            level = seat["level"].is_string() ? Orvo::EnumInfo<EAILevel>::Parse(seat["level"].get<std::string>())
                                              : std::nullopt;
        // None is refused too, since an AI seat must have a level to play at. Reading "level" for
        // the message is valid here: a seat without that key has Medium and does not get into this
        // branch.
        if (!level || *level == EAILevel::None) {
            error = "seat " + std::to_string(*number) + " has the unknown AI level " + seat["level"].dump();
            return false;
        }
        Fennick::SaveModule::LocalGameSavePlayerInfo info;
        info.PlayerLocalID = *number;
        info.SetAgentType(Fennick::SaveModule::EAgentType::AI);
        info.SetAILevel(*level);
        settings.Seats.push_back(info);
    }
    return true;
}
}  // namespace

// One pass over the saves, skipping null entries. The comparison is strict, so of two saves with
// the same date the first in the list wins. Null without a save manager or without saves.
std::shared_ptr<LocalGameSave> LatestLocalGame()
{
    auto* saves = Fennick::SaveModule::SaveGameManager::Instance();
    if (!saves) return nullptr;
    std::shared_ptr<LocalGameSave> latest;
    for (const auto& save : saves->GetLocalGames())
        if (save && (!latest || save->DatePlayed > latest->DatePlayed)) latest = save;
    return latest;
}

bool ResumeLocalGame(std::shared_ptr<LocalGameSave> save)
{
    GameManager* games = GameManager::Instance();
    // Checked before anything is replaced, so a refused resume leaves the present offline table
    // and connection as they were.
    if (!save || !games || !games->DataSet || !games->StateMachine) {
        Orvo::Log::Error("Resume: no saved game or no rule data", Orvo::GameLogTags::CoreApplication);
        return false;
    }
    Orvo::Log::Info("Resume: loading the local game " + save->SaveFileName, Orvo::GameLogTags::CoreApplication);
    Offline().Info = std::make_unique<::QV_GameInfo>(games->DataSet.get(), save);
    // Has to follow each change of the table: the assignment above released the previous one, and
    // the connection must be given the new address before the flow asks it for anything.
    Offline().Connection.SetGameInfo(Offline().Info.get());
    // A save made before the first move holds no turn order yet: the seats play in seat order.
    const auto& base = Offline().Info->GameState ? Offline().Info->GameState->Base() : nullptr;
    if (!base || !base->NextPlayers || base->NextPlayers->empty())
        Offline().Info->SetNextPlayers(Offline().Info->GetPlayersLocalIDs());
    // Set before the scene loads, so that the flow talks to the offline table and not to an online
    // handler that an earlier game may have left here.
    IServerConnectionHandler::SetInstance(&Offline().Connection);
    games->SetCurrentGame(nullptr);
    games->LoadGamescene(nullptr);
    return true;
}

// Without a save the null goes through to ResumeLocalGame, which logs it and returns false.
bool ResumeLatestLocalGame() { return ResumeLocalGame(LatestLocalGame()); }

// Takes the table over even when it fails: a refused table is destroyed on return. No turn order
// is filled in here, unlike in the resume, so the table is played as it came.
bool PlayOfflineTable(std::unique_ptr<::QV_GameInfo> table)
{
    GameManager* games = GameManager::Instance();
    if (!table || !games || !games->DataSet || !games->StateMachine) {
        Orvo::Log::Error("New game: no table or no rule data", Orvo::GameLogTags::CoreApplication);
        return false;
    }
    // The name is read before the table is moved away below.
    Orvo::Log::Info("New game: loading the local game \"" + table->GameName + "\"", Orvo::GameLogTags::CoreApplication);
    Offline().Info = std::move(table);
    Offline().Connection.SetGameInfo(Offline().Info.get());
    IServerConnectionHandler::SetInstance(&Offline().Connection);
    games->SetCurrentGame(nullptr);
    games->LoadGamescene(nullptr);
    return true;
}

// Both files are read and checked before the save is created, so a damaged log or a bad record
// leaves no new save behind.
bool ImportSimulatorLog(const std::filesystem::path& log, int keepEvents, std::string& error)
{
    auto* saves = Fennick::SaveModule::SaveGameManager::Instance();
    if (!saves) {
        error = "no save manager";
        return false;
    }
    std::string bytes;
    if (!engine::ReadRegularFile(log, bytes, error)) return false;
    auto base = CorvaneNetSerializer::DeserializeGameStateBase(bytes, &error);
    if (!base || !base->Events) {
        // A log may decode and still hold no event list; this gives that case a reason, while a
        // text already in the error stays.
        if (error.empty()) error = "cannot read " + log.string();
        return false;
    }
    // The record's digest of the log finds a log damaged so that it still decodes.
    const auto check = Fennick::SaveModule::CheckEventLogAgainstRecord(log, bytes);
    if (!check.Usable()) {
        error = check.Text;
        return false;
    }
    // A record without a digest does not stop the import; the user is warned in the log and on
    // stderr.
    if (check.Outcome == Fennick::SaveModule::EventLogCheck::Result::NoDigest) {
        Orvo::Log::Warning("Resume check: " + check.Text, Orvo::GameLogTags::CoreApplication);
        std::fprintf(stderr, "solwend: --resume-log: %s\n", check.Text.c_str());
    }
    std::filesystem::path recordPath = Fennick::SaveModule::EventLogRecordPath(log);
    std::string recordText;
    if (!engine::ReadRegularFile(recordPath, recordText, error)) return false;
    const nlohmann::json record = engine::ParseJson(recordText);
    // Broken JSON arrives as a discarded value. The order matters: "seats" is looked at only after
    // it is known to exist.
    if (record.is_discarded() || !record.is_object() || !record.contains("seed") || !record.contains("seats") ||
        !record["seats"].is_array()) {
        error = "no simulator record at " + recordPath.string();
        return false;
    }
    Fennick::SaveModule::LocalGameSettings settings;
    if (!SeatsFromRecord(record, settings, error)) {
        error = recordPath.string() + ": " + error;
        return false;
    }
    // Zero or a negative count keeps the whole log, and the sign is tested before the cast would
    // turn it into a huge number. Of 500 events, 120 keeps the first 120; 800 keeps all 500 and
    // does not pad the list with empty ones.
    if (keepEvents > 0 && static_cast<std::size_t>(keepEvents) < base->Events->size())
        base->Events->resize(std::size_t(keepEvents));
    settings.GameVersionCreated = CurrentShortVersion();
    if (settings.Seats.size() == 1) settings.Variant = EGameVariant::SoloMode;
    auto save = saves->CreateLocalGame(settings);
    save->GameStateBase = base;
    // The order is that of the record, not sorted: seats listed as 3, 1, 2 start as 3, 1, 2.
    for (const auto& seat : settings.Seats) save->StartingPlayerOrder.push_back(seat.PlayerLocalID);
    if (!save->Save()) {
        error = "the save could not be written";
        return false;
    }
    return true;
}

bool CreateNewLocalGame(int seats, int seed, std::string& error, const NewGameExpansions& expansions)
{
    auto* saves = Fennick::SaveModule::SaveGameManager::Instance();
    if (!saves) {
        error = "no save manager";
        return false;
    }
    if (seats < 1 || seats > 5) {
        error = "a game has 1 to 5 seats";
        return false;
    }
    Fennick::SaveModule::LocalGameSettings settings;
    settings.GameSeed = seed;
    // For three seats: seat 1 is Human with level None, seats 2 and 3 are AI at Medium.
    for (int seat = 1; seat <= seats; ++seat) {
        Fennick::SaveModule::LocalGameSavePlayerInfo info;
        info.PlayerLocalID = seat;
        info.SetAgentType(seat == 1 ? Fennick::SaveModule::EAgentType::Human : Fennick::SaveModule::EAgentType::AI);
        info.SetAILevel(seat == 1 ? EAILevel::None : EAILevel::Medium);
        settings.Seats.push_back(info);
    }
    if (seats == 1) settings.Variant = EGameVariant::SoloMode;
    // The expansions' rules only: their cards stay out of the decks, so a seed deals the same cards with or without
    // them.
    settings.UseOndrelPhase = expansions.Ondrel;
    // One switch turns on both settings.
    settings.UseDrovia = settings.UseDroviaSolarPhase = expansions.Drovia;
    settings.UseHestrels = expansions.Hestrel;
    settings.IsDraftUsed = expansions.Draft;
    settings.GameVersionCreated = CurrentShortVersion();
    settings.BoardType = expansions.Map;
    auto save = saves->CreateLocalGame(settings);
    for (const auto& seat : settings.Seats) save->StartingPlayerOrder.push_back(seat.PlayerLocalID);
    if (!save->Save()) {
        error = "the save could not be written";
        return false;
    }
    return true;
}

}  // namespace AppStartup
