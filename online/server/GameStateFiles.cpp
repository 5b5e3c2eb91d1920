/*
 * Turns game-state records into bytes and back and keeps them as files under one folder. Saving
 * and loading by name go through ComputeSaveFilePath first, which gives a full path or nothing;
 * Serialize and Deserialize then use that path as given. Listing resolves the folder part of a
 * pattern the same way and matches only its last part against file names. The one state shared
 * between calls is the folder override.
 */
#include "online/server/GameStateFiles.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/FileRead.h"
#include "engine/core/FileWrite.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/CorvaneNetSerializer.h"

namespace CorvaneDigital::Pavlune::Plugin::Manager::Save {

namespace fs = std::filesystem;

namespace {

std::optional<std::string>& FolderOverride()
{
    // Built on first use, so the override exists even for a caller that runs during static
    // initialisation.
    static std::optional<std::string> folder;
    return folder;
}

// Recursive match of the whole name: "a*c" takes "abbc" because the star tries runs of 0, 1 and 2
// characters until "c" meets "c".
bool Matches(std::string_view pattern, std::string_view name)
{
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*') {
        // The bound includes name.size(), so a star can also swallow the entire rest, or match an
        // empty one.
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (Matches(pattern.substr(1), name.substr(skip))) return true;
        return false;
    }
    if (name.empty() || (pattern[0] != '?' && pattern[0] != name[0])) return false;
    return Matches(pattern.substr(1), name.substr(1));
}

}  // namespace

void SaveManager::SetSaveFolder(std::optional<std::string> folder) { FolderOverride() = std::move(folder); }

std::string SaveManager::SaveFolder()
{
    return FolderOverride() ? *FolderOverride() : engine::Application::GetPersistentDataPath();
}

std::optional<std::string> SaveManager::ComputeSaveFilePath(const std::string& fileName)
{
    const fs::path name(fileName);
    bool inside = !fileName.empty() && !name.is_absolute() && !name.has_root_name();
    // Whole path components are compared, so "a..b" passes while "a/../b" is refused.
    for (const fs::path& part : name) inside = inside && part != "..";
    if (!inside) {
        Orvo::Log::Error(Orvo::Format("Game state file name refused: {0}", fileName));
        return std::nullopt;
    }
    const fs::path root = fs::weakly_canonical(fs::path(SaveFolder()));
    const fs::path path = fs::weakly_canonical(root / name);
    // A link inside the folder may still lead out of it.
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    // The path is inside only if every component of the root was matched; comparing plain text
    // would let "/data/save2" pass for "/data/save".
    if (rootEnd != root.end()) {
        Orvo::Log::Error(Orvo::Format("Game state file name refused: {0}", fileName));
        return std::nullopt;
    }
    return path.string();
}

bool SaveManager::SaveGameState(const GameStateBase& record, const std::string& fileName)
{
    const auto path = ComputeSaveFilePath(fileName);
    return path && Serialize(record, *path);
}

std::shared_ptr<GameStateBase> SaveManager::LoadGameState(const std::string& fileName)
{
    const auto path = ComputeSaveFilePath(fileName);
    return path ? Deserialize(*path) : nullptr;
}

std::vector<std::shared_ptr<GameStateBase>> SaveManager::GetLocalGameState(const std::string& filePattern)
{
    std::vector<std::shared_ptr<GameStateBase>> records;
    // A file that cannot be read leaves a null entry, so callers must check each record.
    for (const std::string& file : GetLocalFiles(filePattern)) records.push_back(Deserialize(file));
    return records;
}

std::vector<std::string> SaveManager::GetLocalFiles(const std::string& filePattern)
{
    const fs::path pattern(filePattern);
    const std::string folderPart = pattern.parent_path().string();
    // An empty name is refused, so a pattern without a folder part asks for "." and gets the save
    // folder itself.
    const auto folder = ComputeSaveFilePath(folderPart.empty() ? "." : folderPart);
    std::vector<std::string> files;
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error)) return files;
    const std::string namePattern = pattern.filename().string();
    for (const auto& entry : fs::directory_iterator(*folder, error)) {
        if (entry.is_regular_file(error) && Matches(namePattern, entry.path().filename().string()))
            files.push_back(entry.path().string());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

bool SaveManager::Serialize(const GameStateBase& record, const std::string& filePath)
{
    std::string bytes;
    if (!CorvaneNetSerializer::Serialize(bytes, record)) return false;
    const fs::path path(filePath);
    std::error_code error;
    // The error is not examined here: without the folder, the write below reports the failure.
    fs::create_directories(path.parent_path(), error);
    // Written beside the file, then renamed over it: a crash never leaves half a record. An online game's record
    // names its players: it is created for its owner alone.
    std::string message;
    return engine::ReplaceFile(path, bytes, message);
}

std::shared_ptr<GameStateBase> SaveManager::Deserialize(const std::string& filePath)
{
    std::string bytes, message;
    auto record = engine::ReadRegularFile(filePath, bytes, message)
                      ? CorvaneNetSerializer::DeserializeGameStateBase(bytes, &message)
                      : nullptr;
    if (!record) {
        // Covers a failure that left no text, so the log line still gives a cause.
        if (message.empty()) message = "the file cannot be read";
        Orvo::Log::Error(Orvo::Format("Error when deserializing file {0}. The serializer changed.\r\nException : {1}",
                                      filePath, message));
    }
    return record;
}

}  // namespace CorvaneDigital::Pavlune::Plugin::Manager::Save
