// Reveals project cards one at a time until it has found the wanted number with a tag or an icon: those go to
// the owner's hand, the others to the discard pile.
#pragma once

#include "actions/PlayerAction.h"

class QV_CardData;

class DrawCardWithPropertiesPlayerAction : public PlayerAction {
public:
    void Init(const PlayerActionCreationArgs& args) override { PlayerAction::Init(args); }
    void Init(const PlayerActionCreationArgs& args, int amount, ETagType tag);
    void Init(const PlayerActionCreationArgs& args, int amount, EResourceType icon);
    void Reset() override;
    std::string ClassName() const override { return "DrawCardWithPropertiesPlayerAction"; }

    bool IsExistCardWithPropertyInRemainingCards(ETagType tag);
    bool IsExistCardWithPropertyInRemainingCards(EResourceType icon);
    // Whether a card of the deck or the discard pile matches the current property.
    bool AnyRemainingCardMatches();
    // None: the card has no tag; Any: at least one.
    static bool CardContainsTag(const QV_CardData& card, ETagType tag);
    static bool CardContainsResource(const QV_CardData& card, EResourceType icon);
    static bool CardActionsContainResource(const QV_CardData& card, EResourceType icon);
    static bool CardEffectsContainResource(const QV_CardData& card, EResourceType icon);

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    bool Matches(int cardId) const;

    GameActionEventPtr actionEvent;
    int m_AmountToDraw = 0;
    ETagType m_TagToDraw = ETagType::None;
    EResourceType m_ResourceToDraw = EResourceType::None;
    bool isTag = false;
};
