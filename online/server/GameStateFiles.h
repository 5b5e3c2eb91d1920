// Game-state records as files of the event-log encoding, kept in the save folder: a file name is a path inside
// that folder, and a name that would lead out of it (absolute, or through "..") is refused.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/GameState.h"

namespace CorvaneDigital::Pavlune::Plugin::Manager::Save {

class SaveManager {
public:
    // The save folder is the data folder unless one is set (tests).
    static void SetSaveFolder(std::optional<std::string> folder);
    static std::string SaveFolder();

    // False when the name is refused or the file could not be written.
    static bool SaveGameState(const GameStateBase& record, const std::string& fileName);
    // None when the name is refused or the file cannot be read as a record.
    static std::shared_ptr<GameStateBase> LoadGameState(const std::string& fileName);
    // The records of the files of one folder whose names match the pattern ("*" any run, "?" one character).
    static std::vector<std::shared_ptr<GameStateBase>> GetLocalGameState(const std::string& filePattern);

    // The file's path in the save folder; none for a name that leaves it.
    static std::optional<std::string> ComputeSaveFilePath(const std::string& fileName);
    static std::vector<std::string> GetLocalFiles(const std::string& filePattern);

    static bool Serialize(const GameStateBase& record, const std::string& filePath);
    static std::shared_ptr<GameStateBase> Deserialize(const std::string& filePath);
};

}  // namespace CorvaneDigital::Pavlune::Plugin::Manager::Save
