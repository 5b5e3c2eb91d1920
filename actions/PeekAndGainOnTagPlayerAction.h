// Reveals the top project card and discards it; a card with the wanted tag adds a resource to the carrying card.
#pragma once

#include "actions/DrawAndSelectCardsPlayerAction.h"

class ModifyResourceQuantityPlayerAction;

class PeekAndGainOnTagPlayerAction : public DrawAndSelectCardsPlayerAction {
public:
    using DrawAndSelectCardsPlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, ETagType tag, EResourceType resourceToGain);
    void Reset() override;
    std::string ClassName() const override { return "PeekAndGainOnTagPlayerAction"; }

    ModifyResourceQuantityPlayerAction* GainChild() const { return m_AddCardResourcePlayerAction; }
    // Writes the number of revealed cards with the tag into the gain's event, and drops the gain from this event
    // when there are none.
    void UpdateChildAction();
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    void Animate(PlayerActionCallback callback, int cardId);

    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;

private:
    ETagType m_TagType = ETagType::None;
    ModifyResourceQuantityPlayerAction* m_AddCardResourcePlayerAction = nullptr;
};
