// Plays one project or Ondrel card from a player's hand: requirements and payment, then the card enters play
// with its tags, its repeatable action, its passive effects and its victory-point rule.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "actions/PlayerAction.h"
#include "engine/core/Event.h"

class BlueCardPlayerAction;
class IncreaseVictoryPointEffect;
class PlayerPassiveEffect;
class QV_ProjectCardData;

struct CardPlayedArgs {
    int PlayerID = 0;
    const QV_ProjectCardData* CardData = nullptr;
};

// The achievement of a card paid with steel or titanium alone by the local user; the achievements set it and
// check the tutorial themselves.
struct CardPlayAchievements {
    std::function<void(int playerLocalId)> ActivateItsASteal;
};

class CardPlayerAction : public PlayerAction {
public:
    // Raise the play on the game's own events (those of the action context behind the service); nothing
    // without one.
    static void TriggerOnCardPlayed(const CardPlayedArgs& args, IServicePlayerAction* service);
    static void TriggerOnEventCardPlayed(IServicePlayerAction* service, int playerID, int cardID);
    static CardPlayAchievements& Achievements();

    CardPlayerAction();
    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, bool isOndrelCard);
    void Reset() override;
    std::string ClassName() const override { return "CardPlayerAction"; }

    const QV_ProjectCardData* CardData() const { return m_CardData; }
    bool IsOndrelCardPlay() const { return m_IsOndrelCard; }
    const std::vector<BlueCardPlayerAction*>& BluePlayerActions() const { return m_BluePlayerActions; }
    const std::vector<PlayerPassiveEffect*>& PassiveEffects() const { return m_PassiveEffects; }
    const std::vector<const IncreaseVictoryPointEffect*>& VPEffects() const { return m_VPEffects; }

    bool IsPlayerAbleToPurchaseCard();
    int GetMaxPotentialMCFromResource(int cost, ETagType tag, EResourceType resource);
    int ApplyAIResourceSpendByTag(int cost, ETagType tag, EResourceType resource);
    // The tag resources spend no more than the price, so a remainder below one unit's worth is left to the money;
    // when the money cannot pay that remainder, one more unit of a resource the card may use covers it.
    float CoverAIPaymentShortfall(float rest);
    float CalculateAIVictoryPointValue();

    float EvaluateAIPoints() override;
    ResourceMap GetResourcesCost() override;
    ResourceMap GetResourcesIncome(bool onlyMandatory) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string GetPlayerLogString(const GameActionEvent& event) const override;
    std::string CardPlayName() const;

    // Whether the event's payment can be taken in full: each resource it names is there, and the money covers
    // the rest of the price.
    bool CanPayForAction(const GameActionEvent& event);

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override;
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;
    bool IsCardPlay() const override { return true; }

private:
    void CreateBluePlayerActionsAndPassives(const PlayerActionCreationArgs& args);
    void ShowPlayerCardOnPage(int playerLocalId, std::function<void()> thenContinue);
    void HandleGameActionEventAfterCardShown(const GameActionEventPtr& event, PlayerActionCallback callback);
    void PayForAction(const GameActionEvent& event);
    bool HasTag(ETagType tag) const;

    const QV_ProjectCardData* m_CardData = nullptr;
    std::vector<BlueCardPlayerAction*> m_BluePlayerActions;
    std::vector<PlayerPassiveEffect*> m_PassiveEffects;
    std::vector<const IncreaseVictoryPointEffect*> m_VPEffects;
    bool m_IsOndrelCard = false;
    // Set once the card entered play: the bank and the passive-effect bank then own its actions and effects.
    bool m_EnteredPlay = false;
};
