// The custom game set-up: a process-wide switch and one set-up record that, while the switch is on, make the next
// games start from a prepared state (seats, variant, seed, board, decks, corporations, starting levels and each
// seat's starting state). The tutorial games and the unattended AI-only runs are built through it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/QV_CustomSetupData.h"

class QV_Game;
class QV_GameDataSet;

namespace Fennick::SaveModule {
class LocalGameSave;
}

class DebugInitGameCheats {
public:
    static bool UseCustomGame() { return m_UseCustomGame; }
    static void ToggleUseCustomGame(bool aValue);

    // The current record; a fresh default one is made when there is none.
    static QV_CustomSetupData& CustomSetupData();
    static void SetCustomSetupData(std::unique_ptr<QV_CustomSetupData> record);
    static std::vector<int>& InitialTopDeckCards() { return CustomSetupData().InitialTopDeckCards; }
    static std::vector<int>& InitialTopDeckOndrelCards() { return CustomSetupData().InitialTopDeckOndrelCards; }
    static bool IsPlayerOrderShuffled() { return CustomSetupData().ShufflePlayers; }
    // Drops the record (the next reader gets a fresh default one) and turns the switch off.
    static void Clear();

    // Called by a game when it begins: while the switch is on, the game reads the current record and the user's
    // card sorting starts from none.
    static void StartCheatGame(QV_Game& game);
    // Builds a local game from the record and loads it; none (and nothing changed) while the switch is off or
    // without rule data. The game's local save is returned.
    static std::shared_ptr<Fennick::SaveModule::LocalGameSave> StartGame();
    // Replaces the record by a fresh default one and returns it.
    static QV_CustomSetupData& NewGameDataSet();

    // Adds the card to the seat's starting hand, or removes it when it is there; the summary of every seat's hand.
    static std::string SetCardToPlayerSetup(int aPlayerID, int aCardId);
    // The same for every project card that places a tile, or that carries the tag.
    static std::string AddTileCards(int aPlayerID);
    static std::string AddTagCards(int aPlayerID, ETagType aTagType);
    // The actions per turn of every later game of the run.
    static void SetMaxActionsPerTurn(int aNewActionsPerTurn);

    static bool StartGame_Validate() { return m_UseCustomGame; }
    static bool NewGameDataSet_Validate() { return m_UseCustomGame; }
    static bool AddTileCards_Validate() { return m_UseCustomGame; }
    static bool AddTagCards_Validate() { return m_UseCustomGame; }
    static bool SetMaxActionsPerTurn_Validate() { return m_UseCustomGame; }
    static std::vector<int> GetPlayerPossibleIdList() { return {1, 2, 3, 4, 5}; }
    static std::vector<ETagType> GetTagTypeList();

private:
    static void PublishRecord();
    static void PublishRecordTo(QV_Game& game);

    static inline bool m_UseCustomGame = false;
    static inline std::unique_ptr<QV_CustomSetupData> s_CustomSetupData;
};
