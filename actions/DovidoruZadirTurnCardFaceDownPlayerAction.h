// The DovidoruZadir corporation turns its card face down once no disease is left on it: its effects and
// actions go, its tags become the face-down card's, and the corporation becomes DovidoruZadir_Event.
#pragma once

#include "actions/PlayerAction.h"

class DovidoruZadirTurnCardFaceDownPlayerAction : public PlayerAction {
public:
    void Init(const PlayerActionCreationArgs& args) override { Init(args, true); }
    void Init(const PlayerActionCreationArgs& args, bool isMandatory);
    std::string ClassName() const override { return "DovidoruZadirTurnCardFaceDownPlayerAction"; }

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override
    {
        return NewEvent(EActionType::DovidoruZadirSpecialEffect);
    }
};
