// A game played offline, kept as one save: its settings and seats, and its event log and summary as
// Protocol Buffers bytes. SaveGameManager creates, lists, saves and removes these records.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "model/GameState.h"
#include "model/GameStateBase.h"
#include "model/Solwend.pb.h"
#include "saves/GameOptions.h"
#include "saves/GameSaveTypes.h"
#include "saves/OnlineGameParameters.h"
#include "saves/SaveManager.h"

namespace Fennick::SaveModule {

class BaseConfiguration;

enum class EAgentType : std::int32_t { Human = 0, AI = 1 };

// A game has one to five seats, numbered from 1.
inline constexpr int MaxGameSeats = 5;

class LocalGameSavePlayerInfo {
public:
    int PlayerLocalID = 0;
    int m_AgentType = 0;
    int m_AILevel = 0;

    EAgentType AgentType() const { return static_cast<EAgentType>(m_AgentType); }
    void SetAgentType(EAgentType t) { m_AgentType = static_cast<int>(t); }
    EAILevel AILevel() const { return static_cast<EAILevel>(m_AILevel); }
    void SetAILevel(EAILevel level) { m_AILevel = static_cast<int>(level); }

    void WriteJson(Json& out) const;
    void ReadJson(JsonIn& in);
};

// What a running game's settings hand to its save.
struct LocalGameSettings : GameOptions {
    std::shared_ptr<GameState> State;  // the running game's log and summary
    std::vector<LocalGameSavePlayerInfo> Seats;
    EGameVariant Variant = EGameVariant::BaseGame;
    int GameSeed = 0;
    EBoardType BoardType = EBoardType::Oskarel;
    std::vector<ECardDeckId> ExtensionActionCards;
    std::vector<ECorporationDeckId> ExtensionCorporationCards;
    int CorporationCardsDrawType = 0;
    std::map<ECorporationDeckId, int> SelectedCorporationHighlightDraw;
    bool UseBeginnerCorporation = true;
    std::int64_t GameID = 0;
    std::string GameName;
    std::string GameVersionCreated;
    std::shared_ptr<class LocalGameSave> LocalGameSave;  // none for an online game
};

class LocalGameSave : public BaseSave, public GameOptions {
public:
    static constexpr const char* TYPE_NAME = "LocalGameSave";

    LocalGameSave();
    // Follows the running game's log and summary; copies its settings and seats.
    explicit LocalGameSave(const LocalGameSettings& settings);

    std::int64_t GameID = 0;
    Clock::time_point DateCreated;
    Clock::time_point DatePlayed;
    std::shared_ptr<::GameStateBase> GameStateBase;
    std::shared_ptr<SolwendProto::StateSummary> StateSummary;
    int GameSeed = 0;
    std::string GameName;
    std::string GameVersionCreated;
    bool IsTutorial = false;
    std::vector<int> StartingPlayerOrder;
    EBoardType BoardType = EBoardType::Oskarel;
    std::vector<ECardDeckId> ExtensionActionCards;
    std::vector<ECorporationDeckId> ExtensionCorporationCards;
    int CorporationCardsDrawType = 0;
    std::map<ECorporationDeckId, int> SelectedCorporationHighlightDraw;
    bool UseBeginnerCorporation = true;
    std::vector<LocalGameSavePlayerInfo> Players;
    int m_GameVariant = 0;

    // The bytes of the last save or read.
    const std::string& GameStateBinary() const { return m_GameStateBinary; }
    const std::string& StateSummaryBinary() const { return m_StateSummaryBinary; }

    EGameVariant GameVariant() const { return static_cast<EGameVariant>(m_GameVariant); }
    void SetGameVariant(EGameVariant v) { m_GameVariant = static_cast<int>(v); }
    bool UseHestrelsSolarPhase() const { return UseHestrels; }

    // Encodes the log and summary and writes the record; false when encoding or writing fails.
    bool Save();
    bool UsesExtension(EGameExtension extension) const;
    OnlineGameParameters GetExtensionParameters(const OnlineGameParameters* given = nullptr) const;
    // A game state ready to replay the saved log from its start: the log, the summary, cursor 0 and the
    // starting order. None without a log.
    std::shared_ptr<GameState> RebuildGameState() const;

    const char* SaveTypeName() const override { return TYPE_NAME; }
    void WriteJson(Json& out) const override;
    void ReadJson(JsonIn& in) override;
    bool DeserializePostProcess(std::string& error) override;
    // Whether the seats and settings read hold values a game can have: one to MaxGameSeats seats with distinct ids
    // from 1, each a human or an AI of a known level; a starting order of those ids; known board, variant and
    // decks. False with the first fault in error.
    bool CheckValues(std::string& error) const;

    // Writes the record's members, the post-processing of a top-level save left out (a leaderboard entry).
    void WriteEntryJson(Json& out) const { WriteJson(out); }
    void ReadEntryJson(JsonIn& in);

private:
    std::shared_ptr<GameState> m_LiveState;
    std::string m_GameStateBinary;
    std::string m_StateSummaryBinary;
    bool m_HasOlderGameState = false;
    std::shared_ptr<::GameStateBase> m_OlderGameState;
};

class SaveGameManager : public Orvo::Singleton<SaveGameManager> {
public:
    // The running game's settings, or none outside a game (set by the game flow).
    static inline std::function<LocalGameSettings*()> CurrentGame;
    // The configuration whose LocalGamesCount names the saves (set by the application manager).
    BaseConfiguration* Configuration = nullptr;
    // Tells the player that the running game could not be saved: called once for each run of failed saves (a save
    // that succeeds ends the run), with the save's name. The window program shows it as a notice.
    static inline std::function<void(const std::string& saveName)> TellSaveFailed;

    void Initialize() { InitializeLocalSaveGames(); }
    void InitializeLocalSaveGames();
    const std::vector<std::shared_ptr<LocalGameSave>>& GetLocalGames() const { return _localSaveGames; }

    // "Local_" + the counter with at least four digits + "_yyyy-MM-dd"; the counter moves past any name a file
    // or a known save already has, and ends one past the name taken.
    std::string GetLocalSaveName(const LocalGameSave& save);
    std::string GetCurrentLocalSaveName(const LocalGameSave& save) const;
    std::shared_ptr<LocalGameSave> CreateLocalGame(LocalGameSettings& settings);
    bool RemoveLocalGame(const std::shared_ptr<LocalGameSave>& save);
    bool SaveCurrentGame();

private:
    bool NameTaken(const std::string& name) const;
    std::vector<std::shared_ptr<LocalGameSave>> _localSaveGames;
    bool m_SaveFailing = false;
};

}  // namespace Fennick::SaveModule
