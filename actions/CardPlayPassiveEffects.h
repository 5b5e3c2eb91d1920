// The effects that react to cards being played: tags on a played card or a growing tag count, the first card
// of a new tag type, the money spent, the victory-point icon of a card or corporation, and three named rules
// that decide per trigger which of their prepared actions to offer.
#pragma once

#include <map>
#include <vector>

#include "actions/PlayerPassiveEffect.h"
#include "model/QV_CardEffect.h"

class ActionChoicePlayerAction;
class ModifyResourceQuantityPlayerAction;
class QV_ProjectCardData;
struct CardPlayedArgs;

class GainOnTagPassiveEffect : public PlayerPassiveEffect {
public:
    using PlayerPassiveEffect::Init;
    void Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition);
    void Reset() override;
    std::string ClassName() const override { return "GainOnTagPassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void AttachNonStaticListeners() override;
    void OnCardPlayed(int playerId, const QV_ProjectCardData& card);
    void OnTagQuantityChanged(ETagType tag, int quantity);
    ResourceMap GetResourcesForAction(PlayerAction* action, bool targetOrdalune) override;
    ResourceMap GetResourcesCostForAction(PlayerAction* action, bool targetOrdalune) override;
    float GetPassiveEffectCustomValue() override;
    const GainOnTagEffect* EffectData() const { return m_EffectData; }

private:
    // How many times the estimate counts the card's tags (the card's first tag must be a required one).
    int EstimateCount(PlayerAction* action) const;

    GainOnTagEffect* m_EffectData = nullptr;
};

class GainOnFirstTagOfTypePassiveEffect : public PlayerPassiveEffect {
public:
    using PlayerPassiveEffect::Init;
    void Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition);
    void Reset() override;
    std::string ClassName() const override { return "GainOnFirstTagOfTypePassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void OnCardPlayed(int playerId, const QV_ProjectCardData& card);
    float GetPassiveEffectCustomValue() override;

private:
    GainOnFirstTagOfTypeEffect* m_EffectData = nullptr;
    std::map<ETagType, bool> m_SeenTagTypes;
};

class GainOnSpendPassiveEffect : public GainOnPassiveEffect<GainOnSpendEffect> {
public:
    std::string ClassName() const override { return "GainOnSpendPassiveEffect"; }
    void AttachStaticListeners() override;
    void OnCardPlayed(int playerId, const QV_ProjectCardData& card);
    void OnStandardProjectPurchased(EStandardProject project, int playerId);
};

class GainOnVictoryPointIconPassiveEffect : public PlayerPassiveEffect {
public:
    using PlayerPassiveEffect::Init;
    void Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition);
    void Reset() override;
    std::string ClassName() const override { return "GainOnVictoryPointIconPassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void OnCardPlayed(int playerId, const QV_ProjectCardData& card);
    void OnCorporationSet(int playerId, ECorporationType corporation);
    float GetPassiveEffectCustomValue() override { return 0.0f; }

private:
    bool PassesIconTest(const IncreaseVictoryPointEffect* rule) const;

    int m_PlayerID = 0;
    GainOnVictoryPointIconEffect* m_EffectData = nullptr;
    std::vector<ECorporationType> HandledCorpos;
};

class OnCardPlayedPassiveEffect : public GainOnPassiveEffect<OnCardPlayedEffect> {
public:
    std::string ClassName() const override { return "OnCardPlayedPassiveEffect"; }
    void AttachStaticListeners() override;
    void OnCardPlayed(int playerId);
};

