// The live state that the static rule data reads (requirements, AI weights), answered from one game data.
#pragma once

#include "model/IPlayerLiveState.h"

// Forward declarations are enough because the class holds and returns these types only by
// reference or pointer. The source file includes the full definitions.
class IQV_GameSettings;
class QV_GameData;
class QV_PlayerBoardData;

// Owns neither the game data nor the settings, so both must outlive this object. The reference
// member also means it cannot be reassigned to another game data.
class QV_GameDataLiveState : public IPlayerLiveState {
public:
    // The settings (none for a headless game data) give the seats' AI levels.
    QV_GameDataLiveState(QV_GameData& gameData, const IQV_GameSettings* settings)
        : m_GameData(gameData), m_Settings(settings)
    {}

    // The replay cursor of the game state, set by the game that owns the game data.
    int CurrentEventIndex = 0;

    std::vector<int> GetPlayersLocalIDs() const override;
    int GetGlobalParameterValue(EGlobalParameter parameter) const override;
    bool IsGlobalParameterAtMax(EGlobalParameter parameter) const override;
    float GetGlobalParameterCompletionPercentage() const override;
    // Reports whatever the owner last stored and starts at 0. No method of this class moves the
    // cursor.
    int GetCurrentEventIndex() const override { return CurrentEventIndex; }
    // An ownerId of 0 counts the tiles of all owners.
    int CountPlacedTiles(const std::vector<EGridTileType>& types, int ownerId, bool kethraOnly) const override;
    // A playerId of 0 asks without naming a player.
    bool HasAvailableSlotNear(int count, EGridTileType tileType, int playerId) const override;
    EBoardType GetBoardType() const override;
    int GetTagQuantity(int playerId, ETagType tag) const override;
    int GetWildTagQuantity(int playerId) const override;
    // Works together with the two methods below: Set forces a temporary count, this reads it back,
    // and Reset drops it. All three act on the player's own tag bank, so one player's count does
    // not affect another's.
    int GetTemporaryNumberOfWildTagsRemaining(int playerId) override;
    void SetTemporaryNumberOfWildTagsRemaining(int playerId, int value) override;
    void ResetTemporaryNumberOfWildTagsRemaining(int playerId) override;
    int GetGlobalRequirementsModifier(int playerId) const override;
    int GetSpecificGlobalParameterRequirementsModifier(int playerId, EGlobalParameter parameter) const override;
    int GetTemporaryGlobalParameterDiscount(int playerId) const override;
    ECardRequirementIgnoring GetTemporaryIgnoringGlobalParameterRequirements(int playerId) const override;
    bool IsCardUsed(int playerId, int cardId) const override;
    int GetResourceQuantity(int playerId, EResourceType type, bool production) const override;
    int GetCardResourceQuantity(int playerId, EResourceType type) const override;
    int GetCardResourceQuantityOnCard(int playerId, int cardId, EResourceType type) const override;
    int GetVovavedavuroRating(int playerId) const override;
    std::vector<RemovedResourceData> GetResourceRemovedThisGeneration(int playerId) const override;
    int CountOwnedHestrelsByPlayerID(int playerId) const override;
    AIPlayerDynamicValues* GetAIDynamicValues(int playerId) override;
    EAILevel GetAILevel(int playerId) const override;
    ECorporationType GetCorporationType(int playerId) const override;
    // Gives -1 when the player has no board, so check for that before using the result as an
    // amount.
    int GetNewProjectBuyoutPrice(int playerId) const override;

private:
    // Null when the game data has no board for the id, so each caller tests the result before
    // using it.
    QV_PlayerBoardData* Board(int playerId) const;
    QV_GameData& m_GameData;
    // May be null, in which case GetAILevel answers None for every player.
    const IQV_GameSettings* m_Settings = nullptr;
};
