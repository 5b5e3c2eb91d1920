// The effects that react to the board and the player boards: a tile placed, a placement bonus collected,
// a Hestrel built, a global parameter raised, a resource increased, a standard project bought. Among them
// the base rule: every step a player raises during their turn gives that player 1 terraform rating.
#pragma once

#include "actions/PlayerPassiveEffect.h"
#include "model/QV_CardEffect.h"

class QV_GlobalParameterGameData;
class QV_GridSlotTileData;
class QV_PlayerResourceData;

class OnTilePlacedPassiveEffect : public PlayerPassiveEffect {
public:
    using PlayerPassiveEffect::Init;
    void Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition);
    void Reset() override;
    std::string ClassName() const override { return "OnTilePlacedPassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void OnTilePlacedHandler(QV_GridSlotTileData* slot, QV_GridSlotTileData* previous);
    ResourceMap GetResourcesForAction(PlayerAction* action, bool targetOrdalune) override;
    float GetPassiveEffectCustomValue() override;
    EGridTileType GetTileType() const { return m_EffectData ? m_EffectData->TileType : EGridTileType::Normal; }
    const OnTilePlacedEffect* EffectData() const { return m_EffectData; }

private:
    OnTilePlacedEffect* m_EffectData = nullptr;
};

class TilePlacementBonusPassiveEffect : public PlayerPassiveEffect {
public:
    using PlayerPassiveEffect::Init;
    void Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition);
    void Reset() override;
    std::string ClassName() const override { return "TilePlacementBonusPassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void OnTilePlacedHandler(QV_GridSlotTileData* slot, QV_GridSlotTileData* previous);
    float GetPassiveEffectCustomValue() override { return 0.0f; }

private:
    TilePlacementBonusEffect* m_EffectData = nullptr;
};

class OnHestrelPlacedPassiveEffect : public PlayerPassiveEffect {
public:
    using PlayerPassiveEffect::Init;
    void Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition);
    void Reset() override;
    std::string ClassName() const override { return "OnHestrelPlacedPassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void OnNewHestrelBuilt(EHestrelType type, const std::vector<int>& owners);
    float GetPassiveEffectCustomValue() override { return 0.0f; }

private:
    OnHestrelPlacedEffect* m_OnHestrelPlacedEffect = nullptr;
};

// A card's rule counts raises of its parameter by anyone; the base rule (an action definition, card id -1)
// counts the owner's raises during the owner's turn. Its reactions are played only after a raise event.
class OnGlobalParameterIncreasePassiveEffect : public PlayerPassiveEffect {
public:
    using PlayerPassiveEffect::Init;
    void Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition);
    void Init(const PlayerActionCreationArgs& args, QV_CardAction* definition);
    void Reset() override;
    std::string ClassName() const override { return "OnGlobalParameterIncreasePassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void OnGlobalParameterChanged(int delta, QV_GlobalParameterGameData* parameter);
    float GetPassiveEffectCustomValue() override { return 1.0f; }
    // The card rule's parameter; -1 for the base rule.
    int GetGlobalParameterType() const;

private:
    QV_CardEffect* m_EffectData = nullptr;
    QV_CardAction* m_ActionData = nullptr;
    IActionContext* m_Game = nullptr;
};

class OnIncreaseResourcePassiveEffect : public GainOnPassiveEffect<OnIncreaseResourceEffect> {
public:
    std::string ClassName() const override { return "OnIncreaseResourcePassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void OnResourceChanged(QV_PlayerBoardData* board, QV_PlayerResourceData* record);
    void OnResourceProductionChanged(QV_PlayerBoardData* board, QV_PlayerResourceData* record);
    void OnCardResourceChanged(int playerId, int cardId, EResourceType type, int amount);
    float GetPassiveEffectCustomValue() override { return 1.0f; }

private:
    void Check(int playerId, int earned, EResourceType type, bool production);
};

// Three megacredits for every standard project the owner buys, selling cards excepted.
class GainOnStandardProjectPassiveEffect : public PlayerPassiveEffect {
public:
    static constexpr int GainQuantity = 3;
    void Reset() override;
    std::string ClassName() const override { return "GainOnStandardProjectPassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void OnStandardProjectPurchased(EStandardProject project, int playerId);
    ResourceMap GetResourcesForAction(PlayerAction* action, bool targetOrdalune) override;
    float GetPassiveEffectCustomValue() override;

private:
    int m_GainQuantity = 0;
};

// Gives the player the base terraform-rating rule: added to the player's bank in the live data and started.
void AddBaseVovavedavuroRatingRule(IActionContext& service, int playerId);