// Two megacredits for every event card the owner plays.
class OnCardEventPlayedPassiveEffect : public PlayerPassiveEffect {
public:
    std::string ClassName() const override { return "OnCardEventPlayedPassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void OnEventCardPlayed(int playerId, int cardId);
    float GetPassiveEffectCustomValue() override { return 0.0f; }
};

// Per science tag played: a science resource on the card, or, when the card holds any, the choice between
// another one and spending one for a card.
class ZarkunConferencePassiveEffect : public PlayerPassiveEffect {
public:
    using PlayerPassiveEffect::Init;
    void Init(const PlayerActionCreationArgs& args) override;
    void Reset() override;
    std::string ClassName() const override { return "ZarkunConferencePassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void OnCardPlayed(int playerId, const QV_ProjectCardData& card);
    std::vector<PlayerAction*> GetActivatedPlayerActions() override;
    std::vector<PlayerAction*> GetActivatedPlayerActionsForMultipleTriggers() override;
    float GetPassiveEffectCustomValue() override;

private:
    std::vector<PlayerAction*> OfferFor(int scienceOnCard) const;

    int m_CardID = 0;
    ETagType m_RequiredTag = ETagType::None;
    ModifyResourceQuantityPlayerAction* m_FirstEffectAction = nullptr;
    ModifyResourceQuantityPlayerAction* m_SecondEffectPlayerActions = nullptr;
    ActionChoicePlayerAction* m_ActionChoicePlayerAction = nullptr;
};

// Per microbe tag played: a microbe on the played card (or the corporation card) or 2 megacredits.
class RederePublicPassiveEffect : public PlayerPassiveEffect {
public:
    using PlayerPassiveEffect::Init;
    void Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition);
    void Reset() override;
    std::string ClassName() const override { return "RederePublicPassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void OnCardPlayed(int playerId, const QV_ProjectCardData& card);
    std::vector<PlayerAction*> GetActivatedPlayerActions() override;
    ResourceMap GetResourcesForAction(PlayerAction* action, bool targetOrdalune) override;
    float GetPassiveEffectCustomValue() override;
    // 1 while the choice is offered, 0 when only the money is.
    int GetActionChoiceID() const { return m_ActionChoiceID; }

private:
    ModifyResourceQuantityPlayerAction* m_AddMicrobeResourceToCardAction = nullptr;
    ModifyResourceQuantityPlayerAction* m_IncreaseResourcePlayerAction = nullptr;
    ActionChoicePlayerAction* m_ActionChoiceMicrobePlayerAction = nullptr;
    ETagType m_RequiredTag = ETagType::None;
    const QV_ProjectCardData* m_PlayedCardData = nullptr;
    int m_ActionChoiceID = 0;
};

// Per plant, animal or microbe tag played: a plant, or the choice between it and an animal or a microbe on the
// played card.
class ViralEnhancersPassiveEffect : public PlayerPassiveEffect {
public:
    // Which choice this effect last offered: 0 plant only, 1 animal choice, 2 microbe choice.
    int GetActionChoiceID() const { return m_ActionChoiceID; }
    // The choice last offered by the player's effect of that card (0 when the player has none).
    static int GetActionChoiceID(const QV_PlayerBoardData* board, int cardId);

    using PlayerPassiveEffect::Init;
    void Init(const PlayerActionCreationArgs& args) override;
    void Reset() override;
    std::string ClassName() const override { return "ViralEnhancersPassiveEffect"; }
    void ActivatePassiveEffect() override;
    void AttachStaticListeners() override;
    void OnCardPlayed(int playerId, const QV_ProjectCardData& card);
    std::vector<PlayerAction*> GetActivatedPlayerActions() override;
    ResourceMap GetResourcesForAction(PlayerAction* action, bool targetOrdalune) override;
    float GetPassiveEffectCustomValue() override;

private:
    int m_ActionChoiceID = 0;
    std::vector<ETagType> m_RequiredTags;
    ModifyResourceQuantityPlayerAction* m_IncreaseResourcePlayerAction = nullptr;
    ModifyResourceQuantityPlayerAction* m_AddAnimalResourceToCardAction = nullptr;
    ModifyResourceQuantityPlayerAction* m_AddMicrobeResourceToCardAction = nullptr;
    ActionChoicePlayerAction* m_ActionChoiceAnimalPlayerAction = nullptr;
    ActionChoicePlayerAction* m_ActionChoiceMicrobePlayerAction = nullptr;
    const QV_ProjectCardData* m_PlayedCardData = nullptr;
};
