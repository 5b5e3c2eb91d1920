// The solo leaderboard: one save ("LocalSoloGameSave") holding, oldest first, at most 100 finished solo games
// with their settings and the player's final score.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Singleton.h"
#include "saves/LocalGameSave.h"
#include "saves/SaveManager.h"

namespace Fennick::SaveModule {

// The final score of one player as the leaderboard keeps it.
class PlayerScoreData {
public:
    explicit PlayerScoreData(int playerLocalId = 0) : m_PlayerLocalId(playerLocalId) {}
    int PlayerLocalId() const { return m_PlayerLocalId; }

    std::string PlayerName;
    int Corporation = 0;
    std::vector<std::pair<int, int>> AwardsScore;
    std::vector<std::pair<int, int>> MilestonesScore;
    int VovavedavuroScore = 0;
    int CitiesScore = 0;
    int GreeneriesScore = 0;
    int VictoryPoints = 0;
    bool HasEquality = false;
    bool IsWinner = false;
    int FinalScore = 0;
    int Credits = 0;

    void WriteJson(Json& out) const;
    void ReadJson(JsonIn& in);

private:
    int m_PlayerLocalId;
};

struct LocalSoloGameData {
    std::shared_ptr<SaveModule::LocalGameSave> LocalGameSave;
    PlayerScoreData ScoreData;
};

class LocalSoloGameSave : public BaseSave {
public:
    std::vector<std::shared_ptr<LocalSoloGameData>> localSoloGameDatas;

    // The player's corporation and name text come from the game's live data.
    void AddSoloSave(const LocalGameSettings& settings, PlayerScoreData score, int corporation,
                     const std::string& playerName);
    void RemoveLastSoloSave(int count);
    // True when the entry (the same object) was in the list.
    bool RemoveSoloSave(const std::shared_ptr<LocalSoloGameData>& entry);

    const char* SaveTypeName() const override { return "LocalSoloGameSave"; }
    void WriteJson(Json& out) const override;
    void ReadJson(JsonIn& in) override;
};

class SaveGamesSoloManager : public Orvo::Singleton<SaveGamesSoloManager> {
public:
    static constexpr const char* SAVE_NAME_SOLO_LEADERBOARD = "LocalSoloGameSave";
    static constexpr int NB_MAX_SAVE_SOLO_LEADERBOARD = 100;

    LocalSoloGameSave* GetLocalSoloGameSave() const { return m_Save.get(); }

    // Reads the record again; a missing or unreadable file gives an empty leaderboard.
    void LoadSoloSaves();
    bool SaveSoloSave(const LocalGameSettings& settings, PlayerScoreData score, int corporation,
                      const std::string& playerName);
    // False, and nothing written, when the entry is none or not in the list.
    bool RemoveSoloSaveData(const std::shared_ptr<LocalSoloGameData>& entry);

private:
    std::unique_ptr<LocalSoloGameSave> m_Save;
};

}  // namespace Fennick::SaveModule
