// The live rules state that static rule data reads (requirements, AI weights), as narrow operations.
// The live game data implements it; tests use small fakes.
#pragma once

#include <vector>

#include "model/QV_CardTypes.h"

class AIPlayerDynamicValues;
class QV_GameDataSet;

// One resource removed during the generation.
struct RemovedResourceData {
    static constexpr const char* ContentRecordName = "RemovedResourceData";
    EResourceType Resource = EResourceType::None;
    bool IsProdResource = false;
    bool RemovedFromEnemy = false;
};

class IPlayerLiveState {
public:
    virtual ~IPlayerLiveState() = default;

    // Game-wide.
    virtual std::vector<int> GetPlayersLocalIDs() const = 0;
    virtual int GetGlobalParameterValue(EGlobalParameter parameter) const = 0;
    virtual bool IsGlobalParameterAtMax(EGlobalParameter parameter) const = 0;
    // Completion of the global parameters, 0 to 1.
    virtual float GetGlobalParameterCompletionPercentage() const = 0;
    // The replay cursor of the game state.
    virtual int GetCurrentEventIndex() const = 0;
    // Placed tiles of the listed kinds; owner 0 counts every owner; kethraOnly keeps the planet's own slots.
    virtual int CountPlacedTiles(const std::vector<EGridTileType>& types, int ownerId, bool kethraOnly) const = 0;
    // Whether a slot available for the player id (0: anyone) has at least count neighbours of the tile kind.
    virtual bool HasAvailableSlotNear(int count, EGridTileType tileType, int playerId) const = 0;

    virtual EBoardType GetBoardType() const = 0;

    // Per player.
    virtual int GetTagQuantity(int playerId, ETagType tag) const = 0;  // wild tags not included
    virtual int GetWildTagQuantity(int playerId) const = 0;
    // The wild-tag pool: computed as the wild-tag count when unset.
    virtual int GetTemporaryNumberOfWildTagsRemaining(int playerId) = 0;
    virtual void SetTemporaryNumberOfWildTagsRemaining(int playerId, int value) = 0;
    virtual void ResetTemporaryNumberOfWildTagsRemaining(int playerId) = 0;
    virtual int GetGlobalRequirementsModifier(int playerId) const = 0;
    virtual int GetSpecificGlobalParameterRequirementsModifier(int playerId, EGlobalParameter parameter) const = 0;
    virtual int GetTemporaryGlobalParameterDiscount(int playerId) const = 0;
    virtual ECardRequirementIgnoring GetTemporaryIgnoringGlobalParameterRequirements(int playerId) const = 0;
    virtual bool IsCardUsed(int playerId, int cardId) const = 0;  // among the played cards
    virtual int GetResourceQuantity(int playerId, EResourceType type, bool production) const = 0;
    virtual int GetCardResourceQuantity(int playerId, EResourceType type) const = 0;  // over all the player's cards
    // Resources of the type on one card; 0 when the card or the resource has no entry.
    virtual int GetCardResourceQuantityOnCard(int playerId, int cardId, EResourceType type) const = 0;
    virtual int GetVovavedavuroRating(int playerId) const = 0;
    virtual std::vector<RemovedResourceData> GetResourceRemovedThisGeneration(int playerId) const = 0;
    virtual int CountOwnedHestrelsByPlayerID(int playerId) const = 0;
    // The player's own copy of the AI weights, or none.
    virtual AIPlayerDynamicValues* GetAIDynamicValues(int playerId) = 0;
    virtual EAILevel GetAILevel(int playerId) const = 0;
    virtual ECorporationType GetCorporationType(int playerId) const = 0;
    // The passive card buy price, -1 when nothing overrides it.
    virtual int GetNewProjectBuyoutPrice(int playerId) const = 0;
};
